#pragma once

#include <QDialog>

class QLabel;

// A centred message with OK, and Cancel when the answer is a choice.
class NoticeDlg : public QDialog {
    Q_OBJECT
  public:
    struct Layout {
        int width, height;  // of the dialog, in dialog units
        int text_width;     // of the message
        int button_gap;     // between OK and Cancel
    };

    NoticeDlg(const QString& caption, const QString& text, const QString& ok_text,
              const QString& cancel_text, const Layout& layout, QWidget* parent);

    QString text() const;

  private:
    QLabel* text_;
};
