#pragma once
// "修改纵筋": the selected long bars take the grades and diameters of a typed
// notation with the same counts (one group may stand for all of them); a
// selection that is one whole run of side bars between two bars is laid out
// again with any number of bars.
#include "BusiModel/Commands/SectionSteel/unCaModifySteelCommand.h"

#include <cstdint>
#include <string>
#include <vector>

class TCaDisposeModifyLongSteelCommand : public TCaModifySteelCommand {
    KVLD_CLASS(TCaDisposeModifyLongSteelCommand, TCaModifySteelCommand)

public:
    // What a selected bar was when the notation was shown.
    struct TSelectedBar {
        std::int32_t Number = 0;
        std::string Grade;
        double Diameter = 0;
    };

    void ApplyText(const std::string& Text) override;
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;

    // Bars of equal grade and diameter stand together, the runs in the order
    // they first appear.
    std::vector<TSelectedBar> SelectedBars;
    std::int32_t GroupStart = 0;
    std::int32_t GroupEnd = 0;

protected:
    bool PicksHoops() const override { return false; }
    void TakeSelection() override;
    void ClearTaken() override { SelectedBars.clear(); }

private:
    // The selection is every side bar between one pair of bars.
    bool IsSideRun();
    // NewText keeps the counts of the shown notation; else its message.
    bool CountsAgree();
    void GiveNewBars();
};
