#pragma once

#include <memory>

#include "base/text/text_map.h"
#include "import/transform/transformer.h"
#include "writer/page/table_index.h"

// Turns a picture record into a picture in the cell of its anchor. A record that cannot be placed is dropped.
class KActionImg final : public ITsfmTemplAction {
public:
    explicit KActionImg(std::shared_ptr<writer::TableIndex> table) : table_(std::move(table)) {}

    void Execute(RFNode& source, RFNode* target, ITsfmBuilder& builder) override;

private:
    struct PixelSize {
        int32_t width;
        int32_t height;
    };

    void Place(const HtmlNode& record);
    // The size between the picture's two corners; nothing when they span no area.
    std::optional<PixelSize> ShownSize(const HtmlNode& record, writer::TableIndex::Place first);
    // Nothing when the file cannot be read.
    std::optional<PixelSize> SizeOf(WStringView source);

    std::shared_ptr<writer::TableIndex> table_;
    TextMap<std::optional<PixelSize>> sizesBySource_;
};
