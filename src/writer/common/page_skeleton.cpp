/*
 * Builds the empty tree that a page starts from, and finds its head and body again by walking down
 * from the document.
 */
#include "writer/common/page_skeleton.h"

#include "writer/common/elements.h"

namespace writer {

void BuildPageSkeleton(RFNode& document) {
    HtmlNode& html = AppendElement(document, Html::Html);
    // The quotation marks are part of the value, here and below.
    html.SetAttribute(Attr::XmlnsO, u"\"urn:schemas-microsoft-com:office:office\"");
    html.SetAttribute(Attr::XmlnsX, u"\"urn:schemas-microsoft-com:office:excel\"");
    html.SetAttribute(Attr::Xmlns, u"\"http://www.w3.org/TR/REC-html40\"");

    HtmlNode& meta = AppendElement(AppendElement(html, Html::Head), Html::Meta);
    meta.SetAttribute(Attr::HttpEquiv, u"Content-Type");
    meta.SetAttribute(Attr::Content, u"\"text/html; charset=utf-8\"");

    html.AppendNew<HtmlBody>();
}

HtmlNode* FindHead(const RFNode* document) {
    // Either search may find nothing; the outer one then receives null and gives null back.
    return FindElement(FindElement(document, Html::Html), Html::Head);
}

HtmlNode* FindBody(const RFNode* document) {
    return FindElement(FindElement(document, Html::Html), Html::Body);
}

}  // namespace writer
