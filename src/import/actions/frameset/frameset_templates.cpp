/*
 * Holds the rules that turn a frameset's main page into one workbook document. A worksheet entry
 * is replaced by the html element loaded from its file, and the office settings change the palette
 * of the new document. A catch-all rule copies what else belongs to the Excel namespace and looks
 * through the rest for more of it.
 */
#include "import/actions/frameset/frameset_templates.h"

#include "import/dom/document.h"
#include "import/dom/html_elements.h"
#include "import/dom/text_node.h"
#include "import/model/palette_entry.h"

namespace {

WStringView GetChildText(const RFNode& node, RFNodeID child) {
    return NodeText(node.FindChild(child));
}

WStringView GetChildAttribute(const RFNode& node, RFNodeID child, Attr attribute) {
    const auto* element = NodeCast<HtmlNode>(node.FindChild(child));
    return element ? element->AttributeText(attribute) : u"";
}

class KActionMultiShWorksheet final : public ITsfmTemplAction {
public:
    explicit KActionMultiShWorksheet(SheetFiles& files) : files_(files) {}

    void Execute(RFNode& source, RFNode* target, ITsfmBuilder&) override {
        const WStringView href = GetChildAttribute(source, Xl::WorksheetSource, Attr::Href);
        // A sheet that names no file adds nothing to the new document, unlike one whose file
        // cannot be read.
        if (href.empty())
            return;

        const WString path = files_.PathOf(href);
        const RefPtr<HtmlNode> page = files_.Load(path);
        // Names, links and the active sheet count on every sheet keeping its place.
        const RefPtr<HtmlNode> html = page ? page : CreateHtmlElement(Html::Html);
        target->AppendChild(html.Get());
        html->SetAttribute(Attr::Name, GetChildText(source, Xl::Name));
        if (!page)
            return;
        // Only a sheet that was read gets a source; a placeholder has just its name.
        html->SetAttribute(Attr::Src, path);
        if (const WStringView type = GetChildText(source, Xl::WorkSheetType); !type.empty())
            html->SetAttribute(Attr::Type, type);
    }

private:
    SheetFiles& files_;
};

// The search starts at `node` itself and gives null when no document is found on the way up.
RFDocument* DocumentOf(RFNode* node) {
    while (node && node->Id() != RFNodeID::Document)
        node = node->Parent();
    return NodeCast<RFDocument>(node);
}

class KActionMultiShOfficeDocumentSettings final : public ITsfmTemplAction {
public:
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder&) override {
        CheckOrThrow(source.Id() == Office::OfficeDocumentSettings, E_UNEXPECTED);
        RFDocument* document = DocumentOf(target);
        const RFNode* colors = source.FindChild(Office::Colors);
        if (!document || !colors)
            return;

        // Works on a copy, so that positions the page does not mention keep their colors. With 56
        // colors, say, an entry at position 55 replaces the last one, an entry at 56 is ignored,
        // and of two entries for one position the later wins.
        std::vector<COLORREF> palette(document->GetPalette().begin(), document->GetPalette().end());
        for (const RFNode* color = colors->FindChild(Office::Color); color;
             color = color->FindNextSibling(Office::Color)) {
            const std::optional<PaletteEntry> entry = ReadPaletteEntry(*color);
            if (entry && entry->position < palette.size())
                palette[entry->position] = entry->color;
        }
        document->SetPalette(palette);
    }
};

// Copies the trees of the Excel namespace and nothing else.
class KActionMultiShAny final : public ITsfmTemplAction {
public:
    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override {
        if (const auto* element = NodeCast<HtmlNode>(&source); element && IsExcelElement(source.Id())) {
            auto& copy = target->AppendNew<HtmlNode>(source.Id());
            for (const HtmlAttr& attribute : element->Attributes())
                copy.SetAttribute(attribute.id, attribute.value, /*append=*/true);
            builder.TransformChildren(&copy);
        } else if (const auto* text = NodeCast<RFTextNode>(&source); text && source.Id() == RFNodeID::Text) {
            // Text under other elements ends here as well and is dropped, so it never reaches the
            // branch below.
            if (source.Parent() && IsExcelElement(source.Parent()->Id()))
                target->AppendNew<RFTextNode>(text->GetText());
        } else {
            // An element outside the namespace leaves no copy, but Excel trees deeper inside it
            // are still reached.
            builder.DescendIntoChildren();
        }
    }
};

}  // namespace

void BuildMultiShTemplates(TsfmConfig& config, SheetFiles& files) {
    config.SetMode(TsfmMode::NewDocument);
    config.Add<KActionMultiShWorksheet>(Xl::ExcelWorksheet, files);
    config.Add<KActionMultiShOfficeDocumentSettings>(Office::OfficeDocumentSettings);
    config.Add<KActionMultiShAny>(RFNodeID::AnyNode);
}
