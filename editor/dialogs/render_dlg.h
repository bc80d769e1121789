#pragma once

#include <QDialog>
#include <QString>

class FRAME_MAP;
class QLineEdit;
class QPushButton;

// Create briefing: the folder the briefing files go to and up to three frames
// where a new part begins.  One object serves every Create briefing, so the
// entries stay from one use to the next; they change only on OK.
class RenderDlg : public QDialog {
    Q_OBJECT
  public:
    QString path;
    unsigned start = 0;  // only shown, as the beginning of the animation
    unsigned part1 = 0;  // 0 where a partition is not used
    unsigned part2 = 0;
    unsigned part3 = 0;
    unsigned end = 0;  // only shown: the last frame, refreshed on every opening

    explicit RenderDlg(const FRAME_MAP& frames, QWidget* parent = nullptr);

    QLineEdit* path_box() const { return path_box_; }
    QLineEdit* start_box() const { return boxes_[0]; }
    QLineEdit* part1_box() const { return boxes_[1]; }
    QLineEdit* part2_box() const { return boxes_[2]; }
    QLineEdit* part3_box() const { return boxes_[3]; }
    QLineEdit* end_box() const { return boxes_[4]; }
    QPushButton* browse_button() const { return browse_; }

    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const FRAME_MAP& frames_;
    QLineEdit* path_box_;
    QPushButton* browse_;
    QLineEdit* boxes_[5];

    void show_fields();
    void browse();
};
