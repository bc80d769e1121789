#pragma once

#include <vector>

// What the editing rules ask of the window that shows them.  The view widget
// implements it; tests implement it to see which requests were made.
class VIEW_HOST {
  public:
    virtual ~VIEW_HOST() = default;

    // Repaints the whole view before returning.
    virtual void redraw() = 0;
    // Marks the whole view for a repaint once the event queue is empty.
    virtual void invalidate() = 0;
    // Replaces every parameter bar by one bar per entry, bar j showing
    // positions[j] (0 ... 1000), stacked down from the view's top-right corner.
    virtual void build_param_bars(const std::vector<int>& positions) = 0;
    // Destroys every parameter bar.
    virtual void remove_param_bars() = 0;
};
