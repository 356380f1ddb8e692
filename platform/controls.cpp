/*
 * Wraps Qt widgets so that their signals and events run plain handler functions such as OnClick
 * and OnChange. Handlers run through Guarded, which stops their exceptions before they reach Qt. A
 * setter that changes a widget through FromCode gets such an exception thrown back to its caller,
 * while one from a user's action is shown in a box. Both keep their counters per thread, and the
 * handler depth also decides when postponed actions run. The picture controls copy their images
 * into a QImage of their own and paint from that.
 */
#include "platform/controls.h"

#include "platform/application.h"
#include "platform/cursors.h"
#include "platform/forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QValidator>

#include <algorithm>
#include <exception>
#include <utility>

namespace ui {

namespace {

const char* const kHintProperty = "mozaroHint";
const char* const kCursorProperty = "mozaroCursor";

QColor ToQColor(Rgb rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}

// Works for any palette role, text colours included, and sets the colour for the active, inactive
// and disabled states alike.
void SetBackground(QWidget* w, QPalette::ColorRole role, Rgb colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, ToQColor(colour));
    // Refreshes set the same colours over and over; setting a palette
    // resolves it against every ancestor's, which costs far more than this check.
    if (pal == w->palette() && pal.resolveMask() == w->palette().resolveMask())
        return;
    w->setPalette(pal);
}

// One row, 0x00RRGGBB -> 0xFFRRGGBB; the rows never overlap, which lets the
// compiler copy many pixels at a time.
void CopyRow(QRgb* __restrict dst, const Rgb* __restrict src, int count)
{
    for (int i = 0; i < count; ++i)
        dst[i] = src[i] | 0xFF000000u;
}

// Copies an Image into a QImage at (dx, dy), clipped.
void CopyInto(QImage& target, const Image& image, int dx, int dy)
{
    if (image.Empty() || target.isNull())
        return;
    const int w = image.Width();
    const int h = image.Height();
    // Clipping example: a 10 pixel wide image at dx = -3 in a 5 pixel wide target gives x0 = 0 and
    // x1 = 5, and the source row starts at its column 3.
    const int x0 = std::max(0, dx);
    const int y0 = std::max(0, dy);
    const int x1 = std::min(target.width(), dx + w);
    const int y1 = std::min(target.height(), dy + h);
    if (x0 >= x1 || y0 >= y1)
        return;
    const Rgb* pixels = image.Pixels().data();
    uchar* bits = target.bits();
    // Rows are stepped by the QImage's own byte length, which need not follow from the width.
    const auto stride = static_cast<std::size_t>(target.bytesPerLine());
    for (int y = y0; y < y1; ++y) {
        const Rgb* src = pixels + static_cast<std::size_t>(y - dy) * static_cast<std::size_t>(w) + (x0 - dx);
        CopyRow(reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y) * stride) + x0, src, x1 - x0);
    }
}

// Black for a place outside the image, which covers a null QImage too, as its width is 0.
Rgb PixelOf(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0;
    return image.pixel(x, y) & 0xFFFFFFu;
}

// The number of FromCode changes under way; above 0, Guarded keeps an exception for the caller
// instead of showing it.
thread_local int codeDepth = 0;
// The first exception that a handler let out during the innermost FromCode.
thread_local std::exception_ptr pending;
// The number of handlers running inside one another through Guarded.
thread_local int handlerDepth = 0;

// An action that waits until no more than depth handlers are running.
struct Deferred {
    int depth;
    std::function<void()> action;
};
thread_local std::vector<Deferred> deferred;

// Takes out what waits for the handlers to return to the present depth.
std::vector<std::function<void()>> TakeReturned()
{
    // The due actions leave the list before any of them runs, since an action may postpone others
    // and so change the list. Their order is kept.
    std::vector<std::function<void()>> due;
    for (auto it = deferred.begin(); it != deferred.end();) {
        if (it->depth >= handlerDepth) {
            due.push_back(std::move(it->action));
            it = deferred.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

// Only to be called inside a catch block: the bare throw raises the current exception again to
// find its type.
void ShowCurrentException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("Unknown error.");
    }
}

}  // namespace

