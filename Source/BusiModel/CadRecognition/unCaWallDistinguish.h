#pragma once
// The plain routines the recognition engines share: tolerant comparison of
// doubles and points, the ordered ends of CAD lines and polylines, the folded
// angle of a wall line, sort orders of entities and points, and the cutting of
// segments at their crossings and near misses. A recognised line runs from its
// smaller end to its larger one by ComparePointsXY. No routine keeps state.
// Below them, the wall recognition engine of the same unit.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/CadRecognition/kvldAngleGroups.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

// 0 when A and B are equal within Tolerance, 1 when A is greater, -1 when smaller.
int CompareWithTolerance(double A, double B, double Tolerance);
// X first, then Y, each equal within 0.1.
int ComparePointsXY(const GPointF& P, const GPointF& Q);
// Y first, then X, each equal within 0.1.
int ComparePointsYX(const GPointF& P, const GPointF& Q);

// The smaller (start) and larger (end) end of a line's two points or of a
// polyline's first and last vertex; on equality the first and the second
// point. False, with the point not written, for other entities.
bool EntityStartPoint(const kvld::cad::TCadEntity& Entity, GPointF& Point);
bool EntityEndPoint(const kvld::cad::TCadEntity& Entity, GPointF& Point);
void SegmentStartPoint(const GLineSeg& Segment, GPointF& Point);
void SegmentEndPoint(const GLineSeg& Segment, GPointF& Point);

// The angle of a wall line folded into (-pi/2, pi/2): a line rising to the
// right is negative and rounded to 2 decimals, a line falling to the right
// keeps its full precision; offsets up to 0.1 count as none.
double WallLineAngle(const GPointF& Start, const GPointF& End);
// 0 for no segment.
double DistanceToSegment(const GLineSeg* Segment, const GPointF& Point);

// Sort orders: the start points of two entities, the (left, top) corners of
// their boxes, and points Y first.
int CompareEntityStarts(const kvld::cad::TCadEntity& A, const kvld::cad::TCadEntity& B);
int CompareEntityBoxes(const kvld::cad::TCadEntity& A, const kvld::cad::TCadEntity& B);
int ComparePointsYXOrder(const GPointF& A, const GPointF& B);

// Appends to Result the pieces of Segments cut at every meeting and near miss
// (an end within 1 of another segment is moved onto it), each piece once and
// none overlapping another it shares an end with. Nothing happens for more
// segments than Maximum. Always true.
bool SplitSegmentsAtIntersections(const std::vector<GLineSeg>& Segments, std::vector<GLineSeg>& Result, int Maximum);

namespace kvld {
// The angle of the line from Start to End in radians folded into (-pi/2,
// pi/2) as WallLineAngle folds it, the folded values rounded to 2 decimals
// only when Round is set.
double FoldedLineAngle(const GPointF& Start, const GPointF& End, bool Round);
// Points equal within 0.01 on both axes, as the segment routines compare them.
bool SameCadPoint(const GPointF& P, const GPointF& Q);
// The index of the point nearest to At among those closer than 100; the first
// on ties; -1 when none is.
int NearestEndpointIndex(const GPointF (&Points)[4], const GPointF& At);
// Offers Piece to Result (Piece normalised by ComparePointsXY): a duplicate is
// dropped, an overlap with a piece sharing an end is cut into the pieces
// between their distinct ends.
void AddPiece(std::vector<GLineSeg>& Result, GLineSeg Piece);
class IRecognitionMediator;
} // namespace kvld

// The wall recognition engine: the user picks one wall edge line and, if he
// likes, one wall label text; every like entity of their layers is collected,
// candidate wall lines are built from the edges (or from the long sides of
// closed four-edge outlines), grouped by angle, merged, paired into walls,
// extended to the walls they meet, labelled with the nearest texts and flagged
// inner or outer. Lengths are drawing units; the fixed limits are too.

class TCaMinCloseArea;
class TCaWallLine;

