#include "mht/mime_message.h"

#include <optional>

#include "base/check.h"
#include "base/text/text_map.h"

namespace mht {
namespace {

constexpr size_t kMaxNesting = 64;
// Each part becomes a file.
constexpr size_t kMaxParts = 32768;
constexpr std::string_view kDashes = "--";

// Takes the next line off the text, and answers it without its line break and trailing blanks.
std::string_view ReadLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line.substr(0, line.find_last_not_of(" \t\r") + 1);
}

std::string_view Unwrap(std::string_view text, char open, char close) {
    return text.size() >= 2 && text.front() == open && text.back() == close ? text.substr(1, text.size() - 2) : text;
}

std::string_view BareValue(std::string_view value) {
    return Unwrap(Trim(value.substr(0, value.size() - value.ends_with(';'))), '"', '"');
}

// `text` starts just behind "boundary=".
std::string_view BoundaryValue(std::string_view text) {
    text = Trim(text);
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : text.substr(0, text.find_first_of("; \t"));
}

// The value of a parameter such as charset="big5" in a header; empty when the header has none.
std::string ParameterValue(std::string_view header, std::string_view nameAndEquals) {
    const size_t at = FindNoCase(header, nameAndEquals);
    return at == header.npos ? std::string() : std::string(BoundaryValue(header.substr(at + nameAndEquals.size())));
}

// The header lines of the message or of one part.
class HeaderBlock {
public:
    void AddLine(std::string_view line) {
        constexpr std::string_view kBoundary = "boundary=";
        const bool folded = line.starts_with(' ') || line.starts_with('\t');
        if (!folded) {
            const size_t colon = std::min(line.find(':'), line.size());
            current_ = FieldNamed(line.substr(0, colon));
            if (current_) {
                current_->clear();
                line.remove_prefix(std::min(colon + 1, line.size()));
            }
        }
        line = Trim(line);
        // Some writers leave the parameter on a line of its own without folding it.
        const size_t parameter = FindNoCase(line, kBoundary);
        if (parameter != line.npos && (current_ == &contentType_ || (!current_ && parameter == 0)))
            boundary_ = BoundaryValue(line.substr(parameter + kBoundary.size()));
        if (current_)
            *current_ += line;
    }

    bool HasContentType() const { return !contentType_.empty(); }
    const std::string& Boundary() const { return boundary_; }

    Part ToPart() const {
        Part part = {ToLowerAscii(BareValue(std::string_view(contentType_).substr(0, contentType_.find(';')))),
                     std::string(BareValue(transferEncoding_)), std::string(BareValue(location_)),
                     std::string(Unwrap(BareValue(contentId_), '<', '>'))};
        part.charset = ParameterValue(contentType_, "charset=");
        return part;
    }

private:
    std::string* FieldNamed(std::string_view name) {
        const std::pair<std::string_view, std::string*> fields[] = {
            {"Content-Type", &contentType_},
            {"Content-Transfer-Encoding", &transferEncoding_},
            {"Content-Location", &location_},
            {"Content-ID", &contentId_},
        };
        for (const auto& [fieldName, field] : fields) {
            if (EqualsNoCase(name, fieldName))
                return field;
        }
        return nullptr;
    }

    std::string contentType_;
    std::string transferEncoding_;
    std::string location_;
    std::string contentId_;
    std::string boundary_;
    std::string* current_ = nullptr;
};

// Cuts the body of a multipart message at its boundary lines, reading on from the end of the message's headers.
class MultipartReader {
public:
    MultipartReader(ArchiveReader& archive, std::string boundary)
        : archive_(archive), boundaries_{std::move(boundary)} {}

    std::vector<Part> ParseParts() {
        for (SkipToDelimiter(); delimiter_;) {
            const Delimiter delimiter = *delimiter_;
            // An outer boundary also ends the multiparts inside it that were never closed.
            boundaries_.resize(delimiter.closing ? delimiter.level : delimiter.level + 1);
            if (delimiter.closing)
                SkipToDelimiter();
            else
                ReadPart();
        }
        return std::move(parts_);
    }

private:
    struct Delimiter {
        size_t level;
        bool closing;
    };

