#pragma once
// The controls windows are built of: small classes over Qt widgets with
// event members named like the handlers they run (OnClick, OnChange,
// OnMouseDown, OnMouseMove, OnMouseUp, OnKeyPress, OnPaint) and the common
// properties (SetBounds / Left / Top / Width / Height, Caption / Text, Hint,
// Enabled, Visible, Checked, Down, Position, Tag, Cursor, Name).
//
//   auto* chk = ui::Create<ui::CheckBox>(TabSheet_Tiles, "VIC multi-colour mode");
//   chk->SetBounds(288, 464, 129, 17);
//   chk->SetChecked(true);                       // before connecting: runs nothing
//   chk->OnClick = [this] { Chk_MulticolourClick(); };
//
// Behaviour the windows rely on:
// - CheckBox::OnClick runs once per change of state, by the user or from code.
// - RadioButton::OnClick runs when it becomes checked, by the user or from code.
// - SpeedButton / ToolButton: SetDown from code runs nothing; a click puts the
//   button down (releasing its group) and runs OnClick.
// - PageControl::SetActivePage runs no OnChange; only the user's tab choice does.
// - ScrollBar clamps; OnChange runs only when the position really changes
//   (also when a new Max pulls the position down).
// - UpDown: its position is read from the attached Edit's text, clamped; an
//   arrow press or the Up/Down key in the edit steps it and runs OnClick;
//   SetPosition writes the text and runs no OnClick; the wheel does nothing.
// - Edit::OnKeyPress gets each typed character (Enter 13, Backspace 8,
//   Escape 27) and may change it or set it to 0 to discard it; OnExit runs
//   when the focus moves from it to another control.
// - ScrollBar takes no keyboard focus unless made a tab stop.
// - Mouse handlers get the button, the state held with the event and x, y;
//   while a button is held the control keeps the mouse (moves and the release
//   arrive also outside it).
// - Edits, memos and combo boxes accept no dropped files: drops reach the window.

#include "platform/image.h"
#include "platform/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The button that caused a press or release; Other for the extra buttons.
enum class MouseButton { Left, Right, Middle, Other };
// The keys and buttons held with an event.
struct ShiftState {
    bool shift = false, ctrl = false, alt = false;
    bool left = false, right = false, middle = false;
};

