#pragma once
// The application object and the small text helpers the windows use:
// AppTitle, an Application whose event dispatch shows any escaping exception
// in a message box and goes on, RunGuarded for the start-up, the status-bar
// hint hook, and StrToInt / IntToStr / ExtractFileName / ExtractFileDir.

#include <QApplication>
#include <QPointer>

#include <functional>
#include <stdexcept>
#include <string>

class QWidget;

namespace ui {

class StatusBar;

// The program name: the main window's caption and the caption of its messages.
const std::string& AppTitle();

// Thrown by StrToInt; its text is the one the user sees.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal (optionally signed, "$1F" or "0x1F" hexadecimal) to a 32-bit
// integer; anything else throws ConvertError("'<text>' is not a valid integer value").
int StrToInt(const std::string& text);
std::string IntToStr(long long value);
// The name after the last '/', or the whole text when it holds none.
std::string ExtractFileName(const std::string& path);
// The folder part without its trailing '/' ("" when there is none, "/" for the root).
std::string ExtractFileDir(const std::string& path);
// The folder that holds the running program.
std::string ExecutableDir();
// Makes dir the working directory; false when it cannot.
bool SetCurrentDir(const std::string& dir);

// Shows an exception's text in a message box (caption AppTitle, OK).
void ShowException(const std::string& text);

// Runs the start-up body; an exception is shown and the answer is 1.
int RunGuarded(const std::function<int()>& body);

class Application : public QApplication {
public:
    // Applies the look (style, font) as well.
    Application(int& argc, char** argv);
    ~Application() override;

    // Events are dispatched as usual; an exception that a handler lets out is
    // shown (ShowException) and the event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The status bar that shows the hint of the control under the mouse
    // (nullptr: none). The hint is looked up from the control up through its
    // parents and written only when it differs from the last one shown.
    void SetHintStatusBar(StatusBar* bar);
    // What the hint tracking last found (for tests).
    const std::string& CurrentHint() const { return hint_; }
    // Looks up the hint of the widget under the global position and shows it.
    void TrackHintAt(QWidget* widget);

private:
    QPointer<QWidget> hintBar_;
    std::string hint_;
};

// The Application, or nullptr while none exists.
Application* App();

}  // namespace ui
