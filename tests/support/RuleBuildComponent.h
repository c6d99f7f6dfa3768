#pragma once
// A component as the wall, coping and dig lines and a list's regeneration read
// it: the rule-line component of RuleLineComponent.h with polygons on its
// floor, a drawn shape, its floor's bottom, its quantities and the components
// placed in its sections, all set in the test.
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleCollectModelIntf.h"
#include "support/RuleLineComponent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

class TBuildComponent : public TResultComponent,
                        public kvld::IRuleBuildComponent,
                        public kvld::IRuleCollectComponent {
public:
    using TResultComponent::TResultComponent;

    void CalculateAllParams() override { ++FCalculations; }
    void RecalculateAllParams() override { ++FCalculations; }
    TObject* GetParamItem(std::string_view) override { return nullptr; }
    TCaDigitizerShape* GetOwnDrawShape() override { return FShape; }
    TCaMultiPolygonList* GetDrawnFloorPolygons() override { return FPolygons.get(); }
    double GetFloorBottom() override { return FFloorBottom; }
    std::vector<TObject*> GetSectionComponentsOnFloor() override { return FSectionComponents; }
    std::vector<std::string> GetQuantityParamNames() override { return FQuantities; }
    bool IsPointShaped() override { return FPoint; }
    bool IsRectSection() override { return FRect; }

    int GetSlabHoleCount() override { return static_cast<int>(FHoles.size()); }
    void GetSlabHole(int Index, double& Area, double& Perimeter) override
    {
        Area = FHoles.at(static_cast<std::size_t>(Index)).first;
        Perimeter = FHoles.at(static_cast<std::size_t>(Index)).second;
    }
    bool IsLineAreaShaped() override { return FLineArea; }
    std::vector<std::string> GetRelatedComponentIDPaths() override { return FRelated; }

    // A polygon of its floor: the rectangle between the corners.
    void AddRect(double X1, double Y1, double X2, double Y2)
    {
        auto& loop = FPolygons->AddNew().GetOuterLoop();
        loop.AddPoint(X1, Y1);
        loop.AddPoint(X2, Y1);
        loop.AddPoint(X2, Y2);
        loop.AddPoint(X1, Y2);
    }

    int FCalculations = 0;
    std::unique_ptr<TCaMultiPolygonList> FPolygons = std::make_unique<TCaMultiPolygonList>();
    TCaDigitizerShape* FShape = nullptr;
    double FFloorBottom = 0;
    std::vector<TObject*> FSectionComponents;
    std::vector<std::string> FQuantities;
    bool FPoint = false;
    bool FRect = false;
    std::vector<std::pair<double, double>> FHoles;
    bool FLineArea = true;
    std::vector<std::string> FRelated;
};

} // namespace kvld::test
