/*
 * Keeps a hand-drawn polygon and turns it into the parameterized outline and results the other
 * shapes also have. The vertices live in one line element of the drawing list, with a cross
 * element marking the base point; the shape holds plain pointers to both, which have to be found
 * again whenever the list is replaced. Edits change only the line until FinishOutline or
 * RebuildFromOutline derives the outline expressions and results from it. The base point has to be
 * set before that step, because each expression is a distance from it. Scales, grid and the
 * changed flag travel in a SCALE element.
 */
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

KVLD_DEFINE_CLASS(TCaCustomParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaCustomParameterizeShape>, {})

namespace {

// A null line gives an empty list, which is why the measuring methods need no check of their own
// and answer 0.
std::vector<GPointF> Vertices(const TCaParamDrawingLine* Line)
{
    std::vector<GPointF> points;
    if (!Line)
        return points;
    const TCaPointList& list = *Line->GetPointList();
    for (int i = 0; i < list.GetCount(); ++i)
        points.push_back({list.GetPoint(i)->GetX(), list.GetPoint(i)->GetY()});
    return points;
}

// A part of a file name that stays inside its folder.
bool SafeNamePart(std::string_view Text)
{
    // The cast matters where char is signed: the bytes of a Chinese name in UTF-8 are negative
    // there and would otherwise count as below 0x20.
    const bool control = std::ranges::any_of(Text, [](char C) {
        const auto byte = static_cast<unsigned char>(C);
        return byte < 0x20 || byte == 0x7F;
    });
    // The ".." test looks at the whole text, so a name such as "a..b" is refused as well. An empty
    // text passes.
    return !control && Text.find_first_of("/\\:") == std::string_view::npos &&
           Text.find("..") == std::string_view::npos;
}

} // namespace

// Both sketch elements exist from the start, empty, so drawing can begin without creating
// anything. Each plain pointer is taken before release() hands the element to the drawing list.
TCaCustomParameterizeShape::TCaCustomParameterizeShape()
    : FBackDrawingList(kvld::MakeObject<TCaParamDrawingList>()),
      FBackgroundImage(kvld::MakeObject<TCaCustomBackgroundImage>())
{
    FName = "自定义";
    FShapeType = pstCustom;
    auto line = kvld::MakeObject<TCaParamDrawingLine>();
    line->SetColor(0xFFFF0000);
    line->SetWidth(3);
    line->SetClosed(true);
    line->BeginEdit(); // drawing until the outline is finished
    line->SetOwner(GetDrawingList());
    FOutlineLine = line.get();
    GetDrawingList()->Add(line.release());
    auto cross = kvld::MakeObject<TCaParamDrawingCross>();
    cross->SetColor(0xFFFF0000);
    cross->SetSize(18);
    cross->SetWidth(3);
    cross->SetOwner(GetDrawingList());
    FBaseCross = cross.get();
    GetDrawingList()->Add(cross.release());
    FBackDrawingList->SetOwner(this);
}

TCaCustomParameterizeShape::~TCaCustomParameterizeShape() = default;

bool TCaCustomParameterizeShape::InitSteelParams()
{
    AddSteelParam("全部纵筋", 3, "16C22");
    return true;
}

// The track point is put on the new vertex too, so the edge from the last vertex to the cursor
// starts with length 0 and gets no label until the cursor moves.
void TCaCustomParameterizeShape::AddOutlinePoint(double X, double Y)
{
    if (!FOutlineLine)
        return;
    FOutlineLine->SetTrackPoint(X, Y);
    FOutlineLine->GetPointList()->AddXY(nullptr, X, Y);
}

void TCaCustomParameterizeShape::SetCurrentPoint(double X, double Y)
{
    if (FOutlineLine)
        FOutlineLine->SetTrackPoint(X, Y);
}

