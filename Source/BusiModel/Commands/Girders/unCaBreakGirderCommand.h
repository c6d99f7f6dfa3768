#pragma once
// "梁跨打断": a multi-span girder is broken at the supports the user picks into
// separate girders drawn between consecutive break points; the source
// girder's floor parameters, span sub-component parameters, span sections,
// span widths and offsets and in-situ labels are handed out to the pieces in
// order along it, and its shape is removed. Each execution is one undo
// transaction of the starter.
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Commands/Girders/unCaSpanCalcMediator.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaUpHoldSeat;

class TCaBreakGirderCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaBreakGirderCommand, TCaBaseDisposeCommand)

public:
    // Of a kind that may be broken, without arcs and with more than one span
    // on the current floor.
    static bool Qualifies(TCaDigitizerShape& Shape);

    // The board's current shape becomes the girder when it qualifies.
    bool DoStart() override;
    bool DoFinish() override;
    // Always false: the outcome is visible in the model.
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    TCaDigitizerShape* GetGirder() const { return FGirder; }
    void SetGirder(TCaDigitizerShape* Shape) { FGirder = Shape; }
    // The selected supports of the girder's current floor entry become the
    // chosen ones; false when none is selected.
    bool TakeSelectedSupports();
    // The break points: the girder's ends, then the chosen supports that lie at
    // neither end, sorted by X ascending and Y descending; false (after the
    // message) when no support lies between the ends.
    bool BreakPoints(std::vector<GPointF>& Points, double& Tolerance);
    // The pieces' supports against the source's: a support the pieces share
    // is left alone, one the source has elsewhere is moved to it, one the
    // source lacks is deleted.
    void MatchSupports(TCaDigitizerShape& Source, const std::vector<TCaBluePrintComponent*>& Pieces);

private:
    // The pieces between consecutive break points, in order; none, and
    // Refused set, when the board refused to start one of them.
    std::vector<TCaBluePrintComponent*> DrawPieces(const std::vector<GPointF>& Points, double Tolerance,
                                                   bool& Refused);
    void HandOut(TCaBluePrintComponent& Source, const std::vector<TCaBluePrintComponent*>& Pieces);
    void SelectSupports(bool Selected);

    TCaDigitizerShape* FGirder = nullptr;
    std::vector<TCaUpHoldSeat*> FChosen;
    kvld::TRightPress FRight;
};
