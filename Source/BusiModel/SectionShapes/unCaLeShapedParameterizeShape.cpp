/*
 * Declares a six-cornered section of two arms meeting at the angle jd, with its corners, area and
 * perimeter written as expressions that use trigonometric functions of that angle. Outline holds
 * the corner expressions without any offset and serves both InitParams and ApplyOffset, so the
 * first outline and the moved one come from the same text. The sketch does not use these
 * expressions: InitDrawing computes its own pixel corners for one fixed set of sizes.
 */
#include "BusiModel/SectionShapes/unCaLeShapedParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaLeShapedParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaLeShapedParameterizeShape>, {})

using kvld::Refs;

namespace {

// The tangent of half the angle, and the cosine and sine of its supplement,
// as the expressions write them.
const std::string kTanHalf = "_TAN([pm!jd]/2/180*3.1415926536)";
// With jd = 120 the half tangent is about 1.732, this cosine 0.5 and the sine 0.866. The half
// tangent serves as a divisor, so jd must not be 0. At 180 the quotients shrink to nothing and the
// arms lie in one line.
const std::string kCosSupp = "_COS((180-[pm!jd])/180*3.1415926536)";
const std::string kSinSupp = "_SIN((180-[pm!jd])/180*3.1415926536)";

} // namespace

TCaLeShapedParameterizeShape::TCaLeShapedParameterizeShape() { FName = "L-e形"; }

std::vector<kvld::TShapePointDef> TCaLeShapedParameterizeShape::Outline()
{
    // This is the length of the inclined arm's outer face, longer than L1 by the cut at the joint.
    // With the defaults it is 300 + 100/1.732 = 357.7, which leads from the corner (-57.7, 100) to
    // (-236.6, -209.8) for a base point at 0. The step of C1 + C2 = 200 across the end face then
    // gives the last corner, (-63.4, -309.8).
    const std::string outer = "([pm!L1]+[pm!C1]/" + kTanHalf + ")";
    const std::string x5 = "[JD!X]-" + outer + "*" + kCosSupp + "-[pm!C3]/" + kTanHalf;
    const std::string y5 = "[JD!Y]-" + outer + "*" + kSinSupp + "+[pm!C3]";
    return {
        {Refs("[JD!X]+[pm!C2]/" + kTanHalf), Refs("[JD!Y]-[pm!C4]")},
        {Refs("[JD!X]+[pm!L2]"), Refs("[JD!Y]-[pm!C4]")},
        {Refs("[JD!X]+[pm!L2]"), Refs("[JD!Y]+[pm!C3]")},
        {Refs("[JD!X]-[pm!C3]/" + kTanHalf), Refs("[JD!Y]+[pm!C3]")},
        {Refs(x5), Refs(y5)},
        {Refs(x5 + "+([pm!C1]+[pm!C2])*" + kSinSupp), Refs(y5 + "-([pm!C1]+[pm!C2])*" + kCosSupp)},
    };
}

bool TCaLeShapedParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaLeShapedParameterizeShape::InitParams()
{
    const kvld::TShapeNumberDef params[] = {
        {"C1", "mm", "100"}, {"C2", "mm", "100"}, {"C3", "mm", "100"}, {"C4", "mm", "100"},
        {"L1", "mm", "300"}, {"L2", "mm", "300"}, {"jd", "°", "120"},
    };
    // Each arm is a trapezoid whose parallel sides are shortened and lengthened by the cut at the
    // joint. With the defaults one arm is (242.3 + 357.7)*200/2 = 60000, both are 120000, and the
    // perimeter is 400 + 1200 = 1600.
    const std::string t = "/" + kTanHalf;
    const kvld::TShapeNumberDef results[] = {
        {"断面面积", "",
         Refs("([pm!L1]-[pm!C2]" + t + "+[pm!L1]+[pm!C1]" + t + ")*([pm!C1]+[pm!C2])/2+([pm!L2]-[pm!C4]" + t
              + "+[pm!L2]+[pm!C3]" + t + ")*([pm!C3]+[pm!C4])/2")},
        {"断面周长", "",
         Refs("[pm!C1]+[pm!C2]+[pm!C3]+[pm!C4]+[pm!L1]-[pm!C2]" + t + "+[pm!L2]-[pm!C4]" + t + "+[pm!L1]+[pm!C1]" + t
              + "+[pm!L2]+[pm!C3]" + t)},
    };
    kvld::AddNumberParams(*GetShapeParamList(), params);
    kvld::AppendOutline(*GetOutlinePointList(), Outline());
    kvld::AddNumberParams(*GetShapeResultList(), results);
    return true;
}

bool TCaLeShapedParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", etPopuWindow);
    return true;
}

namespace {

struct TVec {
    double X;
    double Y;
};

TVec operator+(TVec A, TVec B) { return {A.X + B.X, A.Y + B.Y}; }
TVec operator-(TVec A, TVec B) { return {A.X - B.X, A.Y - B.Y}; }
TVec operator*(double K, TVec A) { return {K * A.X, K * A.Y}; }

} // namespace

