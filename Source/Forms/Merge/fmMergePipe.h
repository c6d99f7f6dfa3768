#pragma once
// The modal dialog "合并管线": the two pipes that meet at the clicked point,
// one row each (number, name, quantity); the user picks the pipe to keep.
#include "Forms/Merge/kvldMergePipe.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class TCaDigitizerShape;

class TfrmMergePipe : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMergePipe(QWidget* Parent = nullptr);

    // The rows of both lists' shapes; true only for exactly two pipes.
    bool Setup(const std::vector<TCaDigitizerShape*>& FirstShapes, const std::vector<TCaDigitizerShape*>& SecondShapes);
    // The row of the pipe to keep (0 or 1); -1 for none.
    int GetSelectedIndex() const { return FLogic.GetSelectedIndex(); }

    QLabel* lblHint;
    QTableWidget* thgMergePipe;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    // Also a double click on the grid: without a chosen row the dialog stays.
    void btnOkClick();

    kvld::TMergePipe FLogic;
};
