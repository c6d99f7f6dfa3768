/*
 * Gives hoop graphics their common behaviour: stored hook and spacing data, the rules for hook
 * angle and length, and the building, drawing and hit testing of point lists. Geometry.Body has to
 * be filled first; BuildHooks then derives the hook arcs from its ends and the straight tails from
 * the arcs. Drawing and picking walk these same lists, which are in world units and are scaled
 * only when drawn. The lists hold plain points, so they must be built again after a change of
 * diameter, hook angle or bar positions.
 */
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Steel/kvldHoopHook.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaHoopSteelExtendShapeData, TCaBaseSteelExtendShapeData,
                  kvld::NewModelObject<TCaHoopSteelExtendShapeData>, {})
KVLD_DEFINE_CLASS(TCaHoopSteelShape, TCaCustomSteelShapeGraphic, nullptr, {})
KVLD_DEFINE_CLASS(TCaHoopSteelList, TCaCustomSteelShapeList, kvld::NewModelObject<TCaHoopSteelList>, {})

namespace {

constexpr std::string_view kDefaultAngle = "默认值";
constexpr std::string_view kNoHook = "无弯钩";
constexpr double kThinHook = 75;

double FloatOr(const TCaSAXAttributes& Attributes, std::string_view Name, double Fallback)
{
    std::string text;
    double value = 0;
    // A missing attribute and one that holds no number are treated alike.
    return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : Fallback;
}

std::string WithoutDegrees(std::string Text)
{
    // The sign takes two bytes in UTF-8, so its size is measured from the literal; erasing a
    // single byte would leave a broken text. "135°" becomes "135".
    for (std::size_t at = Text.find("°"); at != std::string::npos; at = Text.find("°"))
        Text.erase(at, std::string_view("°").size());
    return Text;
}

// The sub-class of the component holding the hoop: the shape, its list, the
// manager and then the component.
bool HoldingSubClass(const TObject* Graphic, std::string& SubClass)
{
    const TObject* owner = Graphic;
    // A chain of owners that ends early leaves owner null; both casts below then fail and SubClass
    // is not touched.
    for (int i = 0; i < 4 && owner; ++i) {
        const TCaBaseItem* item = kvld::BaseItemOf(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    auto* object = const_cast<TObject*>(owner);
    if (auto* drawn = dynamic_cast<ICaBluePrintComponent*>(object)) {
        SubClass = drawn->GetCompSubClass();
        return true;
    }
    if (auto* component = dynamic_cast<TCaBaseComponent*>(object)) {
        SubClass = component->GetCompSubClass();
        return true;
    }
    return false;
}

void Extend(double V, double& Min, double& Max)
{
    Min = std::min(Min, V);
    Max = std::max(Max, V);
}

// The nearer whole-degree direction from Centre to P.
int DegreesTowards(const GPointF& Centre, const GPointF& P)
{
    // The result lies between -180 and 180: a point straight to the left gives 180, one straight
    // towards smaller Y gives -90. Whole degrees suit ArcPoints, which steps by one degree.
    return static_cast<int>(std::lround(std::atan2(P.Y - Centre.Y, P.X - Centre.X) * 180 / std::numbers::pi));
}

} // namespace

// Halves are rounded away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string kvld::WholeText(double Value) { return IntToStr(static_cast<long long>(std::round(Value))); }

// ---- Extended data ---------------------------------------------------------

void TCaHoopSteelExtendShapeData::Assign(TObject* Source)
{
    // A source of another type, null or the object itself leaves the data as it is.
    auto* other = dynamic_cast<TCaHoopSteelExtendShapeData*>(Source);
    if (!other || other == this)
        return;
    FSpacingMin = other->FSpacingMin;
    FSpacingMax = other->FSpacingMax;
    FBendHookAngle = other->FBendHookAngle.view();
    FBendHookLength = other->FBendHookLength;
    FHoopSteelExpr = other->FHoopSteelExpr.view();
    FSteelPicNum = other->FSteelPicNum.view();
    FLeftFlexLength = other->FLeftFlexLength;
    FRightFlexLength = other->FRightFlexLength;
}

void TCaHoopSteelExtendShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Each field is set even when its attribute is missing, so nothing of an earlier state
    // survives a read.
    FSpacingMin = FloatOr(Attributes, "SMIN", 100);
    FSpacingMax = FloatOr(Attributes, "SMAX", 200);
    FBendHookAngle = Attributes.GetValueOr("BHA", kDefaultAngle);
    FBendHookLength = FloatOr(Attributes, "BHL", 50);
    FHoopSteelExpr = Attributes.GetValueOr("HSEP", "");
    FSteelPicNum = Attributes.GetValueOr("SPN", "0000");
    FLeftFlexLength = FloatOr(Attributes, "LFL", 0);
    FRightFlexLength = FloatOr(Attributes, "RFL", 0);
}

void TCaHoopSteelExtendShapeData::AppendOwnAttributes(std::string& Text)
{
    // The names must stay the same as in ReadAttributes; a value written under another name would
    // come back as its default.
    AppendAttr(Text, "SMIN", XmlFloatToStr(FSpacingMin));
    AppendAttr(Text, "SMAX", XmlFloatToStr(FSpacingMax));
    AppendAttr(Text, "BHA", FBendHookAngle.view());
    AppendAttr(Text, "BHL", XmlFloatToStr(FBendHookLength));
    AppendAttr(Text, "HSEP", FHoopSteelExpr.view());
    AppendAttr(Text, "SPN", FSteelPicNum.view());
    AppendAttr(Text, "LFL", XmlFloatToStr(FLeftFlexLength));
    AppendAttr(Text, "RFL", XmlFloatToStr(FRightFlexLength));
}

// ---- Geometry --------------------------------------------------------------

void kvld::THoopGeometry::Clear()
{
    Body.clear();
    CornerArcs.clear();
    ClearHooks();
}

void kvld::THoopGeometry::ClearHooks()
{
    StartHookArc.clear();
    EndHookArc.clear();
    StartHookTail.clear();
    EndHookTail.clear();
}

bool kvld::THoopGeometry::GetBounds(double& MinX, double& MinY, double& MaxX, double& MaxY) const
{
    // The limits start inside out so that the first point sets both ends. Without points they keep
    // these extreme values and the result is false, so a caller has to test the result before
    // using them.
    MinX = MinY = 1.7e308;
    MaxX = MaxY = -1.7e308;
    bool any = false;
    for (const THoopPoints* list : {&Body, &StartHookArc, &EndHookArc, &StartHookTail, &EndHookTail})
        for (const GPointF& p : *list) {
            Extend(p.X, MinX, MaxX);
            Extend(p.Y, MinY, MaxY);
            any = true;
        }
    return any;
}

// ---- Hoop graphic ----------------------------------------------------------

std::unique_ptr<TCaBaseSteelExtendShapeData> TCaHoopSteelShape::CreateExtendShapeData()
{
    return kvld::MakeObject<TCaHoopSteelExtendShapeData>();
}

kvld::TColor32 TCaHoopSteelShape::GetDrawColor() { return GetSelected() ? kvld::kSteelBlue : kvld::kSteelRed; }

double TCaHoopSteelShape::GetHookAngle()
{
    // The hoop's own setting comes first: no hook gives 0 and a typed angle is used as it stands.
    // Only the default value, or missing hoop data, leads to the project rule.
    const std::string angle = HoopData() ? HoopData()->GetBendHookAngle() : std::string(kDefaultAngle);
    if (angle == kNoHook)
        return 0;
    if (angle != kDefaultAngle)
        return kvld::StrToFloat(WithoutDegrees(angle));
    std::string subClass;
    // When no component is found, subClass stays empty and the setting for columns and wall
    // columns is asked.
    HoldingSubClass(this, subClass);
    const kvld::TVariant code = subClass == "构造柱" ? "构造柱箍筋弯勾角度" : "柱/墙柱箍筋弯勾角度";
    kvld::TVariant answer;
    GetRuleMediator().Query({3, 0}, std::span(&code, 1), answer);
    // A setting that is missing or no number gives no hook.
    double degrees = 0;
    return kvld::TryStrToFloat(WithoutDegrees(answer.AsString()), degrees) ? degrees : 0;
}

std::string TCaHoopSteelShape::GetHookLengthText()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    // Without a manager the hoop is treated as seismic.
    const bool seismic = !manager || manager->IsSeismic();
    return kvld::HoopHookText(kvld::TVariant(GetHookAngle()), seismic, GetDiameter());
}

