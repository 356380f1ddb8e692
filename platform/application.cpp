/*
 * Supplies the application object through which Qt delivers events, the number and path helpers,
 * and the one place where exception texts reach the user. RunGuarded covers the start-up body and
 * Application::notify every later event; both end in ShowException. On its way, notify also looks
 * at mouse moves for the status-bar hint and at mouse presses for the edit that holds the focus.
 * The constructor registers the object that App returns, so App gives nullptr before it.
 */
#include "platform/application.h"

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/look.h"

#include <QMouseEvent>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace ui {

namespace {

Application* theApp = nullptr;

// Reads digits from pos to the end of the text; no digits at all, or one foreign character such as
// the blank in "12 ", gives false.
bool ParseDigits(const std::string& s, std::size_t pos, int base, long long& value)
{
    if (pos >= s.size())
        return false;
    value = 0;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // Checked after each digit, so value is at most 2^32 before the next multiplication and
        // cannot overflow 64 bits, however long the text is.
        value = value * base + d;
        if (value > 0x100000000LL)
            return false;
    }
    return true;
}

}  // namespace

const std::string& AppTitle()
{
    static const std::string title = "Mozaro";
    return title;
}

int StrToInt(const std::string& text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    long long value = 0;
    const bool ok = ParseDigits(text, pos, base, value);
    // The negative side reaches one further: "-2147483648" passes, "2147483648" throws, and so
    // does "$FFFFFFFF", which is not wrapped to -1.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    if (!ok || value > limit)
        throw ConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(negative ? -value : value);
}

std::string IntToStr(long long value)
{
    return std::to_string(value);
}

std::string ExtractFileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFileDir(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    // "/a" has its only slash at 0, and cutting there would leave an empty text instead of the
    // root.
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string ExecutableDir()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

bool SetCurrentDir(const std::string& dir)
{
    return !dir.empty() && ::chdir(dir.c_str()) == 0;
}

void ShowException(const std::string& text)
{
    // While one is shown, further ones (a paint handler failing on every
    // repaint behind the box) go to the error stream instead of piling up.
    static bool showing = false;
    if (showing) {
        std::fprintf(stderr, "%s: %s\n", AppTitle().c_str(), text.c_str());
        return;
    }
    // Must be set before the box opens, because the box runs its own event loop and notify can
    // come back here from it.
    showing = true;
    try {
        MessageBox(text, AppTitle(), Buttons::Ok);
    } catch (...) {
        showing = false;
        throw;
    }
    showing = false;
}

int RunGuarded(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown error.");
    }
    return 1;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    theApp = this;
    // The name only: a display name would be appended to every window title.
    setApplicationName(QString::fromStdString(AppTitle()));
    ApplyLook(*this);
}

Application::~Application()
{
    if (theApp == this)
        theApp = nullptr;
}

Application* App()
{
    return theApp;
}

void Application::SetHintStatusBar(StatusBar* bar)
{
    hintBar_ = bar;
    // Forgetting the last hint makes the next non-empty one reach the new bar even if the old bar
    // already showed it.
    hint_.clear();
}

void Application::TrackHintAt(QWidget* widget)
{
    std::string hint;
    // The window itself is still asked, but not its parent. When nobody has a hint, the empty text
    // clears the bar.
    for (QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        hint = WidgetHint(w);
        if (!hint.empty())
            break;
    }
    if (hint == hint_)
        return;
    hint_ = hint;
    if (auto* bar = static_cast<StatusBar*>(hintBar_.data()))
        bar->SetSimpleText(hint_);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        if (event->type() == QEvent::MouseMove && hintBar_ && receiver->isWidgetType()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (move->buttons() == Qt::NoButton) {
                // The receiver is the widget under the mouse, also a disabled one.
                auto* under = static_cast<QWidget*>(receiver);
                if (under->window() == hintBar_->window())
                    TrackHintAt(under);
            }
        }
        // Done before the event is delivered, so the OnExit of an edit that loses the focus runs
        // ahead of the pressed control's own handler.
        if (event->type() == QEvent::MouseButtonPress && receiver->isWidgetType())
            detail::PressTakesFocusFromEdits(static_cast<QWidget*>(receiver));
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown error.");
    }
    return false;
}

}  // namespace ui
