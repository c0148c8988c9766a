#include "import/stream/format/cell_formats.h"

#include "frame/base/check.h"
#include "frame/base/values/color_code.h"
#include "import/context/host_defaults.h"
#include "import/dom/document.h"
#include "import/model/number_format.h"
#include "import/stream/format/style_to_xf.h"

namespace stream {
namespace {

constexpr int kNormalStyle = 0;

template <class Record>
std::string_view BytesOf(const Record& record, size_t count = 1) {
    return {reinterpret_cast<const char*>(&record), count * sizeof record};
}

std::string KeyOf(const XfRecord& record) {
    std::string key(BytesOf<XfAttributes>(record));
    key += BytesOf(record.mask);
    key += BytesOf(record.ownFont);
    key += BytesOf(record.ownNumFmt.text[0], WStringView(record.ownNumFmt.text).size());
    return key;
}

}  // namespace

CellFormats::CellFormats(IKBookImporter& importer, IKBook& book) : importer_(importer), book_(book) {
    InitNormalXf(&book_, blank_, /*fullMask=*/false);
}

void CellFormats::WriteDefaults() {
    std::array<uint32_t, ov::kPaletteSize> colors;
    std::ranges::transform(ov::kDefaultPalette, colors.begin(), ColorRefToArgb);
    importer_.SetPalette(static_cast<int>(colors.size()), colors.data());

    XfRecord normal;
    InitNormalXf(&book_, normal, /*fullMask=*/true);
    int style = kNormalStyle;
    ThrowIfFailed(importer_.AddStyle(kNormalStyleName, normal.mask, normal, &style));
    ThrowIfFailed(importer_.AddXf(normal.mask, normal, ov::kNoFormat, &Intern(blank_).hostIndex));
}

CellFormat& CellFormats::Compute(ElementStyle& element) {
    element.format = element.IsCell() || element.id == Html::Tr ? &OfBox(element) : &OfInline(element);
    return *element.format;
}

CellFormat& CellFormats::OfBox(const ElementStyle& element) {
    const BoxKey key(element.id, element.computed.Get(), &BorderSourceOf(element));
    auto known = boxes_.find(key);
    if (known == boxes_.end()) {
        XfRecord record = blank_;
        ConvertStyleToXf(element, record);
        known = boxes_.emplace(key, Box{&element, &Intern(record)}).first;
    }
    return *known->second.format;
}

CellFormat& CellFormats::OfInline(const ElementStyle& element) {
    CellFormat& around = Of(*element.parent);
    if (element.id != Html::B && element.id != Html::Font)
        return around;
    XfRecord record = around.record;
    if (element.id == Html::B)
        MakeBold(record);
    else
        ConvertFontToXf(*element.computed, record.ownFont, record.mask);
    return Intern(record);
}

CellFormat& CellFormats::WithImpliedNumberFormat(CellFormat& format, const char16_t* implied) {
    for (const auto& [text, variant] : format.variants) {
        if (text == implied)
            return *variant;
    }
    XfRecord record = format.record;
    if (!Contains(record.ownNumFmt.text, implied)) {
        record.ownNumFmt.SetText(implied);
        record.mask.Set(ov::XfField::NumberFormat);
    }
    return *format.variants.emplace_back(implied, &Intern(record)).second;
}

CellFormat& CellFormats::Intern(const XfRecord& record) {
    std::string key = KeyOf(record);
    if (const auto known = distinct_.find(key); known != distinct_.end())
        return known->second;
    const WString numberFormat = record.ownNumFmt.text;
    const CellFormat format{record, CategoryOfNumberFormat(numberFormat), IsSingleTextSection(numberFormat)};
    return distinct_.emplace(std::move(key), format).first->second;
}

int CellFormats::HostIndexOf(CellFormat& format) {
    if (format.hostIndex == ov::kNoFormat)
        ThrowIfFailed(importer_.AddXf(format.record.mask, format.record, kNormalStyle, &format.hostIndex));
    return format.hostIndex;
}

}  // namespace stream
