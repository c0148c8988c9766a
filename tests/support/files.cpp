/*
 * Gives tests their paths, whole-file reading and writing, sorted listings and a scratch folder
 * that lives as long as its object. Failures to read, write or create throw, so a test stops at
 * the cause.
 */
#include "support/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "win32/code_page.h"

namespace fs = std::filesystem;

std::string SourcePath(std::string_view relative) {
    return fs::path(OV_SOURCE_DIR) / relative;
}

std::string BuildPath(std::string_view relative) {
    return fs::path(OV_BINARY_DIR) / relative;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    // The flush brings out errors that would otherwise wait in the buffer until the stream closes,
    // after this check.
    if (!(out << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> ListTree(const std::string& folder) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder));
    // Directory iteration has no set order, and the sort makes listings comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

ScratchFolder::ScratchFolder() : outerTemp_(fs::temp_directory_path()) {
    // mkdtemp replaces the X's in place, so the string holds the real name afterwards.
    root_ = outerTemp_ + "/ovhtmrw-test-XXXXXX";
    if (!mkdtemp(root_.data()))
        throw std::runtime_error("cannot create " + root_);
    fs::create_directory(Temp());
    // Temporary files made from now on land inside the scratch folder and vanish with it. The
    // setting is process-wide, so nested scratch folders must end in reverse order.
    setenv("TMPDIR", Temp().c_str(), 1);
}

ScratchFolder::~ScratchFolder() {
    setenv("TMPDIR", outerTemp_.c_str(), 1);
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ignored);
}

std::string ScratchFolder::Path(std::string_view relative) const {
    return relative.empty() ? root_ : root_ + '/' + std::string(relative);
}

std::u16string ScratchFolder::WidePath(std::string_view relative) const {
    return Utf8ToWide(Path(relative));
}

std::string ScratchFolder::Write(std::string_view relative, std::string_view bytes) const {
    WriteFile(Path(relative), bytes);
    return Path(relative);
}
