#pragma once

#include <memory>

#include "import/transform/transformer.h"
#include "writer/page/table_index.h"

// Turns a link record into an a element around the content of each cell that it covers.
class KActionHyperlnk final : public ITsfmTemplAction {
public:
    explicit KActionHyperlnk(std::shared_ptr<writer::TableIndex> table) : table_(std::move(table)) {}

    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

private:
    void Place(const HtmlNode& record);

    std::shared_ptr<writer::TableIndex> table_;
};
