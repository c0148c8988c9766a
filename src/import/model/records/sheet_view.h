#pragma once

#include <cstdint>

#include "base/text/ws_string.h"
#include "import/model/records/format_indexes.h"
#include "import/model/records/rf_array_node.h"
#include "ov/cell_format.h"

// The pane of a window that is not split, and the top left one of a window that is.
inline constexpr int32_t kSsTopLeftPane = 3;

enum class SsPaneKind { None = -1, Scrolled = 0, Frozen = 1, Split = 2 };

// How a sheet's window is split. The positions count cells when it is frozen, else twips.
struct SsShPane : SsRecord<Record::ShPane> {
    int32_t verticalSplit = 0;
    int32_t horizontalSplit = 0;
    int32_t activePane = kSsTopLeftPane;
    SsPaneKind kind = SsPaneKind::None;
    int32_t rightPaneLeftColumn = 0;
    int32_t bottomPaneTopRow = 0;
};

struct SsShSelection : SsRecord<Record::ShSelection> {
    int32_t pane = kSsTopLeftPane;
    WsString range;
    int32_t activeRow = -1;
    int32_t activeColumn = -1;
};

// What a sheet's window shows.
struct SsShWinInfo : SsRecord<Record::ShWinInfo> {
    bool showFormulas = false;
    bool showGridlines = true;
    bool showHeadings = true;
    bool frozen = false;
    bool showZeros = true;
    bool showOutline = true;
    bool frozenNoSplit = false;
    bool selected = false;
    bool pageBreakPreview = false;
    int32_t topRow = 0;
    int32_t leftColumn = 0;
    SsColorIndex gridlineColor = ov::kAutomaticColor;
    int32_t pageBreakZoom = 100;
    int32_t zoom = 100;

    RFArrayNode<SsShSelection>* const selections = &AppendNew<RFArrayNode<SsShSelection>>();
    SsShPane* const pane = &AppendNew<SsShPane>();
};
