#pragma once
// The modal dialog "区域定义图形属性": position name, font and colours of a
// region-definition shape; OK writes them, Cancel puts back what it had.
#include "Forms/BoardDialogs/kvldRegionShapeProperty.h"

#include <QDialog>

class QFontComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmRegionShapeProperty : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRegionShapeProperty(QWidget* Parent = nullptr);

    kvld::TRegionShapeProperty& Logic() { return FLogic; }
    // False for anything but a region graphic; OK marks Project changed.
    bool Edit(TObject* Region, TCaProject* Project);

    QLineEdit* edtShapeName;
    QFontComboBox* cbbFontName;
    QSpinBox* edtFontSize;
    QLineEdit* edtFontColor;
    QLineEdit* edtShapeColor;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void btnOkClick();

    kvld::TRegionShapeProperty FLogic;
    TCaProject* FProject = nullptr;
};
