#pragma once
// What the slab commands over rooms of walls or beams share: the host shapes
// are clicked one by one, a right click finds the closed loops of their centre
// lines and every loop becomes a slab of the current definition. The members
// only choose which line of each host carries the slab's edge (its centre,
// its outer face or the axis it stands on) and which hosts may be picked.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardCommand.h"

#include <string>
#include <vector>

class TCaDigitizerShape;

class TCaAutoGenBoardByLinesCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaAutoGenBoardByLinesCommand, TCaBaseDrawShapeCommand)

public:
    TCaAutoGenBoardByLinesCommand();

    // Generates the slabs; afterwards the command is finished in every case.
    bool DoExecute() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override;
    // Left: the host under the point joins the picks.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Right: the generation.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // Picks the host at the model point; whether it joined the picks.
    virtual bool PickShape(const GPointF& Model);
    // The slab outline of a loop: every segment moved sideways by its offset
    // (positive away from the loop's inside), the corners where the moved
    // neighbours' lines cross.
    TArrayGPointF BuildOutline(const TGCompLineSegList& Loop);

    // The segment moved by Offset along its right-hand normal (Ccw) or
    // against it.
    static TGCompLineSeg OffsetSegment(const TGCompLineSeg& Segment, bool Ccw, double Offset);
    // Where the infinite lines through the segments cross; false when parallel.
    static bool IntersectLines(const TGCompLineSeg& First, const TGCompLineSeg& Second, GPointF& Point);
    static bool IsRightOfSegment(const GPointF& A, const GPointF& B, const GPointF& P);

    const std::string& GetHostWord() const { return FPicks.Category; }
    const std::vector<TCaDigitizerShape*>& GetPicks() const { return FPicks.Picks; }

protected:
    // The offset of one loop segment of the host Shape (nullptr when the
    // segment's shape is not among the picks); the centre line by default.
    virtual double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw);
    // The shape under the point that may be a host; selected when answered.
    virtual TCaDigitizerShape* HitShape(const GPointF& Model);
    // A member's own check of a hit; false refuses it.
    virtual bool AcceptsHit(TCaDigitizerShape&) { return true; }
    // Whether the hosts must run parallel to the axis net.
    virtual bool AxisParallelPick() const { return false; }
    void SetHints(std::string First, std::string Next);

    // Half the line width of the host's sheet component.
    static double HalfLineWidth(TCaDigitizerShape* Shape);
    // The move of the segment onto the parallel axis of the sheet's axis net
    // (signed as SegmentOffset answers it); 0 without such an axis.
    static double AxisOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw);
    // The name of the host's component definition; empty without one.
    std::string DefinitionName(TCaDigitizerShape* Shape) const;
    // Whether the host may stand for an inner host: on a sheet with an axis
    // net it must run parallel to it, else it is unselected and Message shown.
    bool CheckParallelToAxisNet(TCaDigitizerShape& Shape, const std::string& Message);
    TCaDigitizerShape* FindPick(const std::string& IDPath) const;

    kvld::TBoardPicks FPicks;

private:
    std::string FFirstHint;
    std::string FNextHint;
};