bool TCaLeShapedParameterizeShape::InitDrawing()
{
    using namespace kvld;
    TCaParamDrawingList& list = *GetDrawingList();
    // The section with C1..C4 = 30, L1 = L2 = 100, jd = 120 around O.
    const TVec o{120, 150};
    const double r3 = std::sqrt(3.0);
    // Picture y runs downwards, so a negative Y leads up. The vectors d, n and w have length 1 and
    // w is the reverse of n, so a factor before them is a distance in pixels.
    const TVec d{-0.5, -r3 / 2}; // along the inclined arm, away from the joint
    const TVec n{-r3 / 2, 0.5};  // outward normal of its outer face
    const TVec w{r3 / 2, -0.5};  // along its end face, outer to inner side
    // The corners follow Outline with the sketch's sizes, relative to the joint: 30/tan(60°) is
    // 10*r3, v6 equals 100*d + 30*n and v1 equals 100*d - 30*n.
    const TVec v1{-50 + 15 * r3, -15 - 50 * r3};
    const TVec v2{10 * r3, -30};
    const TVec v3{100, -30};
    const TVec v4{100, 30};
    const TVec v5{-10 * r3, 30};
    const TVec v6{-50 - 15 * r3, 15 - 50 * r3};
    // The ends of the two arms' axes, a1 and a2, and the feet of the perpendiculars from the joint
    // to the outer faces, f1 and f2. L1 is measured from f1 to v6, and m3 is the middle of that
    // stretch.
    const TVec a1 = 100 * d;
    const TVec a2{100, 0};
    const TVec f1 = 30 * n;
    const TVec f2{0, 30};
    const TVec m3 = 0.5 * (v6 + f1);
    constexpr double g = kDimensionGap;
    constexpr double h = kDimensionGap + kDimensionExtension;
    constexpr double k = kDimensionGap + kDimensionDistance;
    constexpr double halfText = kHorzDimensionTextRoom / 2.0;
    const TVec textHeight{0, kVertDimensionTextRoom};
    const TVec arrowGap{kArrowGap, 0};

    const auto at = [&](TVec P) { return TSketchXY{o.X + P.X, o.Y + P.Y}; };
    const auto add = [&](std::string_view Kind, TVec P, TVec Q, std::string_view Text = {}) {
        AddSketchElement(list, Kind, {at(P), at(Q)}, Text);
    };
    AddSketchElement(list, "TCaParamDrawingArea", {at(v1), at(v2), at(v3), at(v4), at(v5), at(v6)});
    for (const TVec& end : {a1, a2, f1, f2})
        add("TCaParamDrawingLine", {0, 0}, end);
    AddSketchElement(list, "TCaParamDrawingPoint", {at({0, 0})});
    // C1 and C2 across the inclined arm's end face, beyond its end: lines at
    // First and Second, arrows from beside the middle to Second, then First.
    const auto endFace = [&](std::string_view Label, TVec First, TVec Second) {
        // First must lie further along w than Second, as a1 does from v6 and v1 from a1. Otherwise
        // the arrows would start on the wrong sides of the text and run across it.
        const TVec middle = 0.5 * (First + Second) + k * d;
        add("TCaParamDrawingLine", First + h * d, First + g * d);
        add("TCaParamDrawingLine", Second + h * d, Second + g * d);
        add("TCaParamDrawingArrow", middle - halfText * w, Second + k * d);
        add("TCaParamDrawingArrow", middle + halfText * w, First + k * d);
        add("TCaParamDrawingNote", middle - halfText * w - textHeight, middle + halfText * w + textHeight, Label);
    };
    endFace("C1", a1, v6);
    endFace("C2", v1, a1);
    // L1 along the inclined arm's outer face.
    add("TCaParamDrawingLine", v6 + h * n, v6 + g * n);
    add("TCaParamDrawingLine", f1 + h * n, f1 + g * n);
    add("TCaParamDrawingArrow", m3 + k * n + halfText * d, v6 + k * n);
    add("TCaParamDrawingArrow", m3 + k * n - halfText * d, f1 + k * n);
    add("TCaParamDrawingNote", m3 + k * n + halfText * d - arrowGap, m3 + k * n - halfText * d + arrowGap, "L1");
    AddDimension(list, TSketchDimension("L2", TDimSide::Below, o.X, o.X + 100, o.Y + 30));
    AddDimension(list, TSketchDimension("C3", TDimSide::Right, o.Y, o.Y + 30, o.X + 100));
    AddDimension(list, TSketchDimension("C4", TDimSide::Right, o.Y - 30, o.Y, o.X + 100));
    add("TCaParamDrawingNote", v2 + TVec{0, -g - kVertDimensionTextRoom}, v2 + TVec{g + kHorzDimensionTextRoom, 0},
        "jd");
    // The title is placed from a nominal 180 x 180 box centred with its bands, not from the
    // corners above, so moving o does not move the title.
    constexpr double x0 = (kSketchSize - 180 - kDimensionExtension - kDimensionGap) / 2.0;
    constexpr double y0
        = (kSketchSize - 180 - kDimensionExtension - kDimensionGap - kSketchSpacingMiddle - kSketchSpacingSmall) / 2.0;
    constexpr double titleX = x0 + 90 + kArrowGap;
    constexpr double titleY = y0 + 180 + kSketchSpacingSmall;
    AddSketchTitle(list, titleX, titleY, GetName());
    return true;
}

void TCaLeShapedParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaLeShapedParameterizeShape::GetStorageFileName() const
{
    return "L-e形柱" + std::string(kvld::kShapeFileExt);
}

// Outline gives the corners without an offset, as the callee appends the accumulated total itself.
void TCaLeShapedParameterizeShape::ApplyOffset(double DX, double DY) { ApplyOffsetToOutline(DX, DY, Outline()); }
