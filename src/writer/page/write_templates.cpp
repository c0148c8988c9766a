/*
 * Registers the actions for pictures, cells and links on one config, all three handed the same
 * newly made table index.
 */
#include "writer/page/write_templates.h"

#include "writer/page/cell_action.h"
#include "writer/page/link_action.h"
#include "writer/page/picture_action.h"

void BuildHtmlWriteTemplates(TsfmConfig& config) {
    const auto table = std::make_shared<writer::TableIndex>();
    config.SetMode(TsfmMode::InPlace);
    config.Add<KActionImg>(Html::Img, table);
    config.Add<KActionTD>(Html::Td, table);
    config.Add<KActionHyperlnk>(Html::A, table);
}
