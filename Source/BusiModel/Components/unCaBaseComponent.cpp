#include "BusiModel/Components/unCaBaseComponent.h"

#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Foundation/kvldBillStandard.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Library/BaseItem/kvldOwnerChain.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <array>

KVLD_DEFINE_CLASS(TCaBaseComponent, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseComponent>, {})

TCaBaseComponent::TCaBaseComponent()
{
    // The pictures' class lies above the components; it is made by its name.
    // A component outside the undo pages keeps it outside them too: made in a
    // transaction inside them, undo would take it back under the component.
    {
        const kvld::TUndoSuspendScope unrecorded(!InPages() || TCaUndoRedoManager::GetInstance().Suspended());
        FImageItem = TCaBaseItemFactory::GetInstance().CreateItem("TCaComponentImage");
    }
    FImage = dynamic_cast<ICaComponentImage*>(FImageItem);
    if (!FImage) {
        delete FImageItem;
        FImageItem = nullptr;
    } else if (auto* item = dynamic_cast<TCaBaseItem*>(FImageItem)) {
        item->SetOwner(this);
    }
}

TCaBaseComponent::~TCaBaseComponent()
{
    // The sub-components leave while their owner is still whole.
    FChildren.Clear();
    FImage = nullptr;
    delete FImageItem;
}

ICaComponentImage& TCaBaseComponent::GetComponentImage()
{
    if (!FImage)
        RaiseNotImplemented();
    return *FImage;
}

void TCaBaseComponent::BeforeInsert(TObject*, int) {}

// ---- Sub-components ---------------------------------------------------------

int TCaBaseComponent::AddChild(TObject* Child)
{
    auto* child = dynamic_cast<TCaBaseComponent*>(Child);
    if (!child)
        return -1;
    const int count = FChildren.Count();
    child->SetOwner(this);
    child->BeforeInsert(this, count);
    const int index = FChildren.Add(child);
    child->AfterInsert(this, index);
    return index;
}

void TCaBaseComponent::InsertChild(int Index, TObject* Child)
{
    auto* child = dynamic_cast<TCaBaseComponent*>(Child);
    if (!child)
        return;
    const int count = FChildren.Count();
    child->SetOwner(this);
    if (Index < 0 || Index > count) {
        child->BeforeInsert(this, count);
        FChildren.Add(child);
        child->AfterInsert(this, count + 1);
    } else {
        child->BeforeInsert(this, Index);
        FChildren.Insert(Index, child);
        child->AfterInsert(this, Index);
    }
}

void TCaBaseComponent::DeleteChild(int Index)
{
    // Freed by identity: the removal hook may take other children out.
    if (TCaBaseComponent* child = GetChild(Index)) {
        child->BeforeRemove(this);
        FChildren.Remove(child);
    } else {
        FChildren.Delete(Index);
    }
}

int TCaBaseComponent::CheckedIndexOfChild(TObject* Child) const
{
    auto* item = dynamic_cast<TCaBaseItem*>(Child);
    if (!item)
        kvld::RaiseListItemClassError("TCaComponent", "TCaBaseItem");
    return FChildren.IndexOf(item);
}

int TCaBaseComponent::RemoveChild(TObject* Child)
{
    const int index = CheckedIndexOfChild(Child);
    if (index < 0)
        return -1;
    dynamic_cast<TCaBaseItem*>(Child)->BeforeRemove(this);
    FChildren.Delete(index);
    return index;
}

TObject* TCaBaseComponent::ExtractChild(TObject* Child)
{
    if (CheckedIndexOfChild(Child) < 0)
        return nullptr;
    dynamic_cast<TCaBaseItem*>(Child)->BeforeRemove(this);
    return FChildren.Extract(Child);
}

void TCaBaseComponent::MoveChild(int CurIndex, int NewIndex) { FChildren.Move(CurIndex, NewIndex); }

void TCaBaseComponent::ClearChildren()
{
    for (int index = FChildren.Count() - 1; index >= 0; index = FChildren.Count() - 1)
        DeleteChild(index);
}

int TCaBaseComponent::IndexOfChild(TObject* Child) const { return Child ? FChildren.IndexOf(Child) : -1; }

