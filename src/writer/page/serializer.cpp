#include "writer/page/serializer.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/check.h"
#include "base/names/name_tables.h"
#include "base/text/format.h"
#include "writer/common/cell_content.h"
#include "writer/common/elements.h"
#include "writer/common/escaping.h"
#include "writer/common/screen_sizes.h"
#include "writer/common/style_sheet.h"

namespace {

constexpr size_t kHeaderSize = 105;
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kStyleLead = "  style=\"";

int32_t OffsetOf(uint64_t position) {
    // The header could not describe the page.
    if (position > INT32_MAX)
        ThrowDiskIoError(STG_E_WRITEFAULT);
    return static_cast<int32_t>(position);
}

constexpr bool IsVoidElement(RFNodeID id) {
    return id == Html::Meta || id == Html::Col || id == Html::Br || id == Html::Img;
}

// The UTF-8 names of ids, looked up once each. Every element and attribute of a page asks, so the small ids that the
// tables hold are found by their place.
template <class Id>
class NameCache {
public:
    template <class Lookup>
    std::string_view Find(Id id, Lookup lookup) {
        const auto place = static_cast<size_t>(id);
        if (place < byPlace_.size() && byPlace_[place])
            return *byPlace_[place];
        return Add(id, lookup);
    }

private:
    template <class Lookup>
    std::string_view Add(Id id, Lookup lookup) {
        constexpr size_t kPlaces = 4096;
        const auto place = static_cast<size_t>(id);
        if (place >= kPlaces) {
            const auto [entry, isNew] = others_.try_emplace(id);
            if (isNew)
                entry->second = lookup();
            return entry->second;
        }
        if (place >= byPlace_.size())
            byPlace_.resize(place + 1);
        // Each name has a block of its own: the views handed out outlive any growth of the table.
        std::unique_ptr<std::string>& name = byPlace_[place];
        if (!name)
            name = std::make_unique<std::string>(lookup());
        return *name;
    }

    std::vector<std::unique_ptr<std::string>> byPlace_;
    std::unordered_map<Id, std::string> others_;
};

int32_t OffsetIn(const BufferedStream& out) {
    return OffsetOf(out.Tell());
}

// Gathers the pieces of a page and hands them to the stream in blocks. Text becomes UTF-8 on the way in, and most of
// it, being ASCII, a unit to a byte.
class PageBytes {
public:
    explicit PageBytes(BufferedStream& out) : out_(out), block_(kBlockSize) {}
    PageBytes(const PageBytes&) = delete;

    // Most pieces are a few bytes long. They go in as two words that may overlap, which costs less than a call.
    void Put(std::string_view bytes) {
        constexpr size_t kWord = sizeof(uint64_t);
        const size_t size = bytes.size();
        if (size > 2 * kWord || size > block_.size() - used_)
            return PutLong(bytes);
        char* const next = block_.data() + used_;
        if (size >= kWord) {
            CopyWord<uint64_t>(next, bytes.data());
            CopyWord<uint64_t>(next + size - kWord, bytes.data() + size - kWord);
        } else if (size >= sizeof(uint32_t)) {
            CopyWord<uint32_t>(next, bytes.data());
            CopyWord<uint32_t>(next + size - sizeof(uint32_t), bytes.data() + size - sizeof(uint32_t));
        } else {
            for (size_t i = 0; i < size; ++i)
                next[i] = bytes[i];
        }
        used_ += size;
    }

    // ASCII goes in four units at a time, each unit to a byte.
    void Put(WStringView text) {
        constexpr size_t kMostBytesOfUnit = 3;
        const size_t size = text.size();
        if (size > (block_.size() - used_) / kMostBytesOfUnit)
            return PutConverted(text);
        char* const next = block_.data() + used_;
        size_t i = 0;
        while (i + kUnitsOfWord <= size && PutAsciiWord(next + i, text.data() + i))
            i += kUnitsOfWord;
        // The last units of a text of a word or more go in as one word that overlaps the one before.
        if (i < size && i + kUnitsOfWord > size && size >= kUnitsOfWord &&
            PutAsciiWord(next + size - kUnitsOfWord, text.data() + size - kUnitsOfWord))
            i = size;
        for (; i < size; ++i) {
            if (text[i] >= 0x80) {
                used_ += i;
                return PutConverted(text.substr(i));
            }
            next[i] = static_cast<char>(text[i]);
        }
        used_ += size;
    }

    uint64_t Tell() const { return out_.Tell() + used_; }

    void Flush() { out_.Write({block_.data(), std::exchange(used_, 0)}); }

private:
    static constexpr size_t kBlockSize = 16384;
    static constexpr size_t kLargestBlockSize = 16 * kBlockSize;

    static constexpr size_t kUnitsOfWord = sizeof(uint64_t) / sizeof(char16_t);

