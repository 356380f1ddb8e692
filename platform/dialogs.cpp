/*
 * Sends message boxes, file dialogs and modal forms through one replaceable UserInterface, and
 * implements the Qt version of it. FileDialog::Execute and the free MessageBox ask Ui() for the
 * interface in use, which is the installed one or else a Qt one made on first need. A Qt file
 * dialog run converts the bar-separated filter to Qt name filters, shows the dialog and writes the
 * chosen path back into the FileDialog, so the next run starts from it.
 */
#include "platform/dialogs.h"

#include "platform/forms.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Keeps empty parts, so descriptions and patterns stay in step: "a||b" gives "a", "" and "b". An
// empty text gives one empty part.
std::vector<std::string> SplitBars(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return parts;
}

// "*.a;*.b" -> "*.a *.b"; "*.*" -> "*" (every file, also names without a dot).
std::string QtPatterns(const std::string& pattern)
{
    std::string out;
    std::size_t start = 0;
    // With no further ';' the mask runs to the end and start becomes size + 1, which ends the
    // loop. "*.a; *.b" has 8 characters: the first pass takes "*.a" and sets start to 4, the
    // second takes " *.b", trims it and sets start to 9.
    while (start <= pattern.size()) {
        auto semi = pattern.find(';', start);
        if (semi == std::string::npos)
            semi = pattern.size();
        std::string mask = pattern.substr(start, semi - start);
        while (!mask.empty() && mask.front() == ' ')
            mask.erase(mask.begin());
        while (!mask.empty() && mask.back() == ' ')
            mask.pop_back();
        if (mask == "*.*")
            mask = "*";
        // Empty masks, as between the semicolons of "*.a;;*.b", are left out. If none remain, the
        // result is "*".
        if (!mask.empty())
            out += (out.empty() ? "" : " ") + mask;
        start = semi + 1;
    }
    return out.empty() ? "*" : out;
}

// Not owned: whoever installs an interface must keep it alive until it is replaced.
UserInterface* current = nullptr;

QtUserInterface& QtUi()
{
    static QtUserInterface qt;
    return qt;
}

}  // namespace

FileDialog::FileDialog(Kind kind, std::string title, std::string filter, std::string fileName,
                       bool overwritePrompt)
    : kind_(kind), title_(std::move(title)), filter_(std::move(filter)), fileName_(std::move(fileName)),
      overwritePrompt_(overwritePrompt)
{
}

bool FileDialog::Execute()
{
    return kind_ == Open ? Ui().RunOpenDialog(*this) : Ui().RunSaveDialog(*this);
}

std::vector<std::string> FileDialog::QtNameFilters() const
{
    std::vector<std::string> filters;
    if (filter_.empty())
        return filters;
    const auto parts = SplitBars(filter_);
    // Parts come in pairs of description and pattern. A last description without a pattern matches
    // every file.
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        std::string description = parts[i];
        const std::string raw = i + 1 < parts.size() ? parts[i + 1] : std::string("*");
        const std::string patterns = QtPatterns(raw);
        // A description that ends with its patterns shows the patterns Qt uses.
        const std::string written = "(" + raw + ")";
        // The size test must come first: the subtraction is unsigned and would wrap for a short
        // description, making compare throw. With pattern "*.*", "Any File (*.*)" loses its ending
        // here and comes out as "Any File (*)".
        if (description.size() >= written.size() &&
            description.compare(description.size() - written.size(), written.size(), written) == 0) {
            description.erase(description.size() - written.size());
            while (!description.empty() && description.back() == ' ')
                description.pop_back();
        }
        filters.push_back(description + (description.empty() ? "" : " ") + "(" + patterns + ")");
    }
    return filters;
}

UserInterface& Ui()
{
    return current ? *current : QtUi();
}

UserInterface* SetUserInterface(UserInterface* ui)
{
    // The old pointer goes back to the caller, who can pass it in again later to restore it. It is
    // nullptr when the Qt interface was in use.
    UserInterface* previous = current;
    current = ui;
    return previous;
}

Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons, Answer defaultButton)
{
    return Ui().MessageBox(text, caption, buttons, defaultButton);
}

