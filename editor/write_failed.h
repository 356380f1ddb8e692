#pragma once
// Every command that writes a file reports a failed write the same way: an
// OK box naming the file, with the program's name as caption.

#include <string>

#include "exchange/write_report.h"

void ReportWriteFailed(const std::string& path);
