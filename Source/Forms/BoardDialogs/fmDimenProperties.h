#pragma once
// The modal dialog "标尺属性": the measures of a dimension shape, and its line
// colour, text colour and text height, which "确定" writes back to it.
#include "Forms/BoardDialogs/kvldDimenProperties.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvld {
class TColorButton;
}

class TfrmDimenProperties : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDimenProperties(QWidget* Parent = nullptr);

    kvld::TDimenProperties& Logic() { return FLogic; }
    // False without a dimension graphic; else the dialog shows its values.
    bool Init(TObject* Graphic);

    kvld::TColorButton* cbLineColor;
    kvld::TColorButton* cbTextColor;
    QLineEdit* edtTextHeight;
    QToolButton* btnHeightUp;
    QToolButton* btnHeightDown;
    QLabel* lblLineLength;
    QLabel* lblHorizontal;
    QLabel* lblVertical;
    QLabel* lblAngle;
    QLabel* lblSlope;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void Step(int Delta);

    kvld::TDimenProperties FLogic;
};