TCaBaseComponent* TCaBaseComponent::GetChild(int Index) const
{
    if (Index < 0 || Index >= FChildren.Count())
        return nullptr;
    return static_cast<TCaBaseComponent*>(FChildren.GetItem(Index));
}

int TCaBaseComponent::IndexOfChildByName(std::string_view Name) const
{
    int index = 0;
    for (TObject* entry : FChildren) {
        if (kvld::SameText(static_cast<TCaBaseComponent*>(entry)->GetName(), Name))
            return index;
        ++index;
    }
    return -1;
}

TObject* TCaBaseComponent::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBaseItemNotify::FindByIDPath(Path))
        return found;
    std::string_view rest;
    if (!kvld::StripIDPathHead(Path, GetID(), rest))
        return nullptr;
    for (TObject* entry : FChildren)
        if (TObject* found = static_cast<TCaBaseComponent*>(entry)->FindByIDPath(rest))
            return found;
    return nullptr;
}

bool TCaBaseComponent::CollectByClassName(std::string_view ClassName, std::vector<TObject*>& List)
{
    if (TCaBaseItemNotify::CollectByClassName(ClassName, List))
        return true;
    bool found = false;
    for (TObject* entry : FChildren)
        found = static_cast<TCaBaseComponent*>(entry)->CollectByClassName(ClassName, List) || found;
    if (found)
        return true;
    auto* params = dynamic_cast<TCaBaseItem*>(ParamListObject());
    return params && params->CollectByClassName(ClassName, List);
}

// ---- Owners and paths -------------------------------------------------------

TCaBaseComponent* TCaBaseComponent::GetOwnerComponent() const
{
    for (TObject* owner = GetOwner(); owner; owner = kvld::BaseItemOwner(owner))
        if (auto* component = dynamic_cast<TCaBaseComponent*>(owner))
            return component;
    return nullptr;
}

bool TCaBaseComponent::IsTopComponent() const { return HasOwnerOtherThanComponent(); }

TCaBaseComponent* TCaBaseComponent::GetTopComponent()
{
    TCaBaseComponent* top = this;
    while (auto* owner = dynamic_cast<TCaBaseComponent*>(top->GetOwner()))
        top = owner;
    return top;
}

int TCaBaseComponent::GetIndexInOwner() const
{
    auto* list = dynamic_cast<IList*>(GetOwner());
    return list ? list->IndexOf(const_cast<TCaBaseComponent*>(this)) : -1;
}

TCaBaseComponent* TCaBaseComponent::GetNextSibling() const
{
    auto* list = dynamic_cast<IList*>(GetOwner());
    if (!list)
        return nullptr;
    const int index = list->IndexOf(const_cast<TCaBaseComponent*>(this));
    if (index < 0 || index + 1 >= list->GetCount())
        return nullptr;
    return dynamic_cast<TCaBaseComponent*>(list->GetItem(index + 1));
}

std::string TCaBaseComponent::GetComponentNamePath() const
{
    std::string path = GetNamePart();
    if (auto* owner = dynamic_cast<TCaBaseComponent*>(GetOwner()))
        if (std::string ownerPath = owner->GetComponentNamePath(); !ownerPath.empty())
            path = ownerPath + "\\" + path;
    return path;
}

