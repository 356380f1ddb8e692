/*
 * Stands in for the user: dialogs are answered from a queue of expectations instead of being
 * shown. The Expect methods append entries, and each dialog call records what it was asked, takes
 * the front entry, compares it and returns the scripted answer. The order of the Expect calls must
 * therefore match the order in which the dialogs appear. Any mismatch goes through Fail.
 */
#include "platform/scripted_ui.h"

#include "platform/forms.h"

#include <stdexcept>

namespace ui {

namespace {

const char* KindName(int kind)
{
    // Indexed by the numeric value of Kind without a check, so the entries must follow its order
    // and a new Kind needs a name here.
    static const char* const names[] = {"message box", "open dialog", "save dialog", "modal form"};
    return names[kind];
}

}  // namespace

// Takes over as the current interface on construction and puts the former one back on destruction.
// Nested instances must end in reverse order.
ScriptedUserInterface::ScriptedUserInterface() : previous_(SetUserInterface(this)) {}

ScriptedUserInterface::~ScriptedUserInterface()
{
    SetUserInterface(previous_);
}

void ScriptedUserInterface::ExpectMessage(const std::string& text, const std::string& caption, Answer answer)
{
    queue_.push_back({Kind::Message, text, caption, answer, std::nullopt, {}});
}

void ScriptedUserInterface::ExpectOpenDialog(const std::string& title, std::optional<std::string> chosen)
{
    queue_.push_back({Kind::Open, title, {}, Answer::Ok, std::move(chosen), {}});
}

void ScriptedUserInterface::ExpectSaveDialog(const std::string& title, std::optional<std::string> chosen)
{
    queue_.push_back({Kind::Save, title, {}, Answer::Ok, std::move(chosen), {}});
}

void ScriptedUserInterface::ExpectModal(const std::string& caption, std::function<void(Form&)> act)
{
    queue_.push_back({Kind::Modal, caption, {}, Answer::Ok, std::nullopt, std::move(act)});
}

// Returns normally when OnFailure is set, so each caller must go on to give a refusing result;
// otherwise it throws.
void ScriptedUserInterface::Fail(const std::string& why)
{
    if (OnFailure)
        OnFailure(why);
    else
        throw std::logic_error(why);
}

std::optional<ScriptedUserInterface::Expected> ScriptedUserInterface::Take(Kind kind, const std::string& what)
{
    if (queue_.empty()) {
        Fail(std::string("unexpected ") + KindName(static_cast<int>(kind)) + ": \"" + what + "\"");
        return std::nullopt;
    }
    // Removed before the kind is checked, so a mismatch still uses up the entry and the next
    // dialog meets the one after it.
    Expected e = std::move(queue_.front());
    queue_.pop_front();
    if (e.kind != kind) {
        Fail(std::string("expected a ") + KindName(static_cast<int>(e.kind)) + " \"" + e.text + "\", got a " +
             KindName(static_cast<int>(kind)) + " \"" + what + "\"");
        return std::nullopt;
    }
    return e;
}

Answer ScriptedUserInterface::MessageBox(const std::string& text, const std::string& caption, Buttons buttons,
                                         Answer defaultButton)
{
    last_ = {};
    last_.text = text;
    last_.caption = caption;
    last_.buttons = buttons;
    last_.defaultButton = defaultButton;
    messages_.push_back(text);
    const auto e = Take(Kind::Message, text);
    // The answer given after a failure: No for YesNo, Ok where that is the only button, otherwise
    // Cancel.
    const Answer refusal = buttons == Buttons::Ok ? Answer::Ok
                           : buttons == Buttons::YesNo ? Answer::No
                                                       : Answer::Cancel;
    if (!e)
        return refusal;
    if (e->text != text || e->caption != caption) {
        Fail("message box \"" + text + "\" / \"" + caption + "\", expected \"" + e->text + "\" / \"" + e->caption +
             "\"");
        return refusal;
    }
    return e->answer;
}

bool ScriptedUserInterface::RunFile(Kind kind, FileDialog& dialog)
{
    last_ = {};
    // Recorded before SetFileName below replaces the name the dialog offered.
    last_.title = dialog.Title();
    last_.filter = dialog.Filter();
    last_.offeredName = dialog.FileName();
    last_.overwritePrompt = dialog.OverwritePrompt();
    const auto e = Take(kind, dialog.Title());
    if (!e)
        return false;
    if (e->text != dialog.Title()) {
        Fail("file dialog \"" + dialog.Title() + "\", expected \"" + e->text + "\"");
        return false;
    }
    // No chosen name means the user cancels, and the dialog keeps its file name.
    if (!e->chosen)
        return false;
    dialog.SetFileName(*e->chosen);
    return true;
}

bool ScriptedUserInterface::RunOpenDialog(FileDialog& dialog)
{
    return RunFile(Kind::Open, dialog);
}

bool ScriptedUserInterface::RunSaveDialog(FileDialog& dialog)
{
    return RunFile(Kind::Save, dialog);
}

int ScriptedUserInterface::RunModal(Form& form)
{
    last_ = {};
    last_.caption = form.Caption();
    const auto e = Take(Kind::Modal, form.Caption());
    if (!e)
        return mrCancel;
    if (e->text != form.Caption()) {
        Fail("modal form \"" + form.Caption() + "\", expected \"" + e->text + "\"");
        return mrCancel;
    }
    // Clears any earlier result, so the value returned comes from act; if act sets none, it is
    // mrNone. Dialogs that act opens take their answers from the same queue and overwrite last_.
    form.SetModalResult(mrNone);
    if (e->act)
        e->act(form);
    return form.ModalResult();
}

}  // namespace ui