double TCaHoopSteelShape::GetHookStraightLength()
{
    // Ten diameters fall short of 75 for bars thinner than 7.5, and these get the fixed length: a
    // bar of 6 gives 75, while a bar of 8 goes on to the hook text.
    if (10 * GetDiameter() < kThinHook)
        return kThinHook;
    const std::string text = GetHookLengthText();
    const std::size_t star = text.find('*');
    double factor = 0;
    // The hook text has to begin with a number followed by "*"; a text of another form, including
    // an empty one, gives 0.
    if (star == std::string::npos || !kvld::TryStrToFloat(text.substr(0, star), factor))
        return 0;
    // A factor of 11.9 with a diameter of 8 gives (11.9 - 1.9) * 8 = 80.
    return (factor - 1.9) * GetDiameter();
}

int TCaHoopSteelShape::GetPenWidth(double Scale) const
{
    return static_cast<int>(kvld::Round(GetSteelDiameter() * Scale));
}

void TCaHoopSteelShape::SetHoopSteelExpr(std::string_view Text)
{
    // Without hoop data the text is dropped silently.
    if (TCaHoopSteelExtendShapeData* data = HoopData())
        data->SetHoopSteelExpr(Text);
}

void TCaHoopSteelShape::SetSteelPicNum(std::string_view Text)
{
    if (TCaHoopSteelExtendShapeData* data = HoopData())
        data->SetSteelPicNum(Text);
}

