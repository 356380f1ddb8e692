#pragma once
// Windows: Form (a modal dialog window) and MainForm (the one main window
// with its menu bar, a client area of fixed size, dropped files and the close
// question), MenuItem (menus built at run time too), ToolBar and StatusBar.
//
//   ui::MainForm form(894, 637);               // client area below the menu bar
//   ui::MenuItem* file = form.Menu()->AddSubmenu("Mnu_File", "&File");
//   ui::MenuItem* open = file->Add("Mnu_Open", "Open Project...", "Ctrl+O");
//   open->OnClick = [this] { Mnu_OpenClick(); };
//   form.OnCloseQuery = [](bool& canClose) { ... };
//   form.OnDropFiles = [](const std::vector<std::string>& names) { ... };

#include "platform/controls.h"

#include <QDialog>
#include <QMainWindow>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace ui {

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class MenuItem;

// A fixed-size dialog window. ShowModal goes through the UserInterface.
class Form : public QDialog {
public:
    explicit Form(QWidget* owner, const std::string& caption = {});
    ~Form() override;
    void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
    std::string Caption() const { return windowTitle().toStdString(); }
    // Fixed, not resizable; with a menu the client area lies below its bar.
    void SetClientSize(int width, int height);
    // The menu bar, made on first use; controls then go on Client().
    MenuItem* Menu();
    // Where the controls go: the form itself, or the area below the menu bar.
    QWidget* Client();
    // Screen position of the window's top-left corner.
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int v) { move(v, y()); }
    void SetTop(int v) { move(x(), v); }
    void SetName(const std::string& name) { setObjectName(QString::fromStdString(name)); }
    // Tab and Shift+Tab visit the controls in this order; those that take no
    // keyboard focus are no tab stops and are passed over.
    void SetTabOrder(std::initializer_list<QWidget*> order);

    // Shows the form modally until it closes; answers ModalResult.
    int ShowModal();
    // Closes the form (a modal one returns from ShowModal with mrCancel unless
    // a result was set). Asked from a handler of a modal form, the form closes
    // once that handler has returned, so the rest of the handler still runs on
    // the open form; setting mrNone before then keeps it open.
    void Close();
    int ModalResult() const { return modalResult_; }
    // Non-zero closes a modal form with that answer, as Close does.
    void SetModalResult(int result);

    std::function<void(bool& canClose)> OnCloseQuery;
    NotifyEvent OnClose;

    // Used by the UserInterface's RunModal.
    int ExecModal();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void CloseNow();

    std::unique_ptr<MenuItem> menu_;
    QWidget* client_ = nullptr;
    int modalResult_ = mrNone;
    int modalDepth_ = -1;     // handler depth of the modal run; -1 not modal
    bool closeAsked_ = false;
};

// An item of the main menu or of a submenu.
class MenuItem {
public:
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // A command item; shortcut as "Ctrl+N", "Del", "F1", "Shift+F1", "Ctrl+Alt+Z".
    MenuItem* Add(const std::string& name, const std::string& caption, const std::string& shortcut = {});
    MenuItem* AddSubmenu(const std::string& name, const std::string& caption);
    MenuItem* AddSeparator(const std::string& name = {});

    std::string Name() const { return name_; }
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    std::string ShortCut() const;
    bool IsSeparator() const { return separator_; }
    bool IsSubmenu() const { return menu_ != nullptr; }
    void SetEnabled(bool on);
    bool Enabled() const;
    // Clicking an item never changes its check mark; its handler does.
    void SetChecked(bool on);
    bool Checked() const { return checked_; }
    // Checking a radio item clears the other radio items of its submenu with the same group.
    void SetRadioItem(bool on, int group = 0);
    bool RadioItem() const { return radio_; }
    void SetTag(int tag) { tag_ = tag; }
    int Tag() const { return tag_; }

    // Runs OnClick as choosing the item would (when enabled).
    void Click();
    NotifyEvent OnClick;

    std::size_t Count() const { return items_.size(); }
    MenuItem* Item(std::size_t index) const { return items_[index].get(); }
    MenuItem* Parent() const { return parent_; }
    // This item or one below it with that name, or nullptr.
    MenuItem* Find(const std::string& name);

    QAction* Action() const { return action_; }
    QMenu* Menu() const { return menu_; }

private:
    friend class MainForm;
    friend class Form;
    MenuItem(MenuItem* parent, QWidget* host, std::string name);
    MenuItem* Adopt(std::unique_ptr<MenuItem> item);
    QWidget* Host() const;

    MenuItem* parent_;
    QWidget* host_;            // the menu bar for the root
    std::string name_;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    bool separator_ = false;
    bool checked_ = false;
    bool radio_ = false;
    int group_ = 0;
    int tag_ = 0;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// A bar of flat buttons (23 pixels wide) and separators, left to right, with a
// line at its top and bottom edge.
class ToolBar : public Control<QWidget> {
public:
    explicit ToolBar(QWidget* parent);
    ToolButton* AddButton(const std::string& name, Glyph glyph, const std::string& hint, bool tooltip = false);
    void AddSeparator(int width);
    std::vector<ToolButton*> Buttons() const { return buttons_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int nextX_ = 0;
    std::vector<ToolButton*> buttons_;
};

// One simple panel of text, no size grip.
class StatusBar : public Control<QLabel> {
public:
    explicit StatusBar(QWidget* parent);
    void SetSimpleText(const std::string& text) { setText(QString::fromStdString(text)); }
    std::string SimpleText() const { return text().toStdString(); }
};

// The main window: a fixed window (no maximise button, not resizable) whose
// client area of the given size lies below the menu bar; controls go on Client().
class MainForm : public QMainWindow {
public:
    MainForm(int clientWidth, int clientHeight);
    ~MainForm() override;

    QWidget* Client() const { return client_; }
    MenuItem* Menu() const { return menu_.get(); }
    void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
    std::string Caption() const { return windowTitle().toStdString(); }
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetName(const std::string& name) { setObjectName(QString::fromStdString(name)); }

    // Asks OnCloseQuery; closes when it allows.
    void Close() { close(); }
    std::function<void(bool& canClose)> OnCloseQuery;
    NotifyEvent OnClose;

    // Files dropped on the window (local file names, in drop order).
    std::function<void(const std::vector<std::string>& names)> OnDropFiles;
    // What a drop does; ignored while a modal window is open.
    void DeliverDrop(const std::vector<std::string>& names);

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QWidget* client_;
    std::unique_ptr<MenuItem> menu_;
};

}  // namespace ui
