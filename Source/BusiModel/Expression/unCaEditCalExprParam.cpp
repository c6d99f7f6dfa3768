#include "BusiModel/Expression/unCaEditCalExprParam.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kEditCalExprParamProps[] = {
    kvld::Prop<&TCaEditCalExprParam::GetValue, &TCaEditCalExprParam::SetValue>("Value"),
    kvld::Prop<&TCaEditCalExprParam::GetDefValue, &TCaEditCalExprParam::SetDefValue>("DefValue"),
    kvld::Prop<&TCaEditCalExprParam::GetCalExprType, &TCaEditCalExprParam::SetCalExprType>("CalExprType"),
    kvld::Prop<&TCaEditCalExprParam::GetIsModified, &TCaEditCalExprParam::SetIsModified>("IsModified"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaEditCalExprParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaEditCalExprParam>,
                  kEditCalExprParamProps)

void TCaEditCalExprParam::Assign(TObject* Source)
{
    TCaPersistentBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaEditCalExprParam*>(Source);
    if (!source || source == this)
        return;
    FValue = source->FValue.view();
    FDefValue = source->FDefValue.view();
    FCalExprType = source->FCalExprType.view();
    FIsModified = source->FIsModified;
}

void TCaEditCalExprParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
    FValue = Attributes.GetValueFromName("Value");
    FDefValue = Attributes.GetValueFromName("DefValue");
    FCalExprType = Attributes.GetValueFromName("Type");
    FIsModified = XmlStrToBool(Attributes.GetValueFromName("IMF"));
}

int TCaEditCalExprParam::SaveToStream(kvld::TStream* Stream)
{
    std::string element = "<CalExpr";
    AppendAttr(element, "Code", GetCode());
    AppendAttr(element, "Value", FValue.view());
    AppendAttr(element, "DefValue", FDefValue.view());
    AppendAttr(element, "Type", FCalExprType.view());
    AppendAttr(element, "IMF", XmlBoolToStr(FIsModified));
    element += "></CalExpr>";
    WriteText(Stream, element);
    return 0;
}
