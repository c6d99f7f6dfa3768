#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>
#include <memory>

namespace kvld {

namespace {

TCaBaseParameterizeShape* SectionOf(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    return component ? component->GetParameterizeShape() : nullptr;
}

} // namespace

TCaCompSteelParamList* PillarSteelParams(TObject* Component)
{
    auto* component = dynamic_cast<ICaComponent*>(Component);
    auto* section = component ? dynamic_cast<ICaSectionSteelParams*>(component->GetParameterizeShapeIntf()) : nullptr;
    return section ? section->GetSectionSteelParams() : nullptr;
}

std::string PillarSteelParam(TObject* Component, std::string_view Code)
{
    std::string text;
    if (const TCaCompSteelParamList* params = PillarSteelParams(Component))
        params->GetParamExprByCode(Code, text);
    return text;
}

std::string PillarType(TObject* Component)
{
    const TCaCompSteelParamList* params = PillarSteelParams(Component);
    TCaCompSteelParam* param = params ? params->FindParamByCode("柱类型") : nullptr;
    return param ? param->GetParamExpr() : std::string("边柱");
}

void PillarInsertPoint(TObject* Component, double& X, double& Y)
{
    X = 0;
    Y = 0;
    // The plan component holds the drawn shape; the bars stand where the
    // outlines of this pillar and its neighbours are, not about the origin.
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (TCaDigitizerShape* drawn = component ? component->GetDrawnShape() : nullptr)
        drawn->GetBasePoint(X, Y);
}

int PillarLayoutKind(TObject* Component)
{
    const TCaBaseParameterizeShape* shape = SectionOf(Component);
    return shape ? shape->GetShapeType() : -1;
}

bool IsDrawnPillarSection(TObject* Component)
{
    if (PillarLayoutKind(Component) == 1)
        return true;
    auto* component = dynamic_cast<TCaComponent*>(Component);
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    TCaCompParam* form = params ? params->FindParamByCode("截面形式") : nullptr;
    return form && form->GetParamExpr() != "矩形";
}

namespace {

ICaSteelComponent* SheetSteelOf(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    return component ? dynamic_cast<ICaSteelComponent*>(component->GetBluePrintComponentObj()) : nullptr;
}

} // namespace

std::vector<TDrawnSectionBar> DrawnLongBars(TObject* Component)
{
    ICaSteelComponent* sheet = SheetSteelOf(Component);
    return sheet ? sheet->GetDrawnLongBars() : std::vector<TDrawnSectionBar>{};
}

std::vector<TDrawnSectionHoop> DrawnHoops(TObject* Component)
{
    ICaSteelComponent* sheet = SheetSteelOf(Component);
    return sheet ? sheet->GetDrawnHoops() : std::vector<TDrawnSectionHoop>{};
}

TPillarHoopNotation SplitPillarHoop(std::string_view Text)
{
    TPillarHoopNotation split;
    const std::size_t at = Text.find('@');
    if (at == std::string_view::npos || Text.size() < 2)
        return split;
    const std::size_t gradeLength = std::isdigit(static_cast<unsigned char>(Text[1])) ? 1 : 2;
    split.Grade = Text.substr(0, std::min(gradeLength, at));
    if (at > gradeLength)
        split.Diameter = Text.substr(gradeLength, at - gradeLength);
    const std::string_view spacings = Text.substr(at + 1);
    const std::size_t slash = spacings.find('/');
    split.Dense = spacings.substr(0, slash);
    split.Normal = slash == std::string_view::npos ? split.Dense : std::string(spacings.substr(slash + 1));
    return split;
}

TCaBaseCompSteel* AddPillarBar(TCaBaseSingleSteelList* List, const TClassInfo& BarClass)
{
    if (!List || !BarClass.FFactory)
        return nullptr;
    std::unique_ptr<TObject> made(BarClass.FFactory());
    auto* bar = dynamic_cast<TCaBaseCompSteel*>(made.get());
    if (!bar)
        return nullptr;
    bar->SetOwner(List);
    List->Add(made.release());
    return bar;
}

bool IsOnLowestStorey(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return false;
    const std::int32_t floor = component->GetFloorNum();
    const std::int32_t lower = StrToIntDef(component->GetLowerFloorNoText(floor), floor);
    return lower != floor && component->IsLowestInterFloor(lower);
}

} // namespace kvld
