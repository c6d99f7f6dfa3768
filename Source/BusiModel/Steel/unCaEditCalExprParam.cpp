/*
 * Copies an expression option row, carries it to and from XML and publishes its four values as
 * named properties. Property and attribute names differ for two of them: CalExprType is stored as
 * Type and IsModified as IMF.
 */
#include "BusiModel/Steel/unCaEditCalExprParam.h"

#include "BusiModel/Project/kvldSettingRows.h"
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
    // A source of another class fails the cast and leaves the four fields as they were.
    if (auto* other = dynamic_cast<TCaEditCalExprParam*>(Source)) {
        FValue = other->FValue.view();
        FDefValue = other->FDefValue.view();
        FCalExprType = other->FCalExprType.view();
        FIsModified = other->FIsModified;
    }
}

int TCaEditCalExprParam::SaveToStream(kvld::TStream* Stream)
{
    // Fetched once, so that the opening and the closing tag carry the same name.
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "Code", GetCode());
    AppendAttr(text, "Value", FValue.view());
    AppendAttr(text, "DefValue", FDefValue.view());
    AppendAttr(text, "Type", FCalExprType.view());
    AppendAttr(text, "IMF", XmlBoolToStr(FIsModified));
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaEditCalExprParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // Each value is set whether or not its attribute is there, so reading into a used row leaves
    // none of these old values behind.
    SetCode(kvld::AttrOr(Attributes, "Code"));
    FValue = kvld::AttrOr(Attributes, "Value");
    FDefValue = kvld::AttrOr(Attributes, "DefValue");
    FCalExprType = kvld::AttrOr(Attributes, "Type");
    FIsModified = XmlStrToBool(kvld::AttrOr(Attributes, "IMF"));
}
