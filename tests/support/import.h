#pragma once

// Runs the filter that the test is linked with inside the host, as the command does with the plug-in.

#include <map>
#include <string>
#include <string_view>

#include "host/application.h"

host::FilterExports LinkedFilter();

// Both throw host::Failure. The text is written to a file of that name in a scratch folder.
KComPtr<host::Workbook> ImportFile(const std::string& path);
KComPtr<host::Workbook> ImportPage(std::string_view page, std::string_view fileName = "page.htm");

// What `ovhost import` prints.
std::string ToJson(const host::Workbook& book);

// The cells that have a value or a formula, by their names: 12, 'text', TRUE, #N/A, and 24 =B1*2 for a formula.
std::map<std::string, std::string> CellTexts(const host::Workbook& book, int sheet = 0);

// Both throw std::out_of_range when there is no such cell.
const host::Cell& CellAt(const host::Workbook& book, std::string_view name, int sheet = 0);
const host::CellFormat& FormatAt(const host::Workbook& book, std::string_view name, int sheet = 0);
