#include "BusiModel/SteelShapes/unCaArcHoopSteelShape.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaArcHoopSteelExtendShapeData, TCaHoopSteelExtendShapeData,
                  kvld::NewModelObject<TCaArcHoopSteelExtendShapeData>, {})
KVLD_DEFINE_CLASS(TCaArcHoopSteelShape, TCaHoopSteelShape, nullptr, {})

namespace {
constexpr int kArcSteps = 50;
}

void TCaArcHoopSteelExtendShapeData::Assign(TObject* Source)
{
    TCaHoopSteelExtendShapeData::Assign(Source);
    if (auto* other = dynamic_cast<TCaArcHoopSteelExtendShapeData*>(Source); other && other != this) {
        FStartBar = other->FStartBar;
        FArcBar = other->FArcBar;
        FEndBar = other->FEndBar;
    }
}

void TCaArcHoopSteelExtendShapeData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaHoopSteelExtendShapeData::ReadAttributes(Attributes);
    FStartBar = kvld::RequiredIntAttr(Attributes, "SLSI");
    FEndBar = kvld::RequiredIntAttr(Attributes, "ELSI");
    FArcBar = kvld::RequiredIntAttr(Attributes, "ALSI");
}

void TCaArcHoopSteelExtendShapeData::AppendOwnAttributes(std::string& Text)
{
    TCaHoopSteelExtendShapeData::AppendOwnAttributes(Text);
    AppendAttr(Text, "SLSI", XmlIntToStr(FStartBar));
    AppendAttr(Text, "ELSI", XmlIntToStr(FEndBar));
    AppendAttr(Text, "ALSI", XmlIntToStr(FArcBar));
}

void TCaArcHoopSteelShape::Draw(kvld::TBitmap32& Bitmap, bool, const kvld::TViewTransform& View)
{
    DrawGeometry(Bitmap, FGeometry, false, 0, View);
}

bool TCaArcHoopSteelShape::NeedsRecalc()
{
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    const TCaArcHoopSteelExtendShapeData* data = KindData();
    return manager && data &&
           (manager->ShapeNeedsRecalc(data->GetStartBar()) || manager->ShapeNeedsRecalc(data->GetEndBar()) ||
            manager->ShapeNeedsRecalc(data->GetArcBar()));
}

int TCaArcHoopSteelShape::Recalculate()
{
    ClearGeometry();
    ICaSteelShapeManager* manager = GetSteelShapeManager();
    TCaArcHoopSteelExtendShapeData* data = KindData();
    GPointF s;
    GPointF m;
    GPointF e;
    if (!manager || !data || !manager->GetLongBarCentre(data->GetStartBar(), s.X, s.Y) ||
        !manager->GetLongBarCentre(data->GetArcBar(), m.X, m.Y) ||
        !manager->GetLongBarCentre(data->GetEndBar(), e.X, e.Y))
        return 0;
    GPointF o;
    if (!GetCircumcenter(s.X, s.Y, m.X, m.Y, e.X, e.Y, o.X, o.Y))
        return 0;
    const double dLong = manager->GetMaxLongDiameter();
    const double dHoop = manager->GetHoopDiameter();
    const double r = GetPointDistance(o, s) + dLong / 2 + dHoop / 2;
    const double theta = GetVectorsAngle(s.X - o.X, s.Y - o.Y, e.X - o.X, e.Y - o.Y);
    const double psi = GetVectorsAngle(s.X - m.X, s.Y - m.Y, e.X - m.X, e.Y - m.Y);
    const bool counterClockwise = psi < std::numbers::pi;
    const double sweep = counterClockwise ? 2 * std::numbers::pi - theta : theta;
    const double step = sweep / kArcSteps;
    if (step <= 0)
        return 0;

    const double length = std::round((2 * dHoop + sweep * r + dLong) / 10) * 10;
    std::string formula = kvld::FloatToStr(length);
    if (const std::string hook = GetHookLengthText(); !hook.empty())
        formula = hook + "+" + formula + "+" + hook;
    data->SetHoopSteelExpr(formula);

    const double start = std::atan2(s.Y - o.Y, s.X - o.X);
    const double turn = counterClockwise ? step : -step;
    for (int i = 0; i <= kArcSteps; ++i)
        FGeometry.Body.push_back({o.X + r * std::cos(start + turn * i), o.Y + r * std::sin(start + turn * i)});
    BuildHooks(FGeometry, s, e, dLong, GetHookStraightLength());
    return 0;
}