namespace detail {

// Runs a handler, or does nothing for an empty one. Inside FromCode the first exception is kept
// and later ones are dropped; elsewhere it is shown at once. Afterwards the actions that were
// waiting for this depth run, each guarded in the same way.
void Guarded(const std::function<void()>& handler)
{
    if (!handler)
        return;
    ++handlerDepth;
    try {
        handler();
    } catch (...) {
        if (codeDepth > 0) {
            if (!pending)
                pending = std::current_exception();
        } else {
            ShowCurrentException();
        }
    }
    // Lowered only after the message box has closed, so actions waiting for this handler to end do
    // not run behind the box.
    --handlerDepth;
    if (deferred.empty())
        return;
    for (const auto& action : TakeReturned())
        Guarded(action);
}

int HandlerDepth()
{
    return handlerDepth;
}

// Runs the action at once if the depth is already low enough. Otherwise, an action postponed at
// depth 3 for depth 1 waits while the third handler returns and runs when the second one has.
void WhenHandlersReturnTo(int depth, std::function<void()> action)
{
    if (handlerDepth <= depth) {
        Guarded(action);
        return;
    }
    deferred.push_back({depth, std::move(action)});
}

namespace {
// Looks from the widget up to, but not including, its window; a disabled widget does not count,
// while an enabled parent still can.
bool TakesClickFocus(const QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return true;
    return false;
}

// The arrows of an UpDown take no focus, so without this test pressing one would end the editing
// in the box it belongs to.
bool InUpDown(const QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (dynamic_cast<const UpDown*>(w))
            return true;
    return false;
}
}  // namespace

// Pressing something that takes no focus, such as an empty page or a SpeedButton, would leave the
// edit focused and its OnExit not run. Clearing the focus here makes the edit finish first.
// Presses in another window change nothing.
void PressTakesFocusFromEdits(QWidget* pressed)
{
    auto* edit = dynamic_cast<Edit*>(QApplication::focusWidget());
    if (!edit || !pressed || edit == pressed || edit->window() != pressed->window())
        return;
    // Menus act on the window as it is; they leave the focus where it was.
    if (TakesClickFocus(pressed) || InUpDown(pressed) || qobject_cast<QMenuBar*>(pressed))
        return;
    edit->clearFocus();
}

// Makes a change from code and throws the first exception of the handlers it set off, once the
// change is complete.
void FromCode(const std::function<void()>& change)
{
    // A nested call puts the outer call's exception aside and restores it below, so each call
    // reports only what its own change caused.
    std::exception_ptr outer = std::exchange(pending, nullptr);
    ++codeDepth;
    change();
    // Lowered before the rethrow, so the exception leaves with the counters as they were on entry.
    --codeDepth;
    std::exception_ptr caught = std::exchange(pending, outer);
    if (caught)
        std::rethrow_exception(caught);
}

}  // namespace detail

using detail::FromCode;
using detail::Guarded;

ShiftState ShiftFrom(const QMouseEvent& event)
{
    ShiftState s;
    const auto mods = event.modifiers();
    s.shift = mods & Qt::ShiftModifier;
    s.ctrl = mods & Qt::ControlModifier;
    s.alt = mods & Qt::AltModifier;
    // The buttons held down after the event: on a release, the released button is no longer among
    // them, and ButtonFrom has to be asked for it.
    const auto buttons = event.buttons();
    s.left = buttons & Qt::LeftButton;
    s.right = buttons & Qt::RightButton;
    s.middle = buttons & Qt::MiddleButton;
    return s;
}

MouseButton ButtonFrom(const QMouseEvent& event)
{
    switch (event.button()) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    case Qt::LeftButton: return MouseButton::Left;
    // Includes move events, which Qt sends with no button of their own.
    default: return MouseButton::Other;
    }
}

// Kept as a dynamic property, so any QWidget can carry a hint, not just the controls of this
// library; one without it reads as an empty text.
void SetWidgetHint(QWidget* widget, const std::string& hint)
{
    widget->setProperty(kHintProperty, QString::fromStdString(hint));
}

std::string WidgetHint(const QWidget* widget)
{
    return widget->property(kHintProperty).toString().toStdString();
}

// Number 0 means no cursor of its own: the widget then shows its parent's. WidgetCursor also gives
// 0 for a widget never set.
void SetWidgetCursor(QWidget* widget, int number)
{
    widget->setProperty(kCursorProperty, number);
    if (number == 0)
        widget->unsetCursor();
    else
        widget->setCursor(CursorFor(number));
}

