#pragma once
// Publishes a dialog in its program-wide reference (FormExp, FormImp,
// FormRipper) while it is shown, also when showing it throws.

class QWidget;

class ShownDialog {
public:
    ShownDialog(QWidget*& reference, QWidget* dialog) : reference_(reference) { reference_ = dialog; }
    ~ShownDialog() { reference_ = nullptr; }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

private:
    QWidget*& reference_;
};
