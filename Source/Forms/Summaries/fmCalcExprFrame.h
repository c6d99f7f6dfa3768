#pragma once
// The tree grid of the quantity calculation sheet over the frame's trees;
// what it shows is decided by kvld::TCalcExprFrame.
#include <QWidget>

class TThunderGrid;

namespace kvld {
class TCalcExprFrame;
}

class TfrmCalcExprFrame : public QWidget {
    Q_OBJECT

public:
    TfrmCalcExprFrame(kvld::TCalcExprFrame& Logic, QWidget* Parent = nullptr);
    ~TfrmCalcExprFrame() override;

    kvld::TCalcExprFrame& Logic() { return FLogic; }
    TThunderGrid& thgSubTotalReport() { return *FGrid; }

private:
    kvld::TCalcExprFrame& FLogic;
    TThunderGrid* FGrid;
};
