#pragma once

#include <cerrno>
#include <stdexcept>

#include "host/application.h"

namespace host {

// Why a page could not be made, in words for the user.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// For a call of the C library or the system on the page's own file that failed with this errno.
[[noreturn]] inline void ThrowSystemError(int code) {
    throw SaveError(code == ENOENT ? "no such folder" : DescribeSystemError(code));
}

inline void Require(HRESULT result, const char* otherwise = "the filter refused the workbook") {
    if (FAILED(result))
        throw SaveError(DescribeResult(result, otherwise));
}

}  // namespace host
