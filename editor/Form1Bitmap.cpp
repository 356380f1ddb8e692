// File > Save Map as Bitmap Image.

#include "editor/Form1.h"

#include "editor/map_bitmap.h"
#include "editor/write_failed.h"
#include "platform/application.h"

void TForm1::SaveMapasBitmapImage1Click()
{
    if (!CurrentProject)
        return;
    // Refused before the dialog, so no name is asked for a picture that cannot be made.
    if (const auto refusal = MapBitmapRefusal(*CurrentProject)) {
        ui::MessageBox(*refusal, ui::AppTitle(), ui::Buttons::Ok);
        return;
    }
    if (!SaveDialog_Bitmap.Execute())
        return;
    const std::string path = SaveDialog_Bitmap.FileName();
    if (!WriteMapBitmap(*CurrentProject, ColourTables, path))
        ReportWriteFailed(path);
}
