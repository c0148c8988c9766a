#pragma once

#include "base/names/attribute_id.h"
#include "base/names/node_id.h"
#include "base/text/text.h"

// While this is set, the VML inside conditional comments is read and the "!vml" sections that replace it are dropped.
extern bool VmlInConditionalComments;

// The enter and leave of a library call. Enter also sets VmlInConditionalComments.
// A lookup outside a call builds the tables for itself.
void BuildNameTables();
void FreeNameTables();
// Keeps the tables from being freed by a call that ends meanwhile, such as one nested in another, until as many
// releases have come. Held on the calling thread, while another thread looks names up.
void HoldNameTables();
void ReleaseNameTables();

class NameTablesHold {
public:
    NameTablesHold() { HoldNameTables(); }
    NameTablesHold(const NameTablesHold&) = delete;
    ~NameTablesHold() { ReleaseNameTables(); }
};

// Enters on construction and leaves on every way out.
class LibraryCall {
public:
    LibraryCall() { BuildNameTables(); }
    LibraryCall(const LibraryCall&) = delete;
    ~LibraryCall() { FreeNameTables(); }
};

// Names are compared without regard to case. One that is in no table gives None.
Attr GetAttributeId(WStringView name);
// HTML elements and marked sections.
RFNodeID GetElementId(WStringView name);
// "prefix:local", and "xml".
RFNodeID GetQualifiedElementId(WStringView name);

// An id that is in no table gives "(Unknown)". The names are static.
const char16_t* GetAttributeName(Attr id);
// The same, also between calls, when the tables are not there: it reads the rows one by one, and builds nothing.
const char16_t* FindAttributeName(Attr id);
const char16_t* GetElementName(RFNodeID id);
const char16_t* GetNamespacedElementName(RFNodeID id);
