#pragma once
// The dig of pillars: a neighbour through part of the pillar's height is cut
// out and kept with the pillar (split-and-keep), and its dig lines are written;
// the pillar's section perimeter follows its outline. A wall, beam or slab
// meeting a concrete pillar that it does not dig leaves formwork records for
// the length along which they touch, when the formwork rules deduct it.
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
    // Any neighbour left uncut beside a "砼柱".
    bool WantsUnprocessed() override;
    // Keeps the neighbour's footprint outside the pillar with the common height.
    void HandleUnprocessed() override;
    // The height calculator, then, for a "砼柱" that no neighbour cut on the
    // floor item, the contact records of the neighbours kept; they are
    // discarded either way.
    void FinishFloorItem() override;
    void CreateWorkLists() override { FKept.clear(); }
    void FreeWorkLists() override { FKept.clear(); }

private:
    struct TKept {
        double FOverlap = 0;
        // The common height with the pillar, mm.
        double FBottom = 0;
        double FTop = 0;
        std::unique_ptr<TCaMultiPolygonList> FPolygons;
        TObject* FComponent = nullptr;
    };
    void AddContactRecords();

    TObject* FCurrentNeighbour = nullptr;
    std::vector<TKept> FKept;
};
