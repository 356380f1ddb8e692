/*
 * Builds the program's windows on Qt: modal forms, the main window, their menus, the tool bar and
 * the status bar. A modal run goes from ShowModal through the UserInterface to ExecModal; Close,
 * SetModalResult, Escape and the close box all lead to CloseNow, which puts the close query before
 * ending the dialog. A close asked for inside a handler waits until the handler depth is back at
 * the value recorded when the run began. Each MenuItem owns the items below it, while the Qt
 * actions, menus and widgets belong to their Qt parents.
 */
#include "platform/forms.h"

#include "platform/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QVBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include <utility>

namespace ui {

// ---- Form

Form::Form(QWidget* owner, const std::string& caption) : QDialog(owner)
{
    // CustomizeWindowHint turns off the default title bar hints, so the window gets only the ones
    // listed here.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    SetCaption(caption);
}

// Defined here because MenuItem is still incomplete where the header declares Form, and destroying
// menu_ needs the complete type.
Form::~Form() = default;

void Form::SetClientSize(int width, int height)
{
    // Once there is a menu, only the client area is sized, and the layout made in Menu() fits the
    // window around it.
    if (client_)
        client_->setFixedSize(width, height);
    else
        setFixedSize(width, height);
}

MenuItem* Form::Menu()
{
    if (menu_)
        return menu_.get();
    // Read before the layout exists, so the usable area keeps its size: a form of 300 x 200 gets a
    // client area of 300 x 200 and grows by the height of the bar.
    const QSize size = client_ ? client_->size() : this->size();
    auto* bar = new QMenuBar(this);
    menu_ = std::unique_ptr<MenuItem>(new MenuItem(nullptr, bar, "MainMenu1"));
    // Controls already placed on the form itself are not moved into this widget, so call Menu()
    // before asking Client() for their parent.
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(bar);
    column->addWidget(client_);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Lifts the limits that an earlier SetClientSize put on the form itself; from here on the
    // layout derives the window size from the client area.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client_->setFixedSize(size);
    return menu_.get();
}

QWidget* Form::Client()
{
    return client_ ? client_ : this;
}

void Form::SetTabOrder(std::initializer_list<QWidget*> order)
{
    // Qt links no pair in which one takes no focus, which would break the chain.
    QWidget* previous = nullptr;
    for (QWidget* control : order) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        // Links each control to the last one that takes focus. With edit, label, button, where the
        // label takes none, edit is linked straight to button.
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

int Form::ShowModal()
{
    modalResult_ = mrNone;
    closeAsked_ = false;
    // The depth is noted before the interface runs, so Close can tell handlers started during the
    // run from those already active. For a form opened at depth 1, Close acts at once at depth 1
    // and waits at depth 2. The previous value is put back afterwards.
    const int outer = std::exchange(modalDepth_, detail::HandlerDepth());
    // The interface's answer is returned as it is, so a replacement interface may answer without
    // showing the form.
    const int result = Ui().RunModal(*this);
    modalDepth_ = outer;
    return result;
}

int Form::ExecModal()
{
    modalResult_ = mrNone;
    closeAsked_ = false;
    const int outer = modalDepth_;
    // Keeps the depth noted by ShowModal and takes the current one only when ExecModal was called
    // directly.
    if (modalDepth_ < 0)
        modalDepth_ = detail::HandlerDepth();
    exec();
    modalDepth_ = outer;
    return modalResult_;
}

void Form::Close()
{
    // A result set earlier is kept, so only a plain Close counts as Cancel.
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    if (modalDepth_ < 0 || detail::HandlerDepth() <= modalDepth_) {
        CloseNow();
        return;
    }
    // One waiting close is enough: it reads modalResult_ when it runs, so a result set later still
    // counts.
    if (closeAsked_)
        return;
    closeAsked_ = true;
    // The form may be deleted before the handlers have returned, hence the QPointer instead of a
    // bare this. A result put back to mrNone in the meantime calls the close off.
    detail::WhenHandlersReturnTo(modalDepth_, [self = QPointer<Form>(this)] {
        if (!self)
            return;
        self->closeAsked_ = false;
        if (self->modalResult_ != mrNone)
            self->CloseNow();
    });
}

void Form::CloseNow()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    if (!canClose) {
        // Forgets the refused answer. Otherwise a refused mrOk would stay, and a later Escape
        // would close the form with mrOk instead of mrCancel.
        modalResult_ = mrNone;
        return;
    }
    // The query handler may have set mrNone and still allowed the close.
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    if (OnClose)
        OnClose();
    done(modalResult_);
}

void Form::SetModalResult(int result)
{
    modalResult_ = result;
    // Setting mrNone closes nothing; it clears the answer and so withdraws a close that is still
    // waiting.
    if (result != mrNone)
        Close();
}

void Form::closeEvent(QCloseEvent* e)
{
    detail::Guarded([this] { Close(); });
    // Close may have been refused or put off, so visibility tells whether the form really closed.
    // Ignoring the event keeps it open in those cases.
    if (isVisible())
        e->ignore();
    else
        e->accept();
}

// QDialog::reject is deliberately not called, since it would end the dialog without asking
// OnCloseQuery.
void Form::reject()
{
    // Escape and the close box close the form as Close() does.
    detail::Guarded([this] { Close(); });
}

// ---- MenuItem

MenuItem::MenuItem(MenuItem* parent, QWidget* host, std::string name)
    : parent_(parent), host_(host), name_(std::move(name))
{
}

MenuItem::~MenuItem() = default;

// Gives the submenu's QMenu, or the menu bar for the root. A command item or separator has
// neither, so items can be added only to the root and to submenus.
QWidget* MenuItem::Host() const
{
    return menu_ ? static_cast<QWidget*>(menu_) : host_;
}

MenuItem* MenuItem::Adopt(std::unique_ptr<MenuItem> item)
{
    // The items live on the heap, so pointers handed out earlier stay valid when the vector grows.
    items_.push_back(std::move(item));
    return items_.back().get();
}

MenuItem* MenuItem::Add(const std::string& name, const std::string& caption, const std::string& shortcut)
{
    auto item = std::unique_ptr<MenuItem>(new MenuItem(this, nullptr, name));
    QWidget* host = Host();
    item->action_ = new QAction(QString::fromStdString(caption), host);
    item->action_->setObjectName(QString::fromStdString(name));
    if (!shortcut.empty()) {
        item->action_->setShortcut(QKeySequence(QString::fromStdString(shortcut)));
        item->action_->setShortcutContext(Qt::WindowShortcut);
    }
    // Taken before the item is moved into the tree. The click handler keeps this pointer, so the
    // item must live as long as its action can be triggered.
    MenuItem* raw = item.get();
    QObject::connect(item->action_, &QAction::triggered, item->action_, [raw] {
        // Choosing an item leaves its check mark alone; the handler sets it.
        if (raw->action_->isCheckable())
            raw->action_->setChecked(raw->checked_);
        detail::Guarded(raw->OnClick);
    });
    host->addAction(item->action_);
    return Adopt(std::move(item));
}

MenuItem* MenuItem::AddSubmenu(const std::string& name, const std::string& caption)
{
    auto item = std::unique_ptr<MenuItem>(new MenuItem(this, nullptr, name));
    QWidget* host = Host();
    item->menu_ = new QMenu(QString::fromStdString(caption), host);
    item->menu_->setObjectName(QString::fromStdString(name));
    // A submenu uses the action Qt makes for its menu, so enabling and finding work as for a
    // command item.
    item->action_ = item->menu_->menuAction();
    host->addAction(item->action_);
    return Adopt(std::move(item));
}

MenuItem* MenuItem::AddSeparator(const std::string& name)
{
    auto item = std::unique_ptr<MenuItem>(new MenuItem(this, nullptr, name));
    QWidget* host = Host();
    item->action_ = new QAction(host);
    item->action_->setSeparator(true);
    item->action_->setObjectName(QString::fromStdString(name));
    item->separator_ = true;
    host->addAction(item->action_);
    return Adopt(std::move(item));
}

void MenuItem::SetCaption(const std::string& caption)
{
    if (menu_)
        menu_->setTitle(QString::fromStdString(caption));
    else if (action_)
        action_->setText(QString::fromStdString(caption));
}

std::string MenuItem::Caption() const
{
    if (separator_)
        return "-";
    return action_ ? action_->text().toStdString() : std::string();
}

std::string MenuItem::ShortCut() const
{
    return action_ ? action_->shortcut().toString().toStdString() : std::string();
}

void MenuItem::SetEnabled(bool on)
{
    if (action_)
        action_->setEnabled(on);
}

bool MenuItem::Enabled() const
{
    return action_ ? action_->isEnabled() : true;
}

void MenuItem::SetChecked(bool on)
{
    checked_ = on;
    // Checkable only while checked: an unchecked item shows no empty box.
    if (action_) {
        action_->setCheckable(on);
        action_->setChecked(on);
    }
    // Only checking a radio item affects the others. The calls below pass false and return here,
    // so the recursion goes one level deep.
    if (!on || !radio_ || !parent_)
        return;
    for (const auto& sibling : parent_->items_)
        if (sibling.get() != this && sibling->radio_ && sibling->group_ == group_ && sibling->checked_)
            sibling->SetChecked(false);
}

void MenuItem::SetRadioItem(bool on, int group)
{
    // Changes no check marks; the group takes effect the next time an item is checked.
    radio_ = on;
    group_ = group;
}

void MenuItem::Click()
{
    // Goes through the action, so the code connected in Add runs just as for a user's choice.
    // Separators, submenus and disabled items do nothing.
    if (action_ && action_->isEnabled() && !separator_ && !menu_)
        detail::FromCode([this] { action_->trigger(); });
}

MenuItem* MenuItem::Find(const std::string& name)
{
    // Searches depth first, starting with this item, so of several items with the same name the
    // first in menu order is found.
    if (name_ == name)
        return this;
    for (const auto& item : items_)
        if (MenuItem* found = item->Find(name))
            return found;
    return nullptr;
}

// ---- ToolBar and StatusBar

ToolBar::ToolBar(QWidget* parent) : Control<QWidget>(parent) {}

ToolButton* ToolBar::AddButton(const std::string& name, Glyph glyph, const std::string& hint, bool tooltip)
{
    auto* button = new ToolButton(this, glyph);
    button->SetName(name);
    button->SetHint(hint);
    button->SetShowTooltip(tooltip);
    // Buttons stand edge to edge from x = 0. Two buttons and a separator of 8 put the third button
    // at 23 + 23 + 8 = 54.
    button->SetBounds(nextX_, 4, 23, 22);
    nextX_ += 23;
    buttons_.push_back(button);
    return button;
}

void ToolBar::AddSeparator(int width)
{
    nextX_ += width;
}

void ToolBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Each edge is a dark line with a light one directly below it, which looks like a groove.
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, height() - 2, width() - 1, height() - 2);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 1, width() - 1, 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

