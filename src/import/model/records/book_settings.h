#pragma once

#include <cstdint>

#include "base/text/ws_string.h"
#include "import/model/records/rf_array_node.h"
#include "ov/importer.h"

// The book's window.
struct SsWndinfo : SsRecord<Record::Wndinfo> {
    bool showHorizontalBar = true;
    bool showTabs = true;
    bool showVerticalBar = true;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t activeSheet = 0;
    uint16_t tabRatio = 600;
    uint16_t left = 0;
    uint16_t top = 0;
};

struct SsBookProtect : SsRecord<Record::BookProtect> {
    bool structure = false;
    bool windows = false;
};

enum class SsCalcMode { Manual, Automatic, SemiAutomatic };

// How the book calculates.
struct SsCalc : SsRecord<Record::Calc> {
    SsCalcMode mode = SsCalcMode::Automatic;
    bool r1c1 = false;
    bool iterate = false;
    int32_t maxIterations = 100;
    double maxChange = 0.001;
    bool fullPrecision = true;
    bool calculateBeforeSave = true;
};

// A defined name.
struct SsName : SsRecord<Record::Name> {
    bool hidden = false;
    bool hasFormula = false;
    WsString name;
    WsString formula;  // as the page wrote it
    int32_t sheetIndex = ov::kBookScope;
    int32_t anchorSheet = kNoAnchor;  // the sheet of an anchor's cell, which its formula does not name

    static constexpr int32_t kNoAnchor = -1;  // a name that no anchor made
};
