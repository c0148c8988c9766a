#include "mht/link_targets.h"

#include "base/io/paths.h"
#include "mht/part_names.h"
#include "mht/transfer_decoding.h"

namespace mht {
namespace {

// Every reference of a part is joined to its base, so a long base with many references would be quadratic work.
// Once these are spent, references only match as they are written.
constexpr size_t kFreeJoinBytes = 4 << 20;
constexpr size_t kJoinBytesPerArchiveByte = 8;

// One spelling for all the ways to write an address: no fragment, no escapes, no dot segments, no "file:".
std::string Canonical(std::string_view address) {
    constexpr std::string_view kFileScheme = "file:";
    address = address.substr(0, address.find('#'));
    address.remove_prefix(StartsWithNoCase(address, kFileScheme) ? kFileScheme.size() : 0);
    const std::string_view query = address.substr(std::min(address.find('?'), address.size()));
    const std::string path = UnescapeUrl(address.substr(0, address.size() - query.size()));
    const std::optional<std::vector<std::string_view>> segments = ResolveSegments(path);
    if (!segments)
        return path + UnescapeUrl(query);

    // The case of a scheme, a host and a drive letter makes no difference.
    const size_t caseless = Contains(path, "://") ? 2 : Contains(path, ":/") || Contains(path, ":\\") ? 1 : 0;
    std::string canonical;
    for (size_t i = 0; i < segments->size(); ++i)
        canonical += '/' + (i < caseless ? ToLowerAscii((*segments)[i]) : std::string((*segments)[i]));
    return canonical + UnescapeUrl(query);
}

// Plain ASCII, so that it reads the same in whatever encoding the page has.
std::string AddressOfFile(WStringView file) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string address = "file://";
    for (const unsigned char c : WideToUtf8(file)) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c) || c == '/' || c == '.' || c == '_' || c == '~')
            address += static_cast<char>(c);
        else
            address += {'%', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
    }
    return address;
}

}  // namespace

LinkTargets::LinkTargets(UINT codePage, size_t archiveBytes)
    : codePage_(codePage), joinBudget_(kFreeJoinBytes + kJoinBytesPerArchiveByte * archiveBytes) {}

void LinkTargets::Add(const Part& part, WStringView file) {
    const std::string address = AddressOfFile(file);
    if (!part.location.empty())
        AddName(DecodeEncodedWords(part.location), address);
    if (!part.contentId.empty())
        AddName("cid:" + part.contentId, address);
}

const std::string* LinkTargets::Find(std::string_view reference, std::string_view base) {
    if (reference.empty() || reference.starts_with('#') || StartsWithNoCase(reference, "data:"))
        return nullptr;
    std::string resolved;
    if (base.size() <= joinBudget_ && ResolveRelativePath(resolved, reference, base)) {
        joinBudget_ -= base.size();
        if (const std::string* address = FindName(resolved))
            return address;
    }
    return FindName(reference);
}

// A page and the archive's headers need not share an encoding, so names are known by their bytes and in UTF-8.
void LinkTargets::AddName(std::string_view name, const std::string& address) {
    const std::string key = Canonical(name);
    for (const std::string& spelling : {key, HeaderTextToUtf8(key, codePage_)}) {
        addresses_.try_emplace(spelling, address);
        addressesByLowerCase_.try_emplace(ToLowerAscii(spelling), address);
    }
}

const std::string* LinkTargets::FindKey(const std::string& key) const {
    if (const auto exact = addresses_.find(key); exact != addresses_.end())
        return &exact->second;
    const auto caseless = addressesByLowerCase_.find(ToLowerAscii(key));
    return caseless != addressesByLowerCase_.end() ? &caseless->second : nullptr;
}

const std::string* LinkTargets::FindName(std::string_view name) const {
    const std::string key = Canonical(name);
    const std::string* address = FindKey(key);
    const bool isLocal = codePage_ == GetACP() || codePage_ == CP_ACP;
    return address || isLocal ? address : FindKey(HeaderTextToUtf8(key, codePage_));
}

}  // namespace mht