StatusBar::StatusBar(QWidget* parent) : Control<QLabel>(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(3);
    setTextFormat(Qt::PlainText);
}

// ---- MainForm

MainForm::MainForm(int clientWidth, int clientHeight)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    // Without this the window gets no drag or drop events.
    setAcceptDrops(true);
    auto* bar = new QMenuBar(this);
    setMenuBar(bar);
    menu_ = std::unique_ptr<MenuItem>(new MenuItem(nullptr, bar, "MainMenu1"));
    client_ = new QWidget(this);
    client_->setObjectName("Client");
    client_->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(client_);
    // Ties the window size to the menu bar and the fixed client area, so the user cannot resize
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

MainForm::~MainForm() = default;

void MainForm::closeEvent(QCloseEvent* e)
{
    bool canClose = false;
    detail::Guarded([&] {
        bool allow = true;
        if (OnCloseQuery)
            OnCloseQuery(allow);
        // Set only after OnCloseQuery has returned, so a query cut short by an exception does not
        // count as consent.
        canClose = allow;
    });
    if (!canClose) {
        e->ignore();
        return;
    }
    detail::Guarded(OnClose);
    e->accept();
}

void MainForm::DeliverDrop(const std::vector<std::string>& names)
{
    QWidget* modal = QApplication::activeModalWidget();
    // Names dropped while another modal window is open are discarded, not kept for later.
    if (modal && modal != this)
        return;
    if (OnDropFiles && !names.empty())
        OnDropFiles(names);
}

void MainForm::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void MainForm::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* e)
{
    std::vector<std::string> names;
    // Addresses that are not local files are left out. If nothing remains, DeliverDrop does not
    // call the handler.
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            names.push_back(url.toLocalFile().toStdString());
    e->acceptProposedAction();
    detail::Guarded([&] { DeliverDrop(names); });
}

}  // namespace ui
