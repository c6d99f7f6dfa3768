#pragma once
// The coordinate texts of the CAD preview's status bar.
#include <string>

namespace kvld {

// General format with 7 significant digits; "%.7e" from 10,000,000 on.
std::string CadCoordText(double Value);
// "X:" x "  Y:" y, whole pixels.
std::string CadScreenPosText(int X, int Y);
// "X:" x "  Y:" y "  Z:" z in drawing units.
std::string CadDrawingPosText(double X, double Y, double Z);

} // namespace kvld
