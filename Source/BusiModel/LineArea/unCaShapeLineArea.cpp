// The line-area graphic's own state: its attributes and extend data, the
// drawing prompts, the direction normalisation, the move onto the centre line,
// the fill-up points and the axis offset.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaAxisNetLocatorIntf.h"
#include "BusiModel/LineArea/unCaLineAreaAxisNetIntf.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Library/Xml/unCaXmlFunc.h"

// Holds the state of a line drawn with a width and keeps its parts consistent. The base-line type
// BL and offset PX live in the extend data of the shape data, while the axis distance and its hint
// flag are fields of the graphic that travel through the XML attributes. Normalising the direction
// or moving onto the centre line rewrites the drawn points together with BL and PX, since the band
// is derived from all of them. The fill-up points follow the drawn points through
// SyncFillUpPoints. The axis offset is measured from the band of the first segment against the
// axis net found under the shape.
KVLD_DEFINE_CLASS(TCaShapeLineArea, TCaShapeLine, nullptr, {})

TCaShapeLineArea::TCaShapeLineArea(TCaShapeData* Data) : TCaShapeLine(Data)
{
    // Extend data that already is line-area data, or derives from it, is kept with its values;
    // anything else, including none, is replaced. The call is qualified because a virtual call
    // from a constructor would not reach a subclass override, so a subclass with its own data kind
    // has to install it in its own constructor.
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(Data))
        if (!dynamic_cast<TCaLineAreaData*>(data->GetExtendShapeData()))
            data->SetExtendShapeData(TCaShapeLineArea::CreateExtendData());
}

std::unique_ptr<TCaExtendShapeData> TCaShapeLineArea::CreateExtendData()
{
    return kvld::MakeObject<TCaLineAreaData>();
}

std::string TCaShapeLineArea::GetXmlAttributes()
{
    std::string text = TCaShapeLine::GetXmlAttributes();
    AppendAttr(text, "PXDistance", XmlFloatToStr(FPXDistance));
    AppendAttr(text, "BShowPXHint", XmlBoolToStr(FBShowPXHint));
    return text;
}

void TCaShapeLineArea::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaShapeLine::ReadAttributes(Attributes);
    std::string text;
    double value = 0;
    // Both fields are assigned whether or not the attribute exists, so reading into a used object
    // leaves no old value behind. The && order matters: text is parsed only after a successful
    // lookup, so the second line cannot pick up the PXDistance text.
    FPXDistance = Attributes.TryGetValue("PXDistance", text) && TryXmlStrToFloat(text, value) ? value : 0;
    FBShowPXHint = Attributes.TryGetValue("BShowPXHint", text) && XmlStrToBool(text);
}

// Null in two cases: the shape data is no digitizer data, or its extend data is of another kind.
// The accessors below test for it and fall back to defaults.
TCaLineAreaData* TCaShapeLineArea::GetLineAreaData()
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(GetData());
    return data ? dynamic_cast<TCaLineAreaData*>(data->GetExtendShapeData()) : nullptr;
}

int TCaShapeLineArea::GetBaseLineType()
{
    const TCaLineAreaData* data = GetLineAreaData();
    return data ? data->GetBL() : 2;
}

void TCaShapeLineArea::SetBaseLineType(int Value)
{
    if (TCaLineAreaData* data = GetLineAreaData())
        data->SetBaseLine(Value);
}

double TCaShapeLineArea::GetExtendDataPX()
{
    const TCaLineAreaData* data = GetLineAreaData();
    return data ? data->GetPX() : 0;
}

void TCaShapeLineArea::SetExtendDataPX(double Value)
{
    if (TCaLineAreaData* data = GetLineAreaData())
        data->SetPX(Value);
}

TCaDigitizerShape* TCaShapeLineArea::GetDigitizerShape() { return dynamic_cast<TCaDigitizerShape*>(GetOwner()); }

double TCaShapeLineArea::GetLineWidth()
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    if (!shape || !shape->GetComponentDrawing())
        return 0;
    const double width = shape->GetLineWidth();
    // A result of 0 therefore means that there is no shape or component, never a component of
    // width zero.
    return width == 0 ? 1 : width;
}

std::string TCaShapeLineArea::GetSubClass()
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    return shape ? shape->GetCompSubClass() : std::string();
}

int TCaShapeLineArea::VertexCount()
{
    const TCaPointList* points = GetPointList();
    return points ? points->GetCount() : 0;
}

// ---- Drawing command ------------------------------------------------------------

