/*
 * Keeps one calculation setting and moves it between memory, the property table and XML. SetValue
 * stores the value and then reports the change, while Assign and ReadAttributes write the fields
 * directly and so report nothing themselves. The selectable expressions sit in an owned list that
 * is written and read as "CalExpr" children.
 */
#include "BusiModel/Params/unCaCalcSettingParam.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Expression/unCaEditCalExprParam.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

// Makes the fields reachable by name. Value goes through SetValue, so a change made this way is
// reported too. The expression list has no setter: its rows can be changed, but the list cannot be
// exchanged.
const kvld::TPropInfo kCalcSettingParamProps[] = {
    kvld::Prop<&TCaCalcSettingParam::GetValue, &TCaCalcSettingParam::SetValue>("Value"),
    kvld::Prop<&TCaCalcSettingParam::GetDefValue, &TCaCalcSettingParam::SetDefValue>("DefValue"),
    kvld::Prop<&TCaCalcSettingParam::GetGroup, &TCaCalcSettingParam::SetGroup>("Group"),
    kvld::Prop<&TCaCalcSettingParam::GetCalType, &TCaCalcSettingParam::SetCalType>("CalType"),
    kvld::Prop<&TCaCalcSettingParam::GetIsEnable, &TCaCalcSettingParam::SetIsEnable>("IsEnable"),
    kvld::Prop<&TCaCalcSettingParam::GetEditCalExprList>("EditCalExprList"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCalcSettingParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaCalcSettingParam>,
                  kCalcSettingParamProps)

TCaCalcSettingParam::TCaCalcSettingParam()
    : FGroup("全部"), FEditCalExprList(kvld::MakeObject<TCaEditCalExprList>())
{
    FEditCalExprList->SetOwner(this);
}

TCaCalcSettingParam::~TCaCalcSettingParam() = default;

void TCaCalcSettingParam::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaCalcSettingParam*>(Source);
    // Nothing is copied from an object of another class, not even the base values.
    if (!other)
        return;
    TCaPersistentBaseItem::Assign(Source);
    FValue = other->FValue.view();
    FGroup = other->FGroup.view();
    FIsEnable = other->FIsEnable.view();
    FCalType = other->FCalType.view();
    FDefValue = other->FDefValue.view();
    FEditCalExprList->Assign(other->FEditCalExprList.get());
}

void TCaCalcSettingParam::SetValue(std::string_view Value)
{
    // The value is stored before the report, so a listener already reads the new one. Setting an
    // equal value is reported as well.
    FValue = Value;
    kvld::ReportSettingChanged(this, skCalcSettingParam);
}

int TCaCalcSettingParam::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "Code", GetCode());
    AppendAttr(text, "Value", FValue.view());
    AppendAttr(text, "DefValue", FDefValue.view());
    AppendAttr(text, "Group", FGroup.view());
    AppendAttr(text, "Type", FCalType.view());
    AppendAttr(text, "IsEnable", FIsEnable.view());
    text += '>';
    WriteText(Stream, text);
    // Each row is written as "CalExpr", the one child name CreateChild accepts.
    for (int i = 0; i < FEditCalExprList->GetCount(); ++i)
        WriteChild(Stream, FEditCalExprList->GetItem(i), "CalExpr");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaCalcSettingParam::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetCode(Attributes.GetValueFromName("Code"));
    FValue = Attributes.GetValueFromName("Value");
    // Value has to be read before this line, since it is the fallback: with Value "3" and no
    // DefValue, the default becomes "3".
    FDefValue = kvld::AttrOr(Attributes, "DefValue", FValue.view());
    FGroup = Attributes.GetValueFromName("Group");
    FCalType = Attributes.GetValueFromName("Type");
    FIsEnable = kvld::AttrOr(Attributes, "IsEnable", "F");
}

void TCaCalcSettingParam::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                      TObject*& Child)
{
    if (!kvld::SameText(Name, "CalExpr")) {
        Code = -1;
        return;
    }
    auto row = kvld::MakeObject<TCaEditCalExprParam>();
    TObject* none = nullptr;
    // The empty name lets the row read the attributes of its own opening element.
    row->StartElement({}, Attributes, none);
    row->SetOwner(FEditCalExprList.get());
    // Child is taken before release passes the row to the list. The reader goes on filling the row
    // through it, but the list is the owner.
    Child = row.get();
    FEditCalExprList->Add(row.release());
}
