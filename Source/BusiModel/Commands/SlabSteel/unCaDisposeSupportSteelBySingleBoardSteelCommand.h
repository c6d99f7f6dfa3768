#pragma once
// "按受力筋区域布置": the single-slab placement over the region of a stressed
// steel ("板受力筋", "跨板受力筋", "筏板主筋", "跨筏板主筋") picked on the plan
// instead of a slab; the existing bars are counted on the slab hosting it.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

class TCaDisposeSupportSteelBySingleBoardSteelCommand : public TCaDisposeSupportSteelBySingleBoardCommand {
    KVLD_CLASS(TCaDisposeSupportSteelBySingleBoardSteelCommand, TCaDisposeSupportSteelBySingleBoardCommand)

public:
    TCaDisposeSupportSteelBySingleBoardSteelCommand();

    // The host slab (the first "现浇板" crossing the picked steel) replaces
    // the pick, then the question.
    void DoPointAdded() override;
    // Counted on the host slab, laid over the picked steel's region.
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    // A stressed steel of the current definition's kind (or of its partner
    // kind) at the point; nullptr unless the definition lays one.
    TCaDigitizerShape* PickSlabAt(int X, int Y, TCaImagePoint ImagePoint) override;

    TCaDigitizerShape* GetPickedSteel() const { return FSpareShape; }
};