// Only the line changes here; the outline points and results keep their old state until
// RebuildFromOutline or FinishOutline runs.
void TCaCustomParameterizeShape::InsertOutlinePoint(int Index, double X, double Y)
{
    if (!FOutlineLine)
        return;
    TCaPointList& line = *FOutlineLine->GetPointList();
    TCaPoint* point = line.CreatePoint(nullptr);
    point->SetX(X);
    point->SetY(Y);
    line.Insert(Index, point);
}

// An index outside the vertices is ignored. As with inserting, the derived points and results are
// not touched.
void TCaCustomParameterizeShape::DeleteOutlinePoint(int Index)
{
    if (FOutlineLine && Index >= 0 && Index < GetVertexCount())
        FOutlineLine->GetPointList()->Delete(Index);
}

// The reach is a square with its border included: with a tolerance of 5, a vertex at (100, 100) is
// found from (104, 105).
int TCaCustomParameterizeShape::FindVertexAt(double X, double Y, double Tolerance) const
{
    const std::vector<GPointF> points = Vertices(FOutlineLine);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (std::fabs(points[i].X - X) <= Tolerance && std::fabs(points[i].Y - Y) <= Tolerance)
            return static_cast<int>(i);
    return -1;
}

int TCaCustomParameterizeShape::HitVertex(float Zoom, float X, float Y) const
{
    if (!FOutlineLine)
        return -1;
    TCaPointList& points = *FOutlineLine->GetPointList();
    for (int i = 0; i < points.GetCount(); ++i)
        if (points.GetPoint(i)->IsNear(X, Y, Zoom))
            return i;
    return -1;
}

bool TCaCustomParameterizeShape::IsOutlineClosed() const { return FOutlineLine && FOutlineLine->GetFinished(); }

// Edges are numbered from 1 by their end vertex, and the modulo closes the polygon: with 4
// vertices, edge 4 joins vertex 3 and vertex 0. Below two vertices there is no edge to find.
int TCaCustomParameterizeShape::FindEdgeAt(double X, double Y, double Scale) const
{
    const std::vector<GPointF> points = Vertices(FOutlineLine);
    const int n = static_cast<int>(points.size());
    if (n < 2)
        return -1;
    int best = -1;
    double bestDistance = 0;
    for (int edge = 1; edge <= n; ++edge) {
        const GLineSeg segment{points[edge - 1], points[edge % n]};
        GPointF foot;
        const double distance = GetPointSegmentDistance(GPointF{X, Y}, segment, foot);
        // The best < 0 test accepts the first edge whatever its distance; the strict comparison
        // afterwards keeps the lower number on a tie.
        if (best < 0 || distance < bestDistance) {
            best = edge;
            bestDistance = distance;
        }
    }
    // Dividing by the scale keeps the reach steady on the screen: 8 drawing units at scale 2, 32
    // at scale 0.5. A distance of exactly 16 / Scale is a miss.
    return bestDistance < 16 / Scale ? best : -1;
}

// For A = (0, 0) and B = (7.5, 10) the length is 12.5, which has a fraction and so becomes
// "12.50", while a length of 5 stays "5". DrawEdgeLabels recognises a zero length by the leading
// "0" and the two spaces, so a change of this layout has to be made there as well.
std::string TCaCustomParameterizeShape::EdgeLabelText(GPointF A, GPointF B)
{
    const double length = std::hypot(B.X - A.X, B.Y - A.Y);
    std::string lengthText;
    if (length != std::floor(length)) {
        char buffer[64];
        // to_chars does not depend on the locale, so the decimal sign stays a point.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, length, std::chars_format::fixed, 2);
        lengthText.assign(buffer, result.ptr);
    } else {
        lengthText = kvld::FloatToStr(length);
    }
    const double dx = RoundToDigit(std::fabs(B.X - A.X), -2);
    const double dy = RoundToDigit(std::fabs(B.Y - A.Y), -2);
    return lengthText + "  (X: " + kvld::FloatToStr(dx) + " Y: " + kvld::FloatToStr(dy) + ")";
}

