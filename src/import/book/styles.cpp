// The book's palette, named styles and cell formats.

#include "base/values/color_code.h"
#include "import/book/book_writer.h"
#include "import/book/xf_conversion.h"
#include "import/context/host_defaults.h"

namespace {

// This name does not begin with kNamedStylePrefix, so the loop over named styles in Write passes
// the default class by and "Normal" is not written twice.
constexpr WStringView kDefaultClass = u".style0";
constexpr WStringView kNamedStylePrefix = u".xl";
// Marks a format for which no host style has been written; the last loop of Write picks its
// formats by it.
constexpr int kNoStyle = -1;
constexpr int kNormalStyle = 0;

// Whatever the format and its ancestors leave open keeps the value it has in `normal`. The mask
// does not come from `normal`: ConvertXf makes it anew from the format.
XfRecord RecordOnNormal(const SsXf& format, const SsBook& book, IKBook& hostBook, const XfRecord& normal) {
    XfRecord record(normal);
    ConvertXf(format, book, hostBook, record);
    return record;
}

// The style of the nearest ancestor that came from a class.
int NamedStyleOf(const SsXf& format, const SsBook& book, const std::vector<int>& hostStyles) {
    // The walk begins at the parent, so a format that comes from a class itself is not its own
    // answer.
    const SsXf* ancestor = ParentOf(format, book);
    for (size_t steps = 0; ancestor && steps < kMaxFormatAncestors; ++steps) {
        // The table can gain formats after hostStyles was sized, so an ancestor past its end is
        // passed over and the walk goes on.
        if (ancestor->Has(SsXfField::StyleName) && static_cast<size_t>(ancestor->tableIndex) < hostStyles.size())
            return hostStyles[ancestor->tableIndex];
        ancestor = ParentOf(*ancestor, book);
    }
    return kNormalStyle;
}

// Gives the host a format for each of the model's: first "Normal", then the named styles, then the rest.
class StyleWriter {
public:
    // Both vectors are indexed by a format's tableIndex and sized once, so the model's table must
    // not grow while Write runs.
    StyleWriter(const SsBook& book, IKBook& hostBook, IKBookImporter& importer)
        : book_(book),
          hostBook_(hostBook),
          importer_(importer),
          hostStyles_(book.formats->size(), kNoStyle),
          hostFormats_(book.formats->size(), ov::kNoFormat) {}

    // Answers the host's format for each format of the model.
    std::vector<int> Write() {
        const SsXf* defaultClass = book_.formats->FindByStyleName(kDefaultClass);
        // "Normal" has to come first, because RecordOf lays each later format over normal_.
        WriteNormal(defaultClass);
        for (const SsXf& format : *book_.formats) {
            if (format.Has(SsXfField::StyleName) && format.styleName.starts_with(kNamedStylePrefix))
                WriteNamedStyle(format);
        }
        // The named styles are in hostStyles_ by now, which ParentStyleOf reads. In a single loop,
        // a format that stands before its class in the table would miss that class's style.
        for (const SsXf& format : *book_.formats) {
            if (hostStyles_[format.tableIndex] == kNoStyle) {
                const XfRecord record = RecordOf(format);
                hostFormats_[format.tableIndex] = AddXf(record.mask, record, ParentStyleOf(format));
            }
        }
        return hostFormats_;
    }

    // "Normal", once that is written.
    const XfRecord& Normal() const { return normal_; }
    const std::vector<int>& HostStyles() const { return hostStyles_; }

private:
    void WriteNormal(const SsXf* defaultClass) {
        InitNormalXf(&hostBook_, normal_, true);
        if (defaultClass)
            MergeXfInto(*defaultClass, book_, normal_);

        // The colours are swapped in a copy. normal_ stays in the model's order, since ConvertXf
        // swaps at its end; a solid fill taken over from a swapped normal_ would be turned round
        // twice.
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
        // The mask is empty because the style has just been given the same record, so the format
        // names no field as differing from it.
        hostFormats_[format.tableIndex] = AddXf(XfMask(), record, style);
    }

    XfRecord RecordOf(const SsXf& format) const { return RecordOnNormal(format, book_, hostBook_, normal_); }

    int ParentStyleOf(const SsXf& format) const { return NamedStyleOf(format, book_, hostStyles_); }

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
    // The smaller size bounds both tables: with 10 colours in the model and 56 places in the
    // palette, the first 10 places are replaced and 10 are passed on.
    const size_t count = std::min(book_.colors->size(), context_.palette.size());
    for (size_t i = 0; i < count; ++i)
        context_.palette[i] = ColorRefToArgb(book_.colors->Find(static_cast<int64_t>(i))->color);
    if (count > 0)
        importer_->SetPalette(static_cast<int>(count), context_.palette.data());
}

void KSsBookWriter::WriteStyles() {
    StyleWriter writer(book_, *context_.book, *importer_);
    // Write fills what Normal and HostStyles answer, so it runs before both. The results are kept
    // because HostRecordOf, HostStyleOf and AddHostXf work from them later.
    xfMap_ = writer.Write();
    normalRecord_ = writer.Normal();
    normalFont_ = normalRecord_.ownFont;
    styleMap_ = writer.HostStyles();
}

// Needs the normalRecord_ that WriteStyles leaves, and an index that the table has, since the
// result of Find is dereferenced.
XfRecord KSsBookWriter::HostRecordOf(SsXfIndex index) const {
    return RecordOnNormal(*book_.formats->Find(index), book_, *context_.book, normalRecord_);
}

int KSsBookWriter::HostStyleOf(SsXfIndex index) const {
    return NamedStyleOf(*book_.formats->Find(index), book_, styleMap_);
}

// Answers from xfMap_ where it can, and otherwise adds the format to the host and remembers it, so
// that asking again for the same index adds nothing.
int KSsBookWriter::AddHostXf(SsXfIndex index) {
    if (index < 0)
        return ov::kNoFormat;
    const auto at = static_cast<size_t>(index);
    // A format added to the model after WriteStyles lies past the end. With 5 entries and index 7
    // the map grows to 8, and 5 and 6 stay kNoFormat until they are asked for.
    if (at >= xfMap_.size())
        xfMap_.resize(at + 1, ov::kNoFormat);
    if (xfMap_[at] == ov::kNoFormat) {
        const XfRecord record = HostRecordOf(index);
        ThrowIfFailed(importer_->AddXf(record.mask, record, HostStyleOf(index), &xfMap_[at]));
    }
    return xfMap_[at];
}
