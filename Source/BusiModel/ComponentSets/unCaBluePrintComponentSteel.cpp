// The main bars and hoops of a sheet component's section, as the steel
// editors read and set them.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/ComponentSets/kvldSectionSteel.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldCurrentProjectStateIntf.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

namespace {

// Parameter codes looked up in the section's steel list; they must match the stored codes.
constexpr std::string_view kAllLongBars = "全部纵筋";
constexpr std::string_view kHoops = "箍筋";

TCaCompSteelParamList* SteelListOf(TCaBasePrjComp& Component)
{
    return kvld::SectionSteelParams(Component.GetOwnParameterizeShape());
}

// Null when the component has no steel list or the list lacks the code, so callers need just one
// test.
TCaCompSteelParam* SteelParamOf(TCaBasePrjComp& Component, std::string_view Code)
{
    TCaCompSteelParamList* list = SteelListOf(Component);
    return list ? list->FindParamByCode(Code) : nullptr;
}

} // namespace

// Reads the cover from the instance on the project's current floor, not from the sheet component
// itself. With no project, no current floor or no instance there, CoverTextOf receives a null list
// along with Default.
std::string TCaBluePrintComponent::GetCoverText(std::string_view Default)
{
    auto* project = dynamic_cast<kvld::ICurrentProjectState*>(GetRoot());
    const std::string floorNo = project ? project->GetCurFloorNo() : std::string();
    TCaComponent* instance = floorNo.empty() ? nullptr : FindFloorComponentByNo(floorNo);
    return kvld::CoverTextOf(instance ? instance->GetParamList() : nullptr, Default);
}

TCaCustomParamPointList* TCaBluePrintComponent::GetCustomPointList()
{
    return kvld::SectionCustomPoints(GetParameterizeShape());
}

bool TCaBluePrintComponent::GetAllLongBars(std::string& Text)
{
    return kvld::SectionLongBars(GetParameterizeShape(), Text);
}

bool TCaBluePrintComponent::GetHoopText(std::string& Text) { return kvld::SectionHoopText(GetParameterizeShape(), Text); }

bool TCaBluePrintComponent::IsAllLongBarsEmpty() { return kvld::IsSectionLongBarsEmpty(GetParameterizeShape()); }

// Sets the text on the component's own section; without a steel list there nothing is changed,
// neither the instances nor the hoops.
void TCaBluePrintComponent::SetAllLongBars(std::string_view Text)
{
    TCaCompSteelParamList* list = SteelListOf(*this);
    if (!list)
        return;
    list->SetParamExprByCode(kAllLongBars, Text);
    // Runs after the section has its new text. An instance is marked changed only if it has its
    // own parameter for these bars and that parameter reports a change; its text is not
    // overwritten here.
    for (TCaComponent* instance : GetFloorComponents())
        if (TCaCompSteelParam* own = SteelParamOf(*instance, kAllLongBars); own && own->GetIsCompParamChanged())
            instance->SetIsChanged(true);
    // The manager decides whether new main bars discard the hoops. If so, the hoop text and the
    // limb count are emptied together, so no limb count stays behind without its hoops.
    if (FSteelShapeManager.GetClearHoopParams()) {
        list->SetParamExprByCode(kHoops, "");
        list->SetParamExprByCode("肢数", "");
    }
}

// Captures the steel shape manager alone, not the section's parameters. The caller owns the result
// and hands it back to RestoreSteelShapesState.
std::unique_ptr<TCaMemenTo> TCaBluePrintComponent::SaveSteelShapesState()
{
    auto state = std::make_unique<TCaSteelShapeManagerMemenTo>();
    state->SaveState(&FSteelShapeManager);
    return state;
}

void TCaBluePrintComponent::RestoreSteelShapesState(TCaMemenTo& State)
{
    // The cast serves only as a type check: a memento of another kind is ignored without notice
    // and the manager keeps its state.
    if (dynamic_cast<TCaSteelShapeManagerMemenTo*>(&State))
        State.RestoreState(&FSteelShapeManager);
}