void TCaCustomParameterizeShape::AddCushionExtension() { AddDigShapeParam("垫层外扩值", "mm", "100"); }

// The list is emptied first, or the row added by InitSteelParams would stay beside the beam's own.
void TCaCustomParameterizeShape::UseOpeningBeamSteel()
{
    GetSteelParamList()->Clear();
    AddOpeningBeamSteel();
}

int TCaCustomParameterizeShape::GetVertexCount() const
{
    return FOutlineLine ? FOutlineLine->GetPointList()->GetCount() : 0;
}

bool TCaCustomParameterizeShape::IsDrawing() const { return FOutlineLine && !FOutlineLine->GetFinished(); }

// The steps build on each other: the bounds give the base point, the cross shows it, and the
// outline expressions are measured from it. For a sketch reaching from X 100 to 500 the base point
// gets X 300, and the vertices on its sides lie at -200 and +200.
void TCaCustomParameterizeShape::FinishOutline()
{
    // With fewer than three vertices nothing happens: an outline being drawn stays open, and the
    // points and results derived earlier remain.
    if (GetVertexCount() < 3)
        return;
    const TCaPoint* last = FOutlineLine->GetPointList()->GetLast();
    FOutlineLine->SetTrackPoint(last->GetX(), last->GetY());
    TCaShapeBounds bounds;
    GetDrawingBounds(bounds);
    // The bounds are floats; widening one operand first makes the sum in double precision.
    SetBasePoint((static_cast<double>(bounds.MinX) + bounds.MaxX) / 2, (static_cast<double>(bounds.MinY) + bounds.MaxY) / 2);
    RebuildBaseCross();
    RebuildFromOutline();
    FOutlineLine->EndEdit();
}

void TCaCustomParameterizeShape::ReopenOutline()
{
    if (FOutlineLine)
        FOutlineLine->BeginEdit();
}

// The line and cross elements themselves stay in the drawing list and lose only their points, so
// the held pointers remain valid and a new polygon can be drawn into the same line.
void TCaCustomParameterizeShape::ClearPolygon()
{
    if (FOutlineLine)
        FOutlineLine->GetPointList()->Clear();
    ForgetCustomPointSides();
    GetCustomPointList()->Clear();
    GetOutlinePointList()->Clear();
    GetExtendAreaList()->Clear();
    ClearBaseCross();
}

void TCaCustomParameterizeShape::ClearBaseCross()
{
    if (FBaseCross)
        FBaseCross->GetPointList()->Clear();
}

void TCaCustomParameterizeShape::RebuildBaseCross()
{
    if (!FBaseCross)
        return;
    FBaseCross->GetPointList()->Clear();
    FBaseCross->GetPointList()->AddXY(nullptr, FBasePointX, FBasePointY);
}

// Points must not be the outline line's own list, because that list is cleared before the points
// are read. A point at scaled X 1200 with the centre at 1000 lands on 700, which is 200 right of
// the base point. The line is not finished here; its drawing state stays as it was.
void TCaCustomParameterizeShape::LoadOutlineFrom(TCaPointList* Points)
{
    if (!Points || !FOutlineLine)
        return;
    const GPointF centre = Points->GetScaledCenter();
    TCaPointList& line = *FOutlineLine->GetPointList();
    line.Clear();
    for (int i = 0; i < Points->GetCount(); ++i) {
        TCaPoint* point = Points->GetPoint(i);
        line.AddXY(nullptr, point->GetScaledX() + 500 - centre.X, point->GetScaledY() + 500 - centre.Y);
    }
    SetBasePoint(500, 500);
    RebuildBaseCross();
    RebuildFromOutline();
}

