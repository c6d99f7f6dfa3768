#pragma once
// The eccentricity windows of placed shapes, which the main window makes
// once with the board: "柱偏心距设置" of point and area shapes,
// "线式面偏心距设置" of placed line shapes with a width, and the panel of
// that name shown while such a line is drawn.
#include <vector>

class QWidget;
class TObject;
class TfrmImage;

namespace kvld {

// Makes the windows, owned by Owner, lends them to the board and adds the
// two of placed shapes to the project's observers; while the line window
// shows, every press and release on the board's view refreshes it. The
// panel joins the board's tool forms.
void CreateEccentricityForms(QWidget& Owner, TfrmImage& Image, std::vector<TObject*>& Observers);
// Closes Owner's windows: the project they showed goes.
void CloseEccentricityForms(QWidget& Owner);

} // namespace kvld
