/*
 * Runs a parser of the requested kind against a document builder and keeps the stack of files
 * being read, against which relative paths are resolved. ParseFile pushes its path around the
 * build; ParseStream leaves the stack alone.
 */
#include "base/io/paths.h"
#include "import/dom/reader/reader_factory.h"

namespace {

template <class Read>
HRESULT BuildDocument(SaxParseSession& session, ParserKind kind, IDomBuilder& builder, Read read) {
    const std::unique_ptr<ISaxParser> parser = CreateSaxParser(kind);
    session.builder = &builder;
    try {
        builder.StartDocument(session);
        const HRESULT result = read(*parser);
        // A failure that the parser returns still ends the document normally; only an exception
        // leads to Abort. The session lets go of the builder either way, as the pointer is good
        // only for this call.
        builder.EndDocument();
        session.builder = nullptr;
        return result;
    } catch (...) {
        builder.Abort();
        session.builder = nullptr;
        throw;
    }
}

}  // namespace

HRESULT SaxParseSession::ParseStream(ParserKind kind, IStream& stream, IDomBuilder& target) {
    return BuildDocument(*this, kind, target, [&](ISaxParser& parser) { return parser.Parse(stream, target); });
}

HRESULT SaxParseSession::ParseFile(ParserKind kind, WStringView path, IDomBuilder& target) {
    // Pushed outside the try, so that a push that throws does not pop the entry of an enclosing
    // file.
    const WsString fullPath = PushBasePath(path);
    try {
        const HRESULT result =
            BuildDocument(*this, kind, target, [&](ISaxParser& parser) { return parser.ParseFile(fullPath, target); });
        PopBasePath();
        return result;
    } catch (...) {
        PopBasePath();
        throw;
    }
}

WString SaxParseSession::ResolvePath(WStringView path) const {
    const bool isRooted = !path.empty() && (IsPathSeparator(path.front()) || Contains(path, u":"));
    if (isRooted || basePaths.empty())
        return WString(path);
    // The stack holds paths of files, not folders, so the last part is cut off: "b.htm" against
    // "C:\x\a.htm" gives "C:\x\b.htm". A base without a separator adds nothing.
    const WStringView base = basePaths.back();
    const size_t separator = base.find_last_of(u"\\/");
    return WString(base.substr(0, separator == WStringView::npos ? 0 : separator + 1)).append(path);
}

WsString SaxParseSession::PushBasePath(WStringView path) {
    return basePaths.emplace_back(ResolvePath(path));
}

void SaxParseSession::PopBasePath() {
    if (!basePaths.empty())
        basePaths.pop_back();
}
