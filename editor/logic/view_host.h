#pragma once

#include <vector>

struct KEY_EDITOR;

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
    // Moves the thumbs of the existing bars, bar j to positions[j].
    virtual void set_param_bar_positions(const std::vector<int>& positions) = 0;
    // Destroys every parameter bar.
    virtual void remove_param_bars() = 0;
    // Shows the keyframe editor's controls as the state says, without raising
    // their own change events.
    virtual void show_key_editor(const KEY_EDITOR& editor) = 0;
    // The playback timer: one tick every 33 ms until stopped.
    virtual void start_playback_timer() = 0;
    virtual void stop_playback_timer() = 0;
};