std::string TCaHoopSteelShape::SegmentLengthText(const GPointF& P, const GPointF& Q, double DLong) const
{
    // Half a long bar and one hoop bar are added at each end, which gives the outer length: a
    // distance of 400 with a long bar of 20 and a hoop bar of 8 gives 400 + 20 + 16 = "436".
    return kvld::WholeText(GetPointDistance(P, Q) + DLong + 2 * GetSteelDiameter());
}

void TCaHoopSteelShape::ArcPoints(const GPointF& Centre, double DLong, int Sweep, int Start,
                                  kvld::THoopPoints& List) const
{
    // The arc follows the centre line of the hoop bar around the long bar: 20 / 2 + 8 / 2 = 14.
    const double r = DLong / 2 + GetSteelDiameter() / 2;
    const int step = Sweep < 0 ? -1 : 1;
    // Both ends are included, so a sweep of 90 adds 91 points and a sweep of -90 as many in the
    // other direction. Points are appended; clearing the list is up to the caller.
    for (int i = 0; i <= std::abs(Sweep); ++i) {
        const double a = (Start + step * i) * std::numbers::pi / 180;
        List.push_back({Centre.X + r * std::cos(a), Centre.Y + r * std::sin(a)});
    }
}

// Carries the arc on in a straight line along its last chord, which at one degree per step is
// close to the tangent. An arc with fewer than two points, or whose last two coincide, has no
// direction and leaves Tail empty.
void TCaHoopSteelShape::HookTail(const kvld::THoopPoints& Arc, kvld::THoopPoints& Tail, double Length)
{
    Tail.clear();
    if (Arc.size() < 2)
        return;
    const GPointF& last = Arc.back();
    const GPointF& before = Arc[Arc.size() - 2];
    const double chord = GetPointDistance(before, last);
    if (chord <= 0)
        return;
    Tail.push_back(last);
    Tail.push_back({last.X + (last.X - before.X) / chord * Length, last.Y + (last.Y - before.Y) / chord * Length});
}

bool TCaHoopSteelShape::SegmentsNear(const kvld::THoopPoints& List, double X, double Y) const
{
    GPointF nearest;
    // A segment needs two points, so an empty list or a single point is never hit.
    for (std::size_t i = 1; i < List.size(); ++i)
        if (GetPointSegmentDistance({X, Y}, {List[i - 1], List[i]}, nearest) <= GetSteelDiameter() / 2)
            return true;
    return false;
}

bool TCaHoopSteelShape::AllPointsInside(const kvld::THoopPoints& List, double X1, double Y1, double X2, double Y2)
{
    const double left = std::min(X1, X2);
    const double right = std::max(X1, X2);
    const double bottom = std::min(Y1, Y2);
    const double top = std::max(Y1, Y2);
    // Points on the border count as inside, and so does an empty list. That lets GeometryInside
    // judge a hoop without hooks by its body alone.
    return std::all_of(List.begin(), List.end(), [&](const GPointF& P) {
        return P.X >= left && P.X <= right && P.Y >= bottom && P.Y <= top;
    });
}

void TCaHoopSteelShape::TieBodyEnds(const GPointF& S, const GPointF& E, double DLong, kvld::THoopPoints& Body) const
{
    Body.clear();
    const double length = GetPointDistance(S, E);
    // Coinciding ends have no direction to shift across, so Body stays empty.
    if (length <= 0)
        return;
    // The origin tells the two sides of the line apart. When it lies on the line through S and E
    // it cannot do so, and a point slightly beside it is used instead.
    GPointF far{0, 0};
    if (std::abs(GetCrossProduct(S, E, far)) <= 1e-6)
        far = {0.01, 0.01};
    const double r = DLong / 2 + GetSteelDiameter() / 2;
    // The side of the bars away from the third corner of the triangle.
    GPointF normal{-(E.Y - S.Y) / length, (E.X - S.X) / length};
    // A positive product means that the normal points towards that point, so it is reversed. For S
    // (-100, 50) and E (100, 50) the normal (0, 1) gives -50 and is kept; with a long bar of 20
    // and a hoop bar of 8 the body then runs at Y = 50 + 14 = 64.
    if ((far.X - S.X) * normal.X + (far.Y - S.Y) * normal.Y > 0)
        normal = {-normal.X, -normal.Y};
    Body.push_back({S.X + r * normal.X, S.Y + r * normal.Y});
    Body.push_back({E.X + r * normal.X, E.Y + r * normal.Y});
}

