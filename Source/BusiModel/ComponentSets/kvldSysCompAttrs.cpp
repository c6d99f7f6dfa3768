#include "BusiModel/ComponentSets/kvldSysCompAttrs.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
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

} // namespace kvld
