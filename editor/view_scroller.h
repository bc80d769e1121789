#pragma once

#include <QWidget>

class CChildView;
class QScrollBar;

// Holds the editing view with a scroll bar below and one to its right, each
// shown only while the zoomed canvas is wider (higher) than the window.  The
// bars lie beside the view, never over the canvas.
class ViewScroller : public QWidget {
    Q_OBJECT

  public:
    ViewScroller(CChildView* view, QWidget* parent = nullptr);

    QScrollBar* horizontal_bar() const { return horizontal_; }
    QScrollBar* vertical_bar() const { return vertical_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Shows the bars the canvas needs, gives the view the rest of the
    // window and sets the bars' ranges and thumbs from the view's zoom.
    void lay_out();

    CChildView* view_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
};
