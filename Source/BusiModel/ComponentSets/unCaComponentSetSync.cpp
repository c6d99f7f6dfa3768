// A definition as the parameter synchroniser sees it: where the parameters of
// its template and of its section shape stand in its placed instances.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

// Looks up, by code, where a parameter of this definition stands in its placed instances, and
// tells those instances when one changes. The lookups walk the instance list, pass over entries
// that are not blueprint components, and hand back plain pointers without writing a value; a null
// parameter gives an empty result. A write reported to the set may first reach the current
// template and then goes out as notifications to the instances' floor components.
std::vector<TCaCompParam*> TCaComponentSet::FindPlacedParams(TCaCompParam* Param)
{
    std::vector<TCaCompParam*> found;
    if (!Param)
        return found;
    const std::string& code = Param->GetCode();
    TObject* list = Param->GetOwner();
    // The type of the owning list decides where to search: steel and digitizer parameters in the
    // instance's shape, component parameters in its floor components. An owner of none of these
    // types leaves the result empty.
    const bool steel = dynamic_cast<TCaCompSteelParamList*>(list) != nullptr;
    const bool digitizer = dynamic_cast<TCaCompDigShapeParamList*>(list) != nullptr;
    const bool component = dynamic_cast<TCaCompParamList*>(list) != nullptr;
    for (int i = 0; i < GetInstanceCount(); ++i) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(GetInstance(i));
        if (!instance)
            continue;
        if (steel || digitizer) {
            // The definition's shape passes its steel and plan-shape values to
            // the instances' shapes.
            auto* shape = dynamic_cast<TCaListParameterizeShape*>(instance->GetParameterizeShape());
            TCaCompParam* same = nullptr;
            if (shape)
                same = steel ? static_cast<TCaCompParam*>(shape->GetSteelParamList()->FindParamByCode(code))
                             : static_cast<TCaCompParam*>(shape->GetDigShapeParamList()->FindParamByCode(code));
            if (same)
                found.push_back(same);
        } else if (component)
            for (TCaComponent* floor : instance->GetFloorComponents()) {
                // Each floor component has its own list, so one instance with three floors can add
                // three pointers; the result does not line up with the instance list.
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
    // For a beam ("梁"), writing "类别" also sets the template's subclass to Value. A set of another
    // category gets this only when its subclass is "暗柱" or "端柱"; otherwise the template stays as
    // it was.
    if (Param->GetCode() == "类别" && (GetCompCategory() == "梁" || subClass == "暗柱" || subClass == "端柱"))
        if (TCaTemplateComponent* templ = GetCurrentTemplate())
            templ->SetCompSubClass(Value);
    // Runs for every non-null parameter, whether or not the template was touched.
    NotifyInstances(Param->GetChangeKind());
}

std::vector<TCaParameterizeShapeParam*> TCaComponentSet::FindPlacedShapeParams(TCaParameterizeShapeParam* Param)
{
    std::vector<TCaParameterizeShapeParam*> found;
    if (!Param)
        return found;
    for (int i = 0; i < GetInstanceCount(); ++i) {
        auto* instance = dynamic_cast<TCaBluePrintComponent*>(GetInstance(i));
        // A null instance or a shape of another type ends the chain as null, so an instance adds
        // at most one pointer here.
        auto* shape = instance ? dynamic_cast<TCaListParameterizeShape*>(instance->GetParameterizeShape()) : nullptr;
        if (TCaParameterizeShapeParam* same = shape ? shape->GetShapeParamList()->FindParamByCode(Param->GetCode())
                                                    : nullptr)
            found.push_back(same);
    }
    return found;
}

void TCaComponentSet::NotifyInstances(std::uint8_t Kind)
{
    for (int i = 0; i < GetInstanceCount(); ++i)
        if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(GetInstance(i)))
            for (TCaComponent* floor : instance->GetFloorComponents())
                if (floor) {
                    // Both calls carry the same Kind and differ in the second argument, 1 first
                    // and then 0.
                    SendChangeNotify(floor, 1, Kind);
                    SendChangeNotify(floor, 0, Kind);
                }
}

void TCaComponentSet::NotifyInstanceParams(TObject* Template, std::string_view Code)
{
    auto* templ = dynamic_cast<TCaTemplateComponent*>(Template);
    if (!templ)
        return;
    // Walks the instances of the template passed in, not those of this set.
    for (int i = 0; i < templ->GetInstanceCount(); ++i)
        if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(templ->GetInstance(i)))
            for (TCaComponent* floor : instance->GetFloorComponents()) {
                TCaCompParamList* params = floor ? floor->GetParamList() : nullptr;
                if (TCaCompParam* same = params ? params->FindParamByCode(Code) : nullptr)
                    same->NotifyOwnerParamChanged();
            }
}

TObject* TCaComponentSet::GetSyncShape() { return GetParameterizeShape(); }