double TCaHoopSteelShape::GetLongDiameter()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    return manager ? manager->GetMaxLongDiameter() : 0;
}

void TCaHoopSteelShape::DrawPreview(kvld::TBitmap32& Canvas, const kvld::TRect& Rect)
{
    // One pixel on each side is left free, so a rectangle less than three pixels wide or high
    // draws nothing.
    const kvld::TRect inner{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
    const int width = inner.Right - inner.Left;
    const int height = inner.Bottom - inner.Top;
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;
    if (width < 1 || height < 1 || !GetBounds(minX, minY, maxX, maxY))
        return;
    minX = std::round(minX);
    minY = std::round(minY);
    const double extentX = std::round(maxX) - minX;
    const double extentY = std::round(maxY) - minY;
    // The smaller scale makes both directions fit. The added 1 keeps the divisors above zero for a
    // shape without width or height, such as a straight tie.
    const double scale = std::min(width / (extentX + 1), height / (extentY + 1));
    const double offsetX = std::max(0.0, std::round((width - (extentX * scale + 4)) / 2));
    const double offsetY = std::max(0.0, std::round((height - (extentY * scale + 4)) / 2));

    // The hoop is drawn on a white bitmap of its own, and only pixels that are not white are
    // copied, so the canvas background shows through around the lines.
    kvld::TBitmap32 picture(width, height);
    picture.Clear(kvld::kSteelWhite);
    Draw(picture, true, {-minX, -minY, -offsetX, -offsetY, scale, 1, 1});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const kvld::TColor32 pixel = picture.PixelS(x, y); pixel != kvld::kSteelWhite)
                Canvas.SetPixelS(inner.Left + x, inner.Top + y, pixel);
}

std::string TCaHoopSteelShape::WithFlexAndHooks(std::string Formula)
{
    const TCaHoopSteelExtendShapeData* data = HoopData();
    // A negative number brings its own sign, so only a positive one needs "+". The formula "400"
    // with a left value of 10 and a right value of -5 becomes "400+10-5".
    for (double flex : {data ? data->GetLeftFlexLength() : 0.0, data ? data->GetRightFlexLength() : 0.0})
        if (flex != 0)
            Formula += (flex > 0 ? "+" : "") + kvld::FloatToStr(flex);
    // The hook length counts twice, once for each end; the brackets keep a hook text made of
    // several terms together under the factor.
    if (const std::string hook = GetHookLengthText(); !hook.empty())
        Formula += "+2*(" + hook + ")";
    return Formula;
}

void TCaHoopSteelShape::BuildHooks(kvld::THoopGeometry& Geometry, const GPointF& StartCentre,
                                   const GPointF& EndCentre, double DLong, double TailLength)
{
    // Clearing comes before the early return, so a hoop whose angle has become 0 does not keep its
    // former hooks. Body and the corner arcs are left alone.
    Geometry.ClearHooks();
    const int angle = static_cast<int>(std::lround(GetHookAngle()));
    if (angle <= 0 || Geometry.Body.size() < 2)
        return;
    const kvld::THoopPoints& body = Geometry.Body;
    // Each hook turns back into the section, against the direction in which
    // the body leaves its end.
    const auto turn = [](const GPointF& Centre, const GPointF& End, const GPointF& Next) {
        return GetCrossProduct(End, Next, Centre) >= 0 ? -1 : 1;
    };
    // The arc starts in the direction of the body's end as seen from the centre. It therefore
    // joins the body without a gap when that end lies at the arc's radius, as the ends from
    // TieBodyEnds do.
    ArcPoints(StartCentre, DLong, angle * turn(StartCentre, body.front(), body[1]),
              DegreesTowards(StartCentre, body.front()), Geometry.StartHookArc);
    // The body is read backwards here, from its last point to the one before, so that the same
    // turn rule serves both ends.
    ArcPoints(EndCentre, DLong, angle * turn(EndCentre, body.back(), body[body.size() - 2]),
              DegreesTowards(EndCentre, body.back()), Geometry.EndHookArc);
    // The tails need the finished arcs, because each one continues the last chord of its arc.
    HookTail(Geometry.StartHookArc, Geometry.StartHookTail, TailLength);
    HookTail(Geometry.EndHookArc, Geometry.EndHookTail, TailLength);
}

