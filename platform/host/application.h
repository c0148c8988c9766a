// The spreadsheet application's side of a filter's life.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/book/workbook.h"
#include "ovhtmrw/filter.h"

// The plug-in's exports, each with the name of its field in FilterExports.
#define OV_FILTER_EXPORTS(EXPORT)                         \
    EXPORT(createObject, CreateOVObject)                  \
    EXPORT(getHtmlDomHandler, _trfm_ss_GetHtmlDOMHandler) \
    EXPORT(htmlImport, _trfm_ss_HtmlImport)               \
    EXPORT(writeHtml, _trfm_ss_WriteHtml)                 \
    EXPORT(builtinExport, filterpluginBuiltinExport)      \
    EXPORT(builtinImport, filterpluginBuiltinImport)      \
    EXPORT(initialize, filterpluginInitialize)            \
    EXPORT(registerFormats, filterpluginRegister)         \
    EXPORT(terminate, filterpluginTerminate)

namespace host {

// The command fills this from the loaded plug-in; tests fill it from the filter that they are linked with.
struct FilterExports {
#define OV_EXPORT_FIELD(field, function) decltype(&function) field = nullptr;
    OV_FILTER_EXPORTS(OV_EXPORT_FIELD)
#undef OV_EXPORT_FIELD
};

// What went wrong with a file, in a line for the user: "a.htm: no such file".
class Failure : public std::runtime_error {
public:
    Failure(const std::string& path, const std::string& reason) : std::runtime_error(path + ": " + reason) {}
};

// A filter's failure in words; `otherwise`, with the code, for one that has no plain meaning.
std::string DescribeResult(HRESULT result, const std::string& otherwise);

// A failed system call's errno in the same words, whether a file was being read or written.
std::string DescribeSystemError(int code);

struct FileFormat {
    uint32_t id = 0;
    std::u16string shortName, filePatterns, displayName;
};

// Registers and initialises the filter when it is made, and terminates it when it goes.
class Application {
public:
    explicit Application(const FilterExports& filter);
    Application(const Application&) = delete;
    ~Application();

    const FilterExports& Filter() const { return filter_; }
    // Those that the filter registered; never none.
    const std::vector<FileFormat>& Formats() const { return formats_; }

    // Opens a file as a new workbook. Throws Failure.
    KComPtr<Workbook> Import(const std::string& path) const;

private:
    FilterExports filter_;
    std::vector<FileFormat> formats_;
};

}  // namespace host