namespace {

// The walk of name and ID paths: the head before the first "\" picks the
// children (Matches), the rest is asked of each of them in order (Descend).
template <class TMatches, class TDescend>
ICaScript* WalkChildPath(const TObjectList& Children, std::string_view Path, TMatches Matches, TDescend Descend)
{
    const std::size_t slash = Path.find('\\');
    const std::string_view head = Path.substr(0, slash);
    for (TObject* entry : Children) {
        auto* child = static_cast<TCaBaseComponent*>(entry);
        if (!Matches(*child, head))
            continue;
        if (slash == std::string_view::npos)
            return child;
        if (ICaScript* found = Descend(*child, Path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

} // namespace

ICaScript* TCaBaseComponent::FindChildByNamePath(std::string_view Path)
{
    return WalkChildPath(
        FChildren, Path, [](TCaBaseComponent& Child, std::string_view Head) { return kvld::SameText(Child.GetName(), Head); },
        [](TCaBaseComponent& Child, std::string_view Rest) { return Child.FindChildByNamePath(Rest); });
}

ICaScript* TCaBaseComponent::FindChildByIDPath(std::string_view Path)
{
    return WalkChildPath(
        FChildren, Path, [](TCaBaseComponent& Child, std::string_view Head) { return Child.GetID() == Head; },
        [](TCaBaseComponent& Child, std::string_view Rest) { return Child.FindChildByIDPath(Rest); });
}

ICaScript* TCaBaseComponent::ResolveObjectPath(std::string_view Path)
{
    static constexpr std::string_view kParent = "父构件";
    const std::string name = GetName();
    // An empty name is found nowhere: it never names the component.
    if (!name.empty() && Path.starts_with(name))
        return this;
    if (kvld::SameText(Path, kParent))
        return GetOwnerComponent();
    if (Path.size() > kParent.size() && kvld::StartsText(kParent, Path) && Path[kParent.size()] == '\\') {
        TCaBaseComponent* owner = GetOwnerComponent();
        return owner ? owner->ResolveObjectPath(Path.substr(kParent.size() + 1)) : nullptr;
    }
    if (Path.starts_with('\\'))
        return FindChildByNamePath(Path.substr(1));
    if (Path.find('\\') != std::string_view::npos)
        return FindChildByNamePath(Path);
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Path) : nullptr;
}

bool TCaBaseComponent::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    Value = 0;
    if (const TParamState param = ParamStateOf(Name); param.FExists) {
        if (param.FInCalc)
            return false;
        if (Unit.empty())
            Unit = param.FUnits;
        Value = ConvertUnitValue(param.FUnits, Unit, param.FValue);
        return true;
    }
    // A steel parameter is read as it stands, in no unit. A bar notation that
    // is no number ("4C20") is no value, so the formula reading it fails
    // rather than being given 0.
    if (const TParamState steel = SteelParamStateOf(Name); steel.FExists) {
        if (steel.FInCalc || !steel.FIsNumber)
            return false;
        Value = steel.FValue;
        return true;
    }
    // A parameter the component's kind is expected to have counts as 0 where
    // the component lacks it.
    ICaCompParamAccess* params = GetParamAccess();
    return params && params->IsKindShapeParamCode(Name);
}

bool TCaBaseComponent::GetVariableText(std::string_view Name, std::string& Text)
{
    TParamState param = ParamStateOf(Name);
    if (!param.FExists)
        param = SteelParamStateOf(Name);
    Text.clear();
    if (!param.FExists || param.FInCalc)
        return false;
    Text = param.FResult;
    return true;
}

// ---- Calculation ------------------------------------------------------------

int TCaBaseComponent::Calculate()
{
    if (FIsCalculated || FInCalculate)
        return 0;
    TCalculateScope busy(*this);
    if (const int code = CalculateParams())
        return code;
    if (const int code = CalculateChildren())
        return code;
    FIsCalculated = true;
    return 0;
}

int TCaBaseComponent::CalculateChildren()
{
    for (TObject* entry : FChildren) {
        auto* child = static_cast<TCaBaseComponent*>(entry);
        if (child->GetIsCalculated())
            continue;
        if (const int code = child->Calculate())
            return code;
    }
    return 0;
}

// ---- The parameter list ------------------------------------------------------

TCaBaseComponent::TParamState TCaBaseComponent::ParamStateOf(std::string_view Code)
{
    ICaCompParamAccess* params = GetParamAccess();
    return params ? params->GetParamState(Code) : TParamState{};
}

std::string TCaBaseComponent::ParamExprOf(std::string_view Code) { return ParamStateOf(Code).FExpr; }

void TCaBaseComponent::SetParamExprOf(std::string_view Code, std::string_view Expr)
{
    if (ICaCompParamAccess* params = GetParamAccess())
        params->SetParamExprOfCode(Code, Expr);
}

int TCaBaseComponent::CalculateParams()
{
    ICaCompParamAccess* params = GetParamAccess();
    return params ? params->CalculateParamList() : 0;
}

TObject* TCaBaseComponent::ParamListObject()
{
    ICaCompParamAccess* params = GetParamAccess();
    return params ? params->GetParamListItem() : nullptr;
}

std::string TCaBaseComponent::GetParamUnits(std::string_view Code) { return ParamStateOf(Code).FUnits; }

void TCaBaseComponent::ChangeSteelLimbs(std::string_view Code)
{
    if (Code.empty())
        return;
    SetSteelLimbs(kvld::Utf8Length(Code) > 3 ? std::string(Code) : "0" + std::string(Code));
}

bool TCaBaseComponent::HasCombinParam()
{
    ICaCompParamAccess* params = GetParamAccess();
    return params && params->HasCombinParams();
}

bool TCaBaseComponent::HasBrickFoundationInfo()
{
    ICaCompParamAccess* params = GetParamAccess();
    return params && params->HasDisplayedParamInGroup("砖基础信息");
}

TObject* TCaBaseComponent::FindCombinGroup(TCaCompParam* Param)
{
    ICaCompParamAccess* params = GetParamAccess();
    std::string name;
    if (!params || !params->GetCombinInfo(Param, name))
        return nullptr;
    for (TObject* entry : FCombinParamCollects)
        if (auto* group = dynamic_cast<TCaBaseItem*>(entry); group && group->GetName() == name)
            return group;
    return nullptr;
}

const TObjectList& TCaBaseComponent::GetCombinParamCollect()
{
    FCombinParamCollects.Clear();
    if (ICaCompParamAccess* params = GetParamAccess())
        params->CollectCombinGroups(this, FCombinParamCollects);
    return FCombinParamCollects;
}

void TCaBaseComponent::ReplaceParamReference(TCaCompParam* Param, std::string_view OldName, int Mode,
                                             std::string_view NewName)
{
    if (Mode == 0) {
        for (TObject* entry : FChildren)
            static_cast<TCaBaseComponent*>(entry)->ReplaceParamReference(Param, OldName, 1, NewName);
    } else if (Mode == 1) {
        if (ICaCompParamAccess* params = GetParamAccess()) {
            static constexpr std::string_view kParentScope = "父构件!";
            params->ReplaceReferenceText(Param, std::string(kParentScope).append(OldName),
                                         std::string(kParentScope).append(NewName));
        }
    }
}

std::string TCaBaseComponent::GetNotes() const
{
    return const_cast<TCaBaseComponent*>(this)->ParamExprOf("说明");
}

void TCaBaseComponent::SetNotes(std::string_view Value) { SetParamExprOf("说明", Value); }

std::string TCaBaseComponent::GetDescription() { return ParamExprOf("描述"); }

void TCaBaseComponent::SetDescription(std::string_view Value) { SetParamExprOf("描述", Value); }

// ---- Text forms ---------------------------------------------------------------

namespace {
constexpr std::string_view kHorizontal = "水平";
constexpr std::string_view kVertical = "垂直";
constexpr std::string_view kYes = "是";
constexpr std::string_view kNo = "否";
} // namespace

std::string TCaBaseComponent::GetChsCompDirect() const
{
    return std::string(GetCompDirect() == cdVertical ? kVertical : kHorizontal);
}

bool TCaBaseComponent::HasOwnerOtherThanComponent() const
{
    TObject* owner = GetOwner();
    return owner && !dynamic_cast<TCaBaseComponent*>(owner);
}

void TCaBaseComponent::SetChsCompDirect(std::string_view Value)
{
    if (!HasOwnerOtherThanComponent())
        return;
    if (kvld::SameText(Value, kHorizontal))
        SetCompDirect(cdHorizontal);
    else if (kvld::SameText(Value, kVertical))
        SetCompDirect(cdVertical);
}

std::string TCaBaseComponent::GetChsIsParasitic() const
{
    if (!HasOwnerOtherThanComponent())
        return {};
    return std::string(GetIsParasitic() ? kYes : kNo);
}

void TCaBaseComponent::SetChsIsParasitic(std::string_view Value)
{
    if (!HasOwnerOtherThanComponent())
        return;
    if (kvld::SameText(Value, kYes))
        SetIsParasitic(true);
    else if (kvld::SameText(Value, kNo))
        SetIsParasitic(false);
}

std::vector<std::string> TCaBaseComponent::GetHostSubClassTexts() const
{
    std::vector<std::string> texts;
    for (const kvld::PageString& kind : FHostSubClassList)
        texts.push_back(kind.str());
    return texts;
}

void TCaBaseComponent::SetHostSubClassTexts(const std::vector<std::string>& Texts)
{
    FHostSubClassList.clear();
    for (const std::string& text : Texts)
        FHostSubClassList.emplace_back(text);
}

// ---- Owner, equality and copying ---------------------------------------------------

void TCaBaseComponent::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    if (auto* list = dynamic_cast<TCaBaseItem*>(ParamListObject()))
        list->SetOwner(this);
}

bool TCaBaseComponent::SameParamList(TCaBaseComponent& Other)
{
    auto* mine = dynamic_cast<TCaBaseItem*>(ParamListObject());
    TObject* theirs = Other.ParamListObject();
    if (!mine || !theirs)
        return !mine && !theirs;
    return mine->Equals(theirs);
}

bool TCaBaseComponent::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaBaseComponent*>(Other);
    return other && TCaBaseItemNotify::Equals(other) && SameParamList(*other)
           && SameChildren(*other, [](TCaBaseComponent& Mine, TCaBaseComponent* Theirs) { return Mine.Equals(Theirs); });
}

