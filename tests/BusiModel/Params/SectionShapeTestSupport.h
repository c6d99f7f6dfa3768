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
    double Area = 0;
    double Length = 0;
    int Points = 0;
    int Segments = 0;
    double AreaAdjust = 0;
    double LineAdjust = 0;
    double PointAdjust = 0;

    double GetArea() override { return Area; }
    double GetLinearTotal() override { return Length; }
    int GetPointCount() override { return Points; }
    int GetSegmentCount() override { return Segments; }
    double GetAreaAdjust() override { return AreaAdjust; }
    double GetLineAdjust() override { return LineAdjust; }
    double GetPointAdjust() override { return PointAdjust; }
    double GetFloorArea(std::string_view) override { return Area; }
    double GetFloorLength(std::string_view) override { return Length; }
};

class TRecordingShapeList : public TCaSectionShapeList {
    KVLD_CLASS(TRecordingShapeList, TCaSectionShapeList)

public:
    std::vector<std::string> GraphicClasses;
    void ChangeGraphicClass(std::string_view ClassName) override { GraphicClasses.emplace_back(ClassName); }
};

// A drawn shape of the list with the given area and adjustment.
inline TDrawnSectionShape& AddDrawn(TCaSectionShapeList& List, double Area, double AreaAdjust = 0)
{
    auto shape = MakeObject<TDrawnSectionShape>();
    shape->SetOwner(&List);
    shape->Area = Area;
    shape->AreaAdjust = AreaAdjust;
    List.Add(shape.get());
    return *shape.release();
}

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TDrawnSectionShape, TCaSectionShape, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TRecordingShapeList, TCaSectionShapeList, nullptr, {})
