#include "DrawnKinds.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaProject.h"

TCaComponentSet* kvld::bench::Define(TCaProject& Project, const TKind& Kind)
{
    TCaComponentSetList* sets = Project.GetComponentSetList();
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetOwner(sets);
    definition->SetName(Kind.Name);
    definition->SetCompCategory(Kind.Category);
    definition->SetCompSubClass(Kind.SubClass);
    auto* made = kvld::NewObject<TCaTemplateComponent>();
    made->ChangeName(Kind.Name);
    definition->AddTemplate(made);
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = made->GetParamList();
        params->AddParam("数字化类型", "数字化类型", etEditBox, pitInput, ptText, "", false, Kind.Digitizer);
        params->AddShapeBoundParam(Kind.Measure, Kind.Measure, Kind.MeasureCode, ptNumber, "图形信息", false, "");
        params->Items(params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true,
                                       Kind.Expr))
            ->SetUnits("m3");
        for (const auto& [code, value] : Kind.Props)
            params->Items(params->AddParam(code, code, etEditBox, pitCommon, ptNumber, "属性", false, value))
                ->SetUnits("mm");
    }
    sets->Add(definition.get());
    return definition.release();
}
