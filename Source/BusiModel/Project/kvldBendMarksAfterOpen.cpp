/*
 * Takes the changed mark off bend parameters whose expression still equals their default,
 * throughout one project. ClearUnchosenBendMarks walks the component sets, the blueprint
 * components and the project's component list in turn, and hands the subclass and shape of each
 * fitting entry to ClearIfUnchosen, which decides. A list that is absent is passed over without
 * stopping the others.
 */
#include "BusiModel/Project/kvldBendMarksAfterOpen.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/kvldComponentListWalk.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kvld {

namespace {

constexpr std::array<std::string_view, 5> kBarKinds = {"板受力筋", "板负筋", "跨板受力筋", "筏板负筋", "跨筏板主筋"};

void ClearIfUnchosen(const std::string& SubClass, TCaBaseParameterizeShape* Shape)
{
    // A null Shape, or one of another class, gives nullptr here, so callers need not test it.
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Shape);
    TCaCompSteelParamList* params = section ? section->GetSteelParamList() : nullptr;
    if (!params || std::find(kBarKinds.begin(), kBarKinds.end(), SubClass) == kBarKinds.end())
        return;
    // Each bend is judged by itself: with the left one at its default and the right one altered,
    // only the left loses its mark. A code the list lacks is skipped.
    for (const char* code : {"左弯折", "右弯折"})
        if (TCaCompSteelParam* bend = params->FindParamByCode(code); bend && bend->GetParamExpr() == bend->GetDefExpr())
            bend->SetIsCompParamChanged(false);
}

} // namespace

void ClearUnchosenBendMarks(TCaProject& Project)
{
    if (TCaComponentSetList* sets = Project.GetComponentSetList())
        for (int i = 0; i < sets->GetCount(); ++i)
            if (auto* set = dynamic_cast<TCaComponentSet*>(sets->GetItem(i)))
                ClearIfUnchosen(set->GetCompSubClass(), set->GetParameterizeShape());
    if (auto* placed = dynamic_cast<IList*>(Project.GetBluePrintComponentList()))
        for (int i = 0; i < placed->GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed->GetItem(i)))
                ClearIfUnchosen(component->GetCompSubClass(), component->GetParameterizeShape());
    if (TCaComponentList* components = Project.GetComponentList())
        ForEachStillListed(*components, [](TObject* Entry) {
            if (auto* component = dynamic_cast<TCaBasePrjComp*>(Entry))
                ClearIfUnchosen(component->GetCompSubClass(), component->GetParameterizeShape());
        });
}

} // namespace kvld
