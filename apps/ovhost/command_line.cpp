#include "command_line.h"

#include <CLI/CLI.hpp>

std::variant<Request, int> ReadCommandLine(int argc, char** argv) {
    Request request;
    CLI::App app("Plays the spreadsheet application for the HTML filter.", "ovhost");
    app.require_subcommand(1);

    CLI::App* importCommand = app.add_subcommand("import", "Open a web page or an MHT archive and print it as JSON");
    importCommand->add_option("FILE", request.file, "The page or archive")->required();
    importCommand->add_flag_callback(
        "--summary", [&] { request.action = Action::Summarise; },
        "Print only the counts of sheets, cells and restarts");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : kUsageStatus;
    }
    return request;
}
