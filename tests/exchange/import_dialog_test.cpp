// The import dialog's tips are for reading only.

#include "editor/window_fixture.h"

#include "exchange/FormImport.h"

namespace {

class ImportTipsText : public WindowTest {};

TEST_F(ImportTipsText, TypingChangesNothing)
{
    TFormImp d(&form());
    d.show();
    d.Memo1->setFocus();
    // A letter and Return would insert, Delete and Backspace would remove; comparing the lines
    // with ImportTips() afterwards catches a change by one of these keys.
    ui::sim::Type(d.Memo1, "x\r");
    ui::sim::Key(d.Memo1, Qt::Key_Delete);
    ui::sim::Key(d.Memo1, Qt::Key_Backspace, "\b");
    EXPECT_TRUE(d.Memo1->isReadOnly());
    EXPECT_EQ(d.Memo1->Lines(), ImportTips());
}

}  // namespace
