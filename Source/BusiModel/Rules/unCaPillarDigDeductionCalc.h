#pragma once
// The dig of pillars: a neighbour through part of the pillar's height is cut
// out and kept with the pillar (split-and-keep), and its dig lines are written;
// the pillar's section perimeter follows its outline. A concrete wall beside a
// concrete pillar that does not dig it leaves formwork records for the length
// along which they touch.
#include "BusiModel/Rules/unCaDigDeductionCalc.h"

#include <memory>
#include <vector>

class TCaMultiPolygonList;

class TCaPillarDigDeductionCalc : public TCaDigDeductionCalc {
    KVLD_CLASS(TCaPillarDigDeductionCalc, TCaDigDeductionCalc)

public:
    TCaPillarDigDeductionCalc();
    ~TCaPillarDigDeductionCalc() override;

protected:
    // Every floor instance's "柱断面周长" becomes "[总线长]/1000" (not calculated).
    void BeforeFloors() override;
    void BindComponent() override {}
    bool UseSplitKeep(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return FPartialHeight; }
    // On a partial-height cut the floor component's "柱断面周长" takes the
    // outline length in metres.
    void ClearResult() override;
    int ProcessNeighbour(TObject* Neighbour, bool& Processed) override;
    // A "砼墙" left uncut beside a "砼柱".
    bool WantsUnprocessed() override;
    // Keeps the wall's footprint outside the pillar with the common height.
    void HandleUnprocessed() override;
    // The height calculator, then, for a "砼柱" that no neighbour cut on the
    // floor item, the contact records of the walls kept; the kept walls are
    // discarded either way.
    void FinishFloorItem() override;
    void CreateWorkLists() override { FKept.clear(); }
    void FreeWorkLists() override { FKept.clear(); }

private:
    struct TKept {
        double FOverlap = 0;
        std::unique_ptr<TCaMultiPolygonList> FPolygons;
        TObject* FComponent = nullptr;
    };
    void AddWallContactRecords();

    TObject* FCurrentNeighbour = nullptr;
    std::vector<TKept> FKept;
};
