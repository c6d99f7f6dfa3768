#pragma once
// Axis net recognition: the picked axis lines and labels of a drawing become
// axis lines with their labels (matched at their ends, else on their
// prolongation), grouped by direction in degrees, collinear pieces of one
// label merged; the crossings of a line with a group give the spacings of an
// orthogonal axis net.
#include "BusiModel/CadRecognition/kvldAngleGroups.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaAxisNetLine;

namespace kvld::axis {

struct TSegment {
    static constexpr const char* kClassName = "TSegment";
    GPointF Start;
    GPointF End;
};

// The axis lines of one angle in degrees; the lines belong to their list.
using TAngleGroup = kvld::TAngleGroupOf<TCaAxisNetLine>;
using TAngleGroupList = kvld::TAngleGroupListOf<TCaAxisNetLine>;
inline constexpr const char* kAngleGroupClassName = "TAngleGroup";
inline constexpr const char* kAngleGroupListClassName = "TAngleGroupList";

} // namespace kvld::axis

// Ascending angle, equal within the default tolerance.
int CompareAngleGroups(const kvld::axis::TAngleGroup& A, const kvld::axis::TAngleGroup& B);

class TCaAxisNetDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaAxisNetDistinguish, TCaCADDistinguishBase)

public:
    explicit TCaAxisNetDistinguish(TObject* Command = nullptr);

    // A visible line or polyline at the point inside the work area.
    std::optional<kvld::cad::TCadEntityHandle> PickAxisLine(double X, double Y) const;
    // A visible text, an insert holding a text or an entity with children.
    std::optional<kvld::cad::TCadEntityHandle> PickLabel(double X, double Y) const;
    // The axis line at the point, else the label.
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override;
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;
    // List := the entities of Source in the work area of the sample's layer and
    // class (names compared ignoring case), the sample included, visible or not.
    void CollectLikeEntities(const kvld::cad::TCadEntityHandle& Sample, int Source, kvld::TCadEntityList* List);
    using TCaCADDistinguishBase::CollectLikeEntities;
};

// One axis line with its label.
class TCaAxisNetLine {
public:
    static constexpr double kNoLabelDistance = 2147483647;

    void SetFromEntity(const kvld::cad::TCadEntityHandle& Handle, const kvld::cad::TCadEntity& Entity);
    const kvld::axis::TSegment& GetSegment() const { return FSegment; }
    const kvld::cad::TCadEntityHandle& GetEntity() const { return FEntity; }
    double GetAngle() const { return FAngle; }
    // Both ends of Other within a cross product of 0.01 of this line.
    bool IsCollinearWith(const TCaAxisNetLine& Other) const;
    void MergeWith(const TCaAxisNetLine& Other);
    // Where the infinite lines meet; false for parallel lines.
    bool IntersectionWith(const TCaAxisNetLine& Other, GPointF& Point) const;
    void CollectIntersections(const kvld::axis::TAngleGroup& Group, class TSegmentIntersectPointList& List) const;

    const std::optional<kvld::cad::TCadEntityHandle>& GetLabelEntity() const { return FLabelEntity; }
    void SetLabelEntity(const kvld::cad::TCadEntityHandle& Label) { FLabelEntity = Label; }
    const std::string& GetLabelText() const { return FLabelText; }
    void SetLabelText(std::string Text) { FLabelText = std::move(Text); }
    double GetLabelDistance() const { return FLabelDistance; }
    void SetLabelDistance(double Value) { FLabelDistance = Value; }

private:
    kvld::axis::TSegment FSegment;
    kvld::cad::TCadEntityHandle FEntity;
    std::optional<kvld::cad::TCadEntityHandle> FLabelEntity;
    std::string FLabelText;
    double FLabelDistance = kNoLabelDistance;
    double FAngle = 0;
};

// The working set of an axis net recognition.
class TCaAxisNetLineList {
public:
    explicit TCaAxisNetLineList(TCaCADDistinguishBase* Engine);

    void Clear();
    kvld::TCadEntityList& GetAxisEntities() { return FAxisEntities; }
    kvld::TCadEntityList& GetLabelEntities() { return FLabelEntities; }
    void SetLabelledOnly(bool Value) { FLabelledOnly = Value; }
    void SetOwner(TObject* Owner) { FOwner = Owner; }
    TObject* GetOwner() const { return FOwner; }
    void Recognise();

    // A text's string, an insert's first text's; empty otherwise.
    std::string GetLabelText(const kvld::cad::TCadEntityHandle& Label) const;
    // The label of the line drawn as Entity, searched in Labels; Best is the
    // distance to beat and becomes the found one's (0 for an end in its box).
    std::optional<std::size_t> FindLabelForLine(const kvld::cad::TCadEntity& Entity,
                                                const std::vector<kvld::cad::TCadEntityHandle>& Labels, double& Best) const;

    const std::vector<std::unique_ptr<TCaAxisNetLine>>& GetLines() const { return FItems; }
    const kvld::axis::TAngleGroupList& GetAngleGroups() const { return FAngleGroups; }
    const kvld::axis::TAngleGroup& GetUnlabelledGroup() const { return FUnlabelled; }

private:
    void BuildAxisLines(std::vector<kvld::cad::TCadEntityHandle> Axes, std::vector<kvld::cad::TCadEntityHandle> Labels);
    void GroupByAngle();
    void MergeSameLabelLines();

    TCaCADDistinguishBase* FEngine;
    TObject* FOwner = nullptr;
    std::vector<std::unique_ptr<TCaAxisNetLine>> FItems;
    kvld::TCadEntityList FAxisEntities;
    kvld::TCadEntityList FLabelEntities;
    kvld::axis::TAngleGroup FUnlabelled;
    kvld::axis::TAngleGroupList FAngleGroups;
    bool FLabelledOnly = false;
};

// A crossing of an axis line with a line of another group.
class TSegmentIntersectPoint {
public:
    TSegmentIntersectPoint(const TCaAxisNetLine* Line, double X, double Y, ICaCoordTranslation* Translation)
        : FLine(Line), FX(X), FY(Y), FTranslation(Translation)
    {
    }
    const TCaAxisNetLine* GetLine() const { return FLine; }
    GPointF GetPoint() const { return {FX, FY}; }
    // The lower point, Y first then X (this one on equality within 0.1).
    GPointF LowerOf(const TSegmentIntersectPoint& Other) const;
    // In model units through the command's translation, else drawing units.
    double ModelDistanceTo(const TSegmentIntersectPoint& Other) const;

private:
    const TCaAxisNetLine* FLine;
    double FX;
    double FY;
    ICaCoordTranslation* FTranslation;
};

class TSegmentIntersectPointList {
public:
    void SetOwner(TObject* Owner) { FOwner = Owner; }
    void Add(const TCaAxisNetLine* Line, const GPointF& Point);
    // Bottom row first, left to right (Y, then X, within 0.1).
    void SortPoints();
    std::size_t Count() const { return FItems.size(); }
    const TSegmentIntersectPoint& operator[](std::size_t Index) const { return *FItems[Index]; }

private:
    TObject* FOwner = nullptr;
    std::vector<std::unique_ptr<TSegmentIntersectPoint>> FItems;
};
