#pragma once
// Slabs of the current definition (a cast-in-place slab or a raft) generated
// inside closed rings of beams: the beams are clicked one by one and a right
// click makes a slab of every ring they close. The generation itself, the
// loop outline and the recalculation afterwards are shared with the commands
// that take all beams of a sheet or a selection of them.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;
class TCaProject;

namespace kvld {

// The outline of a slab in a loop of centre-line segments: vertex j is where
// the lines of segments j - 1 and j cross (cyclically), or the end of segment
// j - 1 where they run parallel.
TArrayGPointF LoopToPolygon(const TGCompLineSegList& Loop);

// What every slab command keeps: the kind of the beams that bound a slab and
// the shapes picked so far (not owned).
struct TBoardPicks {
    std::string Category = "梁";
    std::vector<TCaDigitizerShape*> Picks;

    bool IsPicked(const TCaDigitizerShape* Shape) const;
    // Appends the shape; one picked already is refused and the user told.
    bool Add(TCaDigitizerShape& Shape);
    // Unselects the picked shapes and empties the list.
    void Clear();
    // The loops of the picks on the mediator's sheet, those of more than
    // MinSegments - 1 segments each becoming a slab. The answer is the number
    // of loops taken; 0 is told to the user ("no ring"). With one taken, the
    // user waits behind the progress form while Recalculate runs, and the
    // project's views are told. Outline turns a loop into the slab's
    // vertices; the centre-line corners (LoopToPolygon) without one.
    std::size_t Generate(TCaImageMediator* Mediator, TCaImageProxy* Proxy, std::size_t MinSegments,
                         const std::function<void(TCaProject&)>& Recalculate,
                         const std::function<TArrayGPointF(const TGCompLineSegList&)>& Outline = {});
};

// The model point of a left click on the mediator's sheet; false for other
// buttons or without a sheet.
bool SlabPickPoint(TCaMouseButton Button, TCaImageMediator* Mediator, TCaImagePoint ImagePoint, GPointF& Model);
// Whether a hit may bound a slab: a shape of the category; with a foundation
// definition current otherwise only a foundation beam; else any shape.
bool AcceptsSlabHost(TCaDigitizerShape& Shape, const std::string& Category, TCaImageMediator* Mediator);

// Finishes the command (through the mediator when it runs there) unless it
// has finished already, and ends the mediator's draw mode.
void FinishSlabCommand(TCaBaseCommand& Command, TCaImageMediator* Mediator);
// The hit-test scale of the view on the sheet: the proxy's zoom over the
// sheet's horizontal scale.
double SlabHitScale(TCaImageProxy* Proxy, TCaBluePrint* Sheet);

} // namespace kvld

class TCaAutoGenBoardCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaAutoGenBoardCommand, TCaBaseDrawShapeCommand)

public:
    // Generates the slabs; afterwards the command is finished in every case.
    bool DoExecute() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    // Left: the beam under the point joins the picks.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Right: the generation.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    const std::string& GetCategory() const { return FPicks.Category; }
    const std::vector<TCaDigitizerShape*>& GetPicks() const { return FPicks.Picks; }

private:
    kvld::TBoardPicks FPicks;
};
