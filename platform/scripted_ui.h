#pragma once
// A UserInterface for tests: every message box, file dialog and modal form
// the code opens must have been expected, in order; each is answered from the
// queue and checked (text, caption, title). Anything unexpected or different
// is reported through OnFailure (default: throws std::logic_error) and
// answered with Cancel / No / not accepted, so no test ever blocks.
//
//   ui::ScriptedUserInterface script;
//   script.ExpectMessage("Really Quit?", "Mozaro", ui::Answer::No);
//   script.ExpectOpenDialog("Open Project", "/tmp/a.zbk");   // accepted with this name
//   script.ExpectOpenDialog("Open Project");                 // cancelled
//   script.ExpectModal("Export Data", [](ui::Form& f) { ...; f.Close(); });

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class ScriptedUserInterface : public UserInterface {
public:
    ScriptedUserInterface();                  // installs itself
    ~ScriptedUserInterface() override;        // puts the previous interface back

    // Expect a message box with this text and caption; answer it.
    void ExpectMessage(const std::string& text, const std::string& caption, Answer answer = Answer::Ok);
    // Expect a file dialog with this title; a name accepts it with that name,
    // std::nullopt cancels it.
    void ExpectOpenDialog(const std::string& title, std::optional<std::string> chosen = std::nullopt);
    void ExpectSaveDialog(const std::string& title, std::optional<std::string> chosen = std::nullopt);
    // Expect a modal form with this caption; act runs while it is "shown"
    // (it clicks, types, closes it); the answer is the form's ModalResult then.
    void ExpectModal(const std::string& caption, std::function<void(Form&)> act);

    // Expectations not yet met.
    std::size_t Pending() const { return queue_.size(); }
    // Where failures go; tests set ADD_FAILURE here.
    std::function<void(const std::string&)> OnFailure;

    // What the last message box or dialog looked like.
    struct Seen {
        std::string text, caption, title, filter, offeredName;
        Buttons buttons = Buttons::Ok;
        Answer defaultButton = Answer::None;
        bool overwritePrompt = false;
    };
    const Seen& Last() const { return last_; }
    // Every message text shown, in order.
    const std::deque<std::string>& Messages() const { return messages_; }

    Answer MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                      Answer defaultButton) override;
    bool RunOpenDialog(FileDialog& dialog) override;
    bool RunSaveDialog(FileDialog& dialog) override;
    int RunModal(Form& form) override;

private:
    enum class Kind { Message, Open, Save, Modal };
    struct Expected {
        Kind kind;
        std::string text;     // message text, dialog title or form caption
        std::string caption;  // message caption
        Answer answer = Answer::Ok;
        std::optional<std::string> chosen;
        std::function<void(Form&)> act;
    };
    std::optional<Expected> Take(Kind kind, const std::string& what);
    bool RunFile(Kind kind, FileDialog& dialog);
    void Fail(const std::string& why);

    std::deque<Expected> queue_;
    std::deque<std::string> messages_;
    Seen last_;
    UserInterface* previous_;
};

}  // namespace ui
