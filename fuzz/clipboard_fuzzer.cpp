// Drives the clipboard handlers as a host with no regard for their rules would, and checks that no text of the stream
// has become markup. Each byte picks an element, an attribute or a value from the tables below.

#include <cstdlib>
#include <span>

#include "host/save/element_sink.h"
#include "host/save/picture_list.h"
#include "ov/drawing_schema.h"
#include "ovhtmrw/content_ids.h"
#include "ovhtmrw/filter.h"

namespace {

using Drawing = DrawingSchemaId;
using Id = ContentId;
using Key = ContentAttr;

// Children are held by value, so each table is a finite tree, and Send, which recurses along it,
// goes no deeper than the table does.
struct Element {
    uint32_t id;
    std::vector<uint32_t> keys;
    std::vector<Element> children;
};

// The tables copy one another as they are initialised, which happens in order of definition within
// a file. A table must therefore stand above those that use it, as this one does above the sheet.
const Element kShape{Drawing::Shape, {Key::Index, Drawing::CellAnchor}};
// This one is never entered as an element, so its id is not sent. Only its keys serve, for the
// list nested under CellAnchor.
const Element kAnchor{0,
                      {Drawing::AnchorFromRow, Drawing::AnchorFromColumn, Drawing::AnchorFromOffsetX,
                       Drawing::AnchorToRow, Drawing::AnchorToColumn}};
const Element kStyle{Id::Style,
                     {Key::PresentMask, Key::ParentStyle},
                     {{Id::Alignment, {Key::HorizontalAlignment, Key::VerticalAlignment, Key::Rotation, Key::Indent}},
                      {Id::StyleFont, {Key::Index, Key::PresentMask}},
                      {Id::Borders, {}, {{Id::Border, {Key::BorderPosition, Key::LineStyle, Key::Color}}}},
                      {Id::NumberFormat, {Key::NumberFormat}},
                      {Id::Interior, {Key::Pattern, Key::Color}}}};
const Element kCell{
    Id::Cell,
    {Key::Index, Key::StyleNumber, Key::ValueType, Key::Value, Key::IsString, Key::RowExtent, Key::ColumnExtent},
    {{Id::Runs, {}, {{Id::Run, {Key::Index, Key::RunFont}}}}}};
const Element kSheet{
    Id::Sheet,
    {},
    {{Id::Table,
      {Key::RowCount, Key::ColumnCount, Key::DefaultRowHeight},
      {{Id::Column, {Key::Index, Key::Hidden, Key::RepeatCount, Key::ColumnWidth}},
       {Id::Row, {Key::Index, Key::Hidden, Key::RepeatCount}, {kCell}}}},
     {Id::MergedCells, {Key::FirstRow, Key::FirstColumn, Key::RowExtent, Key::ColumnExtent}},
     {Id::Hyperlink,
      {Key::LinkAddress, Key::LinkTip, Key::LinkRow, Key::LinkColumn, Key::LinkRowExtent, Key::LinkColumnExtent}},
     {Drawing::Canvas, {}, {{Drawing::RootShapes, {}, {kShape, {Drawing::Group, kShape.keys, {kShape}}}}}}}};
const Element kDocument{
    0,
    {},
    {{Id::Colors, {}, {{Id::Color, {Key::Index, Key::Color}}}},
     {Id::Styles, {}, {kStyle, {Id::Fonts, {}, {{Id::Font, {Key::Face, Key::Color, Key::Escapement}}}}}},
     {Id::Book, {}, {kSheet}},
     {Id::Mediums, {}, {{Id::Image, {Key::Index, Key::PictureFormat}}}}}};

// Repeated entries make small numbers likelier: a byte has three chances in sixteen to give 0 and
// one to give INT32_MIN.
constexpr int32_t kNumbers[] = {0, 0, 0, 1, 1, 2, 2, 3, 4, 5, 9, -1, -2, 253, INT32_MIN, INT32_MAX};
// Three of the five hold a closing tag named evil, and two of those start with a quote that would
// end a quoted attribute. If one reaches the page unescaped, the search at the end finds it.
constexpr std::u16string_view kTexts[] = {u"", u"1", u"\"></evil>", u"\"</evil>\"0", u"a \xD83D\xDE00\n</evil>"};

class Driver {
public:
    // Only a view is kept, so the bytes must outlive the driver.
    explicit Driver(std::span<const uint8_t> input) : input_(input) {}

