/*
 * Declares an L section as expressions over the inputs a, b, c and d, together with a fixed pixel
 * sketch of it. InitParams adds the inputs and results and then the outline; InitDrawing fills the
 * drawing list that DrawExample later paints. The outline is stored as text that refers to the
 * base point and the inputs, so new sizes move the corners without rebuilding it. A changed offset
 * makes ApplyOffset write the six corners again.
 */
#include "BusiModel/SectionShapes/unCaLcFormParameterizeShape.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldLongSteelBars.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <array>

KVLD_DEFINE_CLASS(TCaLcFormParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaLcFormParameterizeShape>, {})

TCaLcFormParameterizeShape::TCaLcFormParameterizeShape()
{
    FName = "L-c形";
    FStretchSteelExpr = "A10@100";
}

bool TCaLcFormParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("a", "mm", "300");
    AddInput("b", "mm", "400");
    AddInput("c", "mm", "400");
    AddInput("d", "mm", "300");
    // With the defaults the area is 300*(400+300)+400*300 = 330000 and the perimeter
    // 2*(300+400+400+300) = 2800, the same as that of the 700 by 700 box around the L.
    AddResult("断面面积", "mm2",
              ParamRef("a") + "*(" + ParamRef("c") + "+" + ParamRef("d") + ")+" + ParamRef("b") + "*" + ParamRef("d"));
    AddResult("断面周长", "mm",
              "2*(" + ParamRef("a") + "+" + ParamRef("b") + "+" + ParamRef("c") + "+" + ParamRef("d") + ")");
    BuildOutline({}, {});
    return true;
}

// The corners run round the L from the free end of the arm. With the default sizes and the base
// point at 0, x1, x3 and x5 are -550, -150 and 150, and y1, y2 and y4 are -150, 150 and 550. A
// tail is appended to a finished expression, so it must be empty or begin with its sign. The list
// is cleared first, which lets ApplyOffset replace the corners instead of adding six more.
void TCaLcFormParameterizeShape::BuildOutline(std::string_view XTail, std::string_view YTail)
{
    const std::string jd = "[JD" + kvld::SharedCalcObj().ScopeSeparator();
    const std::string pm = "[pm" + kvld::SharedCalcObj().ScopeSeparator();
    const std::string xt(XTail);
    const std::string yt(YTail);
    const std::string x1 = jd + "X] - " + pm + "a]/2 - " + pm + "b]" + xt;
    const std::string x3 = jd + "X] - " + pm + "a]/2" + xt;
    const std::string x5 = jd + "X] + " + pm + "a]/2" + xt;
    const std::string y1 = jd + "Y] - " + pm + "d]/2" + yt;
    const std::string y2 = jd + "Y] + " + pm + "d]/2" + yt;
    const std::string y4 = jd + "Y] + " + pm + "d]/2 + " + pm + "c]" + yt;
    const std::string y5 = jd + "Y] + " + pm + "d]/2 +" + pm + "c]" + yt;
    GetOutlinePointList()->Clear();
    AppendOutlinePoint(x1, y1);
    AppendOutlinePoint(x1, y2);
    AppendOutlinePoint(x3, y2);
    AppendOutlinePoint(x3, y4);
    AppendOutlinePoint(x5, y5);
    AppendOutlinePoint(x5, y1);
}

bool TCaLcFormParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaLcFormParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // The picture runs downwards: the a-wide column on the right, the arm of
    // length b and thickness d along its top, in a 180 x 180 box with room for
    // the bands above and on the right.
    constexpr double x0 = (kSketchSize - 180 - kDimensionExtension - kDimensionGap) / 2.0;
    // The bands lie above and to the right, so their room is added to the top margin here but
    // taken off the left margin in x0.
    constexpr double y0 = (kSketchSize - 180 + kDimensionExtension + kDimensionGap) / 2.0;
    AddSketchElement(
        list, "TCaParamDrawingArea",
        {{x0, y0}, {x0 + 180, y0}, {x0 + 180, y0 + 180}, {x0 + 120, y0 + 180}, {x0 + 120, y0 + 60}, {x0, y0 + 60}});
    // The labels repeat the input codes, because FindParamAtDrawing looks up the input by the text
    // of the drawing that was hit.
    const TSketchDimension dims[] = {
        BandNoteDimension("a", TDimSide::Above, x0 + 120, x0 + 180, y0),
        BandNoteDimension("b", TDimSide::Above, x0, x0 + 120, y0).WithoutSecondLine(),
        BandNoteDimension("c", TDimSide::Right, y0 + 60, y0 + 180, x0 + 180),
        BandNoteDimension("d", TDimSide::Right, y0, y0 + 60, x0 + 180).WithoutSecondLine(),
    };
    for (const TSketchDimension& dim : dims)
        AddDimensionLines(list, dim);
    for (const TSketchDimension& dim : dims)
        AddDimensionArrows(list, dim);
    // The base point: the column's centre line across the arm's middle.
    AddSketchElement(list, "TCaParamDrawingPoint", {{x0 + 150, y0 + 30}});
    for (const TSketchDimension& dim : dims)
        AddDimensionNote(list, dim);
    return true;
}

bool TCaLcFormParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", 3);
    AddSteelParam("箍筋", 0);
    return true;
}

void TCaLcFormParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaLcFormParameterizeShape::GetStorageFileName() const
{
    return "L-c形柱" + std::string(kvld::kShapeFileExt);
}

void TCaLcFormParameterizeShape::ApplyOffset(double DX, double DY)
{
    // The base call follows in either case, so the dependants are notified even when the offset is
    // too small to change the outline.
    if (AccumulateOffset(DX, DY))
        BuildOutline(kvld::OffsetTail(FOffsetX), kvld::OffsetTail(FOffsetY));
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

void TCaLcFormParameterizeShape::DeriveLongSteelTexts(TObject* Steel, std::vector<std::string>& Texts)
{
    using kvld::TBarPick;
    static constexpr std::array<kvld::TBarEdge, 4> kEdges
        = {{{2, 3, TBarPick::Last}, {4, 13, TBarPick::First}, {14, 6, TBarPick::Last}, {1, 2, TBarPick::First}}};
    // The index pairs select entries of kEdges, so its order must be kept in step with them.
    kvld::DeriveTieLines(Steel, kEdges, {{0, 1}, {2, 3}}, Texts);
}
