#pragma once
// The settings form of the lintel placement ("自动布置过梁"): the bearing
// length, the clearance to a beam or slab above, the lintel height table of
// the project edited in a grid, and the run range.
#include "BusiModel/Commands/Generation/unCaLintelDispositionCommand.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kvld {
class TLintelHeightTable;
}

class TfrmLintelDispositionSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLintelDispositionSettings(QWidget* Parent = nullptr);
    ~TfrmLintelDispositionSettings() override;

    // The fields show the values and the grid the table; Read gives the
    // values back (the table is edited in place).
    void Show(const kvld::TLintelDispositionSettings& Settings);
    void Read(kvld::TLintelDispositionSettings& Settings) const;

    void actAddExecute();
    // Asks first; the catch-all row and a table of one row keep their rows.
    void actDelExecute();
    bool CanDelete() const;
    // An edited cell is checked; a refusal shows its message and the cell its
    // old text.
    void CellEdited(int Row, int Column);

    QSpinBox* edtLength;
    QSpinBox* edtDis;
    QTableWidget* thgCond;
    QPushButton* actAdd;
    QPushButton* actDel;
    QCheckBox* chkTotal;
    QCheckBox* chkCurrBluePrint;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void Refresh(int SelectRow);

    std::unique_ptr<kvld::TLintelHeightTable> FTable;
    bool FFilling = false;
};

namespace kvld {
// The form shown modally for the lintel placement.
void InstallLintelDispositionDialog();
} // namespace kvld
