#pragma once
// Message boxes, file dialogs and modal forms, all through one UserInterface:
// the real one uses Qt, tests install a ScriptedUserInterface
// (platform/scripted_ui.h) that answers from a queue.
//
//   ui::MessageBox("Really Quit?", ui::AppTitle(), ui::Buttons::YesNo) == ui::Answer::Yes
//   ui::FileDialog OpenDialog_Project{ui::FileDialog::Open, "Open Project",
//                                     "Mozaro Project (*.zbk)|*.zbk|Any File|*.*"};
//   if (OpenDialog_Project.Execute()) Load(OpenDialog_Project.FileName());

#include <string>
#include <vector>

class QWidget;

namespace ui {

class Form;

enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { None, Ok, Cancel, Yes, No };

// One file dialog of a window: kind, title, filter, the remembered file name.
class FileDialog {
public:
    enum Kind { Open, Save };

    // filter as "Description|pattern|Description|pattern"; a pattern may list
    // several masks separated by ';'; "*.*" means every file.
    FileDialog(Kind kind, std::string title, std::string filter = {},
               std::string fileName = {}, bool overwritePrompt = false);

    Kind GetKind() const { return kind_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    // The name offered when the dialog opens; after an accepted run the chosen
    // full path, exactly as chosen (no extension is ever added).
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    // Save dialogs only: ask before replacing an existing file.
    bool OverwritePrompt() const { return overwritePrompt_; }
    void SetOverwritePrompt(bool on) { overwritePrompt_ = on; }

    // Runs the dialog through the current UserInterface; true when accepted.
    bool Execute();

    // The filter as Qt's name filters ("Mozaro Project (*.zbk)", "Any File (*)").
    std::vector<std::string> QtNameFilters() const;

private:
    Kind kind_;
    std::string title_;
    std::string filter_;
    std::string fileName_;
    bool overwritePrompt_;
};

class UserInterface {
public:
    virtual ~UserInterface() = default;
    // defaultButton Answer::None: the first button.
    virtual Answer MessageBox(const std::string& text, const std::string& caption,
                              Buttons buttons, Answer defaultButton) = 0;
    // Accepted: the dialog's FileName() holds the chosen name and true returns.
    virtual bool RunOpenDialog(FileDialog& dialog) = 0;
    virtual bool RunSaveDialog(FileDialog& dialog) = 0;
    // Shows a form modally; answers the form's ModalResult when it closed.
    virtual int RunModal(Form& form) = 0;
};

// The real one: Qt's message box (no icon; Escape and the close box answer
// No or Cancel), Qt's file dialog and QDialog::exec.
class QtUserInterface : public UserInterface {
public:
    Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                      Answer defaultButton) override;
    bool RunOpenDialog(FileDialog& dialog) override;
    bool RunSaveDialog(FileDialog& dialog) override;
    int RunModal(Form& form) override;
};

// The interface in use (the Qt one unless replaced).
UserInterface& Ui();
// Replaces the interface; nullptr goes back to the Qt one. Answers the previous one.
UserInterface* SetUserInterface(UserInterface* ui);

// Shortcut for Ui().MessageBox.
Answer MessageBox(const std::string& text, const std::string& caption,
                  Buttons buttons = Buttons::Ok, Answer defaultButton = Answer::None);

}  // namespace ui
