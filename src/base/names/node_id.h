#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

// The kind of a node: one number space for the tree's own nodes, the elements of a page and spreadsheet records.
// The constants of the records are in import/model.
enum class RFNodeID : int32_t {
    // Also the id of an element whose name is in no table.
    None = 0,
    Document = 1,
    Text = 2,
    Comment = 3,
    // Steps of a template path, never the id of a node.
    AnyNode = 6,
    AnyDepth = 7,
    StyleRule = 126,
    Run = 127,
    // An XML island.
    Xml = 129,
    // The smart tag st1:chsdate.
    ChsDate = 174,
    HighestInPath = 2054,
};

#define ELEMENT(constant, id, name) inline constexpr RFNodeID constant{id};

namespace Html {
#include "base/names/html_elements.def"
}

// The marked sections of Office pages, such as <![if !vml]>.
namespace Section {
#include "base/names/sections.def"
}

namespace Vml {
#include "base/names/vml_elements.def"
}

namespace Office {
#include "base/names/office_elements.def"
}

namespace Xl {
#include "base/names/excel_elements.def"
}

#undef ELEMENT

constexpr bool IsHtmlElement(RFNodeID id) {
    return id >= Html::Html && id <= Html::Rp;
}

constexpr bool IsVmlElement(RFNodeID id) {
    return id >= Vml::Shape && id <= Vml::H;
}

constexpr bool IsExcelElement(RFNodeID id) {
    return id >= Xl::ExcelWorkbook && id <= Xl::Walls;
}

constexpr bool IsSection(RFNodeID id) {
    return id >= Section::SupportMisalignedColumns && id <= Section::NotSupportAnnotations;
}

// A fixed set of ids that answers by one look-up, for the questions that every node of a page is asked.
class NodeIdSet {
public:
    constexpr NodeIdSet(std::initializer_list<RFNodeID> ids) {
        for (const RFNodeID id : ids)
            Add(id);
    }
    // With the ids from `first` to `last` too.
    constexpr NodeIdSet(std::initializer_list<RFNodeID> ids, RFNodeID first, RFNodeID last) : NodeIdSet(ids) {
        for (auto id = static_cast<uint32_t>(first); id <= static_cast<uint32_t>(last); ++id)
            Add(static_cast<RFNodeID>(id));
    }

    constexpr bool Contains(RFNodeID id) const {
        const auto index = static_cast<uint32_t>(id);
        return index < kSize && (words_[index / 64] >> index % 64 & 1) != 0;
    }

private:
    static constexpr uint32_t kSize = static_cast<uint32_t>(RFNodeID::HighestInPath) + 1;

    constexpr void Add(RFNodeID id) {
        const auto index = static_cast<uint32_t>(id);
        words_[index / 64] |= uint64_t{1} << index % 64;
    }

    std::array<uint64_t, (kSize + 63) / 64> words_{};
};
