#pragma once
// The query "询问" of the definition copy: a definition of that name is on
// the target sheet's floor already; copy it under a new name or skip it, and
// whether to remember the choice for the rest of the copy.
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TFrmCopyCompSetToOherBPQuery : public QDialog {
    Q_OBJECT

public:
    using TChoice = kvld::TComponentSetToOtherBluePrint::TChoice;

    explicit TFrmCopyCompSetToOherBPQuery(QWidget* Parent = nullptr);

    void Setup(const std::string& SheetName, const std::string& SetName, TChoice Choice, bool Remember);
    TChoice GetChoice() const { return FChoice; }
    bool GetRemember() const;

    QLabel& lblText() { return *FText; }
    QCheckBox& chkRemember() { return *FRemember; }
    QPushButton& btnRename() { return *FRename; }
    QPushButton& btnSkip() { return *FSkip; }
    QPushButton& btnCancel() { return *FCancel; }

private:
    QLabel* FText;
    QCheckBox* FRemember;
    QPushButton* FCancel;
    QPushButton* FRename;
    QPushButton* FSkip;
    TChoice FChoice = TChoice::CopyRenamed;
};