    void Send(const Element& element, IKElementHandler& handler) {
        // AttributesOf puts a pointer to this list among the attributes. It lives here because a
        // local of that method would be gone before StartElement reads it.
        host::AttributeList anchor;
        host::AttributeList attributes = AttributesOf(element, &anchor);
        handler.StartElement(element.id, &attributes);
        // Every element entered gets a value, whether or not its kind has a use for one.
        Variant picture = host::PictureValue("picture");
        handler.SetValue(&picture);
        // Zero ends the element and other choices pick a child, which may come again and in any
        // order. The sheet has four children, so byte 7 gives 7 % 5 = 2, the merged cells, and
        // byte 5 gives 0. An element without children still uses up one byte.
        while (const size_t choice = Next() % (element.children.size() + 1)) {
            KComPtr<IKElementHandler> child;
            handler.EnterSubElement(element.children[choice - 1].id, child.Put());
            // A handler may offer nothing for a child. The child is then skipped without using
            // bytes for its attributes.
            if (child)
                Send(element.children[choice - 1], *child);
        }
        handler.EndElement(element.id);
    }

private:
    // A text and a number are given for each key: the handler takes the one of the type that it expects.
    host::AttributeList AttributesOf(const Element& element, host::AttributeList* anchor) {
        host::AttributeList attributes;
        for (const uint32_t key : element.keys) {
            // The null passed on is never written through, since kAnchor does not itself have the
            // CellAnchor key.
            if (key == Drawing::CellAnchor) {
                *anchor = AttributesOf(kAnchor, nullptr);
                attributes.Add({key, anchor});
            } else if (const size_t choice = Next(); choice != UINT8_MAX) {
                // One byte chooses both values: 46 gives 46 % 16 = 14, INT32_MIN, and 46 % 5 = 1,
                // the text "1". Byte 255 leaves the attribute out.
                attributes.Add({key, kNumbers[choice % std::size(kNumbers)]});
                attributes.Add({key, kTexts[choice % std::size(kTexts)]});
            }
        }
        return attributes;
    }

    // The zeros after the end of the input make each open loop in Send stop, so the walk ends for
    // any input.
    size_t Next() { return position_ < input_.size() ? input_[position_++] : 0; }

    std::span<const uint8_t> input_;
    size_t position_ = 0;
};

GlobalBlock WritePage(RFDocument& document) {
    // The block starts with no bytes, and the medium refers to it by its handle, which stays owned
    // here until it is returned.
    GlobalBlock block(GlobalAlloc(GHND, 0));
    const FilterMedium medium = FilterMedium::OfBlock(block.get());
    if (_trfm_ss_WriteHtml(&medium, &document) != S_OK)
        std::abort();
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KComPtr<IKElementHandler> root;
    RFDocument* emptyDocument = nullptr;
    _trfm_ss_GetHtmlDOMHandler(root.Put(), &emptyDocument);
    // Ownership is taken before anything is sent, so the document is freed on return.
    const OwnedDocument document(emptyDocument);
    Driver({data, size}).Send(kDocument, *root);

    const GlobalBlock page = WritePage(*document);
    const std::string_view text = GlobalView(page.get());
    // The second page must equal the first byte for byte, so writing may not change the document.
    // Its block is a temporary that lives until the comparison is done.
    if (text.find("</evil") != std::string_view::npos || text != GlobalView(WritePage(*document).get()))
        std::abort();
    return 0;
}
