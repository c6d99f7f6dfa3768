/*
 * Gathers the parameters of a component or template into the rows of a grid view. DataBind takes
 * the view's owner object, gets up to four lists for it from ParamListsOf and appends the accepted
 * items list by list, so list order is row order.
 */
#include "Forms/Properties/kvldParamEditorView.h"

#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

KVLD_DEFINE_CLASS(TCaParamEditorView, TBaseDataView, kvld::NewOnHeap<TCaParamEditorView>, {})

namespace kvld {

TComponentParamLists ParamListsOf(TCaBaseComponent* Component)
{
    TComponentParamLists lists;
    if (!Component)
        return lists;
    lists.FParams = Component->GetParamList();
    TCaBaseParameterizeShape* shape = nullptr;
    if (auto* component = dynamic_cast<TCaBasePrjComp*>(Component))
        shape = component->GetParameterizeShape();
    else if (auto* templ = dynamic_cast<TCaTemplateComponent*>(Component))
        shape = templ->GetParameterizeShape();
    // Only a list shape carries these three lists; a null shape fails the cast as well and leaves
    // them null.
    if (auto* listShape = dynamic_cast<TCaListParameterizeShape*>(shape)) {
        lists.FDigShape = listShape->GetDigShapeParamList();
        lists.FShape = listShape->GetShapeParamList();
        lists.FSteel = listShape->GetSteelParamList();
    }
    return lists;
}

} // namespace kvld

int TCaParamEditorView::DataBind()
{
    // Cleared before the owner is tested, so a failed bind leaves no rows of the previous owner
    // behind.
    ClearRows();
    auto* owner = dynamic_cast<TCaBaseComponent*>(GetOwnerObject());
    if (!owner)
        return -1;
    const kvld::TComponentParamLists lists = kvld::ParamListsOf(owner);
    // A null list adds nothing, and items keep their order within each list.
    const auto take = [this](const auto* List) {
        if (List)
            for (int i = 0; i < List->GetCount(); ++i)
                if (TObject* item = List->GetItem(i); Accepts(item))
                    FRows.push_back(item);
    };
    take(lists.FParams);
    take(lists.FDigShape);
    take(lists.FShape);
    if (owner->GetCompSubClass() != "砖石条基")
        take(lists.FSteel);
    return 0;
}