std::string TCaShapeLineArea::GetPromptText()
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    // A region shape is a drawing shape of its own, no plan shape.
    const TObject* owner = GetOwner();
    const bool region = owner && owner->ClassInfo().InheritsFrom("TCaRegionShape");
    // Without an owning plan shape the name comes from the component that supplies the colour.
    ICaComponentDrawing* component = shape ? shape->GetComponentDrawing() : GetComponentColorSource();
    const std::string name = component ? component->GetDrawingName() : std::string();
    // Tested before the sub-class, so a waterproof strip still gets the component wording for its
    // first click.
    if (VertexCount() == 0)
        return region ? "单击开始画定义区域" : "单击开始画构件[" + name + "]";
    if (region)
        return "单击继续画定义区域";
    if (GetSubClass() == "止水素砼带")
        return "单击继续画布置区域";
    return "左键继续/右键暂停[" + name + "],按 " + kvld::ShapeDrawSettings().BaseLineSwitchKey + " 进行基线切换";
}

std::string TCaShapeLineArea::GetPositionText()
{
    ICaBluePrint* sheet = GetBluePrint();
    TCaPointList* points = GetPointList();
    if (!sheet || !points || points->GetCount() == 0)
        return {};
    const TCaPoint* first = points->GetFirst();
    const TCaPoint* last = points->GetLast();
    const std::string a = sheet->GetPositionText(first->GetX(), first->GetY());
    const std::string b = sheet->GetPositionText(last->GetX(), last->GetY());
    if (a.empty() && b.empty())
        return {};
    // A line whose two ends give the same axis text shows it once.
    return a != b ? a + "至" + b : a;
}

int TCaShapeLineArea::GetLastIndex(bool& Empty)
{
    const int count = VertexCount();
    // One point gives index 0 and no points give -1, both with Empty set, so test Empty before
    // using the index as the end of a segment.
    Empty = count < 2;
    return count - 1;
}

// ---- Direction and centre line ------------------------------------------------------

bool TCaShapeLineArea::NormalizeDirection()
{
    TCaPointList* points = GetPointList();
    if (!points || !points->NormalizeDirection())
        return false;
    // The band keeps its place: the offset and the sides swap with the points.
    const double w = GetLineWidth();
    // Reversing the line exchanges its two sides, so the offset is now measured from the other
    // one: with width 200, PX 50 becomes 150. Types 1 and 3 trade places for the same reason;
    // other types stay.
    SetExtendDataPX(w - GetExtendDataPX());
    const int kind = GetBaseLineType();
    if (kind == 1)
        SetBaseLineType(3);
    else if (kind == 3)
        SetBaseLineType(1);
    if (TCaPointList* fills = GetFillUpPointList())
        for (int i = 0; i < fills->GetCount() && i < points->GetCount(); ++i) {
            const TCaPoint* p = points->GetPoint(i);
            fills->GetPoint(i)->SetXY(p->GetX(), p->GetY());
        }
    return true;
}

void TCaShapeLineArea::MoveToCentreLine()
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return;
    // Has to run first: it measures the band from the old points and base-line type, both of which
    // change below.
    UpdateAxisOffset();
    const double w = GetLineWidth();
    if (GetBaseLineType() != 4) {
        const int kind = GetBaseLineType();
        // The loop overwrites the points it walks along, so every segment is computed from this
        // copy of the original positions.
        std::vector<GPointF> before;
        for (int i = 0; i < points->GetCount(); ++i)
            before.push_back(points->GetPoint(i)->GetGPointF());
        GPointF previousStart;
        GPointF previousEnd;
        for (std::size_t i = 0; i + 1 < before.size(); ++i) {
            const TArrayGPointF centre = GetCentreSegment(kind, w, before[i], before[i + 1]);
            TCaPoint* start = points->GetPoint(static_cast<int>(i));
            if (i == 0) {
                start->SetXY(centre[0].X, centre[0].Y);
            } else {
                GPointF joint;
                const GLineEquation previous =
                    GetLineEquationXY(previousStart.X, previousStart.Y, previousEnd.X, previousEnd.Y);
                const GLineEquation current = GetLineEquationXY(centre[0].X, centre[0].Y, centre[1].X, centre[1].Y);
                // Point i already holds the end of the previous centre segment. Where the two
                // centre lines cross, it moves to the crossing and forms the mitre; where no
                // intersection is found, as with parallel segments, it stays at that end.
                if (GetLinesIntersection(previous, current, joint))
                    start->SetXY(joint.X, joint.Y);
            }
            TCaPoint* end = points->GetPoint(static_cast<int>(i + 1));
            end->SetXY(centre[1].X, centre[1].Y);
            previousStart = start->GetGPointF();
            previousEnd = end->GetGPointF();
        }
        // Set only after all segments are converted; a later call then finds type 4 and leaves the
        // points alone.
        SetBaseLineType(4);
    }
    SetExtendDataPX(w / 2);
}

