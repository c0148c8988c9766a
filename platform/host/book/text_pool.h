#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace host {

// Keeps many small texts in a few blocks. A text stays where it is for as long as the pool lives.
class TextPool {
public:
    // Answers a NUL-terminated copy.
    const char16_t* Add(std::u16string_view text);

private:
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    char16_t* free_ = nullptr;
    size_t room_ = 0;
    size_t nextBlockSize_ = 64;
};

}  // namespace host