int WidgetCursor(const QWidget* widget)
{
    return widget->property(kCursorProperty).toInt();
}

// ---- Label

Label::Label(QWidget* parent, const std::string& caption, bool bold) : Control<QLabel>(parent)
{
    // Otherwise Qt could take a caption containing tags for rich text and format it.
    setTextFormat(Qt::PlainText);
    // The font comes before the caption, so that an automatic size is measured with the right one.
    setFont(bold ? BoldFont() : WindowFont());
    SetCaption(caption);
}

void Label::SetCaption(const std::string& caption)
{
    setText(QString::fromStdString(caption));
    if (autoSize_)
        adjustSize();
}

void Label::SetBold(bool bold)
{
    setFont(bold ? BoldFont() : WindowFont());
    if (autoSize_)
        adjustSize();
}

void Label::SetFontColour(Rgb colour)
{
    SetBackground(this, QPalette::WindowText, colour);
}

Rgb Label::FontColour() const
{
    return palette().color(QPalette::WindowText).rgb() & 0xFFFFFFu;
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        adjustSize();
}

// ---- Button

Button::Button(QWidget* parent, const std::string& caption) : Control<QPushButton>(parent)
{
    setText(QString::fromStdString(caption));
    // Qt would otherwise let Enter press this button in a dialog merely because it was created
    // there.
    setAutoDefault(false);
    setAcceptDrops(false);
    // modalResult_ is read after OnClick has returned, so a value the handler sets counts for this
    // very click. A window that is not a Form is left alone.
    connect(this, &QPushButton::clicked, this, [this] {
        Guarded(OnClick);
        if (modalResult_ != 0)
            if (auto* form = dynamic_cast<Form*>(window()))
                Guarded([&] { form->SetModalResult(modalResult_); });
    });
}

void Button::SetGlyph(Glyph glyph)
{
    setIcon(GlyphIcon(glyph));
    setIconSize(QSize(16, 16));
}

// Acts like a user's click, but an exception from OnClick goes to the caller instead of into a
// message box.
void Button::Click()
{
    if (isEnabled())
        FromCode([this] { click(); });
}

// ---- CheckBox and RadioButton

CheckBox::CheckBox(QWidget* parent, const std::string& caption) : CheckableButton<QCheckBox>(parent, caption)
{
    // toggled only: it runs once per change, by the user or from code.
    connect(this, &QCheckBox::toggled, this, [this](bool) { Guarded(OnClick); });
}

// OnClick runs only if the state really changes; setting the present state again is silent.
void CheckBox::SetChecked(bool on)
{
    FromCode([&] { setChecked(on); });
}

RadioButton::RadioButton(QWidget* parent, const std::string& caption)
    : CheckableButton<QRadioButton>(parent, caption)
{
    // Choosing one button also switches another one off; only the button that goes on runs its
    // OnClick.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Guarded(OnClick);
    });
}

void RadioButton::SetChecked(bool on)
{
    if (on) {
        FromCode([this] { setChecked(true); });
        return;
    }
    // The group would refuse to clear its checked button.
    setAutoExclusive(false);
    // No FromCode is needed, because switching off runs no handler.
    setChecked(false);
    setAutoExclusive(true);
}

// ---- SpeedButton and ToolButton

SpeedButton::SpeedButton(QWidget* parent, Glyph glyph, int groupIndex) : Control<QToolButton>(parent), group_(groupIndex)
{
    setCheckable(true);
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    SetGlyph(glyph);
    // clicked only: putting the button down from code runs nothing.
    connect(this, &QToolButton::clicked, this, [this] {
        // Qt has already toggled the button when clicked arrives. A click on a button that was
        // down would have raised it, so it is put down again and stays down.
        SetDown(true);
        Guarded(OnClick);
    });
}

void SpeedButton::SetGlyph(Glyph glyph)
{
    setIcon(GlyphIcon(glyph));
    setIconSize(QSize(16, 16));
}

// Putting a button down raises the others of the same non-zero group under the same parent.
// Raising one lowers no other, so code can leave a group with none down.
void SpeedButton::SetDown(bool down)
{
    setChecked(down);
    if (!down || group_ == 0 || !parentWidget())
        return;
    for (QObject* child : parentWidget()->children())
        if (auto* other = dynamic_cast<SpeedButton*>(child))
            if (other != this && other->group_ == group_)
                other->setChecked(false);
}

