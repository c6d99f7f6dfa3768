#pragma once
// The records a beam recognition works on: segments that carry drawing and
// model points, picked edge lines, angle groups, span objects between two
// parallel edges, leader lines of collective labels, text groups of in-situ
// labels, girder sets parsed from the labels, recognised beams and the result
// record of a placed beam; and the small plan routines the recognition steps
// share. Entities are held by handle: a drawing loaded anew makes them resolve
// to nothing. Model points come from the command's coordinate translation;
// without one a conversion writes nothing.
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class ICaCoordTranslation;
class TCaCADDistinguishBase;
class TCaDigitizerShape;
class TCaGirderLable;

namespace kvld::girder {


class TSegment;

// One end of a segment: its drawing point and the model point converted from it.
class TSegmentPoint {
public:
    double X = 0;
    double Y = 0;
    double ModelX = 0;
    double ModelY = 0;

    void SetTranslation(ICaCoordTranslation* Translation) { FTranslation = Translation; }
    ICaCoordTranslation* GetTranslation() const { return FTranslation; }
    // The drawing X (Y); the model X (Y) follows from (X, 0) ((0, Y)).
    void SetX(double Value);
    void SetY(double Value);
    void SetPoint(double PX, double PY);
    GPointF Model() const { return {ModelX, ModelY}; }
    GPointF Drawing() const { return {X, Y}; }

private:
    ICaCoordTranslation* FTranslation = nullptr;
};

class TSegment {
public:
    TSegmentPoint Start;
    TSegmentPoint End;

    void SetTranslation(ICaCoordTranslation* Translation);
    ICaCoordTranslation* GetTranslation() const { return Start.GetTranslation(); }
    GLineSeg Model() const { return {Start.Model(), End.Model()}; }
    GLineSeg Drawing() const { return {Start.Drawing(), End.Drawing()}; }
    // From this model midpoint to the infinite line through Other's model ends.
    double MidpointLineDistance(const TSegment& Other) const;
    // The drawing ends converted anew; the drawing segment without a translation.
    GLineSeg Converted() const;
    // From the drawing point, converted, to the converted segment; the
    // drawing distance without a translation.
    double PointDistance(double PX, double PY) const;
    double GetLength() const;
};

class TDirectLine;
class TCaGroupGirderDXFText;

// What a label of an edge line or a beam is: a leader line of a collective
// label, a single-line text, or a group of in-situ texts.
using TGirderLabel = std::variant<TDirectLine*, kvld::cad::TCadEntityHandle, TCaGroupGirderDXFText*>;

// Single-line texts of one in-situ label, in the order they joined.
class TCaGroupGirderDXFText {
public:
    std::vector<kvld::cad::TCadEntityHandle> Texts;
};

// One picked edge line.
class TCaGirderSpanLine {
public:
    explicit TCaGirderSpanLine(ICaCoordTranslation* Translation) { FSegment.SetTranslation(Translation); }

    // Start the lower, end the upper end point; the angle from start to end.
    void SetFromEntity(const kvld::cad::TCadEntity& Entity);
    void SetEntity(const kvld::cad::TCadEntityHandle& Entity) { FEntity = Entity; }
    const kvld::cad::TCadEntityHandle& GetEntity() const { return FEntity; }
    const TSegment& GetSegment() const { return FSegment; }
    double GetAngle() const { return FAngle; }
    double DistanceTo(const TCaGirderSpanLine& Other) const { return FSegment.MidpointLineDistance(Other.FSegment); }
    double GetLength() const { return FSegment.GetLength(); }

    const std::vector<TGirderLabel>& GetLabels() const { return FLabels; }
    void AddText(const kvld::cad::TCadEntityHandle& Text) { FLabels.emplace_back(Text); }
    // The line keeps the leader (and a group it is given) until it is freed.
    void AddLeader(std::unique_ptr<TDirectLine> Leader);
    void AddGroup(std::unique_ptr<TCaGroupGirderDXFText> Group);

private:
    TSegment FSegment;
    kvld::cad::TCadEntityHandle FEntity;
    std::vector<TGirderLabel> FLabels;
    std::vector<std::unique_ptr<TDirectLine>> FLeaders;
    std::vector<std::unique_ptr<TCaGroupGirderDXFText>> FGroups;
    double FAngle = 0;
};

// A leader line of a beam label (or an unpaired edge line used as one).
class TDirectLine {
public:
    explicit TDirectLine(ICaCoordTranslation* Translation) { FSegment.SetTranslation(Translation); }