using NotifyEvent = std::function<void()>;
using MouseEvent = std::function<void(MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(ShiftState shift, int x, int y)>;
using KeyPressEvent = std::function<void(char& key)>;

// Creates a control owned by its parent widget (freed with the parent).
template <class T, class... Args>
T* Create(QWidget* parent, Args&&... args)
{
    return new T(parent, std::forward<Args>(args)...);
}

namespace detail {
// Qt is built without exceptions, so none may cross its frames. Runs a
// handler; an exception it lets out is shown in a message box, or, while code
// is changing a control (FromCode), handed back to that code once Qt returns.
void Guarded(const std::function<void()>& handler);
void FromCode(const std::function<void()>& change);
// How many Guarded handlers are running now, one inside the other.
int HandlerDepth();
// A press on something that takes no keyboard focus itself (a view, a tool
// button, a page, a tab) takes the focus out of an edit box of its window, so
// the window's short-cuts act again. A press on an up-down's arrows keeps it.
void PressTakesFocusFromEdits(QWidget* pressed);
// Runs action as soon as the handlers running deeper than depth have
// returned; at once when none does (a modal form closes after the handler
// that asked for it).
void WhenHandlersReturnTo(int depth, std::function<void()> action);
}  // namespace detail

ShiftState ShiftFrom(const QMouseEvent& event);
MouseButton ButtonFrom(const QMouseEvent& event);

// Hint of any widget (stored as a property, so the hint tracking reads it).
void SetWidgetHint(QWidget* widget, const std::string& hint);
std::string WidgetHint(const QWidget* widget);
// Cursor by its number in the cursor table (platform/cursors.h); 0 the arrow.
void SetWidgetCursor(QWidget* widget, int number);
int WidgetCursor(const QWidget* widget);

// The properties and mouse events every control has.
template <class Base>
class Control : public Base {
public:
    using Base::Base;
    // The handlers are gone once the control's own part is destroyed; the Qt
    // base may still emit while it takes its children down.
    ~Control() override { QObject::disconnect(this, nullptr, nullptr, nullptr); }

    void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }
    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetLeft(int v) { this->move(v, this->y()); }
    void SetTop(int v) { this->move(this->x(), v); }
    void SetWidth(int v) { this->resize(v, this->height()); }
    void SetHeight(int v) { this->resize(this->width(), v); }

    void SetName(const std::string& name) { this->setObjectName(QString::fromStdString(name)); }
    std::string Name() const { return this->objectName().toStdString(); }
    void SetHint(const std::string& hint) { SetWidgetHint(this, hint); }
    std::string Hint() const { return WidgetHint(this); }
    // The control's own setting, whatever its parents are.
    void SetEnabled(bool on) { this->setEnabled(on); }
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    void SetVisible(bool on) { this->setVisible(on); }
    bool Visible() const { return !this->isHidden(); }
    void SetTag(int tag) { tag_ = tag; }
    int Tag() const { return tag_; }
    void SetCursor(int number) { SetWidgetCursor(this, number); }
    int Cursor() const { return WidgetCursor(this); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    void Repaint() { this->update(); }

    MouseEvent OnMouseDown;
    MouseMoveEvent OnMouseMove;
    MouseEvent OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (OnMouseDown && this->isEnabled()) {
            const QPoint p = e->position().toPoint();
            detail::Guarded([&] { OnMouseDown(ButtonFrom(*e), ShiftFrom(*e), p.x(), p.y()); });
        }
        Base::mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (OnMouseMove && WantsMove(*e)) {
            const QPoint p = e->position().toPoint();
            detail::Guarded([&] { OnMouseMove(ShiftFrom(*e), p.x(), p.y()); });
        }
        Base::mouseMoveEvent(e);
        // A move over a control, or held by it, is never the page's own.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (OnMouseUp) {
            const QPoint p = e->position().toPoint();
            detail::Guarded([&] { OnMouseUp(ButtonFrom(*e), ShiftFrom(*e), p.x(), p.y()); });
        }
        Base::mouseReleaseEvent(e);
    }
    virtual bool WantsMove(const QMouseEvent&) const { return true; }

private:
    int tag_ = 0;
};

class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent, const std::string& caption = {}, bool bold = false);
    // Sizes itself to the text (auto size), as labels placed by left, top only do.
    void SetCaption(const std::string& caption);
    std::string Caption() const { return text().toStdString(); }
    void SetBold(bool bold);
    // 0x00RRGGBB
    void SetFontColour(Rgb colour);
    Rgb FontColour() const;
    void SetAutoSize(bool on);

private:
    bool autoSize_ = true;
};

// A push button; with SetGlyph it is a button with an icon.
class Button : public Control<QPushButton> {
public:
    explicit Button(QWidget* parent, const std::string& caption = {});
    void SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }
    std::string Caption() const { return text().toStdString(); }
    void SetGlyph(Glyph glyph);
    // Runs OnClick as a click would (when enabled).
    void Click();
    // The button Enter presses in a dialog.
    void SetDefault(bool on) { setDefault(on); }
    // The form's ModalResult becomes this on a click (0: none).
    void SetModalResult(int result) { modalResult_ = result; }
    int ModalResult() const { return modalResult_; }
    NotifyEvent OnClick;

private:
    int modalResult_ = 0;
};
using BitButton = Button;

// What check boxes and radio buttons share.
template <typename QtButton>
class CheckableButton : public Control<QtButton> {
public:
    CheckableButton(QWidget* parent, const std::string& caption) : Control<QtButton>(parent)
    {
        SetCaption(caption);
    }
    void SetCaption(const std::string& caption) { this->setText(QString::fromStdString(caption)); }
    std::string Caption() const { return this->text().toStdString(); }
    bool Checked() const { return this->isChecked(); }
    NotifyEvent OnClick;

protected:
    // The whole control answers a click, not only its box and text.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

class CheckBox : public CheckableButton<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent, const std::string& caption = {});
    // Runs OnClick when the state changes.
    void SetChecked(bool on);
};

