#pragma once
// "自定义布置": slab main bars inside a region the user draws on the plan
// from snapped points, clipped to the slabs under it and merged into one
// polygon; then the bar position is picked and the bars are laid as over a
// single slab, with the region in place of the slab's outline.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

#include <memory>

class TCaDisposeSupportSteelByUserCommand : public TCaDisposeSupportSteelBySingleBoardCommand {
    KVLD_CLASS(TCaDisposeSupportSteelByUserCommand, TCaDisposeSupportSteelBySingleBoardCommand)

public:
    TCaDisposeSupportSteelByUserCommand();
    ~TCaDisposeSupportSteelByUserCommand() override;

    bool DoStart() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool AskDirection() override;
    // The first slab ("筏板" under a foundation definition) of the current
    // sheet at the image point; nullptr without a sheet or a current definition.
    TCaDigitizerShape* PickSlabAt(int X, int Y, TCaImagePoint ImagePoint) override;
    bool PlaceAlongLine(const GLineEquation& Line) override;
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // The drawn polygon clipped to the slabs under it and merged: true when
    // one polygon remains. The picked points are cleared either way.
    bool CloseRegion();
    const TCaMultiPolygonList& GetRegion() const { return *FRegion; }

private:
    void ClipRegionToSlabs();
    // The model point of an image point on the current sheet.
    bool ToModel(TCaImagePoint ImagePoint, GPointF& At);

    bool FCloseOnRight = true;
    int FRightX = 0;
    int FRightY = 0;
    std::unique_ptr<TCaMultiPolygonList> FRegion;
    GPointF FCursor{0, 0};
};
