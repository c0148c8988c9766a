// ovhost: loads the filter as the spreadsheet application would, and runs it on one file.
#include <iostream>

#include "command_line.h"
#include "host/json/book_json.h"
#include "host/save/page_file.h"
#include "plugin.h"

namespace {

// The workbook stays reachable from here to the end, so that a leak check does not count it. Written through
// volatile, since the optimiser drops a store that nothing reads.
const KComPtr<host::Workbook>* volatile keptBook = nullptr;

void Run(const Request& request) {
    const host::Application application(LoadPlugin());
    const KComPtr<host::Workbook> book = application.Import(request.file);
    switch (request.action) {
    case Action::Import:
        host::WriteBookJson(*book, std::cout);
        break;
    case Action::Summarise:
        host::WriteSummaryJson(*book, std::cout);
        break;
    case Action::Export:
        host::SaveBookToFile(application.Filter(), *book, request.output);
        break;
    case Action::Copy:
        host::CopyRangeToFile(application.Filter(), *book, request.range, request.output);
        break;
    }
    if (!std::cout)
        throw host::Failure(request.file, "the workbook could not be written to standard output");
    // The command ends here, and the system takes back the workbook's memory at once, where freeing a large book
    // cell by cell would take a good part of the run.
    keptBook = new KComPtr<host::Workbook>(book);
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<Request, int> commandLine = ReadCommandLine(argc, argv);
    const Request* request = std::get_if<Request>(&commandLine);
    if (!request)
        return std::get<int>(commandLine);
    try {
        Run(*request);
        return 0;
    } catch (const std::bad_alloc&) {
        std::cerr << "ovhost: " << request->file << ": out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "ovhost: " << error.what() << '\n';
    }
    return kFailureStatus;
}
