/*
 * Numbers pictures while shapes are sent and later sends the bytes of each picture under its
 * number. SendShapes has to run for every excerpt before SendImages, which covers only the
 * pictures numbered by then. When the filter fails on a picture, the state of its folder is
 * examined to put a cause into the SaveError.
 */
#include "host/save/picture_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "host/save/save_error.h"
#include "ov/drawing_schema.h"
#include "ovhtmrw/content_ids.h"
#include "win32/file_system.h"

namespace host {
namespace {

class PictureData : public Implements<IPictureData> {
public:
    // Keeps a view and no copy, so the bytes have to outlive every use of this object.
    explicit PictureData(std::string_view bytes) : bytes_(bytes) {}

    HRESULT Lock(const void** bytes, uint32_t* count) override {
        *bytes = bytes_.data();
        return Assign(*count, static_cast<uint32_t>(bytes_.size()));
    }
    HRESULT Unlock() override { return S_OK; }

private:
    std::string_view bytes_;
};

// The filter only says that a picture could not be written, so the host looks at the folder where the saving rules put
// pictures: one of the temporary folder, which every user of the machine may share.
std::string WhyNoPicture() {
    const std::string folder = NativePath(GetTempPathW() + u"nvohtml");
    // For /tmp/nvohtml the parent is /tmp. With the only slash at position 0, the length is raised
    // to 1 and the parent is the root.
    const std::string parent = folder.substr(0, std::max<size_t>(folder.find_last_of('/'), 1));
    const std::string named = "the pictures folder " + folder;
    constexpr std::string_view kRemedy = "; TMPDIR chooses another";
    struct stat status {};
    // Where the folder is missing, trying again as the filter did gives the cause.
    const auto look = [&] { return lstat(folder.c_str(), &status) == 0; };
    // The second look fills in the status of the folder just made, which the checks below read.
    // lstat does not follow a symbolic link, so a link of this name is reported as not being a
    // folder.
    if (!look() && (mkdir(folder.c_str(), S_IRWXU) != 0 || !look())) {
        // Saved at once, as the calls that follow may change errno.
        const int code = errno;
        std::string reason = DescribeSystemError(code);
        // This code usually means that the parent is missing, but some file systems also give it
        // for a parent that exists and accepts no new entries.
        if (code == ENOENT)
            reason = stat(parent.c_str(), &status) == 0 ? parent + " takes no new files" : "no such folder " + parent;
        return named + " cannot be made: " + reason + std::string(kRemedy);
    }
    if (!S_ISDIR(status.st_mode))
        return named + " is not a folder" + std::string(kRemedy);
    if (status.st_uid != geteuid())
        return named + " belongs to another user" + std::string(kRemedy);
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return named + " cannot be written: " + DescribeSystemError(errno) + std::string(kRemedy);
    return "a picture could not be written to " + named;
}

}  // namespace

void PictureList::SendShapes(const Excerpt& excerpt, ElementSink& sink) {
    using Id = DrawingSchemaId;
    sink.Open(Id::Canvas);
    sink.Open(Id::RootShapes);
    for (const auto& [picture, from, to] : excerpt.Pictures()) {
        const AttributeList anchor{{Id::AnchorFromRow, from.row},
                                   {Id::AnchorFromColumn, from.column},
                                   {Id::AnchorFromOffsetX, from.offsetX},
                                   {Id::AnchorFromOffsetY, from.offsetY},
                                   {Id::AnchorToRow, to.row},
                                   {Id::AnchorToColumn, to.column},
                                   {Id::AnchorToOffsetX, to.offsetX},
                                   {Id::AnchorToOffsetY, to.offsetY}};
        // The number is given out here, on the first shape that shows the picture. The anchor goes
        // by pointer and lives until the end of this pass.
        sink.Put(Id::Shape, {{ContentAttr::Index, NumberOf(*picture)}, {Id::CellAnchor, &anchor}});
    }
    sink.Close();
    sink.Close();
}

void PictureList::SendImages(ElementSink& sink) const {
    sink.Open(ContentId::Images);
    for (const Picture* picture : pictures_) {
        sink.Open(ContentId::Image,
                  {{ContentAttr::Index, numbers_.at(picture)}, {ContentAttr::PictureFormat, picture->Image().format}});
        sink.SetValue(PictureValue(picture->Bytes()));
        // A failed picture shows when its element is closed, so this close is tested here and not
        // left to Close.
        if (FAILED(sink.TryClose()))
            throw SaveError(WhyNoPicture());
    }
    sink.Close();
}

int32_t PictureList::NumberOf(const Picture& picture) {
    // Numbers start at 1 and go by the address of the picture: pictures A, B and A again get 1, 2
    // and 1. The list keeps the same order, so number n stands at n - 1.
    const auto [entry, isNew] = numbers_.try_emplace(&picture, static_cast<int32_t>(pictures_.size()) + 1);
    if (isNew)
        pictures_.push_back(&picture);
    return entry->second;
}

Variant PictureValue(std::string_view bytes) {
    return Variant(MakeComObject<PictureData>(bytes).Get());
}

}  // namespace host
