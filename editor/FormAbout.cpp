/*
 * Lays out the About window entirely in its constructor: a column of labels from a static text
 * table, a dividing rule and an OK button whose click closes the form.
 */
#include "editor/FormAbout.h"

#include "platform/look.h"

namespace {

const char* const AboutLines[] = {
    "Mozaro 0.1",
    "A character, tile and map editor",
    "for the Commodore 64.",
    "",
    "Edits character sets in hi-res and",
    "multi-colour mode, tile sets of 1 x 1",
    "to 5 x 5 characters and tile maps.",
    "",
    "Written by the Mozaro developers.",
    "Released as free software.",
    "",
    "Copy and share it freely.",
};

}  // namespace

TFormAboutBox::TFormAboutBox(QWidget* owner) : ui::Form(owner, "About...")
{
    SetName("FormAboutBox");
    SetClientSize(288, 402);
    setWindowIcon(ui::ProgramIcon());
    int top = 16;
    bool first = true;
    for (const char* line : AboutLines) {
        auto* label = ui::Create<ui::Label>(this, line, first);
        label->move(16, top);
        // The heading gets a taller step than the rest: tops run 16, 44, 66 and so on. The twelfth
        // line lands at 264, which leaves room above the rule at 350.
        top += first ? 28 : 22;
        first = false;
    }
    auto* rule = ui::Create<ui::Bevel>(this, ui::Bevel::HorizontalLine);
    rule->SetBounds(8, 350, 272, 2);
    Button1 = ui::Create<ui::Button>(this, "OK");
    Button1->SetName("Button1");
    // Centres the button: (288 - 97) / 2 gives 95.
    Button1->SetBounds((288 - 97) / 2, 364, 97, 25);
    Button1->SetDefault(true);
    Button1->OnClick = [this] { Button1Click(); };
}

void TFormAboutBox::Button1Click()
{
    Close();
}
