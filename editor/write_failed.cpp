/*
 * Shows the WriteFailedText message for a path, with only OK.
 */
#include "editor/write_failed.h"

#include "platform/application.h"
#include "platform/dialogs.h"

void ReportWriteFailed(const std::string& path)
{
    ui::MessageBox(WriteFailedText(path), ui::AppTitle(), ui::Buttons::Ok);
}