    void SetEntity(const kvld::cad::TCadEntityHandle& Entity) { FEntity = Entity; }
    // Lines and polylines only: lower end to upper end, and the angle.
    void SetFromEntity(const kvld::cad::TCadEntity& Entity);
    const kvld::cad::TCadEntityHandle& GetEntity() const { return FEntity; }
    const TSegment& GetSegment() const { return FSegment; }
    double GetAngle() const { return FAngle; }
    GPointF ModelStart;
    GPointF ModelEnd;
    // The text holding the beam name; the texts of the label, the name first.
    std::optional<kvld::cad::TCadEntityHandle> NameLabel;
    std::vector<kvld::cad::TCadEntityHandle> LabelTexts;

private:
    TSegment FSegment;
    kvld::cad::TCadEntityHandle FEntity;
    double FAngle = 0;
};

// Span lines or span objects of one direction (radians).
template <class TItem> struct TAngleGroup {
    double Angle = 0;
    std::vector<TItem> Items;
};

// Groups in the order their first member was met.
template <class TItem> class TAngleGroupList {
public:
    using TGroup = TAngleGroup<TItem>;
    static constexpr double kSameAngle = 1e-4;

    TGroup* FindByAngle(double Angle) const;
    TGroup& Add(double Angle)
    {
        FGroups.push_back(std::make_unique<TGroup>());
        FGroups.back()->Angle = Angle;
        return *FGroups.back();
    }
    void Clear() { FGroups.clear(); }
    std::size_t Count() const { return FGroups.size(); }
    TGroup& operator[](std::size_t Index) const { return *FGroups[Index]; }

private:
    std::vector<std::unique_ptr<TGroup>> FGroups;
};

// One span of a beam between two parallel edge lines, in model points.
class TCaGirderSpanObject {
public:
    TCaGirderSpanLine* LineA = nullptr;
    TCaGirderSpanLine* LineB = nullptr;
    GPointF P1;
    GPointF P2;
    double Width = 0;
    // After a beam took the span as an offset span: its edge offset from the
    // beam's axis.
    double HalfWidth = 0;
    int MaxWidth = 0;
    int BeamExtend = 0;
    bool Labelled = false;

    // EndKind: 0 edge A ends first, 1 edge B ends first, 2 both together,
    // 3 an edge is missing.
    void Build(TCaGirderSpanLine* A, TCaGirderSpanLine* B, int& EndKind);
    // A.start, A.end, B.end, B.start; false without both edges.
    bool GetOutline(GPointF (&Points)[4]) const;
    double GetAngle() const;
    GLineSeg Axis() const { return {P1, P2}; }
};

using TSpanLineGroup = TAngleGroup<TCaGirderSpanLine*>;
using TSpanLineGroupList = TAngleGroupList<TCaGirderSpanLine*>;
using TSpanObjectGroup = TAngleGroup<std::unique_ptr<TCaGirderSpanObject>>;
using TSpanObjectGroupList = TAngleGroupList<std::unique_ptr<TCaGirderSpanObject>>;

// One recognised beam: its span objects in axis order.
class TCaGirderObject {
public:
    GPointF AxisStart;
    GPointF AxisEnd;
    GPointF CadStart;
    GPointF CadEnd;
    std::string ShapeID;
    const TCaGirderSpanObject* RefSpan = nullptr;
    std::vector<std::unique_ptr<TCaGirderSpanObject>> Spans;
    double Angle = 0;
    int MaxWidth = 0;
    int BeamExtend = 0;
    std::vector<TGirderLabel> Labels;

