#include "BusiModel/SteelCalcKinds/unCaPillarHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "BusiModel/Steel/kvldGirderText.h"

namespace {

constexpr std::string_view kDefaultHoops = "A10@100/200";

bool IsClass(const kvld::TClassInfo& BarClass, std::string_view Name) { return std::string_view(BarClass.FName) == Name; }

// The section is edited by hand: "截面编辑" is "是".
bool IsEditedSection(TObject* Component) { return kvld::PillarSteelParam(Component, "截面编辑") == "是"; }

// The hoops come from the drawn section layout.
bool IsDrawnHoopSection(TObject* Component)
{
    return kvld::IsDrawnPillarSection(Component) || IsEditedSection(Component);
}

std::string SectionName(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    const TCaBaseParameterizeShape* shape = component ? component->GetParameterizeShape() : nullptr;
    return shape ? shape->GetName() : std::string();
}

} // namespace

// ---- Hoops over the height --------------------------------------------------------------------

TCaPillarHoopSteelAnalysis::TCaPillarHoopSteelAnalysis(std::string_view Category, std::string_view SubClass) :
    TCaPillarSteelAnalysis2(Category, SubClass, "箍筋")
{
}

bool TCaPillarHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* Steels,
                                                  std::string_view Text)
{
    // The hoops of a drawn section are not made here.
    if (!IsClass(BarClass, "TCaPillarCompHoopSteel") || IsDrawnHoopSection(Component))
        return false;
    return TCaPillarSteelAnalysis2::CreateCompSteels(Component, Kind, BarClass, Steels, Text);
}

// ---- Core-area hoops --------------------------------------------------------------------------

TCaPillarCoreAreaHoopSteelAnalysis::TCaPillarCoreAreaHoopSteelAnalysis(std::string_view Category,
                                                                       std::string_view SubClass) :
    TCaPillarSteelAnalysis2(Category, SubClass, "核芯区箍筋")
{
}

bool TCaPillarCoreAreaHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                          const kvld::TClassInfo& BarClass, TObject* Steels,
                                                          std::string_view Text)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!IsClass(BarClass, "TCaPillarCompCoreAreaHoopSteel") || !component || !component->GetBluePrintComponentObj()
        || IsDrawnHoopSection(Component))
        return false;
    std::string notation(Text);
    if (notation.empty()) {
        if (!kvld::PillarSteelParams(Component))
            return false;
        notation = kvld::PillarSteelParam(Component, "箍筋");
    }
    return TCaPillarSteelAnalysis2::CreateCompSteels(Component, Kind, BarClass, Steels, notation);
}

// ---- Hoops of the dowels' anchorage zones -----------------------------------------------------

TCaPillarHoopSteelInBaseAnalysis::TCaPillarHoopSteelInBaseAnalysis(std::string_view Category,
                                                                   std::string_view SubClass,
                                                                   std::string_view SteelKind) :
    TCaPillarSteelAnalysis2(Category, SubClass, SteelKind)
{
}

TCaPillarHoopSteelInGirderAnalysis::TCaPillarHoopSteelInGirderAnalysis(std::string_view Category,
                                                                       std::string_view SubClass) :
    TCaPillarHoopSteelInBaseAnalysis(Category, SubClass, "梁板插筋锚固区箍筋")
{
}

bool TCaPillarHoopSteelInBaseAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                        const kvld::TClassInfo& BarClass, TObject* Steels,
                                                        std::string_view)
{
    if (!IsClass(BarClass, GetBarClassName()))
        return false;
    const std::string setting = kvld::CalcSettingByCode(GetCountSettingCode());
    const int form = TCaHoopSteelMediator::ClassifyHoopText(setting);
    // The grade and diameter of the pillar's own hoops.
    const auto pillarHoops = [Component]() {
        std::string hoops = kvld::PillarSteelParam(Component, "箍筋");
        return TCaHoopSteelMediator::GetGradeDiameterText(hoops.empty() ? kDefaultHoops : std::string_view(hoops));
    };
    if ((form == 0 || form == 2) && !kvld::PillarSteelParams(Component))
        return false;
    SetCountForm(static_cast<TSteelNumReceiveType>(form));
    switch (form) {
    case 0:
        return CreateCompSteelsByCount(Component, BarClass, Steels, setting + pillarHoops());
    case 1:
        return CreateCompSteelsByCount(Component, BarClass, Steels, setting);
    case 2:
        return TCaPillarSteelAnalysis2::CreateCompSteels(Component, Kind, BarClass, Steels,
                                                         pillarHoops() + "@" + kvld::ReplaceAllText(setting, "间距", ""));
    case 3:
        return TCaPillarSteelAnalysis2::CreateCompSteels(Component, Kind, BarClass, Steels, setting);
    default:
        return false;
    }
}

void TCaPillarHoopSteelInBaseAnalysis::BuildHoops(TObject* Component, const kvld::TClassInfo& BarClass,
                                                  TCaBaseSingleSteelList* Steels)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    const bool rectangle = SectionName(Component) == "矩形";
    if (rectangle && component && component->GetCompSubClass() == "砼柱") {
        const std::string shape = kvld::CalcSettingByCode("矩形柱基础锚固区箍筋形式");
        // The hoops of an edited section are drawn, not laid out here.
        if ((shape != "非复合" && shape != "复合") || IsEditedSection(Component))
            return;
        if (shape == "复合") {
            TCaPillarSteelAnalysis2::BuildHoops(Component, BarClass, Steels);
        } else if (!TCaHoopSteelMediator::HasOuterHoopItem(Hoops())) {
            TCaHoopSteelMediator::CreateHoopItemsForLimbs(Steels, &Hoops(), true, 1, hstBSide, "2", &BarClass);
        }
        return;
    }
    if (!IsEditedSection(Component) && rectangle)
        TCaPillarSteelAnalysis2::BuildHoops(Component, BarClass, Steels);
}
