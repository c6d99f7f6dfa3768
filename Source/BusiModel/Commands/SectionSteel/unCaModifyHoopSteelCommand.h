#pragma once
// "修改箍筋": the selected hoops all take the grade, diameter and the dense
// and normal spacings of a typed hoop notation; hoops of different values
// show "?".
#include "BusiModel/Commands/SectionSteel/unCaModifySteelCommand.h"

#include <string>
#include <vector>

class TCaModifyHoopSteelCommand : public TCaModifySteelCommand {
    KVLD_CLASS(TCaModifyHoopSteelCommand, TCaModifySteelCommand)

public:
    // Grade, diameter, "@" and the dense spacing, with "/" and the normal one
    // when they differ.
    static std::string NotationOf(TCaCustomSteelDigitizerShape& Hoop);

    bool IsHoopCommand() const override { return true; }
    void ApplyText(const std::string& Text) override;
    bool DoExecute() override;
    void DoPointAdded() override { SetState(1); }
    void GetHint(std::string& Hint) override;

    std::vector<TCaCustomSteelDigitizerShape*> SelectedHoops;

protected:
    bool PicksHoops() const override { return true; }
    void TakeSelection() override;
    void ClearTaken() override { SelectedHoops.clear(); }
};