// With "!" as the separator, a vertex 200 right of the base point gets "[JD!X] + 200" and one 200
// left of it "[JD!X] -200": the minus sign of the number itself serves as the operator, so only
// the other case needs a plus. Both lists are emptied first, so the method can run again after
// each edit without doubling entries.
void TCaCustomParameterizeShape::RebuildFromOutline()
{
    GetOutlinePointList()->Clear();
    const std::string jd = "[JD" + kvld::SharedCalcObj().ScopeSeparator();
    for (const GPointF& p : Vertices(FOutlineLine)) {
        const double dx = p.X - FBasePointX;
        const double dy = p.Y - FBasePointY;
        const std::string x = dx >= 0 ? jd + "X] + " + kvld::FloatToStr(dx) : jd + "X] " + kvld::FloatToStr(dx);
        const std::string y = dy >= 0 ? jd + "Y] +" + kvld::FloatToStr(dy) : jd + "Y] " + kvld::FloatToStr(dy);
        auto point = kvld::MakeObject<TCaParameterizePoint>();
        point->SetOwner(GetOutlinePointList());
        point->AddParam("X", "X", x, "", ptNumber, etCanEditItem, "mm");
        point->AddParam("Y", "Y", y, "", ptNumber, etCanEditItem, "mm");
        GetOutlinePointList()->Add(point.release());
    }
    GetShapeResultList()->Clear();
    const auto fixed = [](double Value) { return kvld::FloatToStr(RoundToDigit(Value, -2)); };
    // The results are plain numbers and not formulas, so they go stale when a vertex moves and
    // have to be made anew from the line.
    AddResult("断面面积", "mm2", fixed(GetArea()));
    AddResult("断面周长", "mm", fixed(GetPerimeter()));
    AddResult("宽", "mm", fixed(GetWidthX()));
    AddResult("高", "mm", fixed(GetHeightY()));
}

double TCaCustomParameterizeShape::GetArea() const
{
    const std::vector<GPointF> points = Vertices(FOutlineLine);
    if (points.size() <= 2)
        return 0;
    // The sign of a polygon's area depends on the direction it was drawn in; fabs makes both
    // directions give the same result.
    return std::fabs(GetPolygonArea(points.data(), static_cast<int>(points.size())));
}

// The modulo adds the closing edge, so a rectangle of 400 by 300 gives 1400. Two vertices are one
// edge and are taken apart, since the loop would count it there and back.
double TCaCustomParameterizeShape::GetPerimeter() const
{
    const std::vector<GPointF> points = Vertices(FOutlineLine);
    const auto length = [](GPointF A, GPointF B) { return std::hypot(B.X - A.X, B.Y - A.Y); };
    if (points.size() < 2)
        return 0;
    if (points.size() == 2)
        return length(points[0], points[1]);
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        sum += length(points[i], points[(i + 1) % points.size()]);
    return sum;
}

// The early return also guards the dereferencing below: on an empty range minmax_element answers
// the end iterator.
double TCaCustomParameterizeShape::GetWidthX() const
{
    const std::vector<GPointF> points = Vertices(FOutlineLine);
    if (points.size() < 2)
        return 0;
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                              [](GPointF A, GPointF B) { return A.X < B.X; });
    return hi->X - lo->X;
}

double TCaCustomParameterizeShape::GetHeightY() const
{
    const std::vector<GPointF> points = Vertices(FOutlineLine);
    if (points.size() < 2)
        return 0;
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                              [](GPointF A, GPointF B) { return A.Y < B.Y; });
    return hi->Y - lo->Y;
}