bool TCaShapeLineArea::UsesBearingEnds(const std::string& SubClass, int Count) const
{
    return Count == 2 && (SubClass == "过梁" || SubClass == "压顶");
}

void TCaShapeLineArea::SyncFillUpPoints()
{
    TCaPointList* fills = GetFillUpPointList();
    TCaPointList* points = GetPointList();
    if (!fills || !points)
        return;
    const std::string subClass = GetSubClass();
    // With equal counts the existing fill-up points are moved in place; otherwise the list is
    // rebuilt from nothing.
    if (fills->GetCount() == points->GetCount()) {
        if (UsesBearingEnds(subClass, points->GetCount())) {
            GPointF start;
            GPointF end;
            GetBearingEnds(start, end);
            fills->GetPoint(0)->SetXY(start.X, start.Y);
            fills->GetPoint(1)->SetXY(end.X, end.Y);
            return;
        }
        // Back on the drawn points, no end is fitted to a neighbour any more.
        for (int i = 0; i < points->GetCount(); ++i) {
            const TCaPoint* p = points->GetPoint(i);
            fills->GetPoint(i)->SetXY(p->GetX(), p->GetY());
            if (auto* fill = dynamic_cast<TCaFillUpPoint*>(fills->GetPoint(i)))
                fill->SetHFU(false);
        }
        return;
    }
    fills->Clear();
    // A lintel gets just its two bearing ends here, however many points were drawn.
    if (subClass == "过梁" && points->GetCount() >= 2) {
        GPointF start;
        GPointF end;
        GetBearingEnds(start, end);
        fills->AddXY(&TCaFillUpPoint::StaticClassInfo(), start.X, start.Y);
        fills->AddXY(&TCaFillUpPoint::StaticClassInfo(), end.X, end.Y);
        return;
    }
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* p = points->GetPoint(i);
        fills->AddXY(&TCaFillUpPoint::StaticClassInfo(), p->GetX(), p->GetY());
    }
}

// ---- Axis offset ----------------------------------------------------------------------

TObject* TCaShapeLineArea::FindMatchingAxisNet(std::string& ClassName, int& Match)
{
    Match = 0;
    TCaDigitizerShape* shape = GetDigitizerShape();
    if (!shape || VertexCount() < 2 || !GetBluePrint())
        return nullptr;
    GPointF point;
    double angle = 0;
    TObject* net = kvld::FindAxisNetAt(*shape, point, angle, ClassName);
    auto* lineNet = dynamic_cast<ICaLineAreaAxisNet*>(net);
    if (!lineNet)
        return nullptr;
    // The net is returned even when the match is 0, so callers must check both: null means no
    // usable net, 0 a net whose axes do not fit the line's angle.
    Match = lineNet->MatchesAxisAngle(GetAngle());
    return net;
}

int TCaShapeLineArea::UpdateAxisOffset()
{
    std::string kind;
    int match = 0;
    TObject* net = FindMatchingAxisNet(kind, match);
    // Without a net the stored distance and hint stay as they are; with a net that does not match,
    // only the hint is switched off.
    if (!net)
        return 0;
    if (match == 0) {
        FBShowPXHint = false;
        return 0;
    }
    TCaPointList* points = GetPointList();
    const double w = GetLineWidth();
    TArrayGPointF band;
    const GPointF p0 = points->GetPoint(0)->GetGPointF();
    const GPointF p1 = points->GetPoint(1)->GetGPointF();
    // Only the first segment is used. Corners 0 and 1 are the two sides of the band at its start,
    // so the distance is taken along that crossing edge.
    BuildOutline(GetBaseLineType(), band, p0.X, p0.Y, p1.X, p1.Y, w, w / 2);
    FBShowPXHint = false;
    // For any other net class the earlier distance remains and the hint stays off.
    if (kind == "TCaOrthoAxisNet" || kind == "TCaHeteroAxisNet" || kind == "TCaArcAxisNet" ||
        kind == "TCaAssistantAxisNet") {
        // Needs no null test, as FindMatchingAxisNet returns only nets that passed this same cast.
        auto* lineNet = dynamic_cast<ICaLineAreaAxisNet*>(net);
        FPXDistance = lineNet->GetNearestAxisDistance(static_cast<std::uint8_t>(match), band[0].X, band[0].Y,
                                                      band[1].X, band[1].Y, w);
        // This net class gets a distance too, but no hint is drawn for it.
        FBShowPXHint = kind != "TCaHeteroAxisNet";
    }
    return 0;
}

bool TCaShapeLineArea::UpdateAxisPosition()
{
    // The result is ignored because it is 0 on every path; the outcome lies in the two fields.
    UpdateAxisOffset();
    return true;
}
