#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Steel/unCaBoardSteelComponentIntf.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Platform/Core/kvldNumText.h"

#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaBoardCompDistributeSteel, TCaBoardCompTopSteel, kvld::NewModelObject<TCaBoardCompDistributeSteel>,
                  {})

namespace {

constexpr std::string_view kKind = "分布钢筋";

// Inside or on the outline of the component's placed section.
bool AreaHolds(TCaComponent& Component, const GPointF& Point)
{
    TArrayGPointF outline;
    return Component.GetSectionOutline(outline)
           && PointInPolygon(outline.data(), static_cast<int>(outline.size()), Point, 0.01) != 2;
}

} // namespace

TCaBoardCompDistributeSteel::TCaBoardCompDistributeSteel()
{
    SetCompSteelType(kKind);
    SetCompSubClass("现浇板");
    SetSteelPicNum("1001");
}

double TCaBoardCompDistributeSteel::GetInnerLength()
{
    if (GetCalcSetting("分布钢筋长度计算") == "按照轴线长度计算")
        return 1000;
    return TCaBoardCompTopSteel::GetInnerLength();
}

double TCaBoardCompDistributeSteel::GetLapValue()
{
    const std::string setting = GetCalcSetting("分布钢筋与负筋(跨板受力筋)的搭接长度");
    double value = 0;
    if (const std::size_t at = setting.find('d'); at != std::string::npos) {
        // "k*d": the number before the "*" that precedes "d".
        double factor = 0;
        const std::string_view text = std::string_view(setting).substr(0, at == 0 ? 0 : at - 1);
        return kvld::TryStrToFloat(text, factor) ? factor * DiameterValue(GetSteelDiameter()) : 0;
    }
    if (setting.find("max") != std::string::npos)
        return TCaBoardCompTopSteel::GetLapValue();
    return kvld::TryStrToFloat(setting, value) ? value : 0;
}

double TCaBoardCompDistributeSteel::GetStartDistance()
{
    const std::string setting = GetCalcSetting("起始受力钢筋、负筋距支座边距离");
    if (setting == "50")
        return 50;
    if (setting == "s/2")
        return GetSpacing() / 2;
    double cover = 0;
    std::string units;
    return GetHostCover(cover, units) ? cover : 0;
}

double TCaBoardCompDistributeSteel::GetSpacing()
{
    if (FSpacing > 0)
        return FSpacing;
    TCaBaseComponent* owner = GetComponent();
    double value = 0;
    std::string units;
    return owner && owner->GetVariableValue("间距", value, units) ? value : 0;
}

bool TCaBoardCompDistributeSteel::HasHooks()
{
    return GetCalcSetting("负筋(跨板受力筋)分布筋温度筋是否带弯勾") == "是";
}

std::int32_t TCaBoardCompDistributeSteel::GetEndsInNegativeArea()
{
    auto* relation = dynamic_cast<ICaBoardSteelComponent*>(GetComponent());
    if (!relation)
        return 1;
    std::vector<TCaComponent*> areas;
    relation->CollectFirstOnSheets(areas, "板", "板负筋");
    relation->CollectFirstOnSheets(areas, "板", "跨板受力筋");
    bool startIn = false;
    bool endIn = false;
    for (TCaComponent* area : areas) {
        startIn = startIn || AreaHolds(*area, GetStartPoint());
        endIn = endIn || AreaHolds(*area, GetEndPoint());
    }
    if (startIn && endIn)
        return 0;
    if (endIn)
        return 3;
    return startIn ? 2 : 1;
}

void RegisterBoardDistributeSteelClasses()
{
    TCaBoardCompSteelFactory::GetInstance().RegisterClass(TCaBoardCompDistributeSteel::StaticClassInfo(), kKind);
}

void UnregisterBoardDistributeSteelClasses() { TCaBoardCompSteelFactory::GetInstance().UnregisterClass(kKind); }