bool TCaBaseComponent::SameCode(TObject* Other)
{
    auto* other = dynamic_cast<TCaBaseComponent*>(Other);
    return other && TCaBaseItemNotify::SameCode(other) && SameParamList(*other)
           && SameChildren(*other, [](TCaBaseComponent& Mine, TCaBaseComponent* Theirs) { return Mine.SameCode(Theirs); });
}

void TCaBaseComponent::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaBaseComponent*>(Source);
    if (!source)
        return;
    TCaBaseItemNotify::Assign(source);
    SetIsParasitic(source->GetIsParasitic());
    FHostSubClassList = source->FHostSubClassList;
    FName = source->GetName();
}

// ---- Change message 2026 ----------------------------------------------------------

bool TCaBaseComponent::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseItemNotify::DispatchMessage(Message);
    HandleChangeNotify(Message);
    return true;
}

void TCaBaseComponent::NotifyCalculatedOwner(int Kind)
{
    TObject* owner = GetOwner();
    auto* calculate = dynamic_cast<ICaCalculate*>(owner);
    if (dynamic_cast<ICaNotify*>(owner) && calculate && calculate->GetIsCalculated())
        ForwardChangeNotify(owner, this, cdUpward, nullptr, Kind);
}

void TCaBaseComponent::HandleChangeNotify(TMessage& Message) { PassChangeOn(Message, nullptr, true); }

