/*
 * Turns the arguments of ovhost into a Request, or into an exit status once help, the version or a
 * complaint has been printed. The options and callbacks of the three subcommands write straight
 * into one local Request while CLI11 parses, so it is handed back only after the parse has
 * succeeded. A first word that names no command is turned away before the parser runs.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string_view>

#include "host/formula/reference_text.h"
#include "win32/code_page.h"

namespace {

// Throws the parser's own kind of error, so that a bad range met in an option's callback ends in
// the same catch as a missing argument.
host::Area ReadRange(const std::string& text) {
    const std::optional<host::Area> range = host::ParseArea(Utf8ToWide(text));
    return range ? *range : throw CLI::ValidationError("RANGE", text + " is not a range such as B2:C3");
}

// A complaint is one line, as a failure is. Set before the subcommands, which copy it.
std::string OneLine(const CLI::App*, const CLI::Error& error) {
    return std::string("ovhost: ") + error.what() + "; see ovhost --help\n";
}

}  // namespace

std::variant<Request, int> ReadCommandLine(int argc, char** argv) {
    Request request;
    CLI::App app("Plays the spreadsheet application for the HTML filter.", "ovhost");
    app.failure_message(OneLine);
    app.set_version_flag("--version", "ovhost " OV_VERSION);
    app.require_subcommand(1);

    CLI::App* importCommand = app.add_subcommand("import", "Open a web page or an MHT archive and print it as JSON");
    importCommand->add_option("FILE", request.file, "The page or archive")->required();
    // Plain import needs no callback, since a Request starts out as Action::Import.
    importCommand->add_flag_callback(
        "--summary", [&] { request.action = Action::Summarise; },
        "Print only the counts of sheets, cells and restarts");

    CLI::App* exportCommand = app.add_subcommand("export", "Open a file and save it as HTML");
    exportCommand->callback([&] { request.action = Action::Export; });
    exportCommand->add_option("FILE", request.file, "The page or archive")->required();
    exportCommand->add_option("OUT", request.output, "The page to write")->required();

    CLI::App* copyCommand = app.add_subcommand("copy", "Open a file and copy a range of its first sheet as HTML");
    copyCommand->callback([&] { request.action = Action::Copy; });
    copyCommand->add_option("FILE", request.file, "The page or archive")->required();
    const auto setRange = [&](const std::string& text) { request.range = ReadRange(text); };
    copyCommand->add_option_function<std::string>("RANGE", setRange, "The cells, such as B2:C3")->required();
    copyCommand->add_option("OUT", request.output, "The file that takes the clipboard's text")->required();

    // Otherwise the parser would only say that a command is missing.
    const std::string_view first = argc > 1 ? argv[1] : "";
    const CLI::App* const commands[] = {importCommand, exportCommand, copyCommand};
    const auto isCommand = [&](const CLI::App* command) { return command->get_name() == first; };
    // An empty word, or one with a dash such as --help, is left to the parser.
    if (!first.empty() && !first.starts_with('-') &&
        std::none_of(std::begin(commands), std::end(commands), isCommand)) {
        std::cerr << "ovhost: unknown command " << first << "; the commands are import, export and copy\n";
        return kUsageStatus;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version arrive as exceptions too. For them exit prints the text and gives
        // 0; the parser's other codes all become 2.
        return app.exit(error) == 0 ? 0 : kUsageStatus;
    }
    return request;
}