ToolButton::ToolButton(QWidget* parent, Glyph glyph) : Control<QToolButton>(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    SetGlyph(glyph);
    connect(this, &QToolButton::clicked, this, [this] { Guarded(OnClick); });
}

void ToolButton::SetGlyph(Glyph glyph)
{
    setIcon(GlyphIcon(glyph));
    setIconSize(QSize(16, 16));
}

void ToolButton::SetShowTooltip(bool on)
{
    // The tooltip gets a copy of the hint as it stands at this call.
    setToolTip(on ? QString::fromStdString(Hint()) : QString());
}

void ToolButton::Click()
{
    if (isEnabled())
        FromCode([this] { click(); });
}

// ---- Edit

Edit::Edit(QWidget* parent, const std::string& text) : Control<QLineEdit>(parent)
{
    setAcceptDrops(false);
    // Set before the signal is connected, so the initial text runs no OnChange.
    setText(QString::fromStdString(text));
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { Guarded(OnChange); });
}

void Edit::SetText(const std::string& text)
{
    FromCode([&] { setText(QString::fromStdString(text)); });
}

namespace {
// Every change the user makes to the text passes here: keys, paste, drop, undo.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Changes the text in place and accepts everything, so "ab" becomes "AB" and no input is
    // refused.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
}  // namespace

void Edit::SetUpperCase(bool on)
{
    // The presence of a validator is itself the record of whether upper case is on.
    if (on == (validator() != nullptr))
        return;
    // QLineEdit does not delete a validator that is replaced, so the old one is removed by hand.
    delete validator();
    setValidator(on ? new UpperCaseValidator(this) : nullptr);
}

void Edit::SetColour(Rgb colour)
{
    SetBackground(this, QPalette::Base, colour);
}

// Turns a key into a character code, offers it to OnKeyPress, which may change it, and acts on
// what comes back: 0 swallows the key, an unchanged code takes Qt's normal path, and another code
// replaces what was typed.
void Edit::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && OnArrowKey &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // With OnArrowKey set, Up steps by 1 and Down by -1, and the key goes no further. An
        // UpDown hooks in here through SetAssociate.
        const int step = e->key() == Qt::Key_Up ? 1 : -1;
        Guarded([&] { OnArrowKey(step); });
        e->accept();
        return;
    }
    char key = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: key = 13; break;
    case Qt::Key_Backspace: key = 8; break;
    case Qt::Key_Escape: key = 27; break;
    default: {
        const QString t = e->text();
        // Ctrl and Alt combinations (Ctrl+A, Ctrl+C, ...) are no typed text:
        // the box handles them itself, whatever its key handler accepts.
        const bool typed = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (typed && t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 127)
            key = static_cast<char>(t[0].unicode());
    }
    }
    // Keys without a code, such as Delete, Ctrl+V or a letter outside ASCII, go straight to
    // QLineEdit, and OnKeyPress does not see them.
    if (key == 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const char typed = key;
    if (OnKeyPress)
        Guarded([&] { OnKeyPress(key); });
    if (key == 0) {
        e->accept();
        return;
    }
    if (key == 13 || key == 27) {
        // Nothing to insert; a dialog may still want Enter or Escape.
        e->ignore();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The handler chose another key: when "a" is typed and it answers "A", "A" is inserted in
    // place of any selection. Other control codes do nothing.
    if (key == 8)
        backspace();
    else if (key >= 32)
        insert(QString(QChar(key)));
    e->accept();
}

// Passed on, so that the wheel can still scroll a parent of the edit.
void Edit::wheelEvent(QWheelEvent* e)
{
    e->ignore();
}

void Edit::focusOutEvent(QFocusEvent* e)
{
    // Qt's own handling comes first, so OnExit finds the edit already without focus.
    QLineEdit::focusOutEvent(e);
    // Another window or a menu taking the keyboard for a while is no exit.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        Guarded(OnExit);
}

// ---- UpDown

UpDown::UpDown(QWidget* parent, int min, int max, int position)
    : Control<QWidget>(parent), min_(min), max_(max), position_(std::clamp(position, min, std::max(min, max)))
{
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    for (QToolButton* b : {up_, down_}) {
        // A held arrow goes on sending clicks, and each of them makes a full Step with its
        // OnClick.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(7, 4));
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 21 is split into 10 and 11.
    down_->setGeometry(0, half, width(), height() - half);
}

void UpDown::wheelEvent(QWheelEvent* e)
{
    e->accept();  // the wheel changes nothing
}

// The former edit loses its arrow-key link first, so it no longer steps this control. The new
// edit's text is replaced by the present position; nullptr only detaches.
void UpDown::SetAssociate(Edit* edit)
{
    if (edit_)
        edit_->OnArrowKey = nullptr;
    edit_ = edit;
    if (!edit_)
        return;
    edit_->OnArrowKey = [this](int step) { Step(step); };
    ShowPosition();
}

void UpDown::SetRange(int min, int max)
{
    // Read under the old range and before it changes, because the edit may hold a typed number
    // that position_ has not taken over yet.
    const int before = Position();
    min_ = min;
    max_ = std::max(min, max);
    position_ = std::clamp(before, min_, max_);
    // The edit is rewritten only when the number had to move: 200 with a new range of 0 to 100
    // becomes 100.
    if (position_ != before)
        ShowPosition();
}

// Reads the edit anew each time, so typed text counts without any event. With a range of 0 to 255,
// "300" gives 255, "-5" gives 0 and "12a" keeps the last position. The edit's text is not
// corrected here.
int UpDown::Position()
{
    if (edit_) {
        const std::string text = edit_->Text();
        // Digits with an optional sign; anything else keeps the last position.
        std::size_t i = 0;
        bool negative = false;
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        long long value = 0;
        bool digits = false;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            digits = true;
            // The cap keeps a long row of digits from overflowing; it lies far above any int, so
            // the final clamp gives the same result.
            value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
        }
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (digits && i == text.size()) {
            if (negative)
                value = -value;
            position_ = static_cast<int>(std::clamp<long long>(value, min_, max_));
        }
    }
    return position_;
}

void UpDown::SetPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
    ShowPosition();
}

