// The book's window, protection and calculation settings.

#include "base/objects/host_objects.h"
#include "import/book/book_writer.h"
#include "import/context/fetch.h"
#include "ov/protection.h"
#include "ov/views.h"

namespace {

// A page that asks for this number is treated as one that asks for nothing, and the host's own
// setting stays.
constexpr int kDefaultMaxIterations = 100;

BookWindowInfo ToWindowInfo(const SsWndinfo& window) {
    return {.left = window.left,
            .top = window.top,
            .width = window.width,
            .height = window.height,
            .showHorizontalBar = window.showHorizontalBar,
            .showVerticalBar = window.showVerticalBar,
            .showTabs = window.showTabs,
            .activeSheet = window.activeSheet,
            .tabRatio = window.tabRatio};
}

}  // namespace

void KSsBookWriter::WriteBookWindow() {
    const SsWndinfo* window = book_.windows->Find(0);
    // A book without a window record still gets its view written, with the default values.
    const BookWindowInfo info = window ? ToWindowInfo(*window) : BookWindowInfo::Default();
    if (const auto view = EnsureService<IKBookView>(*context_.book, ov::BookService::View))
        view->SetWindowInfo(&info);
}

void KSsBookWriter::WriteBookProtection() {
    if (const auto protection = FindService<IKBookProtection>(*context_.book, ov::BookService::Protection)) {
        const SsBookProtect& wanted = *book_.protection;
        // The page has no switch for protection as a whole; it is on as soon as the structure or
        // the windows are protected.
        protection->SetProtection(
            {.enabled = wanted.structure || wanted.windows, .structure = wanted.structure, .windows = wanted.windows});
    }
}

void KSsBookWriter::WriteCalcSettings() {
    // The options hang on the book's styles object. Without them the whole step ends, including
    // the precision setting, which goes to the book itself.
    const auto options = Fetch(Fetch(context_.book, &IKBook::GetStyles), &IKStyles::GetOptions);
    if (!options)
        return;
    const SsCalc& calc = *book_.calculation;
    // Another mode than these two leaves the host's mode untouched. In the same way, iteration is
    // switched on below but never off.
    if (calc.mode == SsCalcMode::Manual)
        options->SetCalcMode(ov::CalcMode::Manual);
    else if (calc.mode == SsCalcMode::SemiAutomatic)
        options->SetCalcMode(ov::CalcMode::AutomaticExceptTables);
    if (calc.iterate)
        options->SetIteration(true);
    if (calc.maxIterations > 0 && calc.maxIterations != kDefaultMaxIterations)
        options->SetMaxIterations(calc.maxIterations);
    options->SetMaxChange(calc.maxChange);
    // The two flags are opposites: without full precision, the host calculates with the values as
    // displayed.
    if (!calc.fullPrecision)
        context_.book->SetPrecisionAsDisplayed(true);
    options->SetR1C1(calc.r1c1);
}
