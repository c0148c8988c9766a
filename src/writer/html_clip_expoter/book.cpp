/*
 * Brackets what the sheets add to the body between a start comment, appended on construction, and
 * an end comment, appended on destruction.
 */
#include "writer/html_clip_expoter/book.h"

#include "writer/html_clip_expoter/worksheet.h"

namespace per_imp::ov_html {

KBook::KBook(ExportTarget target)
    : target_(std::move(target)), endComment_(MakeRef<RFCommentNode>(writer::kEndFragment)) {
    target_.body->AppendNew<RFCommentNode>(writer::kStartFragment);
}

KBook::~KBook() {
    target_.body->AppendChild(endComment_.Get());
}

// The caller owns the sheet until it hands it to ReleaseSheet, which deletes it.
int32_t KBook::GetSheet(IWorkSheet** sheet) {
    if (!sheet)
        return 0;
    *sheet = std::make_unique<KWorksheet>(target_).release();
    return 1;
}

void KBook::ReleaseSheet(IWorkSheet* sheet) {
    const std::unique_ptr<IWorkSheet> returned(sheet);
}

}  // namespace per_imp::ov_html
