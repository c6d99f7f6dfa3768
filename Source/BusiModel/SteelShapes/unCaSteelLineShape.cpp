/*
 * Keeps a steel line as two bar numbers and a stored segment in the extend data; the graphic reads
 * that segment to measure, sort and draw. Recalculate refreshes it from the centres the shape
 * manager reports for the two bars, so length, bar order and drawing follow the segment set last,
 * not where the bars are at that moment. Bars come in through AddBar and are put in order
 * afterwards by SortBarsAlongLine, which takes its direction from the same segment. Without extend
 * data the graphic still answers, with a segment of zeros.
 */
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/unCaBufferDraw.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelLineExtendShapeData, TCaBaseSteelExtendShapeData,
                  kvld::NewModelObject<TCaSteelLineExtendShapeData>, {})
KVLD_DEFINE_CLASS(TCaSteelLineShape, TCaCustomSteelShapeGraphic, nullptr, {})

namespace {
constexpr double kAlongTolerance = 0.1;
}

void TCaSteelLineExtendShapeData::GetEndPoints(double& SX, double& SY, double& EX, double& EY) const
{
    SX = FSX;
    SY = FSY;
    EX = FEX;
    EY = FEY;
}

void TCaSteelLineExtendShapeData::SetEndPoints(double SX, double SY, double EX, double EY)
{
    FSX = SX;
    FSY = SY;
    FEX = EX;
    FEY = EY;
}

void TCaSteelLineExtendShapeData::Assign(TObject* Source)
{
    if (auto* other = dynamic_cast<TCaSteelLineExtendShapeData*>(Source); other && other != this) {
        FSLSI = other->FSLSI;
        FELSI = other->FELSI;
        // The reference parameters are this object's own fields, so the getter writes the source's
        // segment straight into them.
        other->GetEndPoints(FSX, FSY, FEX, FEY);
    }
}

void TCaSteelLineExtendShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FSLSI = kvld::RequiredIntAttr(Attributes, "SLSI");
    FELSI = kvld::RequiredIntAttr(Attributes, "ELSI");
    double values[4] = {};
    const char* names[4] = {"SX", "SY", "EX", "EY"};
    bool complete = true;
    // Stops at the first coordinate that is missing or unreadable. With SX 10 and SY 20 but no EX,
    // the values already read are dropped and the segment is (0, 0) to (0, 0), not (10, 20) to (0,
    // 0).
    for (int i = 0; i < 4 && complete; ++i) {
        std::string text;
        complete = Attributes.TryGetValue(names[i], text) && TryXmlStrToFloat(text, values[i]);
    }
    if (complete)
        SetEndPoints(values[0], values[1], values[2], values[3]);
    else
        SetEndPoints(0, 0, 0, 0);
}

// The names have to match those ReadAttributes asks for. Zero bar numbers are written too, because
// reading requires both.
void TCaSteelLineExtendShapeData::AppendOwnAttributes(std::string& Text)
{
    AppendAttr(Text, "SLSI", XmlIntToStr(FSLSI));
    AppendAttr(Text, "ELSI", XmlIntToStr(FELSI));
    AppendAttr(Text, "SX", XmlFloatToStr(FSX));
    AppendAttr(Text, "SY", XmlFloatToStr(FSY));
    AppendAttr(Text, "EX", XmlFloatToStr(FEX));
    AppendAttr(Text, "EY", XmlFloatToStr(FEY));
}

// Must make the class LineData looks for; with other data the graphic would report zeros
// everywhere.
std::unique_ptr<TCaBaseSteelExtendShapeData> TCaSteelLineShape::CreateExtendShapeData()
{
    return kvld::MakeObject<TCaSteelLineExtendShapeData>();
}

bool TCaSteelLineShape::GetEndPoints(double& SX, double& SY, double& EX, double& EY) const
{
    // Cleared first so that the caller's variables are defined even without data; the result
    // therefore does not tell whether data was there.
    SX = SY = EX = EY = 0;
    if (const TCaSteelLineExtendShapeData* data = LineData())
        data->GetEndPoints(SX, SY, EX, EY);
    return true;
}

