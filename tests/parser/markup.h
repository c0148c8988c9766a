#pragma once

// Writes parser trees as text that a table of cases can hold: `p[class=a]("text" b("bold"))`.

#include <string>

#include "base/objects/object_base.h"
#include "parser/html/parse_html.h"
#include "win32/stream.h"

// Nodes that are no elements are written by kind: "text", comment"a--", section"if x" and so on.
std::string Describe(const HtmlLexer& lexer, const Node& node);
std::string DescribeChildren(const HtmlLexer& lexer, const Node& parent);

// The first element with that id in document order, or null.
const Node* FindElement(const Node& root, RFNodeID id);

// The children of the body, and of the root, of the repaired page.
std::string BodyOf(std::string_view page, html::Settings settings = {});
std::string DocumentOf(std::string_view page, html::Settings settings = {});

struct MarkupCase {
    std::string_view page;
    std::string_view expected;
};

void ExpectBodies(std::initializer_list<MarkupCase> cases);

std::string Repeat(std::string_view text, size_t count);

// Gives at most `step` bytes for each read, and fails once `goodBytes` have been read.
class ShortReadStream : public Implements<IStream> {
public:
    ShortReadStream(std::string_view bytes, size_t step, size_t goodBytes = SIZE_MAX)
        : bytes_(bytes), step_(step), goodBytes_(goodBytes) {}

    HRESULT Read(void* bytes, ULONG count, ULONG* read) override;
    HRESULT Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Seek(int64_t offset, STREAM_SEEK origin, uint64_t* position) override;
    HRESULT Stat(STATSTG*) override { return E_NOTIMPL; }

    size_t BytesRead() const { return bytesRead_; }

private:
    std::string bytes_;
    size_t step_;
    size_t goodBytes_;
    size_t position_ = 0;
    size_t bytesRead_ = 0;
};