void UpDown::ShowPosition()
{
    // Compares texts, not numbers: "007" is rewritten as "7", while an equal text is left alone
    // and runs no OnChange.
    if (edit_ && edit_->Text() != std::to_string(position_))
        edit_->SetText(std::to_string(position_));
}

void UpDown::Step(int delta)
{
    // The arrow keys arrive from the edit, which may be enabled while this control is not.
    if (!isEnabled())
        return;
    // Starts from the number typed in the edit, in 64 bits so that a step beyond the largest int
    // cannot overflow before the clamp.
    const long long to = static_cast<long long>(Position()) + delta;
    position_ = static_cast<int>(std::clamp<long long>(to, min_, max_));
    ShowPosition();
    // Runs at the end of the range too, where the position no longer changes.
    Guarded(OnClick);
}

// ---- ScrollBar

ScrollBar::ScrollBar(QWidget* parent, Orientation orientation)
    : Control<QScrollBar>(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QScrollBar::valueChanged, this, [this](int) { Guarded(OnChange); });
}

void ScrollBar::SetMin(int v)
{
    // Raising the minimum above the value moves the value along and so runs OnChange; with the
    // value at 0, a minimum of 5 gives 5. The same holds for a maximum set below it.
    FromCode([&] { setMinimum(v); });
}

void ScrollBar::SetMax(int v)
{
    FromCode([&] { setMaximum(v); });
}

void ScrollBar::SetRange(int min, int max)
{
    FromCode([&] { setRange(min, max); });
}

void ScrollBar::SetPosition(int v)
{
    FromCode([&] { setValue(v); });
}

void ScrollBar::keyPressEvent(QKeyEvent* e)
{
    // Left and Up step towards the minimum whatever the orientation (Qt's own
    // keys step a horizontal bar backwards).
    SliderAction action = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Right:
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    // Ctrl and Alt combinations are left to the parent widgets.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        e->ignore();
        return;
    }
    triggerAction(action);
    e->accept();
}

void ScrollBar::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus())
        return;
    // The style shows no focus on a scroll bar, and frames others only once
    // a key has moved the focus; a bar's focus shows nowhere else.
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Without this flag, a style that frames the focus only after keyboard use would draw nothing.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
}

// ---- GroupBox

GroupBox::GroupBox(QWidget* parent, const std::string& caption) : Control<QWidget>(parent), caption_(caption) {}

