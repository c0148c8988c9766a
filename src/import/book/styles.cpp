// The book's palette, named styles and cell formats.

#include "frame/base/values/color_code.h"
#include "import/book/book_writer.h"
#include "import/book/xf_conversion.h"
#include "import/context/host_defaults.h"

namespace {

constexpr WStringView kDefaultClass = u".style0";
constexpr WStringView kNamedStylePrefix = u".xl";
constexpr int kNoStyle = -1;
constexpr int kNormalStyle = 0;

// Gives the host a format for each of the model's: first "Normal", then the named styles, then the rest.
class StyleWriter {
public:
    StyleWriter(const SsBook& book, IKBook& hostBook, IKBookImporter& importer)
        : book_(book),
          hostBook_(hostBook),
          importer_(importer),
          hostStyles_(book.formats->size(), kNoStyle),
          hostFormats_(book.formats->size(), ov::kNoFormat) {}

    // Answers the host's format for each format of the model.
    std::vector<int> Write() {
        const SsXf* defaultClass = book_.formats->FindByStyleName(kDefaultClass);
        WriteNormal(defaultClass);
        for (const SsXf& format : *book_.formats) {
            if (format.Has(SsXfField::StyleName) && format.styleName.starts_with(kNamedStylePrefix))
                WriteNamedStyle(format);
        }
        for (const SsXf& format : *book_.formats) {
            if (hostStyles_[format.tableIndex] == kNoStyle) {
                const XfRecord record = RecordOf(format);
                hostFormats_[format.tableIndex] = AddXf(record.mask, record, ParentStyleOf(format));
            }
        }
        return hostFormats_;
    }

    // The font of "Normal", once that is written.
    const XfFont& NormalFont() const { return normal_.ownFont; }

private:
    void WriteNormal(const SsXf* defaultClass) {
        InitNormalXf(&hostBook_, normal_, true);
        if (defaultClass)
            MergeXfInto(*defaultClass, book_, normal_);

        XfRecord record(normal_);
        SwapSolidFillColors(record);
        const int style = AddStyle(kNormalStyleName, record);
        const int hostFormat = AddXf(record.mask, record, style);
        if (defaultClass) {
            hostStyles_[defaultClass->tableIndex] = style;
            hostFormats_[defaultClass->tableIndex] = hostFormat;
        }
    }

    void WriteNamedStyle(const SsXf& format) {
        const XfRecord record = RecordOf(format);
        const int style = AddStyle(format.styleName.c_str(), record);
        hostStyles_[format.tableIndex] = style;
        hostFormats_[format.tableIndex] = AddXf(XfMask(), record, style);
    }

    XfRecord RecordOf(const SsXf& format) const {
        XfRecord record(normal_);
        ConvertXf(format, book_, hostBook_, record);
        return record;
    }

    // The style of the nearest ancestor that came from a class.
    int ParentStyleOf(const SsXf& format) const {
        const SsXf* ancestor = ParentOf(format, book_);
        for (size_t steps = 0; ancestor && steps < kMaxFormatAncestors; ++steps) {
            if (ancestor->Has(SsXfField::StyleName))
                return hostStyles_[ancestor->tableIndex];
            ancestor = ParentOf(*ancestor, book_);
        }
        return kNormalStyle;
    }

    int AddStyle(const char16_t* name, const XfRecord& record) {
        int style = kNoStyle;
        importer_.AddStyle(name, record.mask, record, &style);
        return style;
    }

    int AddXf(const XfMask& mask, const XfRecord& record, int parentStyle) {
        int hostFormat = 0;
        importer_.AddXf(mask, record, parentStyle, &hostFormat);
        return hostFormat;
    }

    const SsBook& book_;
    IKBook& hostBook_;
    IKBookImporter& importer_;
    XfRecord normal_;
    std::vector<int> hostStyles_;
    std::vector<int> hostFormats_;
};

}  // namespace

void KSsBookWriter::WritePalette() {
    const size_t count = std::min(book_.colors->size(), context_.palette.size());
    for (size_t i = 0; i < count; ++i)
        context_.palette[i] = ColorRefToArgb(book_.colors->Find(static_cast<int64_t>(i))->color);
    if (count > 0)
        importer_->SetPalette(static_cast<int>(count), context_.palette.data());
}

void KSsBookWriter::WriteStyles() {
    StyleWriter writer(book_, *context_.book, *importer_);
    xfMap_ = writer.Write();
    normalFont_ = writer.NormalFont();
}