double TCaSteelLineShape::GetLength()
{
    double sx = 0;
    double sy = 0;
    double ex = 0;
    double ey = 0;
    GetEndPoints(sx, sy, ex, ey);
    // Straight distance: (0, 0) to (3, 4) gives 5, and 0 without data.
    return std::hypot(ex - sx, ey - sy);
}

std::int32_t TCaSteelLineShape::GetSLSI() const { return LineData() ? LineData()->GetSLSI() : 0; }
std::int32_t TCaSteelLineShape::GetELSI() const { return LineData() ? LineData()->GetELSI() : 0; }

// Appends without looking for duplicates. The pointer is used again when sorting, so the bar has
// to live at least until then.
void TCaSteelLineShape::AddBar(std::int32_t Number, TCaLongSteelShape* BarGraphic)
{
    FBars.emplace_back(Number, BarGraphic);
}

bool TCaSteelLineShape::SortBarsAlongLine()
{
    double sx = 0;
    double sy = 0;
    double ex = 0;
    double ey = 0;
    GetEndPoints(sx, sy, ex, ey);
    // Taken once from the segment, so each comparison of the sort uses the same direction. The end
    // points must be up to date before this call.
    const int direction = GetSegmentDirection(sx, sy, ex, ey);
    const auto centre = [](TCaLongSteelShape* Bar) {
        GPointF p;
        if (Bar)
            Bar->GetCenter(p.X, p.Y);
        return p;
    };
    // The sort is stable: two bars 0.05 apart along the line compare equal, and a list of just
    // these two keeps the order AddBar gave it. Each number moves together with its bar and is not
    // renumbered.
    kvld::StableSort(FBars.begin(), FBars.end(), [&](const auto& A, const auto& B) {
        const GPointF a = centre(A.second);
        const GPointF b = centre(B.second);
        return CompareAlongDirection(direction, a.X, a.Y, b.X, b.Y, kAlongTolerance) < 0;
    });
    return true;
}

kvld::TColor32 TCaSteelLineShape::GetDrawColor() { return GetSelected() ? kvld::kSteelRed : kvld::kSteelCyan; }

bool TCaSteelLineShape::NeedsRecalc()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    // One changed end bar is enough, as either moves the segment. Without a manager the answer is
    // false.
    return manager && (manager->ShapeNeedsRecalc(GetSLSI()) || manager->ShapeNeedsRecalc(GetELSI()));
}

int TCaSteelLineShape::Recalculate()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    TCaSteelLineExtendShapeData* data = LineData();
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Both centres go into locals first, and the segment is set only when both lookups succeed. If
    // one bar is not found, the old segment stays whole instead of having one end moved.
    if (manager && data && manager->GetLongBarCentre(data->GetSLSI(), x1, y1) &&
        manager->GetLongBarCentre(data->GetELSI(), x2, y2))
        data->SetEndPoints(x1, y1, x2, y2);
    return 0;
}

void TCaSteelLineShape::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    double sx = 0;
    double sy = 0;
    double ex = 0;
    double ey = 0;
    GetEndPoints(sx, sy, ex, ey);
    // Rounds after the conversion to screen coordinates, so the ends fall on whole pixels (10.4
    // becomes 10) and the stored segment keeps its precision.
    const auto screen = [](double V) { return static_cast<double>(kvld::Round(V)); };
    TCaBufferDraw draw;
    draw.DrawDashedLine(Bitmap, GetDrawColor(), kvld::kSteelBlack, screen(kvld::WorldToScreenX(sx, View)),
                        screen(kvld::WorldToScreenY(sy, View)), screen(kvld::WorldToScreenX(ex, View)),
                        screen(kvld::WorldToScreenY(ey, View)));
}

// The graphic and its data go into separate factories; both must be registered before either is
// asked for by class.
void kvld::RegisterSteelLineShapeClasses()
{
    GetShapeGraphicFactory().RegisterClass(SteelGraphicClassOf<TCaSteelLineShape>());
    GetExtendShapeDataFactory().RegisterClass(TCaSteelLineExtendShapeData::StaticClassInfo());
}
