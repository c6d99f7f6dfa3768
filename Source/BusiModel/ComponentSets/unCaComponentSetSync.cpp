// A definition as the parameter synchroniser sees it: where the parameters of
// its template and of its section shape stand in its placed instances.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

std::vector<TCaCompParam*> TCaComponentSet::FindPlacedParams(TCaCompParam* Param)
{
    std::vector<TCaCompParam*> found;
    if (!Param)
        return found;
    const std::string& code = Param->GetCode();
    const bool steel = dynamic_cast<TCaCompSteelParamList*>(Param->GetOwner()) != nullptr;
    const bool component = dynamic_cast<TCaCompParamList*>(Param->GetOwner()) != nullptr;
    for (int i = 0; i < GetInstanceCount(); ++i) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(GetInstance(i));
        if (!instance)
            continue;
        if (steel) {
            // The definition's shape passes its steel to the instances' shapes.
            auto* shape = dynamic_cast<TCaListParameterizeShape*>(instance->GetParameterizeShape());
            if (TCaCompParam* same = shape ? shape->GetSteelParamList()->FindParamByCode(code) : nullptr)
                found.push_back(same);
        } else if (component)
            for (TCaComponent* floor : instance->GetFloorComponents()) {
                TCaCompParamList* params = floor ? floor->GetParamList() : nullptr;
                if (TCaCompParam* same = params ? params->FindParamByCode(code) : nullptr)
                    found.push_back(same);
            }
    }
    return found;
}

void TCaComponentSet::GlobalParamWritten(TCaCompParam* Param, std::string_view Value)
{
    if (!Param)
        return;
    const std::string subClass = GetCompSubClass();
    if (Param->GetCode() == "类别" && (GetCompCategory() == "梁" || subClass == "暗柱" || subClass == "端柱"))
        if (TCaTemplateComponent* templ = GetCurrentTemplate())
            templ->SetCompSubClass(Value);
    const std::uint8_t kind = Param->GetChangeKind();
    for (int i = 0; i < GetInstanceCount(); ++i)
        if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(GetInstance(i)))
            for (TCaComponent* floor : instance->GetFloorComponents())
                if (floor) {
                    SendChangeNotify(floor, 1, kind);
                    SendChangeNotify(floor, 0, kind);
                }
}
