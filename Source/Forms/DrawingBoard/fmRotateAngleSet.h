#pragma once
// "旋转角度设置": the small window beside the drawing board in which the
// angle of the copies of "连续复制" is typed; shown while the command runs.
#include "Forms/DrawingBoard/kvldRotateAngleSet.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class TCaCopyContinuouslyCommand;

class TfrmRotateAngleSet : public QWidget {
    Q_OBJECT

public:
    explicit TfrmRotateAngleSet(QWidget* Parent = nullptr);

    // The edit shows the command's angle, the window moves to the sum of the
    // positions of the board's parents.
    void BindCommand(QWidget* Board, TCaCopyContinuouslyCommand* Command);
    kvld::TRotateAngleSet& Logic() { return FLogic; }
    QWidget* GetBoard() const { return FBoard; }

    QLabel* lblAngle;
    QLineEdit* edtAngle;
    QLabel* lblEnd;

private:
    void edtAngleValueChanged();

    kvld::TRotateAngleSet FLogic;
    QWidget* FBoard = nullptr;
    bool FBinding = false;
};
