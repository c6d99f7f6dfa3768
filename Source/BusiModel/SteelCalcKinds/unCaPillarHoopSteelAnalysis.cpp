#include "BusiModel/SteelCalcKinds/unCaPillarHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <vector>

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

// How the hoops drawn in a section become hoop bars.
struct TDrawnHoopFill {
    std::string_view Code;    // empty: the bar's own kind word
    bool WithJoint = false;   // the connection setting of the pillar's bars
    bool OuterOnly = false;   // only the section's outer rectangle hoop
    const kvld::TPillarHoopNotation* Notation = nullptr; // overrides grade, diameter and spacings
};

// One hoop bar of the class per hoop drawn in the component's section, added
// to the list (which owns it); answers the bars made.
std::vector<TCaBaseCompSteel*> AddDrawnHoops(TObject* Component, const kvld::TClassInfo& BarClass,
                                             TCaBaseSingleSteelList& List, const TDrawnHoopFill& Fill)
{
    std::vector<TCaBaseCompSteel*> made;
    for (const TDrawnSectionHoop& shape : kvld::DrawnHoops(Component)) {
        if (Fill.OuterOnly && !shape.Outer)
            continue;
        auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(kvld::AddPillarBar(&List, BarClass));
        if (!hoop)
            continue;
        std::string grade = shape.Grade;
        std::string diameter = kvld::FloatToStr(shape.Diameter);
        double dense = shape.SpacingMin;
        double normal = shape.SpacingMax;
        if (Fill.Notation) {
            grade = Fill.Notation->Grade;
            diameter = Fill.Notation->Diameter;
            dense = kvld::StrToFloatDef(Fill.Notation->Dense, 0);
            normal = kvld::StrToFloatDef(Fill.Notation->Normal, 0);
        }
        hoop->SetCode(Fill.Code.empty() ? hoop->GetCompSteelType() : std::string(Fill.Code));
        hoop->SetSteelRadical("1");
        hoop->SetSteelIndex(shape.Number);
        hoop->SetSteelSerialNo(hoop->GetCode() + std::to_string(shape.Number));
        hoop->SetSteelLevel(grade);
        hoop->SetSteelDiameter(diameter);
        hoop->SetSteelMin(dense);
        hoop->SetSteelMax(normal);
        hoop->SetHoopSteelType(hstCustom);
        hoop->SetSteelFormula(shape.Formula);
        hoop->SetSteelPicNum(shape.Picture);
        if (Fill.WithJoint)
            hoop->SetSteelJoinType(kvld::ConnectSetting(grade, diameter, "柱"));
        made.push_back(hoop);
    }
    return made;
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
    if (!IsClass(BarClass, "TCaPillarCompHoopSteel"))
        return false;
    if (IsDrawnHoopSection(Component)) {
        TDrawnHoopFill fill;
        fill.WithJoint = true;
        if (auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels))
            AddDrawnHoops(Component, BarClass, *list, fill);
        return true;
    }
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
    if (!IsClass(BarClass, "TCaPillarCompCoreAreaHoopSteel") || !component || !component->GetBluePrintComponentObj())
        return false;
    std::string notation(Text);
    if (notation.empty()) {
        if (!kvld::PillarSteelParams(Component))
            return false;
        notation = kvld::PillarSteelParam(Component, "箍筋");
    }
    if (IsDrawnHoopSection(Component)) {
        const kvld::TPillarHoopNotation split = kvld::SplitPillarHoop(TrimText(notation));
        TDrawnHoopFill fill;
        fill.Code = "箍筋";
        if (!TrimText(notation).empty())
            fill.Notation = &split;
        if (auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels))
            AddDrawnHoops(Component, BarClass, *list, fill);
        return true;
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
    const bool edited = IsEditedSection(Component);
    // Hoops copied from the drawn section also join the analyser's hoops.
    const auto copyDrawn = [&](bool OuterOnly) {
        if (!Steels)
            return;
        TDrawnHoopFill fill;
        fill.Code = "箍筋";
        fill.OuterOnly = OuterOnly;
        const std::vector<TCaBaseCompSteel*> made = AddDrawnHoops(Component, BarClass, *Steels, fill);
        Hoops().insert(Hoops().end(), made.begin(), made.end());
    };
    if (rectangle && component && component->GetCompSubClass() == "砼柱") {
        const std::string shape = kvld::CalcSettingByCode("矩形柱基础锚固区箍筋形式");
        if (shape == "复合") {
            edited ? copyDrawn(false) : TCaPillarSteelAnalysis2::BuildHoops(Component, BarClass, Steels);
        } else if (shape == "非复合") {
            if (edited)
                copyDrawn(true);
            else if (!TCaHoopSteelMediator::HasOuterHoopItem(Hoops()))
                TCaHoopSteelMediator::CreateHoopItemsForLimbs(Steels, &Hoops(), true, 1, hstBSide, "2", &BarClass);
        }
        return;
    }
    if (edited || !rectangle)
        copyDrawn(false);
    else
        TCaPillarSteelAnalysis2::BuildHoops(Component, BarClass, Steels);
}
