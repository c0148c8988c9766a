#include "mht/output_tree.h"

#include "base/io/files.h"
#include "nvo/streams.h"
#include "win32/file_system.h"
#include "win32/number_text.h"

namespace mht {
namespace {

// In UTF-16 units. Three bytes for each, and a number after them, still fit the file system's limit on a name.
constexpr size_t kMaxStem = 64;
constexpr size_t kMaxExtension = 12;
// Beyond these, files go straight into the root, where links find them just as well.
constexpr size_t kMaxFolderPath = 400;
constexpr size_t kMaxFolders = 4096;

KComPtr<IStream> OpenForWriting(const WString& file) {
    KComPtr<IStream> stream;
    _XCreateStreamOnFile(file.c_str(), STGM_WRITE | STGM_CREATE | STGM_NOFOLLOW, stream.Put());
    return stream;
}

bool CreateIfMissing(const WString& file) {
    return !PathFileExistsW(file) && OpenForWriting(file);
}

}  // namespace

OutputTree::OutputTree(WString root) : root_(std::move(root)) {
    if (!root_.ends_with('/'))
        root_ += '/';
    CreateDirectoryTree(u"");
    // Links name the files by their full paths.
    if (const std::optional<WString> absolute = GetFinalPathNameW(root_))
        root_ = *absolute + u'/';
}

std::optional<WString> OutputTree::CreateFile(WStringView relativePath) {
    const size_t nameStart = relativePath.rfind('/') + 1;
    const WStringView folder = relativePath.substr(0, nameStart);
    const WStringView name = relativePath.substr(nameStart);
    const WString place = root_ + WString(CreateDirectoryTree(folder) ? folder : u"");

    WString file = place + WString(name);
    if (!CreateIfMissing(file)) {
        const size_t dot = std::min(name.rfind('.'), name.size());
        const WString stem = place + WString(name.substr(0, std::min(dot, kMaxStem))) + u'_';
        do
            file = stem + IntegerToText(++renamings_) + WString(name.substr(dot, kMaxExtension));
        while (PathFileExistsW(file));
        if (!CreateIfMissing(file))
            return std::nullopt;
    }
    return createdFiles_.emplace_back(std::move(file));
}

bool OutputTree::WritePartFile(const WString& file, std::string_view content) {
    return WritePartFile(file, [content](IStream& stream) { return WriteAll(stream, content); });
}

bool OutputTree::WritePartFile(const WString& file, const std::function<HRESULT(IStream&)>& write) {
    const KComPtr<IStream> stream = OpenForWriting(file);
    if (stream && SUCCEEDED(write(*stream)))
        return true;
    // Half a picture or style sheet is worse than none.
    DeleteFileW(file);
    return false;
}

bool OutputTree::CleanupFiles() {
    bool removed = true;
    for (const WString& file : createdFiles_)
        removed &= DeleteFileW(file) || !PathFileExistsW(file);
    for (; !createdDirs_.empty(); createdDirs_.pop_back())
        removed &= RemoveDirectoryW(createdDirs_.back()) || !PathFileExistsW(createdDirs_.back());
    createdFiles_.clear();
    knownDirs_.clear();
    return removed;
}

// `relativeFolder` is empty or ends in '/'.
bool OutputTree::CreateDirectoryTree(WStringView relativeFolder) {
    if (relativeFolder.size() > kMaxFolderPath)
        return false;
    for (size_t end = 0;; end = relativeFolder.find('/', end) + 1) {
        const WStringView folder = relativeFolder.substr(0, end);
        if (!knownDirs_.contains(folder)) {
            WString path = root_ + WString(folder);
            // Only the root may be there already: anything else could be a link that leads outside.
            if (createdDirs_.size() < kMaxFolders && CreateDirectoryW(path))
                createdDirs_.push_back(std::move(path));
            else if (!folder.empty())
                return false;
            knownDirs_.emplace(folder);
        }
        if (end == relativeFolder.size())
            return true;
    }
}

}  // namespace mht
