#pragma once
// The small modal dialog in which the user picks the sheet on which slabs are
// generated from girders, when more than one sheet holds girders.
#include "Forms/Placement/kvldChooseBluePrint.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class TfrmChooseBluePrint : public QDialog {
    Q_OBJECT

public:
    explicit TfrmChooseBluePrint(QWidget* Parent = nullptr);

    kvld::TChooseBluePrint& Logic() { return FLogic; }
    // One combo entry per sheet (its name, the sheet attached), the first
    // selected. Always true.
    bool FillSheets(const std::vector<TCaBluePrint*>& Sheets);
    void btnOkClick();
    void btnCancelClick();
    // Empty unless 确定 was pressed.
    const std::string& ChosenName() const { return FLogic.GetChosenName(); }

    QLabel* Label1;
    QComboBox* cbBluePrint;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    kvld::TChooseBluePrint FLogic;
};
