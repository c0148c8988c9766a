/*
 * Unpacks a web archive into a folder of files whose links lead to each other, and remembers the
 * first page as the main file. Init sets the paths and must come before Unpack, which checks the
 * file's start, parses the parts, creates a file for each usable one and only then fills them.
 * Parsing yields offsets, and the bodies are read later through the same ArchiveReader. The output
 * tree lives on in the object until Cleanup or the next Init. Guarded turns exceptions into the
 * HRESULTs that callers see.
 */
#include "mht/mht_unpacker.h"

#include <cstdio>

#include "base/check.h"
#include "base/io/files.h"
#include "mht/archive_reader.h"
#include "mht/link_rewriter.h"
#include "mht/output_tree.h"
#include "mht/part_charset.h"
#include "mht/part_names.h"
#include "mht/transfer_decoding.h"
#include "win32/file_system.h"

namespace mht {
namespace {

// A vy_exception keeps its own code. Anything else that is thrown, a failed allocation included,
// becomes E_UNEXPECTED.
template <class Operation>
HRESULT Guarded(Operation operation) {
    try {
        operation();
        return S_OK;
    } catch (const vy_exception& exception) {
        return exception.hr;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "Memory pool error in %s:%d\n", __FILE_NAME__, __LINE__);
    } catch (...) {
    }
    return E_UNEXPECTED;
}

class KUnpackMHT final : public IKMHT2HTM {
public:
    HRESULT Init(const char16_t* archivePath, const char16_t* outputFolder, UINT codePage) override {
        if (!archivePath)
            return E_ACCESSDENIED;
        return Guarded([&] {
            *this = {};
            codePage_ = codePage;
            mhtPath_ = GetFinalPathNameW(archivePath).value_or(archivePath);
            // Without a folder the archive's own is used: "/tmp/a/book.mht" gives "/tmp/a/". A
            // path without a slash gives an empty folder, because npos + 1 is 0, and Unpack then
            // fails with E_ACCESSDENIED.
            outDir_ = outputFolder ? outputFolder : mhtPath_.substr(0, mhtPath_.rfind('/') + 1);
        });
    }

    bool IsMHT() override {
        bool isArchive = false;
        // The result of Guarded is dropped on purpose: if the check throws, `isArchive` is still
        // false.
        Guarded([&] { isArchive = IsMhtFile(mhtPath_) == S_OK; });
        return isArchive;
    }

    HRESULT Unpack() override {
        // Cleared first, so that a failed Unpack does not leave the main file of an earlier one.
        mainFile_.clear();
        return IsMHT() ? Guarded([this] { UnpackMhtFile(); }) : E_FAIL;
    }

    // The pointer is into `mainFile_`, so it holds only until the next Init, Unpack or Cleanup.
    const char16_t* GetMainFile() override { return mainFile_.empty() ? nullptr : mainFile_.c_str(); }

    HRESULT Cleanup() override {
        return Guarded([this] {
            // The files must be dealt with before the reset, which drops the tree. A failure is
            // reported after it, so the object is empty either way and needs a new Init.
            const bool removed = !tree_ || tree_->CleanupFiles();
            *this = {};
            CheckOrThrow(removed, E_ACCESSDENIED);
        });
    }

private:
    // Refers into the vector of parts, which must outlive this and must not change. Duplicates are
    // therefore dropped before any PartFile is made.
    struct PartFile {
        const Part& part;
        WString path;
    };

    void UnpackMhtFile() {
        KComPtr<IStream> file = OpenRegularFile(mhtPath_);
        CheckOrThrow(file.Get() != nullptr, E_UNEXPECTED);
        ArchiveReader archive(std::move(file));
        std::vector<Part> parts = ParseMessage(archive);
        DropDuplicateParts(parts);

        CheckOrThrow(!outDir_.empty(), E_ACCESSDENIED);
        // A repeated Unpack goes on with the tree it already has.
        if (!tree_)
            tree_.emplace(outDir_);
        const std::vector<PartFile> files = CreateFiles(parts);
        CheckOrThrow(!files.empty(), E_OUTOFMEMORY);
        WriteParts(files, archive);

        const auto main =
            std::find_if(files.begin(), files.end(), [](const PartFile& file) { return file.part.IsPage(); });
        // An archive without a page still unpacks with S_OK, and GetMainFile then answers null.
        if (main != files.end())
            mainFile_ = main->path;
    }

