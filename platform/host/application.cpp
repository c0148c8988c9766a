/*
 * Takes a filter through its life and words its failures for the user. Application's constructor
 * lets the filter register its formats in a short-lived registry, keeps the list and then
 * initialises the filter; the destructor terminates it. Import checks the file first, then hands
 * its path and a new workbook to the filter. What goes wrong there is thrown as a Failure, worded
 * by DescribeSystemError for a failed system call and by DescribeResult for most results of the
 * filter.
 */
#include "host/application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "host/text.h"
#include "win32/code_page.h"

namespace host {
namespace {

class FormatRegistry : public Implements<IFilterHost> {
public:
    HRESULT RegisterFormat(uint32_t formatId, const char16_t* shortName, uint32_t, uint32_t,
                           const char16_t* filePatterns, const char16_t* displayName) override {
        // The texts are copied, so the filter's pointers need to stay valid only during the call.
        formats.push_back({formatId, std::u16string(TextOrEmpty(shortName)), std::u16string(TextOrEmpty(filePatterns)),
                           std::u16string(TextOrEmpty(displayName))});
        return S_OK;
    }

    std::vector<FileFormat> formats;
};

// The filter only says that it failed, so the host looks for the everyday reasons itself.
void CheckReadable(const std::string& path) {
    struct stat status {};
    // access runs only when stat has succeeded, so errno belongs to the one call that failed.
    if (stat(path.c_str(), &status) != 0 || access(path.c_str(), R_OK) != 0)
        throw Failure(path, errno == ENOENT ? "no such file" : DescribeSystemError(errno));
    if (!S_ISREG(status.st_mode))
        throw Failure(path, S_ISDIR(status.st_mode) ? DescribeSystemError(EISDIR) : "is not a regular file");
    if (status.st_size == 0)
        throw Failure(path, "the file is empty");
    if (ValidUtf8Length(path) != path.size())
        throw Failure(path, "the file's name is not valid UTF-8");
}

}  // namespace

std::string DescribeResult(HRESULT result, const std::string& otherwise) {
    static constexpr std::pair<HRESULT, const char*> kReasons[] = {
        {E_OUTOFMEMORY, "out of memory"},          {E_ACCESSDENIED, "permission denied"},
        {STG_E_ACCESSDENIED, "permission denied"}, {STG_E_READFAULT, "read error"},
        {STG_E_WRITEFAULT, "write error"},
    };
    for (const auto& [code, reason] : kReasons) {
        if (code == result)
            return reason;
    }
    // The code takes 13 characters and a terminator, as " (0x80004001)" does for E_NOTIMPL, so 16
    // are enough.
    char code[16];
    std::snprintf(code, sizeof code, " (0x%08X)", static_cast<uint32_t>(result));
    return otherwise + code;
}

std::string DescribeSystemError(int code) {
    static constexpr std::pair<int, const char*> kReasons[] = {
        {EISDIR, "is a folder"},
        {ENOTDIR, "a part of the path is not a folder"},
        {EACCES, "permission denied"},
        {EPERM, "permission denied"},
        {EROFS, "the file system is read-only"},
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk quota is used up"},
        {ENAMETOOLONG, "the name is too long"},
        {ELOOP, "the path has too many links"},
    };
    for (const auto& [known, reason] : kReasons) {
        if (known == code)
            return reason;
    }
    // The system's own words, made to begin as the others do.
    std::string reason = std::strerror(code);
    // Only an ASCII capital is lowered: "Input/output error" becomes "input/output error".
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

Application::Application(const FilterExports& filter) : filter_(filter) {
    const KComPtr<FormatRegistry> registry = MakeComObject<FormatRegistry>();
    // An empty list is refused like a failure, because Import takes the first format without
    // looking.
    if (FAILED(filter_.registerFormats(registry.Get())) || registry->formats.empty())
        throw std::runtime_error("the filter registered no format");
    formats_ = std::move(registry->formats);
    // When this throws, the destructor does not run, so terminate is called only after a
    // successful initialize.
    if (FAILED(filter_.initialize(0)))
        throw std::runtime_error("the filter could not be initialised");
}

Application::~Application() {
    filter_.terminate();
}

KComPtr<Workbook> Application::Import(const std::string& path) const {
    CheckReadable(path);
    const std::u16string widePath = Utf8ToWide(path);
    // The medium only borrows the path, so widePath has to live until the import has returned.
    const FilterMedium source = FilterMedium::OfFile(widePath.c_str());
    KComPtr<Workbook> book = MakeComObject<Workbook>();
    // Every file goes in under the id of the format that was registered first, whatever its
    // extension.
    const HRESULT result = filter_.builtinImport(formats_.front().id, 0, &source, book.Get());
    // The unpacker has this one answer for both.
    if (result == E_OUTOFMEMORY)
        throw Failure(path, "needs too much memory, or is an archive with nothing to unpack");
    if (FAILED(result))
        throw Failure(path, DescribeResult(result, "cannot be read as a web page or an archive"));
    return book;
}

}  // namespace host