Answer QtUserInterface::MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                                   Answer defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    // Without this Qt guesses the format, and text that looks like markup would not be shown as
    // written.
    box.setTextFormat(Qt::PlainText);
    struct Choice {
        Answer answer;
        QMessageBox::StandardButton button;
    };
    // The order counts: the first entry is the fallback for both the escape button and the default
    // button.
    std::vector<Choice> choices;
    switch (buttons) {
    case Buttons::Ok: choices = {{Answer::Ok, QMessageBox::Ok}}; break;
    case Buttons::YesNo: choices = {{Answer::Yes, QMessageBox::Yes}, {Answer::No, QMessageBox::No}}; break;
    case Buttons::YesNoCancel:
        choices = {{Answer::Yes, QMessageBox::Yes}, {Answer::No, QMessageBox::No}, {Answer::Cancel, QMessageBox::Cancel}};
        break;
    case Buttons::OkCancel: choices = {{Answer::Ok, QMessageBox::Ok}, {Answer::Cancel, QMessageBox::Cancel}}; break;
    }
    for (const auto& c : choices)
        box.addButton(c.button);
    // Escape and the close box: Cancel when offered, else No, else OK.
    QMessageBox::StandardButton escape = choices.front().button;
    for (const auto& c : choices)
        if (c.answer == Answer::No)
            escape = c.button;
    for (const auto& c : choices)
        if (c.answer == Answer::Cancel)
            escape = c.button;
    box.setEscapeButton(escape);
    // A default that is not among the choices, Answer::None included, leaves the first button:
    // Cancel asked for with YesNo gives Yes.
    QMessageBox::StandardButton def = choices.front().button;
    for (const auto& c : choices)
        if (c.answer == defaultButton)
            def = c.button;
    box.setDefaultButton(def);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const auto& c : choices)
        if (clicked == box.button(c.button))
            return c.answer;
    // Closed without a button.
    for (const auto& c : choices)
        if (c.button == escape)
            return c.answer;
    return Answer::Cancel;
}

namespace {

// Returns false and leaves the dialog's file name as it was when the user cancels. On success only
// the first selected file is stored.
bool RunQtFileDialog(FileDialog& dialog, QFileDialog::AcceptMode mode)
{
    QFileDialog qd(QApplication::activeWindow(), QString::fromStdString(dialog.Title()));
    qd.setAcceptMode(mode);
    // Any name may be given; a name that names no file is the reader's to refuse.
    qd.setFileMode(QFileDialog::AnyFile);
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    // Qt asks before overwriting unless told not to, so the option is needed only to switch the
    // question off.
    if (mode == QFileDialog::AcceptSave && !dialog.OverwritePrompt())
        options |= QFileDialog::DontConfirmOverwrite;
    qd.setOptions(options);
    QStringList filters;
    for (const auto& f : dialog.QtNameFilters())
        filters << QString::fromStdString(f);
    if (!filters.isEmpty())
        qd.setNameFilters(filters);
    qd.setDefaultSuffix(QString());
    const QString name = QString::fromStdString(dialog.FileName());
    if (!name.isEmpty()) {
        const QFileInfo info(name);
        // Only a name with a path moves the dialog to another directory; a bare name is just
        // filled in. "/work/a.zbk" opens "/work" with "a.zbk" selected.
        if (name.contains('/'))
            qd.setDirectory(info.absolutePath());
        qd.selectFile(info.fileName());
    }
    if (qd.exec() != QDialog::Accepted || qd.selectedFiles().isEmpty())
        return false;
    dialog.SetFileName(qd.selectedFiles().front().toStdString());
    return true;
}

}  // namespace

bool QtUserInterface::RunOpenDialog(FileDialog& dialog)
{
    return RunQtFileDialog(dialog, QFileDialog::AcceptOpen);
}

bool QtUserInterface::RunSaveDialog(FileDialog& dialog)
{
    return RunQtFileDialog(dialog, QFileDialog::AcceptSave);
}

int QtUserInterface::RunModal(Form& form)
{
    // This has to be ExecModal: ShowModal calls RunModal itself, and the two would call each other
    // without end.
    return form.ExecModal();
}

}  // namespace ui