    // A line that was cut has more than a closing "--" behind any boundary.
    std::optional<Delimiter> AsDelimiter(ArchiveReader::Line read) const {
        std::string_view line = read.text;
        if (!line.starts_with(kDashes) || boundaries_.empty())
            return std::nullopt;
        line.remove_prefix(kDashes.size());
        for (size_t level = boundaries_.size(); level-- > 0;) {
            if (!line.starts_with(boundaries_[level]))
                continue;
            const std::string_view tail = line.substr(boundaries_[level].size());
            if (!read.isCut && (tail.empty() || tail == kDashes))
                return Delimiter{level, !tail.empty()};
        }
        return line.starts_with(boundaries_.back()) ? std::optional(Delimiter{boundaries_.size() - 1, false})
                                                    : std::nullopt;
    }

    // Of a line in a body only so much is kept as a boundary line needs; a body line may be as long as the body.
    size_t KeptOfBodyLine() const {
        size_t longest = 0;
        for (const std::string& boundary : boundaries_)
            longest = std::max(longest, boundary.size());
        return kDashes.size() + longest + kDashes.size() + 1;
    }

    struct Range {
        uint64_t start;
        uint64_t end;
    };

    // Reads through the next boundary line and answers what stood before it, less the line break that belongs to it.
    Range SkipToDelimiter() {
        const uint64_t start = archive_.Position();
        const size_t kept = KeptOfBodyLine();
        while (archive_.SkipToLineStartingWith(kDashes.front()), !archive_.AtEnd()) {
            const uint64_t lineStart = archive_.Position();
            const std::string ending(archive_.BytesBefore());
            if ((delimiter_ = AsDelimiter(archive_.ReadLine(kept)))) {
                const uint64_t size = lineStart - start;
                const bool isCrLf = size >= 2 && ending == "\r\n";
                return {start, lineStart - (isCrLf ? 2 : size >= 1 && ending.ends_with('\n'))};
            }
        }
        delimiter_.reset();
        return {start, archive_.Position()};
    }

    void ReadPart() {
        HeaderBlock headers;
        delimiter_.reset();
        for (ArchiveReader::Line line; !(line = archive_.ReadLine()).text.empty() && !(delimiter_ = AsDelimiter(line));)
            headers.AddLine(line.text);

        Part part = headers.ToPart();
        const bool isMultipart = !headers.Boundary().empty() && !part.IsPage() && boundaries_.size() < kMaxNesting;
        if (isMultipart)
            boundaries_.push_back(headers.Boundary());
        if (!delimiter_) {
            const Range body = SkipToDelimiter();
            part.bodyStart = body.start;
            part.bodyEnd = body.end;
        }
        if (!isMultipart) {
            CheckOrThrow(parts_.size() < kMaxParts, E_OUTOFMEMORY);
            parts_.push_back(std::move(part));
        }
    }

    ArchiveReader& archive_;
    std::vector<std::string> boundaries_;
    // The boundary line that was read last; none at the end of the archive.
    std::optional<Delimiter> delimiter_;
    std::vector<Part> parts_;
};

}  // namespace

bool SniffMhtHeader(std::string_view start) {
    start = start.substr(0, std::min(start.find('\0'), kSniffedBytes));
    // A web page may well quote the headers of a mail.
    if (Trim(start).starts_with('<'))
        return false;
    start = start.substr(0, start.rfind('\n') + 1);
    bool hasVersion = false;
    bool hasContent = false;
    while (!start.empty()) {
        const std::string line = ToLowerAscii(ReadLine(start));
        // So may one behind a clipboard header, such as every page that we save.
        if (!hasVersion && line.starts_with('<'))
            return false;
        if (Contains(line, "mime-version:"))
            hasVersion = true;
        else if (Contains(line, "content-type:") || Contains(line, "boundary="))
            hasContent = true;
    }
    return hasVersion && hasContent;
}

std::vector<Part> ParseMessage(ArchiveReader& archive) {
    HeaderBlock headers;
    for (std::string_view line; !(line = archive.ReadLine().text).empty();)
        headers.AddLine(line);
    CheckOrThrow(headers.HasContentType() && !archive.AtEnd(), E_UNEXPECTED);

    if (!headers.Boundary().empty())
        return MultipartReader(archive, headers.Boundary()).ParseParts();
    std::vector<Part> parts = {headers.ToPart()};
    parts.front().bodyStart = archive.Position();
    parts.front().bodyEnd = archive.Size();
    return parts;
}

void DropDuplicateParts(std::vector<Part>& parts) {
    TextSet<std::string> seen;
    std::erase_if(parts, [&seen](const Part& part) {
        if (part.location.empty() && part.contentId.empty())
            return false;
        return !seen.insert(part.location.empty() ? "cid:" + part.contentId : part.location).second;
    });
}

}  // namespace mht
