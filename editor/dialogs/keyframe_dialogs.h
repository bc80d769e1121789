#pragma once

#include <QDialog>

#include "editor/dialogs/notice_dlg.h"

class QLineEdit;

// The dialogs of the keyframe commands.  Their fields are set before exec()
// and hold the entered values after it returns Accepted.

// One frame number, 0 ... 65535, asked for with a caption and a label.
class FrameNumberDlg : public QDialog {
    Q_OBJECT
  public:
    int number = 0;

    QLineEdit* number_box() const { return box_; }
    void accept() override;

  protected:
    struct Texts {
        QString caption, label, ok, cancel;
    };
    struct Layout {
        int width, height;  // of the dialog
        int label_width;
        Qt::Alignment label_alignment;
        int button_gap;
    };
    FrameNumberDlg(const Texts& texts, const Layout& layout, QWidget* parent);
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* box_;
};

// Add keyframe: the frame to store the selected shape's state at.
class AddDial : public FrameNumberDlg {
    Q_OBJECT
  public:
    explicit AddDial(QWidget* parent = nullptr);
};

// Delete keyframe: the frame whose keyframe goes.
class CDelDlg : public FrameNumberDlg {
    Q_OBJECT
  public:
    explicit CDelDlg(QWidget* parent = nullptr);
};

// Move keyframe: from which frame to which.
class MoveDlg : public QDialog {
    Q_OBJECT
  public:
    int from_frame = 0;
    int to_frame = 0;

    explicit MoveDlg(QWidget* parent = nullptr);
    QLineEdit* from_box() const { return from_box_; }
    QLineEdit* to_box() const { return to_box_; }
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLineEdit* from_box_;
    QLineEdit* to_box_;
};

// The one error of the keyframe commands: the frame is missing or taken.
class TrblDlg : public NoticeDlg {
    Q_OBJECT
  public:
    explicit TrblDlg(QWidget* parent = nullptr);
};
