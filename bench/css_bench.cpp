// Times the styling of a large table against style sheets of different sizes and kinds.

#include <chrono>
#include <cstdio>

#include "css/css_parser.h"
#include "win32/number_text.h"

namespace {

constexpr int kRows = 20000;
constexpr int kColumns = 10;

struct Scenario {
    const char* name;
    int classRules;
    int descendantRules;
    bool cellsDiffer;  // Each has declarations of its own.
};

// The table has 200,000 cells, so with 5 rules each class serves 40,000 of them, and with 5,000
// rules only 40.
constexpr Scenario kScenarios[] = {
    {"5 class rules", 5, 0, false},
    {"5,000 class rules", 5000, 0, false},
    {"5,000 class and 5,000 descendant rules", 5000, 5000, false},
    {"5,000 class rules, no two cells alike", 5000, 0, true},
};

// The rule's number goes into its number format as well as its name, so no two class rules declare
// the same thing.
WString SheetFor(const Scenario& scenario) {
    WString sheet = u"td{font-size:11pt;font-family:Calibri;vertical-align:bottom;white-space:nowrap;padding:0 1px}";
    for (int rule = 0; rule < scenario.classRules; ++rule) {
        const WString number = IntegerToText(rule);
        sheet +=
            u".xl" + number + u"{mso-style-parent:style0;border:.5pt solid red;mso-number-format:0\\ " + number + u"}";
    }
    // These rules do apply to the table that StyleTable builds: its cell of class xl7 stands in a
    // tr inside a table, as the rule for xl7 asks.
    for (int rule = 0; rule < scenario.descendantRules; ++rule)
        sheet += u"table tr .xl" + IntegerToText(rule) + u"{color:red}";
    return sheet;
}

// The attributes go to the element just pushed, so the push must come first.
void Open(cssengine::CSSParser& engine, WStringView tag, WStringView classes = {}, WStringView declarations = {}) {
    engine.PushElement(tag);
    engine.SetElementAttributes(classes, {}, declarations);
}

// The cell number runs on across the rows, and its remainder picks the class: with 5 rules, cell 7
// gets xl2. So classRules must be above 0. The inner loop does the counting for both loops.
void StyleTable(cssengine::CSSParser& engine, const Scenario& scenario) {
    Open(engine, u"table");
    for (int cell = 0; cell < kRows * kColumns;) {
        Open(engine, u"tr", {}, u"height:15pt");
        for (int column = 0; column < kColumns; ++column, ++cell) {
            Open(engine, u"td", u"xl" + IntegerToText(cell % scenario.classRules),
                 scenario.cellsDiffer ? u"width:" + IntegerToText(cell) + u"pt" : WString());
            engine.PopElement();
        }
        engine.PopElement();
    }
}

template <class Work>
double Milliseconds(Work work) {
    // The steady clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    for (const Scenario& scenario : kScenarios) {
        const WString sheet = SheetFor(scenario);
        // A fresh engine for each scenario keeps the rules of one sheet out of the next.
        const std::unique_ptr<cssengine::CSSParser> engine = CreateCSSParser();
        const double parsing = Milliseconds([&] { engine->ParseStyleSheet(sheet); });
        const double styling = Milliseconds([&] { StyleTable(*engine, scenario); });
        std::printf("%-42s sheet %6.1f ms, %d cells %6.1f ms\n", scenario.name, parsing, kRows * kColumns, styling);
    }
}
