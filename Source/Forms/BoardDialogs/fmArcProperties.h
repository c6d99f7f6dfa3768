#pragma once
// The modal dialog "弧形点属性": how an arc vertex of a drawn outline is
// split, by a number of segments or by degrees per point; "确定" writes the
// choice to the vertex and closes only for a value other than 0.
#include "Forms/BoardDialogs/kvldArcProperties.h"

#include <QDialog>

class QDoubleSpinBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmArcProperties : public QDialog {
    Q_OBJECT

public:
    explicit TfrmArcProperties(QWidget* Parent = nullptr);

    kvld::TArcProperties& Logic() { return FLogic; }
    // False without a vertex; else the dialog shows its split.
    bool Init(TCaDigitizerPoint* Point);

    QRadioButton* rbSegments;
    QRadioButton* rbDegrees;
    QSpinBox* seSegments;
    QDoubleSpinBox* seDegrees;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void btnOKClick();

    kvld::TArcProperties FLogic;
};
