#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <exception>
#include <memory>

namespace kvld::recognition {

namespace {

// The templates of a library definition are drawn as their kind and their
// "数字化类型" say.
void TakeDigitizerTypes(TCaComponentSet& Set)
{
    for (int i = 0; i < Set.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* made = Set.GetTemplate(i))
            made->SetDigitizerType(kvld::DigitizerTypeOfSubClass(
                made->GetCompSubClass(), kvld::DigitizerTypeFromText(made->GetParamList()->GetParamExprByCode("数字化类型"))));
}

} // namespace

double TemplateLineWidth(const TCaComponentSet& Set)
{
    TCaTemplateComponent* made = Set.GetCurrentTemplate();
    TCaCompParamList* params = made ? made->GetParamList() : nullptr;
    return params && params->FindParamByCode("线宽") ? params->GetParamFloatByCode("线宽") : 0;
}

TCaComponentSet* AddDefinitionFromSystem(TCaProject& Project, TCaSysComponentSet& SystemSet, std::string_view Name,
                                         const std::function<void(TCaComponentSet&)>& Fill)
{
    TCaComponentSetList* list = Project.GetComponentSetList();
    if (!list)
        return nullptr;
    std::unique_ptr<TCaComponentSet> made;
    TCaComponentSet* added = nullptr;
    try {
        made = kvld::MakeObject<TCaComponentSet>();
        made->SetOwner(list);
        made->AssignSysCompSet(&SystemSet);
        TakeDigitizerTypes(*made);
        if (TCaBluePrintMapToFloor* mapping = Project.GetCurMapToFloor()) {
            // The floor first: it would store a path of its own.
            made->SetFloor(mapping);
            made->SetFloorIDPath(mapping->GetIDPath());
        }
        made->SetName(Name);
        if (Fill)
            Fill(*made);
        added = made.get();
        list->Add(made.release());
        added->CalcIfNeeded();
        return added;
    } catch (const std::exception&) {
        // Nothing half made stays behind: a definition already listed is
        // taken out again and freed.
        if (added && !made)
            made.reset(dynamic_cast<TCaComponentSet*>(list->Extract(added)));
        return nullptr;
    }
}

TCaDigitizerShape* PlaceTwoPointShape(TCaImageMediator& Mediator, TCaComponentSet& Set, const GPointF& Start,
                                      const GPointF& End)
{
    Set.CalcIfNeeded();
    Set.SetPX(TemplateLineWidth(Set) / 2);
    if (!Mediator.StartDrawComponentOfSetChecked(&Set))
        return nullptr;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Mediator.GetCurrentShape());
    if (!shape)
        return nullptr;
    shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), Start.X, Start.Y);
    shape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), End.X, End.Y);
    return shape;
}

} // namespace kvld::recognition
