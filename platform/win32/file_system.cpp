/*
 * Carries out Windows-style file calls with POSIX ones. Paths arrive as UTF-16 and pass through
 * NativePath, which yields an empty string for a path it cannot map; a system call given that
 * empty path fails as for a missing file. Failures come back as false or nullopt, without a
 * reason.
 */
#include "win32/file_system.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "win32/code_page.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool StartsWithDrive(std::string_view path) {
    // Setting bit 0x20 turns 'C' into 'c', so one range test covers both cases. "C:" and "C:name"
    // lack the separator and are not taken as drive paths.
    return path.size() >= 3 && (path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z' && path[1] == ':' &&
           (path[2] == '/' || path[2] == '\\');
}

std::optional<struct stat> StatusOf(std::u16string_view path, int (*query)(const char*, struct stat*) = stat) {
    struct stat status = {};
    if (query(NativePath(path).c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

}  // namespace

std::string NativePath(std::u16string_view path) {
    std::string native = WideToUtf8(path);
    // c_str would end at an embedded null and name a different file.
    if (native.find('\0') != std::string::npos)
        return "";
    if (!StartsWithDrive(native))
        return native;
    const std::string drive = (native[0] | 0x20) == 'c' ? Environment("OV_DRIVE_C") : "";
    std::replace(native.begin(), native.end(), '\\', '/');
    // The separator after the colon stays: with OV_DRIVE_C set to /data, C:\a\b becomes /data/a/b.
    // Other drives have no mapping.
    return drive.empty() ? "" : drive + native.substr(2);
}

std::u16string GetTempPathW() {
    const std::string folder = Environment("TMPDIR");
    return folder.empty() ? u"/tmp/" : Utf8ToWide(folder.ends_with('/') ? folder : folder + '/');
}

std::optional<std::u16string> GetTempFileNameW(std::u16string_view folder, std::u16string_view prefix) {
    constexpr std::string_view kRandomPart = "XXXXXX";
    // No separator is put in, so folder must end with one, as the result of GetTempPathW does.
    std::u16string path = std::u16string(folder).append(prefix);
    std::string native = NativePath(path).append(kRandomPart);
    // Nothing may fail once the file exists.
    path.reserve(path.size() + kRandomPart.size());
    // mkstemp replaces the six X in place and creates the file, which stays behind empty to hold
    // the name.
    const int descriptor = mkstemp(native.data());
    if (descriptor < 0)
        return std::nullopt;
    close(descriptor);
    std::copy(native.end() - kRandomPart.size(), native.end(), std::back_inserter(path));
    return path;
}

bool CreateDirectoryW(std::u16string_view path) {
    return mkdir(NativePath(path).c_str(), S_IRWXU) == 0;
}

bool RemoveDirectoryW(std::u16string_view path) {
    return rmdir(NativePath(path).c_str()) == 0;
}

bool DeleteFileW(std::u16string_view path) {
    return unlink(NativePath(path).c_str()) == 0;
}

bool MoveFileW(std::u16string_view from, std::u16string_view to) {
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool EnsurePrivateDirectory(std::u16string_view path) {
    // With a closing separator, lstat would follow a link.
    path = path.substr(0, path.find_last_not_of(u'/') + 1);
    // The result does not matter, since the directory may exist already; the checks below decide.
    CreateDirectoryW(path);
    const auto status = StatusOf(path, lstat);
    if (!status || !S_ISDIR(status->st_mode) || status->st_uid != geteuid())
        return false;
    // ALLPERMS takes in the set-id and sticky bits too, so any mode but plain 0700 is reset.
    return (status->st_mode & ALLPERMS) == S_IRWXU || chmod(NativePath(path).c_str(), S_IRWXU) == 0;
}

bool RemoveTree(std::u16string_view path) {
    constexpr int kOpenFolders = 16;
    const auto removeEntry = [](const char* entry, const struct stat*, int, FTW*) { return std::remove(entry); };
    // FTW_DEPTH gives a folder after its contents, as only an empty one can be removed; FTW_PHYS
    // removes links themselves and leaves their targets alone.
    return nftw(NativePath(path).c_str(), removeEntry, kOpenFolders, FTW_DEPTH | FTW_PHYS) == 0;
}

std::optional<std::u16string> GetFinalPathNameW(std::u16string_view path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(NativePath(path).c_str(), nullptr), std::free);
    if (!resolved)
        return std::nullopt;
    return Utf8ToWide(resolved.get());
}

bool PathFileExistsW(std::u16string_view path) {
    return StatusOf(path).has_value();
}

std::optional<uint64_t> GetFileSize(std::u16string_view path) {
    const auto status = StatusOf(path);
    if (!status || !S_ISREG(status->st_mode))
        return std::nullopt;
    return status->st_size;
}
