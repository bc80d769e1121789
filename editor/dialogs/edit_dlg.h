#pragma once

#include <QDialog>

struct KEY_EDITOR;
class KeyframeSlider;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The keyframe editor: a modeless tool window with the frame slider, the
// frame box, the Key check box (it only shows whether the frame is a
// keyframe) and the Add, Delete and Move buttons, which send the view's
// keyframe commands.  Showing it leaves the keyboard with the main window;
// its close box, Enter and Escape hide it.
class EditDlg : public QDialog {
    Q_OBJECT
  public:
    explicit EditDlg(QWidget* parent = nullptr);

    KeyframeSlider* slider() const { return slider_; }
    QLineEdit* frame_box() const { return frame_box_; }
    QCheckBox* key_box() const { return key_box_; }
    // The button that sends the command (32781, 32779 or 32780).
    QPushButton* button(int id) const;

    // Writes the state into the controls; they raise no change events.
    void show_state(const KEY_EDITOR& state);

  Q_SIGNALS:
    void command(int id);
    // The author changed the frame box's text.
    void frame_typed(const QString& text);
    void shown_changed(bool visible);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    KeyframeSlider* slider_;
    QLineEdit* frame_box_;
    QCheckBox* key_box_;
    QPushButton* buttons_[3];
    bool is_key_ = false;  // what the Key box shows
    bool placed_ = false;
};
