/*
 * Builds the message for a failed write, quoting the path unchanged.
 */
#include "exchange/write_report.h"

std::string WriteFailedText(const std::string& path)
{
    return "Could not write the file \"" + path + "\".";
}