void GroupBox::SetCaption(const std::string& caption)
{
    caption_ = caption;
    update();
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFont bold = BoldFont();
    const QFontMetrics fm(bold);
    // The frame's upper line runs through the middle of the caption's height.
    const int top = fm.height() / 2;
    // An etched frame: a dark line with a light one inside.
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    p.setPen(dark);
    // The two outlines are shifted by one pixel and still fit: at a width of 100, the dark one
    // covers columns 0 to 98 and the light one 1 to 99.
    p.drawRect(0, top, width() - 2, height() - top - 2);
    p.setPen(light);
    p.drawRect(1, top + 1, width() - 2, height() - top - 2);
    if (caption_.empty())
        return;
    const QString text = QString::fromStdString(caption_);
    const int textWidth = fm.horizontalAdvance(text);
    // Erases the piece of the line behind the caption, so it must come after the frame and before
    // the text.
    p.fillRect(6, 0, textWidth + 4, fm.height(), palette().color(QPalette::Window));
    p.setFont(bold);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(QRect(8, 0, textWidth + 1, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// ---- Panel and Bevel

Panel::Panel(QWidget* parent, Rgb colour) : Control<QFrame>(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A child widget does not paint its Window colour by itself; without this, SetColour would
    // show nothing.
    setAutoFillBackground(true);
    SetColour(colour);
}

void Panel::SetColour(Rgb colour)
{
    colour_ = colour & 0xFFFFFFu;
    SetBackground(this, QPalette::Window, colour_);
}

Bevel::Bevel(QWidget* parent, Shape shape) : Control<QFrame>(parent)
{
    switch (shape) {
    case VerticalLine: setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
    case HorizontalLine: setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
    case Box: setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    }
    // A bevel is decoration, so clicks and moves go to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// ---- Memo and ComboBox

Memo::Memo(QWidget* parent) : Control<QPlainTextEdit>(parent)
{
    setAcceptDrops(false);
    // In a scrolling text box the drops arrive at the viewport, so it has to refuse them as well.
    viewport()->setAcceptDrops(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Memo::SetLines(const std::vector<std::string>& lines)
{
    clear();
    for (const auto& line : lines)
        AddLine(line);
}

std::vector<std::string> Memo::Lines() const
{
    std::vector<std::string> lines;
    const QStringList list = toPlainText().split('\n');
    for (const auto& l : list)
        lines.push_back(l.toStdString());
    // Splitting an empty text yields one empty line; an empty memo is to give no lines at all.
    if (toPlainText().isEmpty())
        lines.clear();
    return lines;
}

void Memo::AddLine(const std::string& line)
{
    appendPlainText(QString::fromStdString(line));
}

void Memo::SetWordWrap(bool on)
{
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void Memo::SetColour(Rgb colour)
{
    SetBackground(this, QPalette::Base, colour);
}

ComboBox::ComboBox(QWidget* parent, bool editable) : Control<QComboBox>(parent)
{
    setEditable(editable);
    setAcceptDrops(false);
    if (lineEdit())
        lineEdit()->setAcceptDrops(false);
    // Pressing Enter in an editable box does not add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString&) { Guarded(OnChange); });
}

void ComboBox::SetItemIndex(int index)
{
    // The handler runs only if the text shown changes; its exception goes to the caller.
    FromCode([&] { setCurrentIndex(index); });
}

void ComboBox::SetItems(const std::vector<std::string>& items)
{
    clear();
    for (const auto& item : items)
        AddItem(item);
}

// Searches by text, so with items "A" and "B" a typed "B" gives 1 without being picked from the
// list. Text that matches no item gives -1, and equal items give the first.
int ComboBox::ItemIndex() const
{
    return findText(currentText(), Qt::MatchExactly);
}

// ---- PaintBox and ImageControl

PaintBox::PaintBox(QWidget* parent) : Control<QWidget>(parent)
{
    // Moves are wanted without a pressed button as well; Qt sends them only with tracking on.
    setMouseTracking(true);
}

// Keeps the picture at the top left, cuts or extends it to the new size and fills new area with
// black. The size is at least 1 x 1, so the QImage is not null.
void PaintBox::resizeEvent(QResizeEvent*)
{
    QImage resized(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    resized.fill(Qt::black);
    if (!shown_.isNull()) {
        QPainter p(&resized);
        p.drawImage(0, 0, shown_);
    }
    shown_ = resized;
}

void PaintBox::Draw(const Image& image, int x, int y)
{
    if (image.Empty())
        return;
    // Qt holds back the resize event of a hidden widget, so the buffer may still have an old size.
    // The event is not used there, hence nullptr.
    if (shown_.isNull() || shown_.width() != std::max(1, width()) || shown_.height() != std::max(1, height()))
        resizeEvent(nullptr);
    CopyInto(shown_, image, x, y);
    // Each Draw is the whole picture: beyond it the page behind shows.
    covered_ = QRect(x, y, image.Width(), image.Height()) & rect();
    // Asking for an update while OnPaint draws would bring on the next paint, and so on without
    // end.
    if (!inPaint_)
        update();
}

// Gives 0 outside the last drawn image, even where the buffer still holds older pixels.
Rgb PaintBox::ShownPixel(int x, int y) const
{
    if (!covered_.contains(x, y))
        return 0;
    return PixelOf(shown_, x, y);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    // OnPaint draws into the buffer through Draw; only afterwards is a painter opened on the
    // widget to copy the covered part.
    if (OnPaint) {
        inPaint_ = true;
        Guarded(OnPaint);
        inPaint_ = false;
    }
    if (covered_.isEmpty())
        return;
    QPainter p(this);
    p.drawImage(covered_.topLeft(), shown_, covered_);
}

ImageControl::ImageControl(QWidget* parent) : Control<QWidget>(parent)
{
    setMouseTracking(true);
}

// An empty image removes the picture. Otherwise the copy has the image's own size and is painted
// unscaled from the top left.
void ImageControl::SetPicture(const Image& image)
{
    picture_ = image;
    if (image.Empty()) {
        shown_ = QImage();
    } else {
        shown_ = QImage(image.Width(), image.Height(), QImage::Format_RGB32);
        CopyInto(shown_, image, 0, 0);
    }
    update();
}

Rgb ImageControl::ShownPixel(int x, int y) const
{
    // A picture larger than the control is cut off at its edges, so pixels beyond them count as
    // not shown; PixelOf handles the negative positions.
    if (x >= width() || y >= height())
        return 0;
    return PixelOf(shown_, x, y);
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, shown_);
}

// ---- TabSheet and PageControl

TabSheet::TabSheet(QWidget* parent, const std::string& caption) : Control<QWidget>(parent), caption_(caption)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

bool TabSheet::WantsMove(const QMouseEvent& e) const
{
    // Moves that a control on the page passed on are not the page's own.
    return childAt(e.position().toPoint()) == nullptr;
}

namespace {

// The wheel over the tabs changes no page.
class NoWheel : public QObject {
public:
    using QObject::QObject;
    // Answering true ends the event here, before the tab bar sees it.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Wheel; }
};

}  // namespace

PageControl::PageControl(QWidget* parent) : Control<QTabWidget>(parent)
{
    // The Tab key can bring the focus here, a mouse click cannot.
    setFocusPolicy(Qt::TabFocus);
    tabBar()->installEventFilter(new NoWheel(this));
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!fromCode_)
            Guarded(OnChange);
    });
}

TabSheet* PageControl::AddPage(const std::string& caption, const std::string& name)
{
    // Qt makes the first page added the current one and reports that; the flag keeps this from
    // running OnChange.
    fromCode_ = true;
    auto* page = new TabSheet(this, caption);
    page->SetName(name);
    addTab(page, QString::fromStdString(caption));
    fromCode_ = false;
    return page;
}

TabSheet* PageControl::ActivePage() const
{
    // The cast relies on the pages having been added through AddPage; without pages the result is
    // nullptr.
    return static_cast<TabSheet*>(currentWidget());
}

TabSheet* PageControl::Page(int index) const
{
    return static_cast<TabSheet*>(widget(index));
}

// Switches silently: unlike ChoosePage, it runs no OnChange.
void PageControl::SetActivePage(TabSheet* page)
{
    fromCode_ = true;
    setCurrentWidget(page);
    fromCode_ = false;
}

// Acts like a click on the tab: OnChange runs if the page changes. A page that is not in this
// control is ignored.
void PageControl::ChoosePage(TabSheet* page)
{
    const int index = indexOf(page);
    if (index >= 0)
        tabBar()->setCurrentIndex(index);
}

}  // namespace ui