void TCaCustomParameterizeShape::GetDrawingBounds(TCaShapeBounds& Bounds) const
{
    // The limits start inverted, so the first point replaces all four. If there is no point they
    // stay inverted, and a width taken from them is negative; DrawExample relies on that.
    Bounds = {2147483648.0f, 2147483648.0f, -2147483648.0f, -2147483648.0f};
    const TCaParamDrawingList& list = *GetDrawingList();
    for (int i = 0; i < list.Count(); ++i) {
        const TCaPointList& points = *list.GetDrawing(i)->GetPointList();
        for (int k = 0; k < points.GetCount(); ++k) {
            const auto x = static_cast<float>(points.GetPoint(k)->GetX());
            const auto y = static_cast<float>(points.GetPoint(k)->GetY());
            Bounds.MinX = std::min(Bounds.MinX, x);
            Bounds.MinY = std::min(Bounds.MinY, y);
            Bounds.MaxX = std::max(Bounds.MaxX, x);
            Bounds.MaxY = std::max(Bounds.MaxY, y);
        }
    }
}

void TCaCustomParameterizeShape::SetGrid(int GridWidth, int HorzInterval, int GridHeight, int VertInterval)
{
    FGridWidth = GridWidth;
    FHorzInterval = HorzInterval;
    FGridHeight = GridHeight;
    FVertInterval = VertInterval;
}

// The set flags decide, not the values: with only the vertical scale set to 2 both axes answer 2,
// and once both are set each answers its own.
double TCaCustomParameterizeShape::GetHorzScale() const
{
    return FVertScaleSet && !FHorzScaleSet ? FVertScale : FHorzScale;
}

void TCaCustomParameterizeShape::SetHorzScale(double Value)
{
    FHorzScale = Value;
    FHorzScaleSet = true;
}

double TCaCustomParameterizeShape::GetVertScale() const
{
    return FHorzScaleSet && !FVertScaleSet ? FHorzScale : FVertScale;
}

void TCaCustomParameterizeShape::SetVertScale(double Value)
{
    FVertScale = Value;
    FVertScaleSet = true;
}

// The name and the code are joined without a separator. A caller has to treat the empty answer as
// no usable file name.
std::string TCaCustomParameterizeShape::GetStorageFileName() const
{
    const std::string name = GetName();
    const std::string code = GetCategoryText();
    if (!SafeNamePart(name) || !SafeNamePart(code))
        return {};
    return name + code + std::string(kvld::kShapeFileExt);
}

void TCaCustomParameterizeShape::ApplyOffset(double DX, double DY)
{
    if (AccumulateOffset(DX, DY)) {
        TCaParameterizePointList& outline = *GetOutlinePointList();
        for (int i = 0; i < outline.Count(); ++i) {
            TCaParameterizePoint* point = outline.Items(i);
            // The tail goes onto the default expression and carries the accumulated offset, so
            // moves do not pile up: 10 followed by 5 leaves one tail for 15 and not two tails.
            if (TCaParameterizeShapeParam* x = point->FindParamByCode("x"))
                x->SetParamExpr(x->GetDefExpr() + kvld::OffsetTail(FOffsetX));
            if (TCaParameterizeShapeParam* y = point->FindParamByCode("y"))
                y->SetParamExpr(y->GetDefExpr() + kvld::OffsetTail(FOffsetY));
        }
    }
    // The base class is told in either case, even when the offset left the outline as it was.
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

// A moved vertex alters no parameter the base class watches, so the outline has its own flag, set
// and cleared together with theirs.
void TCaCustomParameterizeShape::MarkAllParamsChanged(bool Flag)
{
    TCaListParameterizeShape::MarkAllParamsChanged(Flag);
    FOutlineChanged = Flag;
}

bool TCaCustomParameterizeShape::AnyParamChanged() const
{
    return TCaListParameterizeShape::AnyParamChanged() || FOutlineChanged;
}

// Finds the line and the cross among the elements now in the list; if there are several of a kind,
// the last one wins. A kind that is missing leaves its pointer as it was, so whoever replaces the
// list has to null the pointers beforehand.
void TCaCustomParameterizeShape::AfterLoad()
{
    const TCaParamDrawingList& list = *GetDrawingList();
    for (int i = 0; i < list.Count(); ++i) {
        TCaBaseParamDrawing* drawing = list.GetDrawing(i);
        if (auto* line = dynamic_cast<TCaParamDrawingLine*>(drawing))
            FOutlineLine = line;
        else if (auto* cross = dynamic_cast<TCaParamDrawingCross*>(drawing))
            FBaseCross = cross;
    }
}

void TCaCustomParameterizeShape::Assign(TObject* Source)
{
    TCaListParameterizeShape::Assign(Source);
    // The elements held before the copy may be gone by now, so the pointers are dropped and then
    // looked up in the copied list.
    FOutlineLine = nullptr;
    FBaseCross = nullptr;
    AfterLoad();
    if (auto* other = dynamic_cast<TCaCustomParameterizeShape*>(Source)) {
        FOutlineChanged = other->FOutlineChanged;
        FBackDrawingList->Assign(other->FBackDrawingList.get());
    }
}

// SCALE consists of attributes alone and is finished here, with Child left as it came in. For
// BgImage the image the shape already owns is filled and returned, so the reader must not take
// ownership of it.
void TCaCustomParameterizeShape::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                             TObject*& Child)
{
    if (kvld::SameText(Name, "SCALE")) {
        ReadScale(Attributes);
        return;
    }
    if (kvld::SameText(Name, "BgImage")) {
        TObject* none = nullptr;
        FBackgroundImage->StartElement({}, Attributes, none);
        Child = FBackgroundImage.get();
        return;
    }
    if (kvld::SameText(Name, "PDLIST")) {
        // The list is emptied before it is read: the held elements go with it.
        FOutlineLine = nullptr;
        FBaseCross = nullptr;
    }
    TCaListParameterizeShape::CreateChild(Name, Attributes, Code, Child);
}