namespace kvld::wall {

// A wall line's ends, the start the smaller by ComparePointsXY.
struct TSegment {
    static constexpr const char* kClassName = "TSegment";
    GPointF Start;
    GPointF End;
    GLineSeg Line() const { return {Start, End}; }
};

// The wall lines of one angle (radians); the lines belong to the working set.
using TAngleGroup = kvld::TAngleGroupOf<TCaWallLine>;
using TAngleGroupList = kvld::TAngleGroupListOf<TCaWallLine>;
inline constexpr const char* kAngleGroupClassName = "TAngleGroup";
inline constexpr const char* kAngleGroupListClassName = "TAngleGroupList";

} // namespace kvld::wall

// One candidate wall side line with the label texts attached to it.
class TCaWallLine {
public:
    void SetFromEntity(const kvld::cad::TCadEntity& Entity);
    void SetFromSegment(const GLineSeg& Segment);
    void SetEnds(const GPointF& Start, const GPointF& End);
    const kvld::wall::TSegment& GetSegment() const { return FSegment; }
    void SetStart(const GPointF& P) { FSegment.Start = P; }
    void SetEnd(const GPointF& P) { FSegment.End = P; }
    double GetAngle() const { return FAngle; }
    std::vector<kvld::cad::TCadEntityHandle>& GetAttachments() { return FAttachments; }
    const std::vector<kvld::cad::TCadEntityHandle>& GetAttachments() const { return FAttachments; }

    double Length() const;
    // From this start to the infinite line through Other.
    double Thickness(const TCaWallLine& Other) const;
    GPointF StartFootOn(const TCaWallLine& Other) const;
    GPointF EndFootOn(const TCaWallLine& Other) const;
    double StartDistanceTo(const TCaWallLine& Other) const;
    double EndDistanceTo(const TCaWallLine& Other) const;
    // Both ends of Other within a cross product of 10 of this line.
    bool IsCollinearWith(const TCaWallLine& Other) const;
    // The union of both segments; Other's attachments move here, last first.
    void MergeWith(TCaWallLine& Other);
    // Other's attachments appended here, last first, and Other's emptied.
    void TakeAttachments(TCaWallLine& Other);

private:
    kvld::wall::TSegment FSegment;
    std::vector<kvld::cad::TCadEntityHandle> FAttachments;
    double FAngle = 0;
};

// One wall: two side lines of the working set and its centre line.
struct TCaWallObject {
    TCaWallLine* LineA = nullptr;
    TCaWallLine* LineB = nullptr;
    double CentreStartX = 0;
    double CentreStartY = 0;
    double CentreEndX = 0;
    double CentreEndY = 0;
    // 0 inner wall, 1 outer wall.
    std::uint8_t Outer = 0;
    // The wall's thickness: from line A's start to line B's line.
    double Thickness() const { return LineA->Thickness(*LineB); }
};

// The engine's working set: the picks, the wall lines and the walls of the
// last recognition. Not persistent.
class TCaDistinguishList {
public:
    // Measures of model points: the working set asks its engine's command.
    explicit TCaDistinguishList(TCaCADDistinguishBase* Engine);
    ~TCaDistinguishList();
    TCaDistinguishList(const TCaDistinguishList&) = delete;
    TCaDistinguishList& operator=(const TCaDistinguishList&) = delete;

    // Empties the picks, the angle groups and the wall lines.
    void Clear();
    void Recognise(int Mode);

    // Each entity once, in the order picked and collected.
    kvld::TCadEntityList& GetPickedEdges() { return FPickedEdges; }
    kvld::TCadEntityList& GetPickedTexts() { return FPickedTexts; }
    const std::vector<std::unique_ptr<TCaWallObject>>& GetWalls() const { return FWalls; }
    const std::vector<std::unique_ptr<TCaWallLine>>& GetWallLines() const { return FItems; }
    const kvld::wall::TAngleGroupList& GetAngleGroups() const { return FAngleGroups; }

