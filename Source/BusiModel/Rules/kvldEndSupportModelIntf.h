#pragma once
// What the collection of the end supports of a wall's horizontal bars and of
// a girder's bars asks of the model: the component's two steel end points, its
// drawn line and its neighbours, and of each neighbour its kind, floors and
// placed shape. The components and their steel end points implement these, as
// their classes lie above the rules.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <string_view>
#include <vector>

class TObject;

namespace kvld {

// One end point of a component's bars, with the components supporting it.
class IEndSupportSteelPoint {
public:
    // Made once by its owner as the start or the end point.
    virtual void SetEndIsStart(bool /*Start*/) {}
    virtual void ClearSupports() = 0;
    virtual void SetPoints(const ::GPointF& Start, const ::GPointF& End) = 0;
    // A wall's points only.
    virtual void SetSubClassText(std::string_view /*Text*/) {}
    virtual void SetWallPosition(std::string_view /*Text*/) {}
    virtual void AddSupport(TObject* Component) = 0;
    // The end cases follow from the supports collected.
    virtual void DetermineEndCases() = 0;

protected:
    ~IEndSupportSteelPoint() = default;
};

// A wall or girder whose bar ends are collected.
class IEndSupportComponent {
public:
    // The fill-up points of its drawn shape; empty without one.
    virtual ::TArrayGPointF GetEndFillUpPoints() = 0;
    // Its start or end steel point of a wall's horizontal bars (Girder false)
    // or of a girder's bars; nullptr without one.
    virtual IEndSupportSteelPoint* GetEndSteelPoint(bool Girder, bool Start) = 0;
    virtual std::string GetEndSubClass() = 0;
    // The expression of the parameter; empty without it.
    virtual std::string GetEndParamExpr(std::string_view Code) = 0;
    // The components that intersect its section shapes.
    virtual std::vector<TObject*> GetEndCandidates() = 0;
    // Its floor number text.
    virtual std::string GetEndFloorNo() = 0;

protected:
    ~IEndSupportComponent() = default;
};

// A neighbour that may support the ends, as its added placed shape shows it.
class IEndSupportCandidate {
public:
    virtual std::string GetCandidateCategory() = 0;
    virtual std::string GetCandidateSubClass() = 0;
    virtual std::string GetCandidateFloorNo() = 0;
    // Its placed shape contains the point; false without one.
    virtual bool CandidateContains(const ::GPointF& P) = 0;
    // The mid line from the first to the last mid point of its shape's
    // polygons and half its line width (0 unless a line-area shape); false
    // without a shape.
    virtual bool GetCandidateMidLine(::GLineSeg& Line, double& HalfWidth) = 0;

protected:
    ~IEndSupportCandidate() = default;
};

} // namespace kvld
