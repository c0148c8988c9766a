/*
 * Parses a page held in memory and writes the resulting tree as one line of text, which the tests
 * compare with an expected string. `Describe` writes a node and calls `DescribeChildren` for what
 * lies below it, which calls `Describe` again for each child. The lexer gives access to the tree
 * and to the text of its nodes, so it has to stay alive until the description is finished.
 * `ShortReadStream` feeds the same parser in small pieces or makes it fail midway.
 */
#include "markup.h"

#include <gtest/gtest.h>

namespace {

std::string DescribeAttributes(const HtmlLexer& lexer, const Node& node) {
    std::string out;
    for (const AttrValue* record = node.attributes; record; record = record->next) {
        out += out.empty() ? "[" : "|";
        // A record can stand for a server block inside a tag, as in `<hr <%x%>>`; it is then
        // written like the node, `asp"x"`.
        const Node* serverBlock = lexer.Nodes().ServerBlockOf(*record);
        out += serverBlock ? Describe(lexer, *serverBlock) : std::string(record->name);
        if (record->HasValue())
            out.append("=").append(record->value);
    }
    return out.empty() ? out : out + "]";
}

std::unique_ptr<HtmlLexer> Parse(std::string_view page, html::Settings settings) {
    // Test pages are UTF-8 literals, so this overrides the encoding in the settings passed in.
    settings.ApplyEncoding(HtmlEncoding::Utf8);
    return html::BuildDocument({.bytes = page}, std::move(settings), nullptr);
}

}  // namespace

std::string Describe(const HtmlLexer& lexer, const Node& node) {
    // By Node::Type.
    constexpr const char* kKinds[] = {"root", "doctype", "comment", "pi",  "",     "",    "/",
                                      "",     "cdata",   "section", "asp", "jste", "php", "xml"};
    // The position in `kKinds` must match the value of `Node::Type`. Text and elements have an
    // empty kind, and an end tag left in the tree shows as `/v:x`.
    std::string out = kKinds[static_cast<size_t>(node.type)];
    out.append(node.name).append(DescribeAttributes(lexer, node));
    if (const std::string_view text = lexer.TextOf(node); !text.empty())
        out.append("\"").append(text).append("\"");
    if (node.firstChild)
        out += "(" + DescribeChildren(lexer, node) + ")";
    return out;
}

std::string DescribeChildren(const HtmlLexer& lexer, const Node& parent) {
    std::string out;
    for (const Node* child = parent.firstChild; child; child = child->next)
        out.append(child->previous ? " " : "").append(Describe(lexer, *child));
    return out;
}

const Node* FindElement(const Node& root, RFNodeID id) {
    const Node* found = root.id == id ? &root : nullptr;
    for (const Node* child = root.firstChild; child && !found; child = child->next)
        found = FindElement(*child, id);
    return found;
}

std::string BodyOf(std::string_view page, html::Settings settings) {
    const auto lexer = Parse(page, std::move(settings));
    const Node* body = FindElement(lexer->Root(), Html::Body);
    return body ? DescribeChildren(*lexer, *body) : "no body";
}

std::string DocumentOf(std::string_view page, html::Settings settings) {
    const auto lexer = Parse(page, std::move(settings));
    return DescribeChildren(*lexer, lexer->Root());
}

void ExpectBodies(std::initializer_list<MarkupCase> cases) {
    for (const MarkupCase& row : cases)
        EXPECT_EQ(BodyOf(row.page), row.expected) << "page: " << row.page;
}

std::string Repeat(std::string_view text, size_t count) {
    std::string out;
    while (count-- > 0)
        out += text;
    return out;
}

HRESULT ShortReadStream::Read(void* bytes, ULONG count, ULONG* read) {
    // The limit is checked before the read: with a step of 50 and 200 good bytes, four reads
    // succeed and the fifth fails. At the end of the bytes the read succeeds with a count of 0.
    if (bytesRead_ >= goodBytes_)
        return STG_E_READFAULT;
    *read = static_cast<ULONG>(bytes_.copy(static_cast<char*>(bytes), std::min<size_t>(count, step_), position_));
    position_ += *read;
    bytesRead_ += *read;
    return S_OK;
}

// `bytesRead_` is not reset, so bytes read again after a seek count again towards `goodBytes_`.
HRESULT ShortReadStream::Seek(int64_t offset, STREAM_SEEK origin, uint64_t*) {
    position_ = static_cast<size_t>(offset);
    return origin == STREAM_SEEK_SET ? S_OK : E_NOTIMPL;
}