void TCaHoopSteelShape::DrawGeometry(kvld::TBitmap32& Bitmap, const kvld::THoopGeometry& Geometry, bool PairedBody,
                                     int FirstCornerArc, const kvld::TViewTransform& View)
{
    TCaBufferDraw draw;
    const double width = GetPenWidth(View.Scale);
    const kvld::TColor32 colour = GetDrawColor();
    const auto line = [&](const GPointF& A, const GPointF& B) {
        draw.DrawLine(Bitmap, colour, kvld::WorldToScreenX(A.X, View), kvld::WorldToScreenY(A.Y, View),
                      kvld::WorldToScreenX(B.X, View), kvld::WorldToScreenY(B.Y, View), colour, width);
    };
    const auto polyline = [&](const kvld::THoopPoints& List) {
        for (std::size_t i = 1; i < List.size(); ++i)
            line(List[i - 1], List[i]);
    };
    if (PairedBody) {
        for (std::size_t i = 1; i < Geometry.Body.size(); i += 2)
            line(Geometry.Body[i - 1], Geometry.Body[i]);
    } else {
        polyline(Geometry.Body);
    }
    // Arcs before FirstCornerArc are left out: 1 skips the first one, and a value not below the
    // number of arcs draws none.
    for (std::size_t i = FirstCornerArc; i < Geometry.CornerArcs.size(); ++i)
        polyline(Geometry.CornerArcs[i]);
    for (const kvld::THoopPoints* list :
         {&Geometry.StartHookArc, &Geometry.EndHookArc, &Geometry.StartHookTail, &Geometry.EndHookTail})
        polyline(*list);
}

bool TCaHoopSteelShape::HitGeometry(const kvld::THoopGeometry& Geometry, double X, double Y) const
{
    // X and Y are world coordinates like the lists. The reach is half the bar diameter whatever
    // the zoom, as no screen tolerance is added.
    for (const kvld::THoopPoints* list :
         {&Geometry.Body, &Geometry.StartHookArc, &Geometry.EndHookArc, &Geometry.StartHookTail, &Geometry.EndHookTail})
        if (SegmentsNear(*list, X, Y))
            return true;
    return std::any_of(Geometry.CornerArcs.begin(), Geometry.CornerArcs.end(),
                       [&](const kvld::THoopPoints& Arc) { return SegmentsNear(Arc, X, Y); });
}

bool TCaHoopSteelShape::GeometryInside(const kvld::THoopGeometry& Geometry, double X1, double Y1, double X2,
                                       double Y2) const
{
    const auto inside = [&](const kvld::THoopPoints& List) { return AllPointsInside(List, X1, Y1, X2, Y2); };
    if (!inside(Geometry.Body) || !inside(Geometry.StartHookArc))
        return false;
    if (inside(Geometry.EndHookArc))
        return true;
    if (!inside(Geometry.StartHookTail))
        return false;
    if (inside(Geometry.EndHookTail))
        return true;
    return !Geometry.CornerArcs.empty() && std::all_of(Geometry.CornerArcs.begin(), Geometry.CornerArcs.end(), inside);
}

// ---- Hoop list -------------------------------------------------------------

double TCaHoopSteelList::GetMaxDiameter() const
{
    // Starting from 0 gives an empty list a defined answer.
    double most = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaCustomSteelDigitizerShape* shape = GetSteelShape(i))
            most = std::max(most, shape->GetDiameter());
    return most;
}

TCaCustomSteelDigitizerShape* TCaHoopSteelList::HoopAt(bool Toggle, double X, double Y)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        auto* hoop = shape ? dynamic_cast<TCaHoopSteelShape*>(shape->GetShapeGraphic()) : nullptr;
        // The first match in list order wins, so of two overlapping hoops the earlier one is
        // picked. Shapes that are not valid, or whose graphic is no hoop, are passed over.
        if (hoop && shape->GetValid() && hoop->HitTest(X, Y)) {
            // Only the hoop that was hit changes; the selection of the others stays as it was.
            if (Toggle)
                shape->SetSelected(!shape->GetSelected());
            return shape;
        }
    }
    return nullptr;
}

int TCaHoopSteelList::EndElement(std::string_view Name, int& Action)
{
    // Only the list's own closing tag, in upper or lower case, asks for the pop; other closing
    // tags leave Action unchanged.
    if (kvld::SameText(Name, "HSL"))
        Action = saxActionPop;
    return saxContinue;
}
