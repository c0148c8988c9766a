#pragma once

#include "import/model/records/rf_array_node.h"

// Parts of a workbook that have their place in the model although a web page says nothing about them.

using SsBookOpt = SsRecord<Record::BookOpt>;
using SsfileProtect = SsRecord<Record::FileProtect>;
using SsCustomSummaryInfo = SsRecord<Record::CustomSummaryInfo>;
using SsSS = SsRecord<Record::SS>;
using SsStyle = SsRecord<Record::Style>;
using SsclrScheme = SsRecord<Record::ColorScheme>;
using SsSupBook = SsRecord<Record::SupBook>;
using SsShProtRange = SsRecord<Record::ShProtRange>;
using SsAuthor = SsRecord<Record::Author>;
using SsComment = SsRecord<Record::Comment>;

using SsCustomSummaryInfoTbl = RFArrayNode<SsCustomSummaryInfo>;
using SsSSTbl = RFArrayNode<SsSS>;
using SsStyleTbl = RFArrayNode<SsStyle>;

struct SsComments : SsRecord<Record::Comments> {
    RFArrayNode<SsAuthor>* const authors = &AppendNew<RFArrayNode<SsAuthor>>();
    RFArrayNode<SsComment>* const comments = &AppendNew<RFArrayNode<SsComment>>();
};
