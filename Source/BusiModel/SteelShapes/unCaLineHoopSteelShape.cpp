/*
 * Turns an ordered list of bar numbers into a hoop: a length formula and the outline that gets
 * drawn. The extended data keeps the numbers as texts. Recalculate looks up their centres through
 * the shape manager, chooses between tie, closed rectangle and open bend, then stores the formula
 * in the data and the outline in FGeometry. Draw only paints FGeometry, so it shows the result of
 * the last successful Recalculate.
 */
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaLineHoopSteelExtendShapeData, TCaHoopSteelExtendShapeData,
                  kvld::NewModelObject<TCaLineHoopSteelExtendShapeData>, {})
KVLD_DEFINE_CLASS(TCaLineHoopSteelShape, TCaHoopSteelShape, nullptr, {})

namespace {

// An absolute limit, used for coordinate differences and also for cross and dot products, which
// grow with the side lengths. For sides of 200 and 300 the dot product is about 60000 times the
// angular error, so a corner passes as square only within about 1.7e-11 radians.
constexpr double kTolerance = 1e-6;

// ArcPoints takes whole degrees, so the angles are rounded to the nearest one rather than cut off.
int Degrees(double Radians) { return static_cast<int>(std::lround(Radians * 180 / std::numbers::pi)); }

} // namespace

std::vector<std::string> TCaLineHoopSteelExtendShapeData::GetBarNumbers() const
{
    return {FBarNumbers.begin(), FBarNumbers.end()};
}

void TCaLineHoopSteelExtendShapeData::SetBarNumbers(const std::vector<std::string>& Numbers)
{
    FBarNumbers.clear();
    for (const std::string& number : Numbers)
        FBarNumbers.emplace_back(number);
}

void TCaLineHoopSteelExtendShapeData::Assign(TObject* Source)
{
    TCaHoopSteelExtendShapeData::Assign(Source);
    // A source that is some other kind of hoop still hands over the shared hoop fields through the
    // base call, but the bar list here then stays as it was.
    if (auto* other = dynamic_cast<TCaLineHoopSteelExtendShapeData*>(Source); other && other != this)
        SetBarNumbers(kvld::SplitCommaText(kvld::JoinCommaText(other->GetBarNumbers())));
}

void TCaLineHoopSteelExtendShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaHoopSteelExtendShapeData::ReadAttributes(Attributes);
    const std::string text = Attributes.GetValueOr("RSlist", "");
    // Order and repeats matter: a closed hoop names its first bar again at the end, as in
    // "1,2,3,4,1". A missing or empty attribute gives an empty list, which Recalculate later turns
    // down.
    SetBarNumbers(text.empty() ? std::vector<std::string>{} : kvld::SplitCommaText(text));
}

bool TCaLineHoopSteelExtendShapeData::RefersToSteel(std::int32_t Index) const
{
    for (const kvld::PageString& entry : FBarNumbers) {
        std::int32_t value = 0;
        // The success test must come first. An entry that is no number may leave value at 0 and
        // would otherwise match Index 0.
        if (kvld::TryStrToInt(entry.view(), value) && value == Index)
            return true;
    }
    return false;
}

void TCaLineHoopSteelExtendShapeData::AppendOwnAttributes(std::string& Text)
{
    TCaHoopSteelExtendShapeData::AppendOwnAttributes(Text);
    AppendAttr(Text, "RSlist", kvld::JoinCommaText(GetBarNumbers()));
}

void TCaLineHoopSteelShape::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    // The body is passed as paired points because each side is stored as its own start and end;
    // the gaps between sides are filled by the corner arcs, drawn from the first one on.
    DrawGeometry(Bitmap, FGeometry, true, 0, View);
}

// The hoop has no state of its own to check: it is out of date as soon as one listed bar is.
// Entries that are no integers are passed over here, whereas Recalculate gives up on them.
bool TCaLineHoopSteelShape::NeedsRecalc()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    const TCaLineHoopSteelExtendShapeData* data = KindData();
    if (!manager || !data)
        return false;
    for (const std::string& number : data->GetBarNumbers()) {
        std::int32_t value = 0;
        if (kvld::TryStrToInt(number, value) && manager->ShapeNeedsRecalc(value))
            return true;
    }
    return false;
}

