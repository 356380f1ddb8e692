// Message boxes, file dialogs and modal forms: the Qt ones and the scripted one.
#include "platform/ui_fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

class Dialogs : public ui::UiTest {};

// Runs act on the modal window once it is open; a second timer closes
// whatever is left so that no test can hang.
void WhenModalOpens(std::function<void(QWidget*)> act)
{
    // The zero delay only queues the callback. It fires once the blocking call made after
    // WhenModalOpens starts processing events, so the helper has to be called before the window is
    // opened. It copies act because the helper has returned by then; whatever act captures by
    // reference must still be alive.
    QTimer::singleShot(0, [act] {
        // A QPointer turns null when its widget is destroyed, so the later timer can tell a window
        // that is already gone from one still open.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Armed before act runs, so it also covers an act that returns early or leaves the window
        // open.
        QTimer::singleShot(3000, [modal] {
            if (modal && modal->isVisible())
                modal->close();
        });
        act(modal);
    });
}

TEST(FileDialogFilter, WrittenFiltersBecomeQtNameFilters)
{
    struct Case {
        const char* filter;
        std::vector<std::string> qt;
    };
    // The part after each bar supplies the Qt pattern, and *.* turns into a plain *. A bracketed
    // pattern already in the caption is not doubled, but "(.bmp)" is no pattern and stays as text
    // in front of the added "(*.bmp)". Several patterns split by semicolons end up split by
    // spaces, and an empty filter gives an empty list.
    const Case cases[] = {
        {"Mozaro Project (*.zbk)|*.zbk|Any File|*.*", {"Mozaro Project (*.zbk)", "Any File (*)"}},
        {"Windows Bitmaps (.bmp)|*.bmp", {"Windows Bitmaps (.bmp) (*.bmp)"}},
        {"Any File (*.*)|*.*", {"Any File (*)"}},
        {"Raw or PRG|*.raw;*.prg", {"Raw or PRG (*.raw *.prg)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        ui::FileDialog d(ui::FileDialog::Open, "t", c.filter);
        EXPECT_EQ(d.QtNameFilters(), c.qt);
    }
}

TEST_F(Dialogs, QtMessageBoxHasNoIconAndEscapeAnswersNoOrCancel)
{
    struct Case {
        ui::Buttons buttons;
        ui::Answer def;
        int buttonCount;
        ui::Answer onEscape;
    };
    // A box with Ok alone still has to answer Escape, and its one button is the answer. YesNo has
    // no Cancel, so Escape means No there.
    const Case cases[] = {
        {ui::Buttons::Ok, ui::Answer::None, 1, ui::Answer::Ok},
        {ui::Buttons::YesNo, ui::Answer::Yes, 2, ui::Answer::No},
        {ui::Buttons::YesNoCancel, ui::Answer::None, 3, ui::Answer::Cancel},
        {ui::Buttons::OkCancel, ui::Answer::None, 2, ui::Answer::Cancel},
    };
    ui::QtUserInterface qt;
    for (const Case& c : cases) {
        // These start with values the checks below would reject, so a callback that never ran
        // cannot pass for a correct box.
        QMessageBox::Icon icon = QMessageBox::Warning;
        int count = 0;
        std::string title;
        bool defaultIsFirst = false;
        WhenModalOpens([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // ASSERT_NE returns from the lambda only. The box then stays open until the guard
            // timer closes it, and the test carries on.
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            count = static_cast<int>(box->buttons().size());
            title = box->windowTitle().toStdString();
            defaultIsFirst = box->defaultButton() == box->buttons().front() ||
                             box->defaultButton() == box->button(QMessageBox::Yes) ||
                             box->defaultButton() == box->button(QMessageBox::Ok);
            // Escape ends the modal loop, which lets the MessageBox call below return. The
            // properties are read first, while the box still exists.
            ui::sim::Key(box, Qt::Key_Escape);
        });
        const ui::Answer a = qt.MessageBox("Really Quit?", "Mozaro", c.buttons, c.def);
        EXPECT_EQ(a, c.onEscape);
        EXPECT_EQ(icon, QMessageBox::NoIcon);
        EXPECT_EQ(count, c.buttonCount);
        EXPECT_EQ(title, "Mozaro");
        EXPECT_TRUE(defaultIsFirst);
    }
    // The close box answers like Escape.
    WhenModalOpens([](QWidget* w) { w->close(); });
    // The default answer here is Yes, yet closing gives No: the default does not decide what a
    // dismissed box returns.
    EXPECT_EQ(qt.MessageBox("q", "c", ui::Buttons::YesNo, ui::Answer::Yes), ui::Answer::No);
    // A button.
    WhenModalOpens([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(qt.MessageBox("q", "c", ui::Buttons::YesNoCancel, ui::Answer::None), ui::Answer::Yes);
}

TEST_F(Dialogs, QtFileDialogKeepsTitleFilterAndNameAndAddsNoExtension)
{
    const QString dir = QDir::tempPath() + "/mozaro_dialog_test";
    // The folder has to exist before the dialog is pointed at a file in it. It is removed at the
    // end of the test.
    QDir().mkpath(dir);
    ui::QtUserInterface qt;
    // The final true asks for the overwrite prompt. The second dialog below leaves that argument
    // out and must come up without the prompt.
    ui::FileDialog save(ui::FileDialog::Save, "Save Project", "Mozaro Project (*.zbk)|*.zbk",
                        (dir + "/Untitled.zbk").toStdString(), true);
    std::string title;
    QStringList filters;
    bool confirms = false;
    WhenModalOpens([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        title = fd->windowTitle().toStdString();
        filters = fd->nameFilters();
        confirms = !fd->testOption(QFileDialog::DontConfirmOverwrite);
        // The name has no extension although the filter is *.zbk. It must come back as "level2",
        // not "level2.zbk".
        fd->selectFile(dir + "/level2");
        // QFileDialog makes accept protected while it is public in QDialog, hence the cast. The
        // call is virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(fd)->accept();
    });
    ASSERT_TRUE(qt.RunSaveDialog(save));
    EXPECT_EQ(title, "Save Project");
    EXPECT_EQ(filters, QStringList{"Mozaro Project (*.zbk)"});
    EXPECT_TRUE(confirms);
    EXPECT_EQ(save.FileName(), (dir + "/level2").toStdString());

    ui::FileDialog seuck(ui::FileDialog::Save, "Save SEUCK Background", "", "UNTITLED      .B");
    // confirms is still true from the first dialog, so finding it false afterwards shows that this
    // callback ran.
    WhenModalOpens([&](QWidget* w) {
        confirms = !qobject_cast<QFileDialog*>(w)->testOption(QFileDialog::DontConfirmOverwrite);
        w->close();
    });
    EXPECT_FALSE(qt.RunSaveDialog(seuck));
    EXPECT_FALSE(confirms) << "only the project's save dialog asks";
    EXPECT_EQ(seuck.FileName(), "UNTITLED      .B") << "a cancelled dialog keeps its name";
    QDir(dir).removeRecursively();
}

TEST_F(Dialogs, ScriptedInterfaceAnswersInOrderAndReportsSurprises)
{
    std::vector<std::string> failures;
    // Collects the script's complaints in a list, so the provoked ones below can be counted.
    script().OnFailure = [&](const std::string& why) { failures.push_back(why); };

    // Expectations are queued up front and used up one per call, so the calls below must come in
    // the same order: message, open, save.
    script().ExpectMessage("Really Quit?", "Mozaro", ui::Answer::No);
    script().ExpectOpenDialog("Open Project", "/tmp/x.zbk");
    // With no file name given the script plays a cancelled dialog: Execute returns false and the
    // offered name stays.
    script().ExpectSaveDialog("Save Project");
    EXPECT_EQ(ui::MessageBox("Really Quit?", "Mozaro", ui::Buttons::YesNo, ui::Answer::Yes), ui::Answer::No);
    // Last describes the latest call, so it has to be read before the next box or dialog is shown.
    EXPECT_EQ(script().Last().defaultButton, ui::Answer::Yes);
    ui::FileDialog open(ui::FileDialog::Open, "Open Project", "Mozaro Project (*.zbk)|*.zbk|Any File|*.*");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "/tmp/x.zbk");
    ui::FileDialog save(ui::FileDialog::Save, "Save Project", "", "Untitled.zbk", true);
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(save.FileName(), "Untitled.zbk");
    EXPECT_EQ(script().Last().offeredName, "Untitled.zbk");
    EXPECT_TRUE(script().Last().overwritePrompt);
    EXPECT_TRUE(failures.empty());

    // Nothing expected: a failure, and the safe answer.
    EXPECT_EQ(ui::MessageBox("Proceed?", "Mozaro", ui::Buttons::OkCancel), ui::Answer::Cancel);
    // A different text.
    script().ExpectMessage("Unsupported file type.", "Error");
    // The wrong text is reported as a failure, but the call still returns an answer and the test
    // can go on.
    EXPECT_EQ(ui::MessageBox("Incorrect file length.", "Error"), ui::Answer::Ok);
    // A dialog where a box was expected.
    script().ExpectMessage("x", "y");
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(failures.size(), 3u);
    // The three are "Really Quit?", "Proceed?" and "Incorrect file length."; file dialogs are not
    // counted among the messages.
    EXPECT_EQ(script().Messages().size(), 3u);
}

TEST_F(Dialogs, ModalFormsRunThroughTheInterface)
{
    // Declared before the form so that it is destroyed after it.
    QWidget owner;
    ui::Form about(&owner, "About...");
    about.SetClientSize(288, 402);
    auto* ok = ui::Create<ui::Button>(&about, "OK");
    ok->SetModalResult(ui::mrOk);
    // The callback stands in for the user while ShowModal is running; clicking OK hands the
    // button's mrOk to the form.
    script().ExpectModal("About...", [&](ui::Form&) { ui::sim::Click(ok); });
    EXPECT_EQ(about.ShowModal(), ui::mrOk);
    script().ExpectModal("About...", [](ui::Form& f) { f.Close(); });
    // The same form is shown again. The mrOk of the first run must not linger: a plain Close gives
    // mrCancel.
    EXPECT_EQ(about.ShowModal(), ui::mrCancel);
    EXPECT_EQ(about.size(), QSize(288, 402));

    // The real one: exec until closed; the close question can keep it open.
    ui::QtUserInterface qt;
    int asked = 0;
    // The first question makes asked 1, and 1 > 1 refuses; the second makes it 2 and allows the
    // close.
    about.OnCloseQuery = [&](bool& canClose) { canClose = ++asked > 1; };
    WhenModalOpens([](QWidget* w) {
        w->close();  // refused
        // Queued, so that Escape arrives after the refused close has returned and the modal loop
        // is running on.
        QTimer::singleShot(0, [w] { ui::sim::Key(w, Qt::Key_Escape); });
    });
    EXPECT_EQ(qt.RunModal(about), ui::mrCancel);
    EXPECT_EQ(asked, 2);
}

}  // namespace
