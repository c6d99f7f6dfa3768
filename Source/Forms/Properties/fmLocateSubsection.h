#pragma once
// The modal dialog "定位分段点": the lengths on both sides of the point
// clicked on a line shape, for the clicked segment ("单段长") and the whole
// line ("总长"); OK answers the split point, refused at a point by which
// another component sits on the line.
#include "Forms/Properties/kvldLocateSubsection.h"

#include <QDialog>
#include <QDoubleSpinBox>

class QLabel;
class QPushButton;
class QTabWidget;

namespace kvld {

// A length box of the dialog: right-aligned, five decimals taken, the value
// written as "0.00"; numbers are read and written without the locale.
class TLengthSpinBox : public QDoubleSpinBox {
public:
    explicit TLengthSpinBox(QWidget* Parent = nullptr);
    QString textFromValue(double Value) const override;
};

} // namespace kvld

class TfrmLocateSubsection : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLocateSubsection(QWidget* Parent = nullptr);

    kvld::TLocateSubsection& Logic() { return FLogic; }
    // The calculation line stays the caller's and must outlive the dialog.
    void Setup(TCaMultiPolygonLine& Line, double X, double Y);

    QTabWidget* pgcBreakLine;
    QWidget* tsSingleLine;
    QWidget* tsAllLine;
    QLabel* lblTotalLength;
    kvld::TLengthSpinBox* edtFirstLineXVerify;
    kvld::TLengthSpinBox* edtSeconeLineXVerify;
    QLabel* lblAllTotalLength;
    kvld::TLengthSpinBox* edtAllFirstLineXVerify;
    kvld::TLengthSpinBox* edtAllSeconeLineXVerify;
    QPushButton* btnOk;
    QPushButton* btn1;

private:
    kvld::TLengthSpinBox* Box(kvld::TLocateSubsection::TTab Tab, kvld::TLocateSubsection::TBox Box) const;
    void RefreshBoxes();
    void btnOkClick();

    kvld::TLocateSubsection FLogic;
    bool FRefreshing = false;
};
