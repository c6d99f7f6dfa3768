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
        if (!cond || FindCondByName(cond->GetName()))
            continue;
        std::unique_ptr<TCaCompSumCond> copy(kvld::NewObject<TCaCompSumCond>());
        copy->SetOwner(this);
        copy->Assign(cond);
        copy->SetGroup(cond->GetGroup());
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