    // Every file has its name before any is filled, so that a link may point forward. A part whose location lies
    // outside the folder gets none, and is never heard of again.
    std::vector<PartFile> CreateFiles(const std::vector<Part>& parts) {
        const PartNamer namer(WideToUtf8(mhtPath_), codePage_);
        std::vector<PartFile> files;
        for (size_t i = 0; i < parts.size(); ++i) {
            // The index is the part's place among all parts, so a skipped part does not shift the
            // numbers of those after it.
            const std::optional<std::string> name = namer.PartFilePath(parts[i], i);
            if (!name)
                continue;
            std::optional<WString> path = tree_->CreateFile(Utf8ToWide(*name));
            CheckWritten(parts[i], path.has_value());
            if (path)
                files.push_back({parts[i], *std::move(path)});
        }
        return files;
    }

    // A page, a style sheet or an XML part is held whole, for its charset and its links; any other part is decoded
    // into its file as it is read.
    void WriteParts(const std::vector<PartFile>& files, ArchiveReader& archive) const {
        LinkTargets targets(codePage_, archive.Size());
        // All targets are added before the first part is written, or a page could not link to a
        // part that comes after it.
        for (const PartFile& file : files)
            targets.Add(file.part, file.path);
        for (const PartFile& file : files) {
            const Part& part = file.part;
            if (part.MayHoldLinks()) {
                // The charset step comes before the links, so the rewriter scans the text as it
                // will be stored. A lone file has no other part to link to and skips the
                // rewriting.
                std::string content = WithPartCharset(part, DecodeWhole(archive, part));
                if (files.size() > 1)
                    content = RewritePartLinks(part, std::move(content), targets);
                CheckWritten(part, OutputTree::WritePartFile(file.path, content));
            } else {
                CheckWritten(part, OutputTree::WritePartFile(
                                       file.path, [&](IStream& stream) { return DecodeInto(stream, archive, part); }));
            }
        }
    }

    // Only the decoded text is held, in room that its encoded size bounds.
    static std::string DecodeWhole(ArchiveReader& archive, const Part& part) {
        // One decoder serves all the pieces of a body, as a piece may end anywhere in the encoded
        // text. Finish must come after the last of them.
        TransferDecoder decoder(part.transferEncoding);
        std::string decoded;
        decoded.reserve(decoder.MaxDecodedSize(part.bodyEnd - std::min(part.bodyStart, part.bodyEnd)));
        archive.ReadRange(part.bodyStart, part.bodyEnd,
                          [&](std::string_view piece) { decoder.Decode(piece, decoded); });
        decoder.Finish(decoded);
        return decoded;
    }

    // Holds the decoded bytes of just one piece at a time, since `decoded` is cleared before each.
    static HRESULT DecodeInto(IStream& stream, ArchiveReader& archive, const Part& part) {
        TransferDecoder decoder(part.transferEncoding);
        std::string decoded;
        HRESULT result = S_OK;
        archive.ReadRange(part.bodyStart, part.bodyEnd, [&](std::string_view piece) {
            decoded.clear();
            decoder.Decode(piece, decoded);
            // `take` has no way to stop ReadRange, so after a failed write the rest is still read
            // and decoded but not written, and the first error is kept.
            if (SUCCEEDED(result))
                result = WriteAll(stream, decoded);
        });
        decoded.clear();
        decoder.Finish(decoded);
        return SUCCEEDED(result) ? WriteAll(stream, decoded) : result;
    }

    // An import can do without a picture, but a page that is missing would silently leave a sheet empty.
    static void CheckWritten(const Part& part, bool written) {
        CheckOrThrow(written || !part.IsPage(), E_ACCESSDENIED);
    }

    WString mhtPath_;
    WString outDir_;
    UINT codePage_ = CP_ACP;
    std::optional<OutputTree> tree_;
    WString mainFile_;
};

}  // namespace
}  // namespace mht

// S_FALSE means that the file was read but is no archive. It passes SUCCEEDED, so callers must
// compare with S_OK. A file shorter than the buffer is judged by the bytes it has.
HRESULT IsMhtFile(WStringView path) {
    char start[mht::kSniffedBytes];
    ULONG size = 0;
    const KComPtr<IStream> file = OpenRegularFile(path);
    if (!file || FAILED(file->Read(start, sizeof start, &size)))
        return E_FAIL;
    return mht::SniffMhtHeader({start, size}) ? S_OK : S_FALSE;
}

std::unique_ptr<IKMHT2HTM> CreateMhtUnpacker() {
    return std::make_unique<mht::KUnpackMHT>();
}
