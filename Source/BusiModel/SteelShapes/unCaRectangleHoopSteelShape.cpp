/*
 * Derives a rectangular hoop, or a straight tie, from two bars at opposite corners. Recalculate
 * fetches their centres from the manager, writes the length formula and figure code into the
 * extended data, and rebuilds FGeometry. Draw only paints that geometry, so it shows the state of
 * the last successful Recalculate. The helpers share one point order, two points to a side
 * starting at the start bar, which the corner arcs index into.
 */
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"

#include <array>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaRectangleHoopSteelExtendShapeData, TCaHoopSteelExtendShapeData,
                  kvld::NewModelObject<TCaRectangleHoopSteelExtendShapeData>, {})
KVLD_DEFINE_CLASS(TCaRectangleHoopSteelShape, TCaHoopSteelShape, nullptr, {})

void TCaRectangleHoopSteelExtendShapeData::Assign(TObject* Source)
{
    TCaHoopSteelExtendShapeData::Assign(Source);
    // Data of another hoop kind fails the cast and hands over only the base fields.
    if (auto* other = dynamic_cast<TCaRectangleHoopSteelExtendShapeData*>(Source); other && other != this) {
        FStartBar = other->FStartBar;
        FEndBar = other->FEndBar;
    }
}

void TCaRectangleHoopSteelExtendShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaHoopSteelExtendShapeData::ReadAttributes(Attributes);
    FStartBar = kvld::RequiredIntAttr(Attributes, "SLSI");
    FEndBar = kvld::RequiredIntAttr(Attributes, "ELSI");
}

void TCaRectangleHoopSteelExtendShapeData::AppendOwnAttributes(std::string& Text)
{
    TCaHoopSteelExtendShapeData::AppendOwnAttributes(Text);
    AppendAttr(Text, "SLSI", XmlIntToStr(FStartBar));
    AppendAttr(Text, "ELSI", XmlIntToStr(FEndBar));
}

void kvld::FlexBodyEnds(THoopPoints& Body, double Left, double Right)
{
    // A single point has no side to give a direction.
    if (Body.size() < 2)
        return;
    const auto push = [](GPointF& End, const GPointF& Other, double By) {
        const double length = GetPointDistance(End, Other);
        // Coinciding points have no direction either, and would divide by zero below.
        if (By == 0 || length <= 0)
            return;
        // An end at (0, 0) with its neighbour at (100, 0) and By 10 moves to (-10, 0); a negative
        // By shortens the side.
        End = {End.X + (End.X - Other.X) / length * By, End.Y + (End.Y - Other.Y) / length * By};
    };
    push(Body.front(), Body[1], Left);
    push(Body.back(), Body[Body.size() - 2], Right);
}

void kvld::RectangleBody(const GPointF& S, const GPointF& E, double R, THoopPoints& Body)
{
    Body.clear();
    // Corners run S, across to E.X, E, back to S.X. Side i joins corner i to the next and fills
    // body points 2i and 2i + 1.
    const std::array<GPointF, 4> corners{S, GPointF{E.X, S.Y}, E, GPointF{S.X, E.Y}};
    const GPointF centre{(S.X + E.X) / 2, (S.Y + E.Y) / 2};
    for (int i = 0; i < 4; ++i) {
        const GPointF& a = corners[i];
        const GPointF& b = corners[(i + 1) % 4];
        // The side moved outward, away from the centre of the rectangle.
        const GPointF mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        // Measuring from the centre makes the move outward whichever way E lies from S. With S (0,
        // 0), E (200, 100) and R 14, the first side becomes (0, -14) to (200, -14).
        const double dx = mid.X - centre.X;
        const double dy = mid.Y - centre.Y;
        const double length = std::hypot(dx, dy);
        // A side whose midpoint is the centre has no outward direction and stays put.
        const GPointF move = length > 0 ? GPointF{dx / length * R, dy / length * R} : GPointF{};
        Body.push_back({a.X + move.X, a.Y + move.Y});
        Body.push_back({b.X + move.X, b.Y + move.Y});
    }
}

