#pragma once

class CChildView;
class QStatusBar;

// The status bar's panes for the view, added at its right end: the canvas
// position the mouse points at (empty while it is off the view) and the zoom.
void add_view_status_panes(QStatusBar& bar, CChildView& view);
