#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaRoundParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRoundParameterizeShape>, {})

TCaRoundParameterizeShape::TCaRoundParameterizeShape() { FName = "圆形"; }

bool TCaRoundParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("D", "mm", "400");
    AddResult("断面面积", "mm2", "[PI]*_Sqr(" + ParamRef("D") + "/2)");
    AddResult("断面周长", "mm", "[PI]*" + ParamRef("D"));
    return true;
}

bool TCaRoundParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    constexpr double kRadius = 100;
    // Room for the dimension band on the right and the title below.
    constexpr double cx = (kSketchSize - kDimensionExtension - kDimensionGap) / 2.0;
    constexpr double cy = 132;
    AddSketchElement(list, "TCaParamDrawingRound", {{cx, cy}});
    const TSketchDimension diameter = BandNoteDimension("D", TDimSide::Right, cy - kRadius, cy + kRadius, cx + kRadius);
    AddDimensionLines(list, diameter);
    AddDimensionArrows(list, diameter);
    AddSketchElement(list, "TCaParamDrawingDashLine", {{cx - kRadius, cy}, {cx + kRadius, cy}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{cx, cy - kRadius}, {cx, cy + kRadius}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{cx, cy}});
    AddDimensionNote(list, diameter);
    constexpr double titleY = cy + kRadius + kSketchSpacingSmall;
    AddSketchTitle(list, cx, titleY, GetName());
    return true;
}

void TCaRoundParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaRoundParameterizeShape::GetStorageFileName() const
{
    return "圆形柱" + std::string(kvld::kShapeFileExt);
}

void TCaRoundParameterizeShape::ApplyOffset(double DX, double DY)
{
    AccumulateOffset(DX, DY);
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

void TCaRoundParameterizeShape::GetOutlineBounds(TCaShapeBounds& Bounds)
{
    double x = 0;
    double y = 0;
    GetInsertPoint(x, y);
    const double r = GetRadius();
    Bounds = {static_cast<float>(x - r), static_cast<float>(y - r), static_cast<float>(x + r),
              static_cast<float>(y + r)};
}

bool TCaRoundParameterizeShape::DrawOutline(kvld::TBitmap32& Bitmap, ICaBluePrint* ScaleSource,
                                            const kvld::TViewTransform& View, double X, double Y, kvld::TColor Color)
{
    constexpr int kVertexCount = 144;
    constexpr double kStep = 0.04363323129985824; // 2.5 degrees
    const double h = kvld::HorzScaleOf(ScaleSource);
    const double v = kvld::VertScaleOf(ScaleSource);
    const double centreX = X - GetOffsetX() / h;
    const double centreY = Y - GetOffsetY() / v;
    const double r = GetRadius();
    std::vector<kvld::TGPointF> screen;
    screen.reserve(kVertexCount);
    for (int i = 0; i < kVertexCount; ++i) {
        const double angle = i * kStep;
        screen.push_back({kvld::WorldToScreenX(centreX + std::cos(angle) * r / h, View),
                          kvld::WorldToScreenY(centreY - std::sin(angle) * r / v, View)});
    }
    FillOutlinePolygon(Bitmap, screen, Color);
    return true;
}
