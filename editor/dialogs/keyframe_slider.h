#pragma once

#include <QSlider>
#include <vector>

// The keyframe editor's frame slider.  It marks chosen frames (the keyframes)
// with a tick on both sides at the exact position of each, and its two ends
// as well.  It never moves by a page on its own: a click beside the thumb or
// Page Up / Page Down only asks for a page move, and its owner decides where
// the thumb goes.
class KeyframeSlider : public QSlider {
    Q_OBJECT
  public:
    explicit KeyframeSlider(QWidget* parent = nullptr);

    void set_ticks(std::vector<int> frames);
    void clear_ticks();
    const std::vector<int>& ticks() const { return ticks_; }
    // The x pixel the thumb's centre, and a tick, stands at for the value.
    int x_of(int value) const;

  Q_SIGNALS:
    void page_left();   // Page Up, or a click left of the thumb
    void page_right();  // Page Down, or a click right of the thumb
    void thumb_dragged(int position);
    // After every move by mouse or keyboard, page moves included.
    void move_finished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    std::vector<int> ticks_;
    bool mouse_down_ = false;

    void on_action(int action);
};
