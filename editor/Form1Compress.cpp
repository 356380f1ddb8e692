// The Compress and Expand buttons, and the automatic expansion that every
// editing tool and command runs before it changes tile graphics.

#include "editor/Form1.h"

#include "editor/compress_expand.h"

namespace {

OptionBox BoxOf(const ui::CheckBox* box)
{
    return OptionBox{box->Checked(), box->Enabled()};
}

}  // namespace

void TForm1::Btn_CompressClick()
{
    CompressorBoxes boxes;
    boxes.removeColours = BoxOf(Chk_RemoveColours);
    boxes.includeColours = BoxOf(Chk_IncludeColours);
    boxes.includeMaterials = BoxOf(Chk_IncludeMaterials);
    boxes.sortByMaterial = BoxOf(Chk_SortByMaterial);
    boxes.minimum256 = Chk_Minimum256->Checked();
    CompressProject(*CurrentProject, CharUndo, boxes);
    UpdateTilesPage();
}

void TForm1::Btn_ExpandClick()
{
    ExpandProject(*CurrentProject, CharUndo);
    UpdateTilesPage();
}

void TForm1::Chk_IncludeMaterialsClick()
{
    UpdateTilesPage();
}

void TForm1::ExpandIfNeeded()
{
    if (NeedsExpansion(*CurrentProject))
        Btn_ExpandClick();
}
