#pragma once
// The modal dialog "定位分段点": the lengths on both sides of the point
// clicked on a line shape, for the clicked segment ("单段长") and the whole
// line ("总长"); OK answers the split point, refused at a point by which
// another component sits on the line.
#include "Forms/Properties/kvldLocateSubsection.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmLocateSubsection : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLocateSubsection(QWidget* Parent = nullptr);

    kvld::TLocateSubsection& Logic() { return FLogic; }
    void Setup(const std::vector<GPointF>& Line, double X, double Y, TCaDigitizerShape* Owner);

    QTabWidget* pgcBreakLine;
    QWidget* tsSingleLine;
    QWidget* tsAllLine;
    QLabel* lblTotalLength;
    QLineEdit* edtFirstLineXVerify;
    QLineEdit* edtSeconeLineXVerify;
    QLabel* lblAllTotalLength;
    QLineEdit* edtAllFirstLineXVerify;
    QLineEdit* edtAllSeconeLineXVerify;
    QPushButton* btnOk;
    QPushButton* btn1;

private:
    QLineEdit* Box(kvld::TLocateSubsection::TTab Tab, kvld::TLocateSubsection::TBox Box) const;
    void RefreshBoxes();
    void btnOkClick();

    kvld::TLocateSubsection FLogic;
    bool FRefreshing = false;
};
