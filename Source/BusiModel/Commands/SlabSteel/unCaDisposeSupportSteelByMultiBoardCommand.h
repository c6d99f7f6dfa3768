#pragma once
// "多板布置": slabs collected by left clicks are united by a right click into
// one outline, over which the single-slab placement lays its bars; slabs
// that do not unite into one outline are refused.
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"

#include <memory>
#include <vector>

class TCaDisposeSupportSteelByMultiBoardCommand : public TCaDisposeSupportSteelBySingleBoardCommand {
    KVLD_CLASS(TCaDisposeSupportSteelByMultiBoardCommand, TCaDisposeSupportSteelBySingleBoardCommand)

public:
    TCaDisposeSupportSteelByMultiBoardCommand();
    ~TCaDisposeSupportSteelByMultiBoardCommand() override;

    // Laid over the merged outline; afterwards the selection is emptied.
    bool DoExecute() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton, int, int, int, TCaImagePoint) override {}
    bool PlaceAlongLine(const GLineEquation& Line) override;
    // A refusal also drops the selected slabs.
    bool AskDirection() override;

    // The selected slabs' polygons united into one; true when one remains.
    bool MergeSelectedSlabs();

    const std::vector<TCaDigitizerShape*>& GetSelectedSlabs() const { return FSelected; }
    const TCaMultiPolygonList& GetMergedOutline() const { return *FMerged; }

private:
    void DropSelection();
    void ShowSelection();

    std::vector<TCaDigitizerShape*> FSelected;
    std::unique_ptr<TCaMultiPolygonList> FMerged;
};
