#pragma once

#include <QLabel>
#include <vector>

// The status bar's lock-key panes "CAP", "NUM" and "SCRL": each shows its
// text while its lock is on and is greyed out while it is off (or where the
// display cannot tell).
std::vector<QLabel*> make_keyboard_indicators(QWidget* parent);
