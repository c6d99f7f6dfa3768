#pragma once
// The plan view's mediator between the drawing board, the command running in
// it and the sheet it shows: the current sheet, the snapped point of the last
// move, and the picking of the steel drawn on the sheets of the current
// sheet's floor.
#include "BusiModel/Commands/unCaBaseImageMediator.h"

#include <vector>

class TCaSteelDigitizerShape;

class TCaImageMediator : public TCaBaseImageMediator {
public:
    TCaBluePrint* GetBluePrint() const override { return FBluePrint; }
    void SetBluePrint(TCaBluePrint* Sheet) { FBluePrint = Sheet; }
    // The current sheet's axis-net link.
    TCaAxisNetListLink* GetAxisNetListLink() const override;
    // The project's axis-net list.
    TCaAxisNetList* GetAxisNetList() const override;

    // The steel shapes under the model point (X, Y) at the hit-test scale on
    // the sheets sharing the current sheet's floor, in their order: each is
    // added to List once and selected. True when List holds any.
    bool CollectSteelShapesAt(double X, double Y, std::vector<TCaSteelDigitizerShape*>& List, double Scale);
    // A steel shape of kind "吊筋" or "附加箍筋" (any letter case).
    static bool IsHangingSteel(TCaSteelDigitizerShape& Shape);

private:
    TCaBluePrint* FBluePrint = nullptr;
};
