#pragma once
// A parameterized section for plan-shape tests, and a component that answers it.
#include "ShapeTestSupport.h"

#include "BusiModel/Shapes/unCaShapeComponentIntf.h"

#include <vector>

namespace kvld::test {

// A parameterized section: round (radius), or a list of points with arc flags
// and peg points, placed at a base point.
class TTestParamSection : public ICaShapeParamSection {
public:
    bool Round = false;
    double Radius = 0;
    double OffX = 0;
    double OffY = 0;
    double Ang = 0;
    struct TPoint {
        double X, Y;
        bool Arc, Evaluable;
    };
    std::vector<TPoint> Points; // relative to the base point
    std::vector<GPointF> Pegs;
    GPointF Base;
    int Placed = 0;

    void PlaceSectionAt(double X, double Y) override
    {
        Base = {X, Y};
        ++Placed;
    }
    bool IsRoundSection() override { return Round; }
    double GetSectionRadius() override { return Radius; }
    double GetSectionOffX() override { return OffX; }
    double GetSectionOffY() override { return OffY; }
    double GetSectionAngle() override { return Ang; }
    int GetSectionPointCount() override { return static_cast<int>(Points.size()); }
    bool GetSectionPoint(int Index, double& X, double& Y, bool& Arc) override
    {
        const TPoint& p = Points.at(static_cast<std::size_t>(Index));
        X = Base.X + p.X;
        Y = Base.Y + p.Y;
        Arc = p.Arc;
        return p.Evaluable;
    }
    int GetSectionPegPointCount() override { return static_cast<int>(Pegs.size()); }
    bool GetSectionPegPoint(int Index, double& X, double& Y) override
    {
        X = Base.X + Pegs.at(static_cast<std::size_t>(Index)).X;
        Y = Base.Y + Pegs.at(static_cast<std::size_t>(Index)).Y;
        return true;
    }
    struct TArea {
        TArrayGPointF Points;
        double EL;
    };
    std::vector<TArea> Areas;
    // The merged outline relative to the base point; no merge when empty.
    TArrayGPointF Merged;
    bool GetSectionMergedOutline(TArrayGPointF& Points) override
    {
        Points.clear();
        for (const GPointF& p : Merged)
            Points.push_back({Base.X + p.X, Base.Y + p.Y});
        return !Merged.empty();
    }
    int GetSectionExtendAreaCount() override { return static_cast<int>(Areas.size()); }
    bool GetSectionExtendArea(int Index, TArrayGPointF& Points, double& EL) override
    {
        Points = Areas.at(static_cast<std::size_t>(Index)).Points;
        EL = Areas.at(static_cast<std::size_t>(Index)).EL;
        return true;
    }
};

class TSectionComponent : public TTestComponent2 {
    KVLD_CLASS(TSectionComponent, TTestComponent2)

public:
    TTestParamSection Section;
    ICaShapeParamSection* GetParamSection() override { return &Section; }
};


} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TSectionComponent, kvld::test::TTestComponent2, nullptr, {})
