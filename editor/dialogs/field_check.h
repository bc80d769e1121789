#pragma once

#include <optional>

class QLineEdit;
class QString;

// Reading the numbers of edit boxes when a dialog is confirmed.  A box that
// does not hold an allowed value is refused: a message says what is allowed,
// the focus goes back to the box with its text selected, and the caller keeps
// the dialog open.
std::optional<int> read_int(QLineEdit& box, int low, int high);
std::optional<unsigned> read_unsigned(QLineEdit& box, unsigned low, unsigned high);
std::optional<double> read_double(QLineEdit& box, double low, double high);

// The shortest text that reads back as value, as the project's files and
// tools write numbers; a negative zero shows as "0", never as "-0".
QString shortest_number_text(double value);

// Puts the focus back on the box with its text selected, without a message.
void refuse(QLineEdit& box);
// Tells the author what is wrong with the box, then refuses it.
void refuse(QLineEdit& box, const QString& message);
