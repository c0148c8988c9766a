#pragma once

#include <optional>

#include "base/text/text.h"

// A new folder in the temporary directory, for its owner alone. It goes, with its content, when this object does.
class TempFolder {
public:
    // Named "~tmp" and the time. Nothing when no folder can be made.
    static std::optional<TempFolder> Create();

    TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) { other.Keep(); }
    ~TempFolder();

    // Without a closing separator.
    const WString& Path() const { return path_; }

    // Leaves the folder on disk.
    void Keep() { path_.clear(); }

private:
    explicit TempFolder(WString path) : path_(std::move(path)) {}

    WString path_;
};
