#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "editor/dialogs/notice_dlg.h"

class QComboBox;
class QLineEdit;

// The dialogs of the shape commands.  Their fields are set before exec() and
// hold the entered values after it returns Accepted.

// Add form: which template the new shape is made from.
class AddShpDlg : public QDialog {
    Q_OBJECT
  public:
    std::vector<std::string> names;  // offered in this order
    int chosen = -1;                 // index into names after OK; -1 when there is none

    explicit AddShpDlg(QWidget* parent = nullptr);
    QComboBox* list() const { return list_; }
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QComboBox* list_;
};

// Delete form: the confirmation.
class DelShpDlg : public NoticeDlg {
    Q_OBJECT
  public:
    explicit DelShpDlg(QWidget* parent = nullptr);
};

// One value of the selected shape in one edit box: the box shows the value,
// selected, when the dialog opens, and OK keeps the dialog open until the box
// holds an allowed value.
class ShapeValueDlg : public QDialog {
    Q_OBJECT
  public:
    void accept() override;

  protected:
    using QDialog::QDialog;
    void showEvent(QShowEvent* event) override;
    // The value as the box shows it when the dialog opens.
    virtual QString value_text() const = 0;
    // Takes the box's value; false when the box was refused.
    virtual bool take_value() = 0;

    QLineEdit* box_ = nullptr;
};

// The selected shape's stroke width, 0 (filled) ... 32.
class WidthDlg : public ShapeValueDlg {
    Q_OBJECT
  public:
    int width;

    explicit WidthDlg(int width, QWidget* parent = nullptr);
    QLineEdit* width_box() const { return box_; }

  protected:
    QString value_text() const override;
    bool take_value() override;
};

// The selected shape's opacity, 0 ... 1.
class AlphaDlg : public ShapeValueDlg {
    Q_OBJECT
  public:
    double alpha;

    explicit AlphaDlg(double alpha, QWidget* parent = nullptr);
    QLineEdit* alpha_box() const { return box_; }

  protected:
    QString value_text() const override;
    bool take_value() override;
};
