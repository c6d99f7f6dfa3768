#pragma once
// "应用同名板": the main bars of one picked slab (the source) laid again on
// every other slab of the current sheet of the same name, each at the same
// relative place, in the same definition and direction with the same
// section. Bars over several slabs are not copied.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

#include <vector>

class TCaDisposeSupportSteelBySameNameBoardCommand : public TCaDisposeSupportSteelBySingleBoardCommand {
    KVLD_CLASS(TCaDisposeSupportSteelBySameNameBoardCommand, TCaDisposeSupportSteelBySingleBoardCommand)

public:
    TCaDisposeSupportSteelBySameNameBoardCommand();

    bool DoStart() override;
    bool DoFinish() override;
    bool DoReset() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void GetHint(std::string& Hint) override;
    bool DoExecute() override;

    TCaDigitizerShape* GetSource() const { return FSource; }
    // The digitizer shapes of the current sheet of the target kind, added to
    // the model, other than the source, named exactly as it.
    std::vector<TCaDigitizerShape*> CollectSameNameSlabs();
    // A bar reaching outside the slab.
    static bool IsMultiSlabBar(TCaDigitizerShape& Bar, TCaDigitizerShape& Slab);
    // Where the bar's range line crosses the box of its first polygon, as a
    // fraction (0 to 0.5) of the box edge from its nearer end; 0.
    static double GetRelativePosition(TCaDigitizerShape& Bar);
    // The layer ("面筋", ...) of a non-span bar, else its sub-class.
    static std::string KindOf(TCaDigitizerShape& Bar);

private:
    void ForgetSource();
    // Every shape of the sheet unselected; Done.
    bool EndRun(bool Done);
    // The bars of the kind in the slab, horizontal or not.
    static int CountBarsOf(TCaDigitizerShape& Slab, const std::string& Kind, bool Horizontal);
    // The new bar takes the source bar's section.
    void CopyBarShape(TCaDigitizerShape& SourceBar);

    int FRightX = 0;
    int FRightY = 0;
    TCaDigitizerShape* FSource = nullptr;
    TCaComponentSet* FStartSet = nullptr;
    std::string FTargetSubClass = "现浇板";
};
