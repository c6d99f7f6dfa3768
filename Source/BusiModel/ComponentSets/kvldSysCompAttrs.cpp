#include "BusiModel/ComponentSets/kvldSysCompAttrs.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <string>

namespace kvld {

TCompSetSoure CompSetSoureAttr(const TCaSAXAttributes& Attributes, std::string_view Code)
{
    std::int32_t value = ctSysStore;
    if (std::string text; Attributes.TryGetValue(Code, text) && TryStrToInt(text, value)
                          && value >= ctProject && value <= ctCustomStore)
        return static_cast<TCompSetSoure>(value);
    return ctSysStore;
}

int DigitizerColorOf(const TCaCompParamList& Params)
{
    std::int32_t value = 0;
    return TryStrToInt(Params.GetParamExprByCode("图形颜色"), value) ? value : 0;
}

void SetDigitizerColorOf(TCaCompParamList& Params, int Value)
{
    Params.SetParamExprByCode("图形颜色", IntToStr(Value));
}

TObject* ReadParamList(TCaCompParamList& Params, const TCaSAXAttributes& Attributes)
{
    TUndoSuspendScope suspended;
    Params.Clear();
    TObject* none = nullptr;
    Params.StartElement({}, Attributes, none);
    return &Params;
}

bool PassEntryChange(TCaBaseComponent& Entry, TCaCompParamList& Params, TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return false;
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return true;
    const int kind = static_cast<int>(Message.WParam);
    if (info->Direction == cdUpward) {
        TObject* owner = Entry.GetOwner();
        auto* calculable = dynamic_cast<ICaCalculate*>(owner);
        if (owner && owner != info->Sender && dynamic_cast<ICaNotify*>(owner) && calculable
            && calculable->GetIsCalculated())
            ForwardChangeNotify(owner, &Entry, cdUpward, info->Source, kind);
        if (info->Sender != &Params)
            ForwardChangeNotify(&Params, &Entry, cdDownward, nullptr, kind);
    } else {
        ForwardChangeNotify(&Params, &Entry, cdDownward, nullptr, kind);
    }
    return true;
}

} // namespace kvld
