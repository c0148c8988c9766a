#pragma once

// How a page that declares the Excel namespace tells what a cell holds.

#include "base/names/attribute_id.h"
#include "import/model/records/ss_cell.h"
#include "nvo/number_format.h"

inline constexpr WStringView kExcelNamespace = u"urn:schemas-microsoft-com:office:excel";

namespace cells {

// The attributes by which a cell declares its value: x:num, x:fmla, x:arrayrange, x:bool, x:err and x:str.
constexpr bool DeclaresValue(Attr id) {
    return id == Attr::XNum || id == Attr::XFmla || id == Attr::XArrayRange || id == Attr::XBool || id == Attr::XErr ||
           id == Attr::XStr;
}

// Those that put a filter on the cell's column.
constexpr bool NamesAutoFilter(Attr id) {
    return id == Attr::XAutoFilter || id == Attr::XAutoFilterRange || id == Attr::XAutoFilterValue;
}

}  // namespace cells

// What the attributes of a table cell say.
struct DeclaredValue {
    // Takes in one attribute; a later value attribute overrides an earlier one. Each attribute of each cell comes
    // here, so this is read in line.
    void Read(Attr id, const WsString& value) {
        switch (id) {
        case Attr::Class:
            className = value;
            break;
        case Attr::XNum:
            kind = SsValueKind::Number;
            text = value;
            break;
        case Attr::XBool:
            kind = SsValueKind::Boolean;
            text = value;
            break;
        case Attr::XErr:
            ReadError(value);
            break;
        case Attr::XStr:
            kind = SsValueKind::Text;
            text = value;
            quoted = value.View().starts_with(u'\'');
            break;
        case Attr::XFmla:
            isFormula = true;
            formula = value;
            break;
        case Attr::XArrayRange:
            arrayRange = value;
            break;
        default:
            namesAutoFilter |= cells::NamesAutoFilter(id);
            break;
        }
    }
    // The text becomes the error's code, when it names one.
    void ReadError(const WsString& value);

    bool IsGiven() const { return kind != SsValueKind::Untyped || isFormula; }

    SsValueKind kind = SsValueKind::Untyped;
    WsString text;  // empty when the value is the text that the cell shows
    bool isFormula = false;
    WsString formula;
    WsString arrayRange;
    bool quoted = false;  // `text` starts with an apostrophe that is no part of the value
    WsString className;
    bool namesAutoFilter = false;  // an autofilter attribute is among them
};
