#include "BusiModel/Steel/kvldSteelParamItems.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "BusiModel/Params/kvldDependencyOrder.h"
#include "BusiModel/Params/kvldParamCalcRun.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>

namespace kvld {

namespace {

TCaBaseItem* CheckedItem(TObject* Item)
{
    auto* item = kvld::FastCast<TCaBaseItem>(Item);
    if (!item)
        RaiseListItemClassError("TCaShapeParamList", "TCaBaseItem");
    return item;
}

} // namespace

TCaBaseComponent* ComponentOfShape(const TObject* Shape, bool PastSpans)
{
    auto* shape = kvld::FastCast<const TCaBaseItem>(Shape);
    TObject* owner = shape ? shape->GetOwner() : nullptr;
    if (PastSpans && owner && owner->ClassInfo().InheritsFrom("TCaSpanParameterizeShapeList")) {
        auto* spans = kvld::FastCast<TCaBaseItem>(owner);
        owner = spans ? spans->GetOwner() : nullptr;
    }
    if (auto* definition = kvld::FastCast<ICaComponentSetAccess>(owner))
        return definition->GetCurrentTemplateComponent();
    return kvld::FastCast<TCaBaseComponent>(owner);
}

bool OwnerVarValue(TObject* Owner, std::string_view Name, double& Value, std::string& Unit)
{
    auto* owner = kvld::FastCast<ICaScript>(Owner);
    return owner && owner->GetVarValue(Name, Value, Unit);
}

ICaScript* OwnerNamespace(TObject* Owner, std::string_view Name)
{
    auto* owner = kvld::FastCast<ICaScript>(Owner);
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

bool RefersToParam(const TCaCompParam& Param, const TCaCompParam& Other)
{
    const std::string text = Param.ParamExprObject().GetExpr();
    const std::string code = Other.GetCode();
    return text.find("[" + code + "]") != std::string::npos || text.find("[pm!" + code + "]") != std::string::npos;
}

void AnnounceIfDependsOn(TCaCompParam& Param, const TMessage& Message)
{
    auto* sender = kvld::FastCast<TCaCompParam>(Message.CalcInfo ? Message.CalcInfo->Sender : nullptr);
    if (sender && sender != &Param && Param.GetIsCalculated() && RefersToParam(Param, *sender))
        SendChangeNotify(&Param, cdUpward, static_cast<int>(Message.WParam));
}

TCaCompParam* TSteelParamItems::Accepted(TObject* Item) const
{
    auto* param = kvld::FastCast<TCaCompParam>(Item);
    if (!param || !param->ClassInfo().InheritsFrom(FItemClass))
        return nullptr;
    if (param->GetOwner() != &FList)
        throw Exception("该参数父项不是自身,链接有问题，无法新增!");
    return param;
}

int TSteelParamItems::Add(TObject* Item)
{
    TCaCompParam* param = Accepted(Item);
    if (!param)
        return -1;
    const int index = Count();
    param->BeforeInsert(&FList, index);
    FItems.Append(param);
    param->AfterInsert(&FList, index);
    return index;
}

void TSteelParamItems::Insert(int Index, TObject* Item)
{
    TCaCompParam* param = Accepted(Item);
    if (!param)
        return;
    if (IndexOfCode(param->GetCode()) >= 0)
        throw Exception("参数代号重复,无法新增!");
    if (IndexOfName(param->GetName()) >= 0)
        throw Exception("参数名称重复,无法新增!");
    if (Index < 0 || Index > Count())
        Index = Count();
    param->BeforeInsert(&FList, Index);
    FItems.InsertAt(Index, param);
    param->AfterInsert(&FList, Index);
}

TObject* TSteelParamItems::Extract(TObject* Item)
{
    TCaBaseItem* item = CheckedItem(Item);
    if (IndexOf(item) < 0)
        return nullptr;
    item->BeforeRemove(&FList);
    // The item may have moved while it heard of its removal.
    FItems.Take(item);
    return item;
}

int TSteelParamItems::Remove(TObject* Item)
{
    CheckedItem(Item);
    const int index = IndexOf(Item);
    if (TObject* extracted = Extract(Item))
        delete extracted;
    return index;
}

void TSteelParamItems::Clear()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (i < Count())
            Delete(i);
}

void TSteelParamItems::AppendQuiet(TCaCompParam* Param) { FItems.Append(Param); }

TCaCompParam* TSteelParamItems::Param(int Index) const { return kvld::FastCast<TCaCompParam>(At(Index)); }

int TSteelParamItems::IndexOfCode(std::string_view Code) const
{
    for (int i = 0; i < Count(); ++i)
        if (TCaCompParam* param = Param(i); param && SameText(param->GetCode(), Code))
            return i;
    return -1;
}

int TSteelParamItems::IndexOfName(std::string_view Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TCaCompParam* param = Param(i); param && SameText(param->GetName(), Name))
            return i;
    return -1;
}

