#pragma once

#include "writer/common/cell_content.h"
#include "writer/html_clip_expoter/sinks/node_handle.h"
#include "writer/html_clip_expoter/style_table.h"

namespace per_imp::ov_html {

// What the book hands down to its sheets and they to their tables.
struct ExportTarget {
    ExpStyleTable& styles;
    RefPtr<HtmlNode> body;
    std::shared_ptr<html_clip_exp::DrawingContext> drawings;
    // The sole texts of the cells, which the document's cells point into.
    std::shared_ptr<writer::CellTexts> cellTexts;
};

}  // namespace per_imp::ov_html
