/*
 * Builds the rows that a template editing view shows, one for each parameter of a list. Load ties
 * the view to a template, hands the template's parameter list to the first row list and then has
 * all four row lists build themselves. A row list reads its data object, so that must be set
 * before BuildRows runs. Rows refer to the model's parameters rather than copying them, so
 * building also touches the parameters' own edit state.
 */
#include "BusiModel/ComponentSets/unCaCompViewItem.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"

KVLD_DEFINE_CLASS(TCaBaseView, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBaseView>, {})
KVLD_DEFINE_CLASS(TCaParamViewItem, TCaBaseView, kvld::NewModelObject<TCaParamViewItem>, {})
KVLD_DEFINE_CLASS(TCaParamRowList, TCaBaseView, nullptr, {})
KVLD_DEFINE_CLASS(TCaParamViewItemList, TCaParamRowList, kvld::NewModelObject<TCaParamViewItemList>, {})
KVLD_DEFINE_CLASS(TCaShapeParamList, TCaParamRowList, kvld::NewModelObject<TCaShapeParamList>, {})
KVLD_DEFINE_CLASS(TCaDigShapeParamList, TCaParamRowList, kvld::NewModelObject<TCaDigShapeParamList>, {})
KVLD_DEFINE_CLASS(TCaSteelParamViewItemList, TCaParamRowList, kvld::NewModelObject<TCaSteelParamViewItemList>, {})
KVLD_DEFINE_CLASS(TCaCompViewItem, TCaBaseView, kvld::NewModelObject<TCaCompViewItem>, {})

namespace {

// A parameter's own edit state back to stNone.
void ResetState(TObject* Param)
{
    // The two classes are tried in turn, as each has its own SetState; an object of neither class
    // is left alone.
    if (auto* param = dynamic_cast<TCaCompParam*>(Param))
        param->SetState(stNone);
    else if (auto* shapeParam = dynamic_cast<TCaParameterizeShapeParam*>(Param))
        shapeParam->SetState(stNone);
}

} // namespace

void TCaParamRowList::BuildRows()
{
    TObject* data = GetDataObject();
    auto* list = dynamic_cast<IList*>(data);
    // The null test on the list also covers a missing data object, so data can be used in the
    // second half of the condition.
    if (!list || !data->ClassInfo().InheritsFrom(FListClass))
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* param = dynamic_cast<TCaBaseItem*>(list->GetItem(i));
        if (!param || !param->ClassInfo().InheritsFrom(FParamClass))
            continue;
        ResetState(param);
        auto row = kvld::MakeObject<TCaParamViewItem>();
        // Name and old name start equal, both from the code, so they differ only once one of them
        // is set again.
        row->SetName(param->GetCode());
        row->SetOldName(param->GetCode());
        row->SetDataObject(param);
        row->SetOwner(this);
        // The row list takes over the row here; the parameter behind it stays with its own list.
        Add(row.release());
    }
}

int TCaCompViewItem::GetParamRowState(int Index)
{
    const auto* row = dynamic_cast<TCaBaseView*>(FParams.GetItem(Index));
    // An entry that is no view answers stNone, the same as an unchanged row.
    return row ? static_cast<int>(row->GetState()) : static_cast<int>(stNone);
}

TObject* TCaCompViewItem::GetParamRowData(int Index)
{
    const auto* row = dynamic_cast<TCaBaseView*>(FParams.GetItem(Index));
    return row ? row->GetDataObject() : nullptr;
}

void TCaCompViewItem::Load(TObject* Template)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Template);
    if (!component)
        return;
    SetOldName(component->GetName());
    SetName(component->GetName());
    SetState(stNone);
    SetDataObject(component);
    // Must come before the loop below, since BuildRows returns at once when it has no data object.
    FParams.SetDataObject(component->GetParamList());
    FChanged = false;
    // The casts give the braced list one element type. Each pointer still leads to its own row
    // list with its own expected class names.
    for (TCaParamRowList* rows : {static_cast<TCaParamRowList*>(&FParams), static_cast<TCaParamRowList*>(&FShapeParams),
                                  static_cast<TCaParamRowList*>(&FDigShapeParams),
                                  static_cast<TCaParamRowList*>(&FSteelParams)})
        rows->BuildRows();
}
