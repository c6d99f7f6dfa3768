// Lintels: whether an opening leaves room for one above it, and the formwork
// length of a lintel, the widths of the doors and windows that hang on the
// same host wall within the lintel's polygons.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

namespace {

bool IsOpeningKind(const std::string& SubClass) { return SubClass == "门" || SubClass == "窗" || SubClass == "连窗门"; }

// The width in metres of each door or window hung on Host by a point inside
// or on Outline, other than Own, in the host's order; one without a
// parameterized shape is passed over.
template <class TEach>
void ForEachOpening(TCaDigitizerShape& Host, const TCaDigitizerShape* Own, const TArrayGPointF& Outline, TEach Each)
{
    for (TCaBaseParasiticPoint* point : Host.GetParasiticPoints()) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(point->GetShape());
        if (!shape || shape == Own
            || PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), {point->GetX(), point->GetY()}) == 2
            || !IsOpeningKind(shape->GetCompSubClass()))
            continue;
        auto* opening = dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent());
        auto* section = opening ? dynamic_cast<ICaScript*>(opening->GetParameterizeShape()) : nullptr;
        if (!section)
            continue;
        double width = 0;
        std::string unit;
        section->GetVarValue("b", width, unit);
        Each(width / 1000);
    }
}

} // namespace

std::string TCaComponent::GetLintelFormworkLength()
{
    TCaDigitizerShape* own = GetDrawnShape();
    TCaDigitizerShape* host = own ? own->GetHostShape() : nullptr;
    if (!host)
        return "0";
    double length = 0;
    TArrayGPointF outline;
    if (IsTopComponent() && GetChildCount() > 0) {
        // The openings of every polygon sub-component add up.
        double sum = 0;
        for (int i = 0; i < GetChildCount(); ++i)
            if (auto* sub = dynamic_cast<TCaComponent*>(GetChild(i))) {
                sub->GetSectionOutline(outline);
                ForEachOpening(*host, own, outline, [&sum](double Width) { sum += Width; });
                length = sum;
            }
    } else {
        // A single polygon takes the width of the last opening found.
        GetSectionOutline(outline);
        ForEachOpening(*host, own, outline, [&length](double Width) { length = Width; });
    }
    return kvld::FloatToStr(length);
}

bool TCaComponent::CanGenLintelComp()
{
    TCaBaseParameterizeShape* shape = GetParameterizeShape();
    if (shape && shape->ClassInfo().InheritsFrom("TCaRoundParameterizeShape"))
        return false;
    return GetCompCategory() == "门窗洞口" && GetParamValue("洞口面积") > 0.3 && CanGenLintelCompByDistance();
}

bool TCaComponent::CanGenLintelCompByDistance()
{
    constexpr double kTolerance = 0.000001;
    return GetHostWallClearHeight() - GetWinDoorHeight() - GetDistanceFromSysParam() > kTolerance;
}
