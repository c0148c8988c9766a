#pragma once

#include <string>
#include <string_view>
#include <vector>

// A path under the project's root, and one under the build folder.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

// Both throw std::runtime_error on failure. Missing folders are created.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);

// Everything under the folder, files and folders alike, as sorted relative paths.
std::vector<std::string> ListTree(const std::string& folder);

// A folder that lasts as long as the object. Meanwhile $TMPDIR is its subfolder Temp(), empty at first.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string Path(std::string_view relative = {}) const;
    std::u16string WidePath(std::string_view relative = {}) const;
    std::string Temp() const { return Path("tmp"); }

    // Writes a file and answers its path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

private:
    std::string root_;
    std::string outerTemp_;
};
