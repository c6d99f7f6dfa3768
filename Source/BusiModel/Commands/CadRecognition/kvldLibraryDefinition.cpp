#include "BusiModel/Commands/CadRecognition/kvldLibraryDefinition.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <exception>
#include <memory>

void kvld::TakeDigitizerTypes(TCaComponentSet& Set)
{
    for (int i = 0; i < Set.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* made = Set.GetTemplate(i))
            made->SetDigitizerType(kvld::DigitizerTypeOfSubClass(
                made->GetCompSubClass(), kvld::DigitizerTypeFromText(made->GetParamList()->GetParamExprByCode("数字化类型"))));
}

TCaComponentSet* kvld::AddLibraryDefinition(TCaComponentSetList& List, TCaSysComponentSet& System,
                                            const std::function<void(TCaComponentSet&)>& Fill,
                                            const std::function<void(TCaComponentSet&)>& Listed)
{
    std::unique_ptr<TCaComponentSet> made;
    TCaComponentSet* added = nullptr;
    try {
        made = kvld::MakeObject<TCaComponentSet>();
        made->SetOwner(&List);
        made->AssignSysCompSet(&System);
        TakeDigitizerTypes(*made);
        if (Fill)
            Fill(*made);
        added = made.get();
        List.Add(made.release());
        if (Listed)
            Listed(*added);
        added->CalcIfNeeded();
        return added;
    } catch (const std::exception&) {
        // A definition already listed is taken out again and freed.
        if (added && !made)
            made.reset(dynamic_cast<TCaComponentSet*>(List.Extract(added)));
        return nullptr;
    }
}