void TCaBaseComponent::PassChangeOn(TMessage& Message, TObject* Shape, bool PassUpwardDown)
{
    SetIsCalculated(false);
    const TCalcInfo* info = Message.CalcInfo;
    if (!info)
        return;
    const int kind = static_cast<int>(Message.WParam & 0xFF);
    TObject* params = ParamListObject();
    auto down = [&](TObject* Target) { ForwardChangeNotify(Target, this, cdDownward, info->Source, kind); };
    if (info->Direction == cdUpward) {
        NotifyCalculatedOwner(kind);
        if (!PassUpwardDown)
            return;
        if (params != info->Sender)
            down(params);
        if (Shape != info->Sender)
            down(Shape);
        for (TObject* child : FChildren)
            down(child);
    } else {
        for (TObject* child : FChildren)
            down(child);
        down(Shape);
        down(params);
    }
}

// ---- Digitizer type ---------------------------------------------------------

namespace {
constexpr std::string_view kDigitizerTypeParam = "数字化类型";
} // namespace

TDigitizerType TCaBaseComponent::GetDigitizerType()
{
    return kvld::DigitizerTypeOfSubClass(GetCompSubClass(),
                                         kvld::DigitizerTypeFromText(ParamExprOf(kDigitizerTypeParam)));
}

void TCaBaseComponent::SetDigitizerType(TDigitizerType Value)
{
    if (Value != GetDigitizerType())
        SetParamExprOf(kDigitizerTypeParam, kvld::DigitizerTypeText(Value));
}

std::string TCaBaseComponent::GetGUID() { RaiseNotImplemented(); }

