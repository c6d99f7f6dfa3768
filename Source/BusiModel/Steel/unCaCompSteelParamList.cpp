#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "Library/BaseItem/kvldPropAccess.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

constexpr std::string_view kCodeTaken = "参数代号重复,无法新增!";
constexpr std::string_view kNameTaken = "参数名称重复,无法新增!";
// What GetParamFloatByCode answers for a bar notation that is no number.
constexpr double kNotANumberFloat = 100;

} // namespace

KVLD_DEFINE_CLASS(TCaCompSteelParamList, TCaBaseItemNotify, kvld::NewUnrecorded<TCaCompSteelParamList>, {})

TCaCompSteelParamList::~TCaCompSteelParamList() { FItems.ClearQuiet(); }

// ---- Lookups ------------------------------------------------------------------------------

std::string TCaCompSteelParamList::ExprOf(std::string_view Code) const
{
    std::string text;
    GetParamExprByCode(Code, text);
    return text;
}

void TCaCompSteelParamList::SetParamExprByCode(std::string_view Code, std::string_view Text)
{
    TCaCompSteelParam* param = FindParamByCode(Code);
    // "肢数" is always written: writing it resets the hoop legs.
    if (param && (param->GetParamExpr() != Text || param->GetCode() == "肢数"))
        param->SetParamExpr(Text);
}

double TCaCompSteelParamList::GetParamFloatByCode(std::string_view Code) const
{
    TCaCompSteelParam* param = FindParamByCode(Code);
    if (!param)
        return 0;
    if (!param->GetIsCalculated())
        param->Calculate();
    double value = 0;
    return kvld::TryStrToFloat(param->GetParamExpr(), value) ? value : kNotANumberFloat;
}

int TCaCompSteelParamList::AddParam(std::string_view Code, std::string_view Name, std::string_view Expr,
                                    std::string_view Group, TCaParamType Type, TCaParamEditType EditType,
                                    std::string_view Units)
{
    if (IndexOfCode(Code) >= 0)
        throw kvld::Exception(std::string(kCodeTaken));
    if (IndexOfName(Name) >= 0)
        throw kvld::Exception(std::string(kNameTaken));
    auto param = kvld::MakeUnrecorded<TCaCompSteelParam>();
    param->SetOwner(this);
    param->SetCode(Code);
    param->TCaBaseItem::SetName(Code);
    PrepareParam(*param);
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

void TCaCompSteelParamList::PrepareParam(TCaCompSteelParam& Param)
{
    const std::string code = Param.GetCode();
    if (code == "柱类型") {
        Param.SetSynType(stSetted);
    } else if (code == "左弯折" || code == "右弯折") {
        Param.SetSynType(stLocal);
        Param.SetIsCompParamChanged(true);
    } else if (code == "核芯区箍筋") {
        Param.SetPRI("4");
    }
}

// ---- Bar queries --------------------------------------------------------------------------

bool TCaCompSteelParamList::HasSideSteel() const
{
    std::string text = ExprOf("侧面纵筋");
    if (text.empty())
        text = ExprOf("侧面受力筋");
    return !text.empty();
}

bool TCaCompSteelParamList::HasHoopSteel() const
{
    return FISLCE && FindParamByCode("箍筋") && !ExprOf("箍筋").empty();
}

bool TCaCompSteelParamList::AllLongSteelEmpty() const
{
    return !FindParamByCode("全部纵筋") || ExprOf("全部纵筋").empty();
}

bool TCaCompSteelParamList::NoMainSteel() const
{
    // A through-bar parameter hides the plain one, even when it is empty.
    const std::string top = ExprOf(FindParamByCode("上部通长筋") ? "上部通长筋" : "上部纵筋");
    const std::string bottom = ExprOf(FindParamByCode("下部通长筋") ? "下部通长筋" : "下部纵筋");
    return ExprOf("角筋").empty() && ExprOf("B边一侧中部筋").empty() && ExprOf("H边一侧中部筋").empty() && top.empty() &&
           bottom.empty();
}

// ---- Resolver and translation -----------------------------------------------------------

// ---- Calculation ------------------------------------------------------------------------


TCaBaseComponent* TCaCompSteelParamList::GetOwnerComponent() const
{
    return kvld::ComponentOfShape(GetOwner(), true);
}

// ---- Notification -----------------------------------------------------------------------

bool TCaCompSteelParamList::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    FCalculated = false;
    FItems.HandleChangeMessage(Message, true);
    return true;
}

void TCaCompSteelParamList::OnParamChanged(TMessage& Message)
{
    FCalculated = false;
    FItems.ForwardParamChange<TCaCompSteelParam>(Message, FOwner);
}

// ---- Copying and comparing ----------------------------------------------------------------

void TCaCompSteelParamList::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaCompSteelParamList*>(Source);
    if (!source)
        return;
    TCaBaseItem::Assign(Source);
    FISLCE = source->FISLCE;
    FIHSSC = source->FIHSSC;
    FItems.AssignFrom<TCaCompSteelParam>(source->FItems);
}

