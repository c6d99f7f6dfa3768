#pragma once
// The dig of cast-in-place slabs: a neighbour whose hole the bill or quota
// rules add back (small holes the slab's volume keeps) is cut in split mode,
// and the add-back lines are written once the floor item's cuts are done:
// what another neighbour took out of the slab (a beam over a pillar's
// corner) is no part of the slab the pillar's hole leaves.
#include "BusiModel/Rules/unCaDigDeductionCalc.h"

#include <memory>
#include <vector>

class TCaBoardDigDeductionCalc : public TCaDigDeductionCalc {
    KVLD_CLASS(TCaBoardDigDeductionCalc, TCaDigDeductionCalc)

protected:
    bool UseSplit(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return FBillAddBack || FQuotaAddBack; }
    // Asks the bill and quota rule filters about the neighbour's section area.
    void ClearResult() override;
    // Keeps the part cut for its add-back lines, or the cutter that took
    // it for good.
    void SetDeducted() override;
    // The add-back lines of the parts cut, less what the cutters kept for
    // good cover of them; then the height calculator.
    void FinishFloorItem() override;
    void CreateWorkLists() override { ClearWorkLists(); }
    void FreeWorkLists() override { ClearWorkLists(); }

private:
    struct TAddBack {
        TObject* FNeighbour = nullptr;
        bool FBill = false;
        bool FQuota = false;
        std::unique_ptr<TCaMultiPolygonList> FPieces;
    };
    void ClearWorkLists();
    void AddBackLines(const TAddBack& AddBack, double Area);

    bool FBillAddBack = false;
    bool FQuotaAddBack = false;
    std::vector<TAddBack> FAddBacks;
    std::vector<std::unique_ptr<TCaMultiPolygonList>> FTakenForGood;
};