// Every value is assigned, so an absent attribute overwrites the former value with its default.
// Numbers that cannot be parsed also take the default, whereas a flag that is present goes to
// XmlStrToBool whatever it holds.
void TCaCustomParameterizeShape::ReadScale(const TCaSAXAttributes& Attributes)
{
    std::string text;
    const auto boolOr = [&](std::string_view Name, bool Fallback) {
        return Attributes.TryGetValue(Name, text) ? XmlStrToBool(text) : Fallback;
    };
    const auto floatOr = [&](std::string_view Name, double Fallback) {
        double value = 0;
        return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : Fallback;
    };
    const auto intOr = [&](std::string_view Name, int Fallback) {
        return Attributes.TryGetValue(Name, text) ? kvld::StrToIntDef(text, Fallback) : Fallback;
    };
    FHorzScaleSet = boolOr("HSSET", false);
    FVertScaleSet = boolOr("VSSET", false);
    FHorzScale = floatOr("HS", 1.0);
    FVertScale = floatOr("VS", 1.0);
    FOriginX = floatOr("OX", 0);
    FOriginY = floatOr("OY", 0);
    FVertInterval = intOr("VI", 100);
    FHorzInterval = intOr("HI", 100);
    FGridWidth = intOr("HW", 1000);
    FGridHeight = intOr("HH", 10);
    FOutlineChanged = boolOr("ICSPC", false);
}

// The attribute names have to match those ReadScale looks up. ICSPC carries the changed flag, so
// AnyParamChanged still reports a moved vertex after saving and loading.
void TCaCustomParameterizeShape::WriteExtraChildren(kvld::TStream* Stream)
{
    std::string text = "<SCALE";
    AppendAttr(text, "HI", kvld::IntToStr(FHorzInterval));
    AppendAttr(text, "HW", kvld::IntToStr(FGridWidth));
    AppendAttr(text, "HH", kvld::IntToStr(FGridHeight));
    AppendAttr(text, "VI", kvld::IntToStr(FVertInterval));
    AppendAttr(text, "ICSPC", XmlBoolToStr(FOutlineChanged));
    text += "></SCALE>";
    WriteText(Stream, text);
    WriteChild(Stream, FBackgroundImage.get(), "BgImage");
}
