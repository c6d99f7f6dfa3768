#pragma once
// The dialogs the automatic placement of hanging bars and additional hoops
// asks, as the forms answer them: "自动布置吊筋" and, for every sheet,
// "图纸选择". The drawing board hands them to the placement command before
// it starts it.
#include "BusiModel/Commands/Girders/unCaHangSteelDialogsIntf.h"

class QWidget;

namespace kvld {

class THangSteelDialogs : public ICaHangSteelDialogs {
public:
    explicit THangSteelDialogs(QWidget* Parent = nullptr) : FParent(Parent) {}

    bool AskPlacement(TCaProject& Project, bool& AllSheets) override;
    bool ChooseSheets(TCaProject& Project, std::vector<TCaBluePrint*>& Sheets) override;

private:
    QWidget* FParent;
};

} // namespace kvld
