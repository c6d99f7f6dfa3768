#pragma once
// The tool window "柱偏心距设置": the four eccentric distances of the
// selected point or area shapes, their pair buttons and "应用". The main
// window makes it once and lends it to the drawing board; closing only
// hides it.
#include "Forms/Properties/fmEccentricBoxes.h"
#include "Forms/Properties/kvldAreaComPxEdit.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;
class TCaDigitizerShape;

class TfrmAreaComPxEdit : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAreaComPxEdit(QWidget* Parent = nullptr);

    kvld::TAreaComPxEdit& Logic() { return FLogic; }
    // Placed at (Left, Top) and shown when the shape is one it edits; else
    // hidden. Whether it shows.
    bool ShowForShape(TCaDigitizerShape& Shape, int Left, int Top);
    void SetScreenPosition(int Left, int Top) { move(Left, Top); }
    void CloseDialog() { hide(); }
    // The boxes from the logic.
    void RefreshBoxes();

    QLineEdit* edtLeftPX;
    QLineEdit* edtRightPX;
    QLineEdit* edtUpPx;
    QLineEdit* edtDownPx;
    QToolButton* rztbtnlraverage;
    QToolButton* rztbtnlrchange;
    QToolButton* rztbtnudaverage;
    QToolButton* rztbtnudchange;
    QPushButton* btn1;
    QPushButton* btnExit;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QLineEdit* Box(kvld::TAreaComPxEdit::TBox Box) const;
    void Run(const std::function<void()>& Action);

    kvld::TAreaComPxEdit FLogic;
    bool FRefreshing = false;
    kvld::TEccentricShowGate FGate;
};