std::string TCaBaseComponent::GetParentID() { RaiseNotImplemented(); }

void TCaBaseComponent::SetParentID(std::string_view) { RaiseNotImplemented(); }

void TCaBaseComponent::RaiseNotImplemented() { throw kvld::ENotImplemented(); }

int TCaBaseComponent::AddToCalcPool(TObject* Object) { return kvld::AddToOwnerCalcPool(this, Object); }

std::string TCaBaseComponent::GetQtyExprWithAdjust(std::string_view) { return {}; }

void TCaBaseComponent::GetQtyText(std::string_view QuantityName, std::int32_t& Precision, std::string& Text)
{
    Precision = 0;
    if (IsScaffoldingBillEntity(QuantityName)) {
        Text = "1";
        return;
    }
    Text = "0";
    const TParamState param = ParamStateOf(QuantityName);
    if (!param.FExists)
        return;
    Precision = GetPrecision("ParamValue", param.FUnits);
    if (param.FIsQuantity)
        Text = param.FIsNumber ? param.FResult : "错误";
}

std::string TCaBaseComponent::GetQtyExprText(std::string_view QuantityName)
{
    const TParamState param = ParamStateOf(QuantityName);
    return param.FExists && param.FIsQuantity && param.FIsNumber ? param.FExpr : std::string();
}

std::int32_t TCaBaseComponent::GetFloorNum() { return 1; }

std::string TCaBaseComponent::GetFloorName() { return {}; }

std::string TCaBaseComponent::GetCompSubClass() { return {}; }

double TCaBaseComponent::GetQtyValue(std::string_view QuantityName)
{
    const TParamState param = ParamStateOf(QuantityName);
    return param.FExists && param.FIsQuantity && param.FIsNumber ? param.FValue : 0;
}

bool IsScaffoldingBillEntity(std::string_view QuantityName)
{
    return kvld::IsScaffoldingBillEntityUnder(kvld::GetBillStandardVersion(), QuantityName);
}

bool kvld::IsScaffoldingBillEntityUnder(std::string_view Version, std::string_view QuantityName)
{
    if (Version == "2013")
        return false;
    static constexpr std::string_view kNames[] = {"清单实体脚手架", "清单实体外脚手架", "清单实体内脚手架"};
    return std::ranges::any_of(kNames, [&](std::string_view Name) { return kvld::SameText(QuantityName, Name); });
}

namespace {

struct TDigitizerTypeName {
    TDigitizerType Type;
    std::string_view Text;
};

constexpr std::array<TDigitizerTypeName, 7> kDigitizerTypeNames{{
    {DtNone, "无"},
    {DtPoint, "点"},
    {DtLines, "线"},
    {DtSegment, "线段"},
    {DtArea, "面"},
    {DtLineArea, "线式面"},
    {DtNote, "便签"},
}};

} // namespace

TDigitizerType kvld::DigitizerTypeFromText(std::string_view Text)
{
    const auto* found = std::ranges::find_if(kDigitizerTypeNames, [&](const auto& Entry) { return kvld::SameText(Entry.Text, Text); });
    return found == kDigitizerTypeNames.end() ? DtNone : found->Type;
}

std::string_view kvld::DigitizerTypeText(TDigitizerType Type)
{
    const auto* found = std::ranges::find(kDigitizerTypeNames, Type, &TDigitizerTypeName::Type);
    return found == kDigitizerTypeNames.end() ? std::string_view() : found->Text;
}

TDigitizerType kvld::DigitizerTypeOfSubClass(std::string_view SubClass, TDigitizerType Type)
{
    static constexpr std::string_view kBoardSteelLines[] = {"板负筋", "筏板负筋"};
    static constexpr std::string_view kSpanBoardSteelLines[] = {"跨板受力筋", "板受力筋", "跨筏板主筋", "筏板主筋"};
    if (std::ranges::find(kBoardSteelLines, SubClass) != std::end(kBoardSteelLines))
        return DtBoardSteelLine;
    if (std::ranges::find(kSpanBoardSteelLines, SubClass) != std::end(kSpanBoardSteelLines))
        return DtSpanBoardSteelLine;
    return Type;
}