    void SetTextDistance(int Value) { FTextDistance = Value; }
    void SetOutlineExtendLength(int Value) { FOutlineExtendLength = Value; }
    void SetMergeDistance(int Value) { FMergeDistance = Value; }
    void SetExtendDistance(int Value) { FExtendDistance = Value; }
    void SetConversionImage(TCaCadImage* Image) { FConversionImage = Image; }
    void SetMediator(kvld::IRecognitionMediator* Mediator) { FMediator = Mediator; }
    kvld::IRecognitionMediator* GetMediator() const { return FMediator; }

    // The steps of Recognise, in its order.
    void SortPickedEdges();
    void BuildClosedAreas();
    void BuildWallLines(int Mode);
    void AttachTexts();
    void ClearAngleGroups();
    void GroupByAngle();
    void MergeCollinearLines();
    void DropShortLines();
    void PairWallLines();
    // Of Candidates, in their order, the partner of Line.
    TCaWallLine* FindPartner(const TCaWallLine& Line, const std::vector<TCaWallLine*>& Candidates) const;
    void ExtendToJunctions();
    void DropShortWalls();
    void ComputeCentreLines();
    void ClassifyInnerOuter();

private:
    const kvld::cad::TCadEntity* Resolve(const kvld::cad::TCadEntityHandle& Handle) const;
    GPointF ToModel(double X, double Y) const;

    TCaCADDistinguishBase* FEngine;
    std::vector<std::unique_ptr<TCaWallLine>> FItems;
    kvld::TCadEntityList FPickedEdges;
    // The picked edges as SortPickedEdges orders them.
    std::vector<kvld::cad::TCadEntityHandle> FSortedEdges;
    kvld::TCadEntityList FPickedTexts;
    std::vector<std::unique_ptr<TCaWallObject>> FWalls;
    kvld::wall::TAngleGroupList FAngleGroups;
    int FTextDistance = 0;
    int FOutlineExtendLength = 0;
    int FMergeDistance = 0;
    int FExtendDistance = 0;
    std::unique_ptr<TCaMinCloseArea> FCloseArea;
    std::vector<std::vector<GLineSeg>> FFourEdgeAreas;
    TCaCadImage* FConversionImage = nullptr;
    kvld::IRecognitionMediator* FMediator = nullptr;
};

class TCaWallDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaWallDistinguish, TCaCADDistinguishBase)

public:
    static constexpr double kNearestEdgeReach = 200;

    explicit TCaWallDistinguish(TObject* Command);
    ~TCaWallDistinguish() override;

    void CreateWorkingSet();
    void FreeWorkingSet();
    TCaDistinguishList* GetWorkingSet() const { return FWorkingSet.get(); }

    void SetTextDistance(int Value) { FWorkingSet->SetTextDistance(Value); }
    void SetExtendDistance(int Value) { FWorkingSet->SetExtendDistance(Value); }
    void SetMergeDistance(int Value) { FWorkingSet->SetMergeDistance(Value); }
    void SetOutlineExtendLength(int Value) { FWorkingSet->SetOutlineExtendLength(Value); }
    void SetConversionImage(TCaCadImage* Image) { FWorkingSet->SetConversionImage(Image); }
    void SetMediator(kvld::IRecognitionMediator* Mediator) { FWorkingSet->SetMediator(Mediator); }

    // Like the sample: for model space also any pen line when the sample is one.
    void CollectLikeEntities(const kvld::cad::TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                             kvld::TCadEntityList* List) override;
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override;
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;

    // The line or polyline nearest to P below 200; the text (or an insert
    // holding one) of the smallest box grown by 1 that holds P.
    std::optional<kvld::cad::TCadEntityHandle> FindNearestEdgeAt(double X, double Y) const;
    std::optional<kvld::cad::TCadEntityHandle> FindSmallestTextAt(double X, double Y) const;

    int GetPickedEdgeCount() const;
    void Recognise(int Mode) { FWorkingSet->Recognise(Mode); }
    const std::vector<std::unique_ptr<TCaWallObject>>& GetWalls() const { return FWorkingSet->GetWalls(); }
    int GetWallCount() const { return static_cast<int>(GetWalls().size()); }

private:
    std::unique_ptr<TCaDistinguishList> FWorkingSet;
};
