/*
 * Checks the plugin's entry points from both sides: what registration tells a host and answers to
 * its caller, and which names the built shared library exports. RefusingHost writes the call it
 * gets into a string and refuses it. The export list comes from running nm, so the library must
 * have been built and nm be on the path.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "base/objects/object_base.h"
#include "base/text/format.h"
#include "ovhtmrw/filter.h"
#include "support/files.h"

namespace {

struct RefusingHost : rud::KNonAddRefReleaseUnknown<Implements<IFilterHost>> {
    HRESULT RegisterFormat(uint32_t id, const char16_t* shortName, uint32_t kind, uint32_t abilities,
                           const char16_t* patterns, const char16_t* displayName) override {
        // Appends, so a second registration would lengthen the string and fail the comparison.
        AppendFormatWString(calls, u"%X %s %u %u %s %s", id, shortName, kind, abilities, patterns, displayName);
        return E_FAIL;
    }

    WString calls;
};

TEST(Plugin, RegistersItsOneFormatWhateverTheHostSays) {
    RefusingHost host;
    // The host has answered E_FAIL, yet registration reports success.
    EXPECT_EQ(filterpluginRegister(&host), S_OK);
    EXPECT_EQ(WideToUtf8(host.calls), "FFF00008 HTM 1 6 *.htm;*.html Web Page");
    EXPECT_EQ(filterpluginRegister(nullptr), E_INVALIDARG);
    EXPECT_EQ(filterpluginBuiltinExport(0, 0, 0, 0), E_NOTIMPL);
}

TEST(Plugin, ShowsOnlyItsExportsAndExceptionTypes) {
    // The -j option prints bare names without address or type, and the quotes keep a build path
    // with spaces in one piece.
    const std::string command = "nm --dynamic --defined-only --demangle -j '" + BuildPath("lib/libovhtmrw.so") + "'";
    FILE* listing = popen(command.c_str(), "r");
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> symbols;
    // fgets keeps the line end, which Trim takes off.
    for (char line[1024]; std::fgets(line, sizeof line, listing);)
        symbols.emplace_back(Trim(std::string_view(line)));
    // The exit status of nm, so that a failed run is not mistaken for a short list.
    ASSERT_EQ(pclose(listing), 0);

    // The list must match exactly, in any order: a new export fails the test as a lost one does.
    EXPECT_THAT(symbols, testing::UnorderedElementsAreArray({
                             "CreateOVObject",
                             "_trfm_ss_GetHtmlDOMHandler",
                             "_trfm_ss_HtmlImport",
                             "_trfm_ss_WriteHtml",
                             "filterpluginBuiltinExport",
                             "filterpluginBuiltinImport",
                             "filterpluginInitialize",
                             "filterpluginRegister",
                             "filterpluginTerminate",
                             "typeinfo for RudException",
                             "typeinfo for vy_exception",
                             "typeinfo name for RudException",
                             "typeinfo name for vy_exception",
                         }));
}

}  // namespace
