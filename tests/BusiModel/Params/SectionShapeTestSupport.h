#pragma once
// A section shape that stands for one drawn shape with given measures, and a
// section shape list that records the graphic class it is asked to use.
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"

#include <string>
#include <vector>

namespace kvld::test {

class TDrawnSectionShape : public TCaSectionShape {
    KVLD_CLASS(TDrawnSectionShape, TCaSectionShape)

public:
    double FArea = 0;
    double FLength = 0;
    int FPoints = 0;
    int FSegments = 0;
    double FAreaAdjust = 0;
    double FLineAdjust = 0;
    double FPointAdjust = 0;

    double GetArea() override { return FArea; }
    double GetLinearTotal() override { return FLength; }
    int GetPointCount() override { return FPoints; }
    int GetSegmentCount() override { return FSegments; }
    double GetAreaAdjust() override { return FAreaAdjust; }
    double GetLineAdjust() override { return FLineAdjust; }
    double GetPointAdjust() override { return FPointAdjust; }
    double GetFloorArea(std::string_view) override { return FArea; }
    double GetFloorLength(std::string_view) override { return FLength; }
};

class TRecordingShapeList : public TCaSectionShapeList {
    KVLD_CLASS(TRecordingShapeList, TCaSectionShapeList)

public:
    std::vector<std::string> FGraphicClasses;
    void ChangeGraphicClass(std::string_view ClassName) override { FGraphicClasses.emplace_back(ClassName); }
};

// A drawn shape of the list with the given area and adjustment.
inline TDrawnSectionShape& AddDrawn(TCaSectionShapeList& List, double Area, double AreaAdjust = 0)
{
    auto shape = MakeObject<TDrawnSectionShape>();
    shape->SetOwner(&List);
    shape->FArea = Area;
    shape->FAreaAdjust = AreaAdjust;
    List.Add(shape.get());
    return *shape.release();
}

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TDrawnSectionShape, TCaSectionShape, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TRecordingShapeList, TCaSectionShapeList, nullptr, {})