    // Narrows a word of units to their bytes when all of them are ASCII; false, and nothing put, when one is not.
    static bool PutAsciiWord(char* to, const char16_t* from) {
        constexpr uint64_t kAboveAscii = 0xFF80'FF80'FF80'FF80;
        constexpr uint64_t kPairs = 0x0000'FFFF'0000'FFFF;
        uint64_t units;
        std::memcpy(&units, from, sizeof units);
        if (units & kAboveAscii)
            return false;
        // The second unit of each pair moves down beside the first, and then the second pair beside the first.
        units = (units | (units >> 8)) & kPairs;
        const auto bytes = static_cast<uint32_t>(units | (units >> 32 << 16));
        std::memcpy(to, &bytes, sizeof bytes);
        return true;
    }

    template <class Word>
    static void CopyWord(char* to, const char* from) {
        Word word;
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
    }

    void PutLong(std::string_view bytes) {
        if (bytes.size() > block_.size() - used_) {
            Flush();
            Grow();
            if (bytes.size() > block_.size())
                return out_.Write(bytes);
        }
        used_ += bytes.copy(block_.data() + used_, bytes.size());
    }

    // The stream copies a buffer's worth of each block into its own and takes the rest as it is, so the blocks of a
    // long page grow, while a short one keeps its first small block.
    void Grow() {
        if (block_.size() < kLargestBlockSize)
            block_ = std::vector<char>(block_.size() * 2);
    }

    void PutConverted(WStringView text) {
        converted_.clear();
        AppendUtf8(converted_, text);
        PutLong(converted_);
    }

    BufferedStream& out_;
    std::vector<char> block_;
    size_t used_ = 0;
    std::string converted_;
};

class Serializer {
public:
    explicit Serializer(HtmlWriteState& state) : state_(state), out_(*state.out) {}
    ~Serializer() = default;

    // Hands the stream what is still gathered.
    void Finish() { out_.Flush(); }

    // `pretty` adds line breaks. Cells have none, as they would show as spaces.
    void WriteNode(const RFNode& node, bool pretty) {
        if (node.Id() == RFNodeID::Text)
            return Put(writer::AsText(&node)->GetText().View());
        if (node.Id() == RFNodeID::Comment)
            return WriteComment(NodeCast<RFCommentNode>(&node)->GetText());

        const HtmlNode* element = NodeCast<HtmlNode>(&node);
        if (!element || node.Id() == RFNodeID::None || writer::IsHidden(*element))
            return;
        if (node.Id() == RFNodeID::StyleRule)
            WriteStyleRule(*element);
        else if (IsVoidElement(node.Id()))
            WriteVoidElement(*element);
        else if (node.Id() == Html::Style)
            WriteStyleElement(*element);
        else
            WriteElement(*element, pretty);
    }

private:
    void WriteElement(const HtmlNode& element, bool pretty) {
        Put(OpenTagOf(element.Id()));
        const auto* cell = NodeCast<writer::SheetCell>(&element);
        if (cell && cell->ValueId() != Attr::None) {
            const std::span<const HtmlAttr> attributes = element.Attributes();
            const size_t place = std::min(cell->ValuePlace(), attributes.size());
            WriteAttributes(element, attributes.first(place));
            WriteAttribute(element, cell->ValueId(), cell->ValueText());
            WriteAttributes(element, attributes.subspan(place));
        } else {
            WriteAttributes(element, element.Attributes());
        }
        if (cell) {
            for (const auto& [id, size] : {std::pair{Attr::Height, &cell->Height()}, {Attr::Width, &cell->Width()}}) {
                if (!size->IsEmpty())
                    Put(SizePieceOf(id, *size));
            }
        }
        if (const HtmlNode* style = writer::FindElement(&element, RFNodeID::StyleRule))
            WriteStyleAttribute(*style);
        else if (const WsString* shared = writer::SharedDeclarationsOf(element))
            WriteSharedStyleAttribute(element, *shared);
        Put(pretty ? ">\r\n" : ">");
        // A cell's sole text comes before all that is in it.
        if (cell && cell->SoleText())
            WriteCellText(*cell->SoleText());
        for (const RFNode& child : element.Children())
            WriteNode(child, pretty && child.Id() != Html::Td);
        if (pretty)
            Put(kLineBreak, CloseTagOf(element.Id()), kLineBreak);
        else
            Put(CloseTagOf(element.Id()));
    }

    void WriteCellText(WStringView text) {
        if (IsPlainCellText(text))
            return Put(text);
        ForEachEscapedCellPiece(text, [this](WStringView piece) { Put(piece); });
    }