bool TSteelParamItems::GetVarValue(std::string_view Name, double& Value, std::string& Unit) const
{
    if (TCaCompParam* param = Param(IndexOfCode(Name)); param && !param->GetInCalc() && param->GetIsCalculated()) {
        const TVariant value = param->GetParamValue();
        double number = 0;
        Value = value.IsNumeric() ? value.AsDouble()
                                  : (value.IsText() && TryStrToFloat(value.StringRef(), number) ? number : 0);
        return true;
    }
    return OwnerVarValue(FList.GetOwner(), Name, Value, Unit);
}

ICaScript* TSteelParamItems::GetNamespaceObject(std::string_view Name) const
{
    return OwnerNamespace(FList.GetOwner(), Name);
}

void TSteelParamItems::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text,
                                    std::string_view Unit, bool Expand) const
{
    constexpr std::uint8_t kReferenceKind = 3;
    if (Kind == kReferenceKind)
        if (TCaCompParam* param = Param(IndexOfCode(Name))) {
            param->GetDisplayText(Text, Unit, Expand);
            return;
        }
    Text = Name;
}

bool TSteelParamItems::ReadCalculatedFlag(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (!Attributes.TryGetValue("CA", text))
        throw ECaMissingAttribute("CA");
    return XmlStrToBool(text);
}

void TSteelParamItems::HandleChangeMessage(TMessage& Message, bool CarrySource)
{
    const int kind = static_cast<int>(Message.WParam);
    const TCalcInfo* info = Message.CalcInfo;
    TObject* sender = info ? info->Sender : nullptr;
    TObject* owner = FList.GetOwner();
    if (!info || info->Direction == cdUpward) {
        if (owner && owner != sender && kvld::FastCast<TCaBaseItemNotify>(owner))
            ForwardChangeNotify(owner, &FList, cdUpward, info ? info->Source : nullptr, kind);
        return;
    }
    for (TObject* item : Snapshot())
        if (item != sender && IndexOf(item) >= 0)
            ForwardChangeNotify(item, &FList, cdDownward, CarrySource ? info->Source : nullptr, kind);
}

void TSteelParamItems::WriteElement(std::string_view Name, std::string_view Attributes, kvld::TStream* Stream)
{
    auto* list = kvld::FastCast<TCaPersistentBaseItem>(&FList);
    if (!list)
        return;
    list->WriteText(Stream, "<" + std::string(Name) + std::string(Attributes) + ">");
    for (TObject* item : Snapshot())
        list->WriteChild(Stream, item, "CP");
    list->WriteText(Stream, "</" + std::string(Name) + ">");
}

std::vector<int> TSteelParamItems::DependencyOrder() const
{
    std::vector<std::string> fields;
    return kvld::DependencyOrder(Count(), [&](int Index) {
        std::vector<int> refs;
        if (TCaCompParam* param = Param(Index)) {
            fields.clear();
            ExtractBracketFields(param->ParamExprObject().GetExpr(), fields);
            for (const std::string& field : fields)
                if (const int ref = IndexOfCode(field); ref >= 0)
                    refs.push_back(ref);
        }
        return refs;
    });
}

void TSteelParamItems::CalculateAll(bool& InCalc)
{
    kvld::CalculateInOrder(FList.GetOwner(), DependencyOrder(), InCalc, [this](int Index) { return Param(Index); });
}

TObject* TSteelParamItems::ChangeSender(const TMessage& Message)
{
    return Message.CalcInfo ? Message.CalcInfo->Sender : nullptr;
}

void TSteelParamItems::TellShapeOfUpwardChange(TMessage& Message, TObject* Sender, TObject* Shape) const
{
    if (Message.CalcInfo->Direction == cdUpward && IndexOf(Sender) >= 0)
        if (auto* shape = kvld::FastCast<ICaParameterizeShape>(Shape))
            shape->OnSteelParamChanged(Message);
}

} // namespace kvld
