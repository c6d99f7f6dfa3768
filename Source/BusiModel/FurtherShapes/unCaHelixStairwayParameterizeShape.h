#pragma once
// The helix stairway "螺旋楼梯": in plan a ring sector of the inner radius R,
// the width D and the swept angle Deg (degrees), the base point at the start
// of the inner arc, the arcs' centre R to its -X side.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <vector>

class TCaHelixStairwayParameterizeShape : public TCaListParameterizeShape {
    KVLD_CLASS(TCaHelixStairwayParameterizeShape, TCaListParameterizeShape)

public:
    TCaHelixStairwayParameterizeShape();
    bool DrawExample(kvld::TBitmap32& Picture) override;
    // R, D, Deg; "投影面积"; the six outline points, the arcs' middles as arc points.
    bool InitParams() override;
    bool InitDrawing() override;
    void InitCategories() override;
    std::string GetStorageFileName() const override;
    // The outline rebuilt with the accumulated offsets subtracted, from the
    // base point on.
    void ApplyOffset(double DX, double DY) override;
    // Both arcs sampled every 2.5 degrees, outlined in the colour made opaque.
    bool DrawOutline(kvld::TBitmap32& Bitmap, ICaBluePrint* ScaleSource, const kvld::TViewTransform& View, double X,
                     double Y, kvld::TColor Color) override;
    // The screen points DrawOutline outlines: the outer arc from angle 0 up to
    // the last whole step of Deg, then the inner arc back to angle 0.
    std::vector<kvld::TGPointF> SampleOutline(ICaBluePrint* ScaleSource, const kvld::TViewTransform& View, double X,
                                              double Y);
    // Deg must be a number from 1 to 360; the other parameters pass.
    void ValidateParamValue(std::string_view Code, std::string_view Text, std::string& Message) override;
};
