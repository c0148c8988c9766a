#include "parser/html/parse_html.h"

#include <cstdio>
#include <optional>

#include "base/objects/page_store.h"

#include "parser/html/passes/passes.h"
#include "parser/html/tree/tree_builder.h"
#include "win32/stream.h"

using namespace html;

namespace {

// A pass is a walk over the whole tree, which a page without its elements is spared.
void RunPasses(HtmlLexer& lexer, const TagSet& tagsRead) {
    const auto hasAny = [&tagsRead](std::initializer_list<TagId> ids) {
        return std::any_of(ids.begin(), ids.end(), [&](TagId id) { return tagsRead[static_cast<size_t>(id)]; });
    };
    Node& root = lexer.MutableRoot();
    if (hasAny({TagId::B, TagId::I}))
        FoldNestedEmphasis(lexer, root);
    if (hasAny({TagId::Ul, TagId::Ol, TagId::Dir, TagId::Menu})) {
        ListsToIndents(lexer, root);
        IndentsToDivs(lexer, root);
    }
    if (lexer.Options().logicalEmphasis)
        UseLogicalEmphasis(lexer, root);
    if (lexer.Options().word2000 && IsWord2000Page(root))
        CleanWord2000(lexer, root);
    if (lexer.Options().clean)
        ReplacePresentationByClasses(lexer, root);
    if (root.firstChild)
        SettleDocType(lexer);
}

void BuildAndTidyTree(HtmlLexer& lexer) {
    TreeBuilder builder(lexer);
    builder.BuildTree();
    if (!TreeLinksConsistent(lexer.Root()))
        throw kHtmlParseFailed;
    RunPasses(lexer, builder.TagsRead());
}

// A tree keeps the text of the whole page, which comes to no more than about the page's bytes.
uint64_t SizeOf(const PageSource& source) {
    STATSTG status;
    if (!source.stream)
        return source.bytes.size();
    return SUCCEEDED(source.stream->Stat(&status)) ? status.cbSize : 0;
}

// The tree of a page this large is some times as large again, in many regions of the page store.
constexpr uint64_t kPagesReadyFrom = 2 * 1024 * 1024;

// Without a token mode, builds the tree.
std::unique_ptr<HtmlLexer> Parse(PageSource source, Settings settings, IKHtmlSax* receiver,
                                 std::optional<LexerMode> tokenMode) {
    try {
        settings.Adjust();
        auto lexer = std::make_unique<HtmlLexer>(source, settings, receiver);
        std::optional<page_store::RegionsAhead> pagesReady;
        // A receiver is sent the text as it comes, and the buffer is cut back after each node.
        if (!tokenMode && !receiver) {
            const uint64_t size = SizeOf(source);
            lexer->ReserveText(size);
            if (size >= kPagesReadyFrom)
                pagesReady.emplace();
        }
        if (tokenMode)
            lexer->SendTokens(*tokenMode);
        else
            BuildAndTidyTree(*lexer);
        return lexer;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "Fatal error: %s\n", "Out of memory!");
        throw kHtmlParseOutOfMemory;
    }
}

}  // namespace

std::unique_ptr<HtmlLexer> ParseHtmlStream(IStream& stream, HtmlEncoding encoding, const ParseOptions* options,
                                           IKHtmlSax* receiver) {
    Settings settings;
    settings.ApplyEncoding(encoding);
    std::optional<LexerMode> tokenMode;
    if (options) {
        settings.logicalEmphasis = options->logicalEmphasis;
        settings.word2000 = options->word2000;
        settings.clean = options->clean;
        settings.generatorMark = options->generatorMark;
        if (options->tokenMode)
            tokenMode = options->preformattedTokens ? LexerMode::Pre : LexerMode::Mixed;
    }
    return Parse({.stream = &stream}, std::move(settings), receiver, tokenMode);
}

std::unique_ptr<HtmlLexer> ParseHtmlText(std::string_view utf8, IKHtmlSax* receiver) {
    Settings settings;
    settings.ApplyEncoding(HtmlEncoding::Utf8);
    return BuildDocument({.bytes = utf8}, std::move(settings), receiver);
}

std::unique_ptr<HtmlLexer> html::BuildDocument(PageSource source, Settings settings, IKHtmlSax* receiver) {
    return Parse(source, std::move(settings), receiver, std::nullopt);
}