    // The cells of a row share the text of their height, and those of a column that of their width: the attribute
    // is made into one piece once, and found again by the place of its text. The texts of a page lie close together,
    // so the place is mixed well before it picks a slot; otherwise a row's height and a column's width keep taking
    // each other's slot.
    std::string_view SizePieceOf(Attr id, const WsString& pixels) {
        constexpr int kPlaceBits = 6;
        const WStringView text = pixels;
        const auto key = reinterpret_cast<uintptr_t>(text.data()) ^ static_cast<uintptr_t>(id);
        if (sizePieces_.empty())
            sizePieces_.resize(size_t{1} << kPlaceBits);
        SizePiece& piece = sizePieces_[MixedSlot(key, kPlaceBits)];
        if (piece.text != text.data() || piece.length != text.size() || piece.id != id) {
            piece.text = text.data();
            piece.length = text.size();
            piece.id = id;
            piece.bytes.assign(LeadOf(id));
            AppendUtf8(piece.bytes, text);
        }
        return piece.bytes;
    }

    void WriteVoidElement(const HtmlNode& element) {
        Put(OpenTagOf(element.Id()));
        WriteAttributes(element, element.Attributes());
        Put(">", kLineBreak);
    }

    void WriteAttributes(const HtmlNode& element, std::span<const HtmlAttr> attributes) {
        for (const auto& [id, value] : attributes)
            WriteAttribute(element, id, value);
    }

    void WriteAttribute(const HtmlNode& element, Attr id, WStringView value) {
        if (id == Attr::XStr && element.Id() == Html::Td && value.empty())
            Put(" x:str");
        else if (const std::string_view lead = LeadOf(id); !lead.empty())
            Put(lead, value);
    }

    // The cells of one format share the values of their style, and mostly their sizes too: their declarations are
    // made into text once, and found again by the values that they are made of.
    void WriteStyleAttribute(const HtmlNode& style) {
        styleKey_.clear();
        for (const auto& [id, value] : style.Attributes()) {
            const WStringView text = value;
            styleKey_.insert(styleKey_.end(), {static_cast<uintptr_t>(id), reinterpret_cast<uintptr_t>(text.data()),
                                               static_cast<uintptr_t>(text.size())});
        }
        const auto [entry, isNew] = styleTexts_.try_emplace(styleKey_);
        if (isNew) {
            entry->second = kStyleLead;
            for (const auto& [id, value] : style.Attributes()) {
                if (const std::string_view name = NameOf(id); !name.empty()) {
                    entry->second.append(name).append(":");
                    AppendUtf8(entry->second, value);
                    entry->second.append(value.IsEmpty() ? "" : ";");
                }
            }
            entry->second += '"';
        }
        Put(std::string_view(entry->second));
    }

    // A cell whose format's declarations are shared has no style of its own: it is written as that style would be,
    // with the cell's height and width in points after the declarations, as the write-time pass gives them.
    void WriteSharedStyleAttribute(const HtmlNode& cell, const WsString& declarations) {
        constexpr Attr kSizes[] = {Attr::Height, Attr::Width};
        SharedStyleKey key{declarations.View()};
        std::array<const WsString*, std::size(kSizes)> pixels{};
        for (size_t size = 0; size < std::size(kSizes); ++size) {
            pixels[size] = writer::CellSize(cell, kSizes[size]);
            if (pixels[size])
                key.sizes[size] = pixels[size]->View();
        }
        const auto [entry, isNew] = sharedStyleTexts_.try_emplace(key);
        if (isNew) {
            entry->second = kStyleLead;
            AppendUtf8(entry->second, declarations);
            for (size_t size = 0; size < std::size(kSizes); ++size) {
                if (pixels[size])
                    AppendUtf8(entry->second.append(NameOf(kSizes[size])).append(":"),
                               PixelsAsPointsText(_wtoi(*pixels[size])) + u";");
            }
            entry->second += '"';
        }
        Put(std::string_view(entry->second));
    }

    void WriteStyleElement(const HtmlNode& element) {
        Put("<style>", kLineBreak, "<!--");
        for (const RFNode& child : element.Children()) {
            if (const auto* rule = NodeCast<HtmlNode>(&child); rule && child.Id() == RFNodeID::StyleRule)
                WriteStyleRule(*rule);
        }
        Put("-->", kLineBreak, "</style>", kLineBreak);
    }

    void WriteStyleRule(const HtmlNode& rule) {
        if (rule.Parent()->Id() == Html::Td || !rule.GetAttribute(Attr::SheetRule))
            return;
        Put(rule.AttributeText(Attr::Name), kLineBreak, "{");
        WriteDeclarations(rule, kLineBreak);
        Put("}");
    }

    void WriteDeclarations(const HtmlNode& style, std::string_view separator) {
        for (const auto& [id, value] : style.Attributes()) {
            if (const std::string_view name = NameOf(id); !name.empty())
                Put(name, ":", value, value.IsEmpty() ? "" : ";", separator);
        }
    }

