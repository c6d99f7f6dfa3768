/*
 * Represents one long bar as a circle around a centre kept in its extended data, with the diameter
 * coming from the steel itself. Reading, moving, snapping and drawing all work on that one centre.
 * Questions about other bars, such as their centres or whether they need recalculation, are passed
 * to the shape manager and answered with false when there is none.
 */
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldStyledLines.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaLongSteelExtendShapeData, TCaBaseSteelExtendShapeData,
                  kvld::NewModelObject<TCaLongSteelExtendShapeData>, {})
KVLD_DEFINE_CLASS(TCaLongSteelShape, TCaCustomSteelShapeGraphic, nullptr, {})

namespace {

double FloatOr0(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string text;
    double value = 0;
    // A missing attribute and one that is not a number both end as 0, so a bad X does not stop Y
    // from being read.
    return Attributes.TryGetValue(Name, text) && TryXmlStrToFloat(text, value) ? value : 0;
}

} // namespace

void TCaLongSteelExtendShapeData::Assign(TObject* Source)
{
    // A source of another type, or the object itself, changes nothing.
    if (auto* other = dynamic_cast<TCaLongSteelExtendShapeData*>(Source); other && other != this) {
        FX = other->FX;
        FY = other->FY;
    }
}

void TCaLongSteelExtendShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FX = FloatOr0(Attributes, "X");
    FY = FloatOr0(Attributes, "Y");
}

void TCaLongSteelExtendShapeData::AppendOwnAttributes(std::string& Text)
{
    AppendAttr(Text, "X", XmlFloatToStr(FX));
    AppendAttr(Text, "Y", XmlFloatToStr(FY));
}

std::unique_ptr<TCaBaseSteelExtendShapeData> TCaLongSteelShape::CreateExtendShapeData()
{
    return kvld::MakeObject<TCaLongSteelExtendShapeData>();
}

// X and Y are written in either case, so a caller must look at the result to tell a bar at the
// origin from one without data.
bool TCaLongSteelShape::TryGetCenter(double& X, double& Y)
{
    const TCaLongSteelExtendShapeData* data = LongData();
    X = data ? data->GetX() : 0;
    Y = data ? data->GetY() : 0;
    return data != nullptr;
}

void TCaLongSteelShape::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    double x = 0;
    double y = 0;
    GetCenter(x, y);
    // The centre is rounded to a whole pixel once and then used for both circle and label, which
    // keeps them aligned at any zoom.
    const double sx = static_cast<double>(kvld::Round(kvld::WorldToScreenX(x, View)));
    const double sy = static_cast<double>(kvld::Round(kvld::WorldToScreenY(y, View)));
    const double diameter = GetSteelDiameter();
    kvld::DrawCircleOnCanvas(Bitmap, GetDrawColor(), sx, sy, diameter * View.Scale / 2);

    // The label grows with the view like the circle: at scale 2 a bar of diameter 20 gets a radius
    // of 20 pixels and a font size of 18.
    const kvld::TTextFont font{"宋体", static_cast<int>(kvld::Round(9 * View.Scale)), kvld::WinColor(GetTextColor())};
    const std::string text = kvld::FloatToStr(diameter);
    const kvld::TTextExtent extent = kvld::MeasureTextLines(text, font);
    // Half the measured size is taken off to centre the text. A label 13 wide at sx 100 runs from
    // 94 to 107.
    const int left = static_cast<int>(sx) - extent.Width / 2;
    const int top = static_cast<int>(sy) - extent.Height / 2;
    kvld::DrawTextInRect(Bitmap, {left, top, left + extent.Width, top + extent.Height}, text, font);
}

bool TCaLongSteelShape::FindSnapPoint(double& Distance, double& SnapX, double PX, double PY, double& SnapY,
                                      std::string& Kind)
{
    double x = 0;
    double y = 0;
    if (!TryGetCenter(x, y))
        return false;
    // Distance is purely an output: the caller's value is overwritten, not compared. It holds the
    // radius on a miss and the real distance on a hit, while the snap point and Kind are set only
    // on a hit.
    Distance = GetSteelDiameter() / 2;
    const double d = std::hypot(PX - x, PY - y);
    // The rim still counts. For a bar of diameter 20 at (100,100), the point (106,108) lies
    // exactly 10 away and snaps.
    if (d > Distance)
        return false;
    SnapX = x;
    SnapY = y;
    Distance = d;
    Kind = "TCaSnapDrawingRect";
    return true;
}

// Without a manager X and Y are left untouched, so they may be used only after a true result.
bool TCaLongSteelShape::CentreOf(std::int32_t SIX, double& X, double& Y)
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    return manager && manager->GetLongBarCentre(SIX, X, Y);
}

bool TCaLongSteelShape::ShapeNeedsRecalc(std::int32_t SIX)
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    return manager && manager->ShapeNeedsRecalc(SIX);
}

bool TCaLongSteelShape::ManagerRecalcAll()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    return manager && manager->GetRecalcAll();
}

// Stores the new centre and does not itself recalculate hoops that run round the bar. Without
// extended data the move is silently dropped.
void TCaLongSteelShape::MoveTo(double X, double Y)
{
    if (TCaLongSteelExtendShapeData* data = LongData()) {
        data->SetX(X);
        data->SetY(Y);
    }
}