void TCaRectangleHoopSteelShape::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    DrawGeometry(Bitmap, FGeometry, true, 1, View);
}

bool TCaRectangleHoopSteelShape::NeedsRecalc()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    const TCaRectangleHoopSteelExtendShapeData* data = KindData();
    return manager && data &&
           (manager->ShapeNeedsRecalc(data->GetStartBar()) || manager->ShapeNeedsRecalc(data->GetEndBar()));
}

bool TCaRectangleHoopSteelShape::IsOuterHoop()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    const TCaRectangleHoopSteelExtendShapeData* data = KindData();
    return manager && data &&
           manager->AreFormalCornerBars({std::to_string(data->GetStartBar()), std::to_string(data->GetEndBar())});
}

int TCaRectangleHoopSteelShape::Recalculate()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    TCaRectangleHoopSteelExtendShapeData* data = KindData();
    GPointF s;
    GPointF e;
    // Checked before anything is written, so a missing bar leaves the previous formula and
    // geometry intact.
    if (!manager || !data || !manager->GetLongBarCentre(data->GetStartBar(), s.X, s.Y) ||
        !manager->GetLongBarCentre(data->GetEndBar(), e.X, e.Y))
        return 0;
    const double d = GetDiameter();
    const double dLong = manager->GetMaxLongDiameter();
    // Sharing either coordinate is enough, as the rectangle would then have no width or no height.
    const bool tie = std::abs(s.X - e.X) <= 1e-6 || std::abs(s.Y - e.Y) <= 1e-6;

    std::string formula;
    if (tie) {
        formula = SegmentLengthText(s, e, dLong);
    } else {
        // Outer width plus outer height, doubled. With hoop diameter 8, largest long bar 20 and
        // centres 200 by 100 apart, this gives 2*(236+136).
        formula = "2*(" + kvld::WholeText(2 * d + std::abs(e.X - s.X) + dLong) + "+" +
                  kvld::WholeText(2 * d + std::abs(e.Y - s.Y) + dLong) + ")";
    }
    data->SetHoopSteelExpr(WithFlexAndHooks(formula));
    std::string code;
    TCaHoopSteelMediator::GetHoopPicNum(tie ? "拉筋" : "箍筋", GetHookAngle(), code);
    data->SetSteelPicNum(code);

    // The corner arcs are appended below, so old ones would pile up without this.
    FGeometry.Clear();
    // Distance from a bar centre to the hoop's centre line: 8 and 20 give 14.
    const double r = d / 2 + dLong / 2;
    if (tie)
        TieBodyEnds(s, e, dLong, FGeometry.Body);
    else
        kvld::RectangleBody(s, e, r, FGeometry.Body);
    kvld::FlexBodyEnds(FGeometry.Body, data->GetLeftFlexLength(), data->GetRightFlexLength());
    if (!tie) {
        // A quarter arc around each corner bar, from the side arriving at it to
        // the side leaving it.
        const std::array<GPointF, 4> corners{s, GPointF{e.X, s.Y}, e, GPointF{s.X, e.Y}};
        const kvld::THoopPoints& body = FGeometry.Body;
        for (int i = 0; i < 4; ++i) {
            // The last point of the previous side: point 7 for corner 0, point 1 for corner 1.
            const GPointF& arriving = body[(2 * i + 7) % 8];
            const GPointF& leaving = body[2 * i];
            const int start = static_cast<int>(
                std::lround(std::atan2(arriving.Y - corners[i].Y, arriving.X - corners[i].X) * 180 / std::numbers::pi));
            // The sign of the cross product gives the turning direction, which depends on how E
            // lies from S.
            const int sweep = GetCrossProduct(arriving, leaving, corners[i]) >= 0 ? 90 : -90;
            FGeometry.CornerArcs.emplace_back();
            ArcPoints(corners[i], dLong, sweep, start, FGeometry.CornerArcs.back());
        }
    }
    // A closed hoop starts and ends at the start bar, so both hooks go there; a tie has one at
    // each bar.
    BuildHooks(FGeometry, s, tie ? e : s, dLong, data->GetBendHookLength());
    return 0;
}
