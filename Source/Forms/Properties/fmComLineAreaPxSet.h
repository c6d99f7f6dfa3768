#pragma once
// The tool window "线式面偏心距设置" of placed straight line shapes with a
// width: their left and right eccentricity, the pair buttons and "应用".
// The main window makes it once and lends it to the drawing board, which
// refreshes it on every press and release while it shows; closing hides it.
#include "Forms/Properties/fmEccentricBoxes.h"
#include "Forms/Properties/kvldComLineAreaPxSet.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmComLineAreaPxSet : public QDialog {
    Q_OBJECT

public:
    explicit TfrmComLineAreaPxSet(QWidget* Parent = nullptr);

    kvld::TComLineAreaPxSet& Logic() { return FLogic; }
    // Refreshed, placed at (Left, Top) and shown when it shows values, else
    // hidden. Whether it shows.
    bool ShowForSelection(int Left, int Top);
    void SetScreenPosition(int Left, int Top) { move(Left, Top); }
    void CloseDialog();
    void RefreshBoxes();

    QLineEdit* edtLeftPX;
    QLineEdit* edtRightPX;
    QToolButton* rztbtnlraverage;
    QToolButton* rztbtnlrchange;
    QPushButton* btn1;
    QPushButton* btn2;

private:
    void Run(const std::function<void()>& Action);

    kvld::TComLineAreaPxSet FLogic;
    bool FRefreshing = false;
    kvld::TEccentricShowGate FGate;
};