    TCaGirderSpanObject* GetFirstSpan() const { return Spans.empty() ? nullptr : Spans.front().get(); }
    TCaGirderSpanObject* GetLastSpan() const { return Spans.empty() ? nullptr : Spans.back().get(); }
    // The span's edge A labels, from the last to the first.
    void CollectSpanLabels(const TCaGirderSpanObject& Span);
    void ComputeEnds();
    TCaGirderSpanObject* FindNearestSpan(const GPointF& Point, double& Distance) const;
    // On acceptance the beam takes Span over (Span is left empty).
    bool AddCollinearSpan(std::unique_ptr<TCaGirderSpanObject>& Span, bool SameWidth);
    bool AddOffsetSpan(std::unique_ptr<TCaGirderSpanObject>& Span);
    // The reach of a gap or an end extension: the larger of both limits.
    int Reach() const { return MaxWidth > BeamExtend ? MaxWidth : BeamExtend; }

private:
    // Where a span of axis Start-End goes among the spans: the index to insert
    // before, Spans.size() to append, -1 to reject. Projected: the ends are
    // taken as their feet on each span's axis line.
    int PlaceFor(const GPointF& Start, const GPointF& End, bool Projected) const;
    void Insert(std::unique_ptr<TCaGirderSpanObject>& Span, int Index);
};

// A beam name found in a collective label.
class TCaCADGirderSet {
public:
    TCaCADGirderSet();
    ~TCaCADGirderSet();
    std::string Name;
    int Height = 0;
    int Width = 0;
    std::unique_ptr<TCaGirderLable> Lable;
    std::string SpanNotation;
    void SetName(const std::string& Value) { Name = Value; }
    void SetHeight(int Value) { Height = Value; }
    void SetWidth(int Value) { Width = Value; }
};

// The result of one placed beam: its outline's two sides in drawing points.
class TGirderSuccess {
public:
    std::string Name;
    TCaDigitizerShape* Shape = nullptr;
    std::vector<TGirderLabel> Labels;
    GPointF UpperStart;
    GPointF UpperEnd;
    GPointF LowerStart;
    GPointF LowerEnd;
    void SetShape(TCaDigitizerShape* Value) { Shape = Value; }
    void SetLabels(const std::vector<TGirderLabel>& Value) { Labels = Value; }
    void BuildOutline(const TCaGirderObject& Beam);
};

// The text of a plain text, of the first plain text of an insert's block, or
// of a paragraph text's first piece; Text stays as it is for other entities
// and for a paragraph text without pieces.
void GetEntityText(const kvld::cad::TCadDocument& Document, const kvld::cad::TCadEntity& Entity, std::string& Text);
// A line's two points or a polyline's first and last vertex (two at least),
// the smaller by ComparePointsXY first; false, Point untouched, otherwise.
bool GetLowerEndPoint(const kvld::cad::TCadEntity& Entity, GPointF& Point);
bool GetUpperEndPoint(const kvld::cad::TCadEntity& Entity, GPointF& Point);
// In (-pi/2, pi/2] from a lower to an upper end; offsets up to 0.1 count as none.
double GetDirectionAngle(double X1, double Y1, double X2, double Y2);
// The union of the texts' boxes; from +-1.7e308 for no text.
void GetTextGroupBox(const TCaCADDistinguishBase& Engine, const TCaGroupGirderDXFText& Group, kvld::cad::TCadBox& Box);
// The rotation of the group's last text in degrees; 0 for none.
double GetTextGroupRotation(const TCaCADDistinguishBase& Engine, const TCaGroupGirderDXFText& Group);
// The drawing point converted; the point itself without a translation.
GPointF ToModel(ICaCoordTranslation* Translation, const GPointF& P);
// Left-top, right-top, right-bottom, left-bottom, converted when a translation
// is given; false for fewer than 4 places.
bool BoxToPolygon(const kvld::cad::TCadBox& Box, GPointF* Points, int Count, ICaCoordTranslation* Translation);
double GetPointPolygonDistance(const GPointF (&Polygon)[4], const GPointF& Point);
double GetSegmentPolygonDistance(const GLineSeg& Segment, const GPointF (&Polygon)[4]);
int CompareValueTol(double A, double B, double Tolerance);
// 1: P lies below Q (or at equal height to its right).
int CompareSideFeet(const GPointF& P, const GPointF& Q);

template <class TItem> typename TAngleGroupList<TItem>::TGroup* TAngleGroupList<TItem>::FindByAngle(double Angle) const
{
    for (const auto& group : FGroups)
        if (CompareValueTol(group->Angle, Angle, kSameAngle) == 0)
            return group.get();
    return nullptr;
}

} // namespace kvld::girder
