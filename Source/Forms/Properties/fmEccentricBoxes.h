#pragma once
// The number boxes of the eccentricity windows: right-aligned, of a given
// length, with "mm" after them, selecting their whole text on the first
// click after they took the focus.
#include <QLineEdit>

class QWidget;

namespace kvld {

// A box named Name with its label Caption at (Left, Top) of Parent.
QLineEdit* NewEccentricBox(QWidget& Parent, const char* Name, const char* Caption, int Left, int Top, int MaxLength);

} // namespace kvld