    void WriteComment(WStringView text) {
        if (text == writer::kEndFragment)
            state_.endFragment = OffsetOf(out_.Tell());
        Put("<!--", text, "-->");
        if (text == writer::kStartFragment) {
            Put(kLineBreak);
            state_.startFragment = OffsetOf(out_.Tell());
        }
    }

    std::string_view NameOf(RFNodeID id) {
        return elementNames_.Find(id, [id] { return WideToUtf8(GetElementName(id)); });
    }

    std::string_view OpenTagOf(RFNodeID id) {
        return openTags_.Find(id, [this, id] { return "<" + std::string(NameOf(id)); });
    }

    std::string_view CloseTagOf(RFNodeID id) {
        return closeTags_.Find(id, [this, id] { return "</" + std::string(NameOf(id)) + ">"; });
    }

    // Empty for the attributes that are never written: a selector, and the notes that have no name.
    std::string_view NameOf(Attr id) {
        return attributeNames_.Find(
            id, [id] { return writer::IsWrittenAttribute(id) ? WideToUtf8(GetAttributeName(id)) : std::string(); });
    }

    // What stands before the value of an attribute in a tag; empty for one that is not written.
    std::string_view LeadOf(Attr id) {
        return attributeLeads_.Find(id, [this, id] {
            const std::string_view name = NameOf(id);
            return name.empty() ? std::string() : "  " + std::string(name) + "=";
        });
    }

    template <class... Pieces>
    void Put(const Pieces&... pieces) {
        (PutPiece(pieces), ...);
    }

    void PutPiece(std::string_view bytes) { out_.Put(bytes); }
    void PutPiece(WStringView text) { out_.Put(text); }

    HtmlWriteState& state_;
    PageBytes out_;
    struct KeyHash {
        size_t operator()(const std::vector<uintptr_t>& key) const {
            size_t hash = key.size();
            for (const uintptr_t word : key)
                hash = hash * 1099511628211u ^ word;
            return hash;
        }
    };

    // A shared style's text is found by the places of its declarations and of the cell's sizes, which the cells of a
    // format share with each other.
    struct SharedStyleKey {
        WStringView declarations;
        std::array<WStringView, 2> sizes{};

        bool operator==(const SharedStyleKey& other) const {
            const auto same = [](WStringView a, WStringView b) { return a.data() == b.data() && a.size() == b.size(); };
            return same(declarations, other.declarations) && same(sizes[0], other.sizes[0]) &&
                   same(sizes[1], other.sizes[1]);
        }
    };
    struct SharedStyleHash {
        size_t operator()(const SharedStyleKey& key) const {
            size_t hash = 0;
            for (const WStringView text : {key.declarations, key.sizes[0], key.sizes[1]})
                hash = (hash ^ reinterpret_cast<uintptr_t>(text.data()) ^ text.size()) * 1099511628211u;
            return hash;
        }
    };

    NameCache<RFNodeID> elementNames_;
    NameCache<RFNodeID> openTags_;
    NameCache<RFNodeID> closeTags_;
    // Of each style attribute written: its ids and the places and lengths of its values, and its text.
    std::vector<uintptr_t> styleKey_;
    struct SizePiece {
        const char16_t* text = nullptr;
        size_t length = 0;
        Attr id = Attr::None;
        std::string bytes;
    };
    std::vector<SizePiece> sizePieces_;
    std::unordered_map<std::vector<uintptr_t>, std::string, KeyHash> styleTexts_;
    std::unordered_map<SharedStyleKey, std::string, SharedStyleHash> sharedStyleTexts_;
    NameCache<Attr> attributeNames_;
    NameCache<Attr> attributeLeads_;
};

}  // namespace

HRESULT WriteHtmlTree(HtmlWriteState& state) {
    if (!state.doc || !state.out)
        return E_FAIL;
    if (state.writeHeader) {
        // The header always stands first, also on a stream that has been written to before.
        state.out->Seek(0);
        state.out->Write(std::string(kHeaderSize, '\0'));
    }
    state.startHtml = OffsetIn(*state.out);

    const RFNode* html = state.doc->FindChild(Html::Html);
    if (!html)
        return S_FALSE;
    Serializer serializer(state);
    serializer.WriteNode(*html, true);
    serializer.Finish();
    return S_OK;
}

void WriteClipboardHeader(HtmlWriteState& state) {
    if (!state.out || !state.writeHeader)
        return;
    state.endHtml = OffsetIn(*state.out);
    const WString header = FormatWString(
        u"Version:1.0\r\nStartHTML:%010d\r\nEndHTML:%010d\r\nStartFragment:%010d\r\nEndFragment:%010d\r\n",
        state.startHtml, state.endHtml, state.startFragment, state.endFragment);

    // The offsets are only known once the page is written, so the header goes in last.
    state.out->Seek(0);
    state.out->Write(WideToUtf8(header));
    state.out->Close(true);
}
