#include "BusiModel/Steel/unCaCompDigShapeParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaCompDigShapeParamList, TCaBaseItemNotify, kvld::NewUnrecorded<TCaCompDigShapeParamList>, {})

namespace {

// What GetParamFloatByCode answers for a text that is no number.
constexpr double kNotANumberFloat = 100;

} // namespace

TCaCompDigShapeParamList::~TCaCompDigShapeParamList() { FItems.ClearQuiet(); }

void TCaCompDigShapeParamList::SetParamExprByCode(std::string_view Code, std::string_view Text)
{
    if (TCaCompDigShapeParam* param = FindParamByCode(Code); param && param->GetParamExpr() != Text)
        param->SetParamExpr(Text);
}

double TCaCompDigShapeParamList::GetParamFloatByCode(std::string_view Code) const
{
    TCaCompDigShapeParam* param = FindParamByCode(Code);
    if (!param)
        return 0;
    if (!param->GetIsCalculated())
        param->Calculate();
    double value = 0;
    return kvld::TryStrToFloat(param->GetParamExpr(), value) ? value : kNotANumberFloat;
}

int TCaCompDigShapeParamList::AddParam(std::string_view Code, std::string_view Name, std::string_view Expr,
                                       std::string_view Group, TCaParamType Type, TCaParamEditType EditType,
                                       std::string_view Units)
{
    if (IndexOfCode(Code) >= 0)
        throw kvld::Exception("参数代号重复,无法新增!");
    if (IndexOfName(Name) >= 0)
        throw kvld::Exception("参数名称重复,无法新增!");
    auto param = kvld::MakeUnrecorded<TCaCompDigShapeParam>();
    param->SetOwner(this);
    param->SetCode(Code);
    param->TCaBaseItem::SetName(Code);
    param->SetDefExpr(Expr);
    param->SetParamExpr(Expr);
    param->SetGroup(Group);
    param->SetParamType(Type);
    param->SetParamEditType(EditType);
    param->SetUnits(Units);
    const int index = Add(param.get());
    param.release();
    return index;
}

int TCaCompDigShapeParamList::AddOrUpdateParam(std::string_view Code, std::string_view Name, std::string_view Expr,
                                               std::string_view Group, TCaParamType Type, TCaParamEditType EditType,
                                               std::string_view Units)
{
    // A parameter's name is its code, so a name in use is a code in use.
    const int index = IndexOfCode(Code);
    if (index < 0 && IndexOfName(Name) < 0)
        return AddParam(Code, Name, Expr, Group, Type, EditType, Units);
    TCaCompDigShapeParam* param = Items(index);
    if (!param)
        throw kvld::Exception("参数名称重复,无法新增!");
    param->SetCode(Code);
    param->TCaBaseItem::SetName(Code);
    param->SetDefExpr(Expr);
    param->SetParamExpr(Expr);
    param->SetGroup(Group);
    param->SetParamType(Type);
    param->SetParamEditType(EditType);
    param->SetUnits(Units);
    return index;
}

TCaBaseComponent* TCaCompDigShapeParamList::GetOwnerComponent() const
{
    return kvld::ComponentOfShape(GetOwner(), true);
}

bool TCaCompDigShapeParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    FItems.HandleChangeMessage(Message, false);
    return true;
}

void TCaCompDigShapeParamList::OnParamChanged(TMessage& Message)
{
    FCalculated = false;
    FItems.ForwardParamChange<TCaCompDigShapeParam>(Message, FOwner);
}

void TCaCompDigShapeParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompDigShapeParamList*>(Source);
    if (!source)
        return;
    TCaBaseItem::Assign(Source);
    FItems.AssignFrom<TCaCompDigShapeParam>(source->FItems);
}

bool TCaCompDigShapeParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompDigShapeParamList*>(Other);
    if (!other || !TCaBaseItem::Equals(Other) || other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompDigShapeParam* own = Items(i); !own || !own->Equals(other->Items(i)))
            return false;
    return true;
}

void TCaCompDigShapeParamList::AssignChanged(TCaCompDigShapeParamList* Other)
{
    if (!Other)
        return;
    TCaBaseItem::Assign(Other);
    FItems.AssignChangedFrom<TCaCompDigShapeParam>(Other->FItems);
}

void TCaCompDigShapeParamList::SyncFrom(TCaCompDigShapeParamList* Other)
{
    if (Other)
        FItems.SyncFrom<TCaCompDigShapeParam>(Other->FItems);
}

void TCaCompDigShapeParamList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

int TCaCompDigShapeParamList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "CA", XmlBoolToStr(FCalculated));
    FItems.WriteElement("DSPLIST", attributes, Stream);
    return 0;
}

void TCaCompDigShapeParamList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = kvld::TSteelParamItems::ReadCalculatedFlag(Attributes);
}

void TCaCompDigShapeParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                           TObject*& Child)
{
    if (kvld::SameText(Name, "CP"))
        Child = FItems.ReadChild<TCaCompDigShapeParam>(Attributes);
}

int TCaCompDigShapeParamList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "DSPLIST"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento ----------------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaCompDigShapeParamListMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaCompDigShapeParamListMemenTo>,
                  {})

void TCaCompDigShapeParamListMemenTo::SaveState(TObject* Object)
{
    if (auto* list = dynamic_cast<TCaCompDigShapeParamList*>(Object))
        SaveList(*list);
}

void TCaCompDigShapeParamListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaCompDigShapeParamList*>(Object);
    if (!list)
        return;
    RestoreListState(*list);
    RestoreByCode<TCaCompDigShapeParam>(*list);
}
