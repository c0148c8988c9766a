/*
 * Decides whether an attribute counts as a style declaration, from one fixed list of names. The
 * list is sorted during compilation and searched by halves; a table indexed by attribute id is
 * filled from that search on first use and then answers for known ids without comparing text.
 */
#include "import/dom/reader/presentational_attributes.h"

#include <algorithm>
#include <array>

#include "base/names/name_tables.h"

namespace {

// Comparing lengths first settles most steps of a search without looking at a character.
constexpr bool IsBefore(std::string_view left, std::string_view right) {
    // The sort and the search must share this order, or names would be missed. It is not
    // alphabetical: "face" and "font" come first, then "align" and "color", because four
    // characters go before five.
    return left.size() != right.size() ? left.size() < right.size() : left < right;
}

// Names may be added anywhere in the list, since it is sorted here, but they must be in lower case
// to be found.
constexpr auto kNames = [] {
    // clang-format off
    auto names = std::to_array<std::string_view>({
        "align", "background", "bgcolor", "border", "border-collapse", "color", "column-span", "cursor", "face",
        "font", "font-family", "font-size", "font-style", "font-variant", "font-weight", "language", "layout-flow",
        "layout-grid", "layout-grid-mode", "letter-spacing", "line-height", "list-style", "list-style-image",
        "list-style-position", "list-style-type", "mso-ansi-font-size", "mso-ansi-font-style", "mso-ansi-font-weight",
        "mso-ansi-language", "mso-ascii-font-family", "mso-bidi-flag", "mso-bidi-font-family", "mso-bidi-font-size",
        "mso-bidi-font-style", "mso-bidi-font-weight", "mso-bidi-language", "mso-border-source", "mso-color-alt",
        "mso-data-placement", "mso-fareast-font-family", "mso-fareast-language", "mso-font-charset",
        "mso-font-info-charset", "mso-font-info-type", "mso-forms-protection", "mso-generic-font-family",
        "mso-hansi-font-family", "mso-height-rule", "mso-height-source", "mso-hide", "mso-level-inherit",
        "mso-level-legacy", "mso-level-legacy-indent", "mso-level-legacy-space", "mso-level-legal-format",
        "mso-level-number-format", "mso-level-number-position", "mso-level-numbering", "mso-level-reset-level",
        "mso-level-start-at", "mso-level-style-link", "mso-level-suffix", "mso-level-tab-stop", "mso-level-text",
        "mso-line-height-alt", "mso-list", "mso-list-id", "mso-list-name", "mso-list-template-ids", "mso-list-type",
        "mso-padding-between", "mso-page-border-art", "mso-protection", "mso-row-margin-left", "mso-row-margin-right",
        "mso-ruby-merge", "mso-symbol-font-family", "mso-table-anchor-horizontal", "mso-table-layout-alt",
        "mso-table-left", "mso-table-lspace", "mso-table-overlap", "mso-table-rspace", "mso-table-tspace",
        "mso-table-wrap", "mso-text-animation", "mso-width-source", "row-span", "text-align", "text-indent",
        "text-shadow", "text-transform", "valign", "visibility", "vnd-ms-excel-numberformat", "white-space",
        "word-spacing",
    });
    // clang-format on
    std::sort(names.begin(), names.end(), IsBefore);
    return names;
}();

}  // namespace

// The comparison is exact, so "BGCOLOR" is not found; the caller has to lower the case first.
bool IsPresentationalAttribute(std::string_view lowerCaseName) {
    return std::ranges::binary_search(kNames, lowerCaseName, IsBefore);
}

bool IsPresentationalAttribute(Attr id, std::string_view lowerCaseName) {
    // By id, for the ids that have a name. Their names are in lower case, as an attribute's is.
    static const auto kById = [] {
        // Built once, on the first call. Entry 0 stays false, as the loop starts at 1.
        std::array<bool, 1024> byId{};
        for (size_t i = 1; i < byId.size(); ++i) {
            // The names come in UTF-16 and are narrowed unit by unit, which is exact for ASCII,
            // and the list has nothing else.
            const std::u16string_view name = GetAttributeName(static_cast<Attr>(i));
            byId[i] = IsPresentationalAttribute(std::string(name.begin(), name.end()));
        }
        return byId;
    }();
    const auto index = static_cast<size_t>(id);
    // Below 1024 the id alone decides and the name passed in is not read. An attribute without an
    // id, or with one past the table, is searched by name, so a larger id costs time but not
    // correctness.
    return id != Attr::None && index < kById.size() ? kById[index] : IsPresentationalAttribute(lowerCaseName);
}
