// The form's part in the editing commands: the floating box "edtBG" that
// shows and takes the distance of a slab-steel drag.
#include "Forms/DrawingBoard/fmImage.h"

#include <QLineEdit>

void TfrmImage::WireEditCommands()
{
    kvld::TImageBoard& board = *FBoard;
    board.OnShowDragDistanceBox = [this](int ScreenX, int ScreenY, const std::string& Text) {
        edtBG->move(ScreenX, ScreenY);
        edtBG->setText(QString::fromStdString(Text));
        edtBG->show();
    };
    board.OnDragDistanceBoxText = [this](const std::string& Text) { edtBG->setText(QString::fromStdString(Text)); };
    board.OnHideDragDistanceBox = [this] { edtBG->hide(); };
    board.OnRefocusDragDistanceBox = [this] {
        edtBG->setFocus();
        edtBG->selectAll();
    };
}