// Radio buttons with the same parent form one group.
class RadioButton : public CheckableButton<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent, const std::string& caption = {});
    // true clears the others of the group and runs OnClick when it was not
    // checked; false just clears this one.
    void SetChecked(bool on);
};

// A flat button that stays down; the buttons of one parent with the same
// group index form a group of which exactly one is down.
class SpeedButton : public Control<QToolButton> {
public:
    explicit SpeedButton(QWidget* parent, Glyph glyph = Glyph::None, int groupIndex = 0);
    void SetGlyph(Glyph glyph);
    void SetGroupIndex(int group) { group_ = group; }
    int GroupIndex() const { return group_; }
    bool Down() const { return isChecked(); }
    // Runs nothing; down releases the others of the group.
    void SetDown(bool down);
    NotifyEvent OnClick;

private:
    int group_ = 0;
};

// A button of the tool bar (platform/forms.h): runs OnClick on a click.
class ToolButton : public Control<QToolButton> {
public:
    explicit ToolButton(QWidget* parent, Glyph glyph = Glyph::None);
    void SetGlyph(Glyph glyph);
    // The hint also shows as a tooltip.
    void SetShowTooltip(bool on);
    void Click();
    NotifyEvent OnClick;
};

class Edit : public Control<QLineEdit> {
public:
    explicit Edit(QWidget* parent, const std::string& text = {});
    std::string Text() const { return text().toStdString(); }
    // Runs OnChange when the text changes.
    void SetText(const std::string& text);
    void SetReadOnly(bool on) { setReadOnly(on); }
    bool ReadOnly() const { return isReadOnly(); }
    // Letters typed, pasted or dropped become capitals.
    void SetUpperCase(bool on);
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
    void SetColour(Rgb colour);
    NotifyEvent OnChange;        // the text changed, by the user or from code
    KeyPressEvent OnKeyPress;    // before the edit sees the character
    NotifyEvent OnExit;          // the keyboard focus moved to another control

    // The arrow keys Up / Down go here (an attached UpDown listens).
    std::function<void(int step)> OnArrowKey;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Two arrow buttons attached to an Edit that shows the position.
class UpDown : public Control<QWidget> {
public:
    explicit UpDown(QWidget* parent, int min = 0, int max = 100, int position = 0);
    // The edit shows the position from now on (its text is set at once).
    void SetAssociate(Edit* edit);
    Edit* Associate() const { return edit_; }
    void SetRange(int min, int max);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int min) { SetRange(min, max_); }
    void SetMax(int max) { SetRange(min_, max); }
    // Read from the edit's text, clamped; a text that is no number keeps the
    // last position.
    int Position();
    // Clamped; writes the edit's text; runs no OnClick.
    void SetPosition(int position);
    // Step by +1 / -1 as an arrow press does, then OnClick.
    void Step(int delta);
    NotifyEvent OnClick;

    QToolButton* UpArrow() const { return up_; }
    QToolButton* DownArrow() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void ShowPosition();
    int min_, max_, position_;
    QPointer<Edit> edit_;
    QToolButton* up_;
    QToolButton* down_;
};

enum class Orientation { Horizontal, Vertical };

class ScrollBar : public Control<QScrollBar> {
public:
    ScrollBar(QWidget* parent, Orientation orientation);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    // Position moves inside the new range (OnChange runs if it moved).
    void SetMin(int v);
    void SetMax(int v);
    void SetRange(int min, int max);
    int Position() const { return value(); }
    // Clamped; OnChange runs only when it changes.
    void SetPosition(int v);
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return pageStep(); }
    void SetSmallChange(int v) { setSingleStep(v); }
    void SetLargeChange(int v) { setPageStep(v); }
    // A tab stop takes the focus by Tab or a click and then frames its thumb;
    // the arrow keys step it by SmallChange, Page Up / Page Down by
    // LargeChange, Home / End go to the ends, each as the mouse would. Off by
    // default.
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
    NotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// A box with a bold caption in its top edge; its children use the normal font.
