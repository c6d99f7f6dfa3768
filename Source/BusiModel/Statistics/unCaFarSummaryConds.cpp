/*
 * Copies and looks up the conditions of a secondary summary. One list merges in conditions by
 * name, owning its copies; the other answers lookups by name and can be either an ordinary copy of
 * a list or a view of entries that belong to another list.
 */
#include "BusiModel/Statistics/unCaFarSummaryConds.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaFarCompSumCondList, TCaCompSumCondList, kvld::NewModelObject<TCaFarCompSumCondList>, {})
KVLD_DEFINE_CLASS(TCaFarInputParamCondList, TCaInputParamCondList, kvld::NewModelObject<TCaFarInputParamCondList>, {})

void TCaFarCompSumCondList::MergeFrom(TCaCompSumCondList& Source)
{
    for (int i = 0; i < Source.GetCount(); ++i) {
        TCaCompSumCond* cond = Source.GetCond(i);
        // The check runs against this list as it grows, so a name that occurs twice in Source is
        // added once and the first occurrence wins.
        if (!cond || FindCondByName(cond->GetName()))
            continue;
        std::unique_ptr<TCaCompSumCond> copy(kvld::NewObject<TCaCompSumCond>());
        copy->SetOwner(this);
        copy->Assign(cond);
        copy->SetGroup(cond->GetGroup());
        // The pointer lets go only after Add has returned, so the copy is still deleted if Add
        // throws.
        Add(copy.get());
        copy.release();
    }
}

std::string TCaFarInputParamCondList::GetValueByName(std::string_view Name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaInputParamCond* cond = GetCond(i); cond && kvld::SameText(cond->GetName(), Name))
            return cond->GetValue();
    return {};
}

void TCaFarInputParamCondList::ViewSumFieldsOf(const TCaInputParamCondList& Source)
{
    ReleaseAll();
    // The entries are Source's own objects, so the view must not delete them and is usable only
    // while Source keeps them.
    SetOwnsObjects(false);
    for (int i = 0; i < Source.GetCount(); ++i)
        if (TCaInputParamCond* cond = Source.GetCond(i); cond && cond->GetIsSumField())
            AppendEntry(cond);
}

void TCaFarInputParamCondList::Assign(TObject* Source)
{
    TCaInputParamCondList::Assign(Source);
    auto* source = dynamic_cast<TCaFarInputParamCondList*>(Source);
    if (!source || source == this)
        return;
    // Marks are matched by position, relying on the base Assign having copied the conditions in
    // Source's order.
    for (int i = 0; i < GetCount() && i < source->GetCount(); ++i)
        if (TCaInputParamCond* cond = GetCond(i); cond && source->GetCond(i))
            cond->SetIsSumField(source->GetCond(i)->GetIsSumField());
}
