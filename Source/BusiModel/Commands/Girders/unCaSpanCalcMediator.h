#pragma once
// Through this object the girder commands change the supports of one girder
// and have its spans recomputed on every floor entry, the span section shapes
// of its component following the span count.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>

class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaImageMediator;
struct TCaImagePoint;
enum class TCaMouseButton;

class TCaSpanCalcMediator {
public:
    // The user's own supports and the record a deletion leaves.
    static constexpr std::uint8_t kAddedSupport = 1;
    static constexpr std::uint8_t kDeletedSupport = 3;

    void SetGirder(TCaDigitizerShape* Shape) { FGirder = Shape; }
    TCaDigitizerShape* GetGirder() const { return FGirder; }

    // Support carries the girder where it crosses it: on every floor entry of
    // the girder a support of that kind is added or updated there (with the
    // host and areas when Support has an entry of the same floor, else without
    // host and areas 0), then the spans are recomputed. False when Support
    // does not cross the girder.
    bool AddSupport(TCaDigitizerShape* Support, std::uint8_t Kind, double LeftArea, double RightArea);
    // The component's spans changed, then RecalcSpans.
    void FlagChangedAndRecalc();
    // Every floor entry rebuilds its spans from its supports; the component's
    // span section shapes grow to the largest span count (never shrink).
    bool RecalcSpans();
    // The support selected on the girder's current floor entry: on every
    // floor entry the support at its point loses its host and takes Kind
    // (KeepAsDeleted), or goes. Answers whether something changed.
    bool DeleteSelectedSupport(bool KeepAsDeleted, std::uint8_t Kind);

private:
    TCaBluePrintComponent* Component() const;

    TCaDigitizerShape* FGirder = nullptr;
};

namespace kvld {

// The plan polygons of the two shapes overlap.
bool IntersectsShape(TCaDigitizerShape& A, TCaDigitizerShape& B);
// Where Support crosses the girder (the current floor's join point), with the
// girder's arc segment index and arc flag (-1 and false on a straight girder);
// false when the two do not overlap at all.
bool GetCrossPoint(TCaDigitizerShape& Girder, TCaDigitizerShape& Support, GPointF& P, int& Index, bool& OnArc);
// The model point of a click of the support commands: only the left button
// with a project and a mediator counts, and without a current sheet
// "请加载图纸！" is shown.
bool SupportClickPoint(TCaImageMediator* Mediator, TCaMouseButton Button, const TCaImagePoint& ImagePoint,
                       GPointF& Model);

} // namespace kvld