class GroupBox : public Control<QWidget> {
public:
    explicit GroupBox(QWidget* parent, const std::string& caption = {});
    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string caption_;
};

// A raised panel with a single border, filled with its colour (the pen swatches).
class Panel : public Control<QFrame> {
public:
    explicit Panel(QWidget* parent, Rgb colour = 0);
    void SetColour(Rgb colour);
    Rgb Colour() const { return colour_; }

private:
    Rgb colour_ = 0;
};

// A line or frame without a function.
class Bevel : public Control<QFrame> {
public:
    enum Shape { VerticalLine, HorizontalLine, Box };
    explicit Bevel(QWidget* parent, Shape shape = VerticalLine);
};

class Memo : public Control<QPlainTextEdit> {
public:
    explicit Memo(QWidget* parent);
    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;
    void AddLine(const std::string& line);
    void SetReadOnly(bool on) { setReadOnly(on); }
    void SetWordWrap(bool on);
    void SetColour(Rgb colour);
};

class ComboBox : public Control<QComboBox> {
public:
    // editable: the user may also type (the index then names no entry unless the text matches one).
    explicit ComboBox(QWidget* parent, bool editable = true);
    void AddItem(const std::string& text) { addItem(QString::fromStdString(text)); }
    void SetItems(const std::vector<std::string>& items);
    // The entry whose text the box shows, or -1.
    int ItemIndex() const;
    void SetItemIndex(int index);
    std::string Text() const { return currentText().toStdString(); }
    NotifyEvent OnChange;
};

// Shows an Image unscaled. Draw copies the image onto the box (and asks for a
// repaint); only the part the image covers is painted, the page shows around
// it. When the window needs a repaint OnPaint runs first (it usually draws
// again), then the last copied picture is shown. Tracks the mouse.
class PaintBox : public Control<QWidget> {
public:
    explicit PaintBox(QWidget* parent);
    // Copies image with its top-left at (x, y), clipped to the box; an image
    // without size draws nothing.
    void Draw(const Image& image, int x = 0, int y = 0);
    // What the box shows at (x, y) (0x00RRGGBB; 0 outside the picture).
    Rgb ShownPixel(int x, int y) const;
    const QImage& Shown() const { return shown_; }
    // The part of the box the last picture covers; the rest shows the page.
    QRect Covered() const { return covered_; }
    NotifyEvent OnPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QImage shown_;
    QRect covered_;
    bool inPaint_ = false;
};

// Holds a picture of its own and shows it unscaled (the colour strip). Tracks the mouse.
class ImageControl : public Control<QWidget> {
public:
    explicit ImageControl(QWidget* parent);
    void SetPicture(const Image& image);
    const Image& Picture() const { return picture_; }
    Rgb ShownPixel(int x, int y) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Image picture_;
    QImage shown_;
};

// One page of a PageControl. OnMouseMove runs for moves over its bare
// background only (not over a control on it).
class TabSheet : public Control<QWidget> {
public:
    TabSheet(QWidget* parent, const std::string& caption);
    std::string Caption() const { return caption_; }

protected:
    bool WantsMove(const QMouseEvent& e) const override;

private:
    std::string caption_;
};

class PageControl : public Control<QTabWidget> {
public:
    explicit PageControl(QWidget* parent);
    // Pages in tab order.
    TabSheet* AddPage(const std::string& caption, const std::string& name = {});
    TabSheet* ActivePage() const;
    // Runs no OnChange.
    void SetActivePage(TabSheet* page);
    int PageCount() const { return count(); }
    TabSheet* Page(int index) const;
    // The user chose another page.
    NotifyEvent OnChange;
    // Simulates the user's choice of a tab (tests): runs OnChange when it changed the page.
    void ChoosePage(TabSheet* page);

private:
    bool fromCode_ = false;
};

}  // namespace ui
