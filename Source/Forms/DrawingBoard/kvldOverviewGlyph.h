#pragma once

#include <QIcon>

namespace kvld {

// The overview button's mark: a sheet with the part in view framed on it.
// Drawn here, as the tree ships no icon files.
QIcon OverviewGlyph();

} // namespace kvld