bool TCaLineHoopSteelShape::IsOuterHoop()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    const TCaLineHoopSteelExtendShapeData* data = KindData();
    return manager && data && manager->AreFormalCornerBars(data->GetBarNumbers());
}

bool TCaLineHoopSteelShape::IsCollinear(const std::vector<GPointF>& Points)
{
    for (std::size_t i = 2; i < Points.size(); ++i)
        if (std::abs(GetCrossProduct(Points[i - 2], Points[i], Points[i - 1])) > kTolerance)
            return false;
    return true;
}

bool TCaLineHoopSteelShape::IsClosedRectangle(const std::vector<GPointF>& Points)
{
    if (Points.size() != 5 || std::abs(Points[4].X - Points[0].X) > kTolerance ||
        std::abs(Points[4].Y - Points[0].Y) > kTolerance)
        return false;
    // Three right angles are enough, since the angles of a closed four-sided figure add up to 360
    // degrees and the fourth must then be square too.
    for (std::size_t i = 1; i <= 3; ++i)
        if (std::abs(GetDotProduct(Points[i - 1], Points[i + 1], Points[i])) > kTolerance)
            return false;
    return true;
}

// Angle is the one between the two sides at the bar, and its sign is ignored. Up to 90 degrees the
// full d + DLong / 2 counts, then it falls evenly to 0 for a straight run. With d 10 and DLong 20
// the full value is 20, and 135 degrees gives 20 * 45 / 90 = 10.
double TCaLineHoopSteelShape::BendAllowance(double DLong, double Angle) const
{
    const double full = GetDiameter() + DLong / 2;
    const double a = std::abs(Angle);
    if (a <= std::numbers::pi / 2)
        return full;
    if (a < std::numbers::pi)
        return full * (std::numbers::pi - a) / (std::numbers::pi / 2);
    return 0;
}

std::string TCaLineHoopSteelShape::PolylineFormula(const std::vector<GPointF>& Points, double DLong)
{
    const std::size_t n = Points.size();
    if (n < 2)
        return {};
    // Both ends keep the full allowance; only the inner bars are adjusted to their bend. Each
    // inner allowance is counted in both sides that meet there. With d 10, DLong 20 and bars at
    // (0,0), (200,0), (200,300), the sides become 200 + 40 and 300 + 40, giving "240+340".
    std::vector<double> allowance(n, GetDiameter() + DLong / 2);
    for (std::size_t i = 1; i + 1 < n; ++i)
        allowance[i] = BendAllowance(DLong, GetVectorAngleAt(Points[i], Points[i - 1], Points[i + 1]));
    std::string formula;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (i > 0)
            formula += "+";
        formula += kvld::WholeText(GetPointDistance(Points[i], Points[i + 1]) + allowance[i] + allowance[i + 1]);
    }
    const TCaLineHoopSteelExtendShapeData* data = KindData();
    const double flex = data ? data->GetLeftFlexLength() + data->GetRightFlexLength() : 0;
    // A negative flex sum brings its own minus sign, which then serves as the operator; only zero
    // and above need the plus.
    formula += (flex >= 0 ? "+" : "") + kvld::FloatToStr(flex);
    if (const std::string hook = GetHookLengthText(); !hook.empty())
        formula = hook + "+" + formula + "+" + hook;
    return formula;
}

void TCaLineHoopSteelShape::BuildBentBody(const std::vector<GPointF>& Points, double DLong)
{
    // Each side moved off its bars by r, outward of the polygon of the bars.
    const double r = DLong / 2 + GetDiameter() / 2;
    // The sign of the area gives the walking direction. The normal computed below points to the
    // right of travel, which is outside for a counterclockwise walk, so it is flipped for a
    // clockwise one. With r 15, a counterclockwise side from (0,0) to (100,0) moves to y = -15.
    const bool counterClockwise = ::GetPolygonArea(Points.data(), static_cast<int>(Points.size())) >= 0;
    for (std::size_t i = 0; i + 1 < Points.size(); ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[i + 1];
        const double length = GetPointDistance(a, b);
        // A side of no length has no direction, and dividing by it would spoil the normal.
        if (length <= 0)
            continue;
        double nx = (b.Y - a.Y) / length;
        double ny = -(b.X - a.X) / length;
        if (!counterClockwise) {
            nx = -nx;
            ny = -ny;
        }
        FGeometry.Body.push_back({a.X + r * nx, a.Y + r * ny});
        FGeometry.Body.push_back({b.X + r * nx, b.Y + r * ny});
    }
}