bool TCaCompSteelParamList::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaCompSteelParamList*>(Other);
    if (!other || !TCaBaseItem::Equals(Other) || other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TCaCompSteelParam* own = Items(i);
        // Local parameters and the anchorage and lap lengths may differ.
        if (!own || own->GetSynType() == stLocal || own->GetCode() == "钢筋锚固" || own->GetCode() == "钢筋搭接")
            continue;
        if (!own->Equals(other->Items(i)))
            return false;
    }
    return true;
}

void TCaCompSteelParamList::AssignInPlace(TCaCompSteelParamList* Other)
{
    if (!Other)
        return;
    TCaBaseItem::Assign(Other);
    while (GetCount() > Other->GetCount())
        Delete(GetCount() - 1);
    while (GetCount() < Other->GetCount()) {
        auto param = kvld::MakeUnrecorded<TCaCompSteelParam>();
        param->SetOwner(this);
        Add(param.release());
    }
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCompSteelParam* own = Items(i))
            own->Assign(Other->Items(i));
}

void TCaCompSteelParamList::AssignChanged(TCaCompSteelParamList* Other)
{
    if (!Other)
        return;
    TCaBaseItem::Assign(Other);
    FISLCE = Other->FISLCE;
    FIHSSC = Other->FIHSSC;
    FItems.AssignChangedFrom<TCaCompSteelParam>(Other->FItems);
}

void TCaCompSteelParamList::SyncFrom(TCaCompSteelParamList* Other)
{
    if (Other)
        FItems.SyncFrom<TCaCompSteelParam>(Other->FItems);
}

bool TCaCompSteelParamList::IsSameIgnoringInherited(TCaCompSteelParamList* Other)
{
    if (!Other || !TCaBaseItem::Equals(Other) || Other->GetCount() != GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i) {
        TCaCompSteelParam* own = Items(i);
        TCaCompSteelParam* other = Other->Items(i);
        if (!own || !other)
            return false;
        if (own->IsInheritedCode() && !own->GetIsCompParamChanged() && !other->GetIsCompParamChanged())
            continue;
        if (!own->Equals(other))
            return false;
    }
    return true;
}

// ---- Element PSSPLIST -------------------------------------------------------------------

void TCaCompSteelParamList::SetOwner(TObject* Owner)
{
    RecordOwner(Owner);
    FRoot = nullptr;
}

int TCaCompSteelParamList::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendAttr(attributes, "CA", XmlBoolToStr(FCalculated));
    AppendAttr(attributes, "ISLCE", XmlBoolToStr(FISLCE));
    AppendAttr(attributes, "IHSSC", XmlBoolToStr(FIHSSC));
    FItems.WriteElement("PSSPLIST", attributes, Stream);
    return 0;
}

void TCaCompSteelParamList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = kvld::TSteelParamItems::ReadCalculatedFlag(Attributes);
    std::string text;
    FISLCE = Attributes.TryGetValue("ISLCE", text) ? XmlStrToBool(text) : true;
    FIHSSC = Attributes.TryGetValue("IHSSC", text) ? XmlStrToBool(text) : false;
}

void TCaCompSteelParamList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                        TObject*& Child)
{
    if (kvld::SameText(Name, "CP"))
        Child = FItems.ReadChild<TCaCompSteelParam>(Attributes);
}

int TCaCompSteelParamList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PSSPLIST"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento ----------------------------------------------------------------------------------

KVLD_DEFINE_CLASS(TCaParameterizeShapeSteelParamListMemenTo, TCaBaseItemMemoTo,
                  kvld::NewOnHeap<TCaParameterizeShapeSteelParamListMemenTo>, {})

void TCaParameterizeShapeSteelParamListMemenTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaCompSteelParamList*>(Object);
    if (!list)
        return;
    FISLCE = list->FISLCE;
    FIHSSC = list->FIHSSC;
    SaveList(*list);
}

void TCaParameterizeShapeSteelParamListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaCompSteelParamList*>(Object);
    if (!list)
        return;
    RestoreListState(*list);
    list->FISLCE = FISLCE;
    list->FIHSSC = FIHSSC;
    RestoreByCode<TCaCompSteelParam>(*list);
}

// ---- Girder labels ------------------------------------------------------------------------

bool TCaCompSteelParamList::LoadFromGirderLabel(TObject* Label)
{
    if (!Label)
        return false;
    struct TLabelText {
        std::string_view FCode;
        std::string_view FProp;
    };
    // In this order: "肢数" resets "B" on beams before the label's "B" is taken.
    static constexpr TLabelText kTexts[] = {
        {"箍筋", "HoopSteel"},    {"肢数", "SteelLimbs"}, {"B", "HoopShapeNo"},       {"上部通长筋", "TopSteel"},
        {"下部通长筋", "DownSteel"}, {"侧面纵筋", "SideSteel"}, {"拉筋", "StretchSteel"}, {"其它箍筋", "OtherHoopSteel"},
    };
    for (const TLabelText& text : kTexts) {
        kvld::TVariant value;
        if (kvld::ReadPublishedProp(*Label, text.FProp, value) != 0)
            continue;
        const std::string expr = value.AsString();
        if (TCaCompSteelParam* param = FindParamByCode(text.FCode)) {
            param->SetParamExpr(expr);
        } else if (text.FCode == "B") {
            Items(AddParam("B", "B", expr, "钢筋属性", ptText, etReadOnlyItem, ""))->SetIsChecked(false);
        }
    }
    return true;
}
