#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"

#include "BusiModel/Commands/CadRecognition/kvldLibraryDefinition.h"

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


namespace kvld::recognition {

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
    return kvld::AddLibraryDefinition(*list, SystemSet, [&](TCaComponentSet& Made) {
        if (TCaBluePrintMapToFloor* mapping = Project.GetCurMapToFloor()) {
            // The floor first: it would store a path of its own.
            Made.SetFloor(mapping);
            Made.SetFloorIDPath(mapping->GetIDPath());
        }
        Made.SetName(Name);
        if (Fill)
            Fill(Made);
    });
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

void RecalculateInStep(TCaProject& Project, TObject* Sender)
{
    Project.NotifyRecalc();
    Project.Calculate();
    if (Sender)
        Project.NotifyObservers(Sender);
}

} // namespace kvld::recognition