int TCaLineHoopSteelShape::Recalculate()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    TCaLineHoopSteelExtendShapeData* data = KindData();
    if (!manager || !data)
        return 0;
    std::vector<GPointF> points;
    for (const std::string& number : data->GetBarNumbers()) {
        std::int32_t value = 0;
        GPointF p;
        // One unreadable number or unknown bar stops the work before anything is stored, so the
        // former formula and outline remain.
        if (!kvld::TryStrToInt(number, value) || !manager->GetLongBarCentre(value, p.X, p.Y))
            return 0;
        points.push_back(p);
    }
    if (points.size() < 2)
        return 0;
    // The largest long-bar diameter stands for every bar, so all sides keep the same offset
    // whichever bars they pass.
    const double dLong = manager->GetMaxLongDiameter();
    const bool tie = points.size() == 2 || IsCollinear(points);
    const bool closed = !tie && IsClosedRectangle(points);
    if (tie || closed) {
        // A closed rectangle needs just two neighbouring sides, doubled. Bars 200 by 300 apart
        // with d 10 and DLong 20 give "2*(240+340)" before the flex and hook parts are added.
        const std::string formula =
            tie ? SegmentLengthText(points.front(), points.back(), dLong)
                : "2*(" + SegmentLengthText(points[0], points[1], dLong) + "+" +
                      SegmentLengthText(points[1], points[2], dLong) + ")";
        data->SetHoopSteelExpr(WithFlexAndHooks(formula));
        std::string code;
        TCaHoopSteelMediator::GetHoopPicNum(tie ? "拉筋" : "箍筋", GetHookAngle(), code);
        data->SetSteelPicNum(code);
    } else {
        // PolylineFormula already adds flex and hooks, so WithFlexAndHooks must not be applied
        // again. The figure code keeps its earlier value on this path.
        data->SetHoopSteelExpr(PolylineFormula(points, dLong));
    }

    // BuildBentBody appends to the body, so the old outline has to go first.
    FGeometry.Clear();
    if (tie)
        TieBodyEnds(points.front(), points.back(), dLong, FGeometry.Body);
    else
        BuildBentBody(points, dLong);
    kvld::FlexBodyEnds(FGeometry.Body, data->GetLeftFlexLength(), data->GetRightFlexLength());
    // An arc around each inner bar, from the end of the side arriving at it to
    // the start of the side leaving it.
    const kvld::THoopPoints& body = FGeometry.Body;
    // Side i - 1 ends at body[2 * i - 1] and side i starts at body[2 * i]. A closed rectangle gets
    // arcs at bars 1 to 3; its fourth corner, both first and last in the list, is where the hooks
    // go.
    for (std::size_t i = 1; !tie && i + 1 < points.size() && 2 * i < body.size(); ++i) {
        const GPointF& arriving = body[2 * i - 1];
        const GPointF& leaving = body[2 * i];
        const GPointF& centre = points[i];
        const double sweep = GetVectorAngleAt(centre, arriving, leaving);
        FGeometry.CornerArcs.emplace_back();
        ArcPoints(centre, dLong, Degrees(sweep), Degrees(std::atan2(arriving.Y - centre.Y, arriving.X - centre.X)),
                  FGeometry.CornerArcs.back());
    }
    // The drawn tails use the hook length stored in the data, while the formula takes its hook
    // text from GetHookLengthText, so changing the stored length alters the drawing but not that
    // text.
    BuildHooks(FGeometry, points.front(), points.back(), dLong, data->GetBendHookLength());
    return 0;
}
