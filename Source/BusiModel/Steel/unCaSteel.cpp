/*
 * Holds the steel data of one component and decides when its bars have to be calculated again.
 * Category and sub-class choose the class of the data and of the operation that fills it, so both
 * must be set before the data is made, whether by SetSteelKind, by copying or by reading XML.
 * Calculate runs the operation once and then rests on FCalculated; change notices, refreshes and
 * clearing drop that flag. Formula variables and scopes are answered from the bar list, the owning
 * component or its neighbours, with the remaining scopes passed to the owner.
 */
#include "BusiModel/Steel/unCaSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaSteel, TCaBaseItemNotify, kvld::NewModelObject<TCaSteel>, {})

TCaSteel::TCaSteel() = default;

TCaSteel::~TCaSteel() = default;

TCaCompSingleSteelList* TCaSteel::GetCompSteelList() const { return FData ? FData->GetCompSteelList() : nullptr; }

TCaPersistentBaseItem* TCaSteel::GetCompSteelListItem() { return GetCompSteelList(); }

TCaGirderLableList* TCaSteel::GetGirderLableList()
{
    // The data class itself decides whether it has labels: one without the owner interface fails
    // the cast, and so does missing data, and both give nullptr.
    auto* owner = dynamic_cast<ICaGirderLableListOwner*>(FData.get());
    return owner ? owner->GetGirderLableList() : nullptr;
}

TCaBaseComponent* TCaSteel::GetComponent() const { return dynamic_cast<TCaBaseComponent*>(GetOwner()); }

void TCaSteel::RecreateSteelData()
{
    // The new data is complete before the old is touched, so an exception from the factory leaves
    // the steel as it was. Afterwards the old data is gone, and pointers to it or to its bar list
    // must not be kept across this call.
    std::unique_ptr<TCaBaseCompSteelData> data = GetCompSteelDataFactory().CreateData(FCategory.view(), FSubClass.view());
    data->SetOwner(this);
    // The old bars leave the steel summary before they go with their data.
    if (TCaCompSingleSteelList* old = GetCompSteelList())
        old->Clear();
    FData.reset(std::move(data));
}

void TCaSteel::SetSteelKind(std::string_view Category, std::string_view SubClass)
{
    FCategory = Category;
    FSubClass = SubClass;
    RecreateSteelData();
}

std::unique_ptr<TCaBaseCompSteelOper> TCaSteel::CreateSteelOper() const
{
    if (!FData)
        return nullptr;
    std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper(FCategory.view(), FSubClass.view());
    // The operation only borrows the data, which stays owned by FData. It must not be used after
    // RecreateSteelData has replaced that data.
    if (oper)
        oper->SetSteelData(FData.get());
    return oper;
}

void TCaSteel::GenerateSteel(TObject* Component)
{
    if (FData)
        FData->GenerateSteel(Component);
}

void TCaSteel::UpdateGirderLables(TObject* Component)
{
    if (TCaGirderLableList* labels = GetGirderLableList())
        labels->UpdateFromComponent(Component);
}

bool TCaSteel::RefreshSteelAnalysis()
{
    if (!FData)
        return false;
    // The old calculated bars go before the notations are read again, and both flags drop with
    // them, so the next Calculate runs in full. The owner is passed on as the source of the
    // notations.
    FData->ClearCalculated();
    FData->SetCalculated(false);
    FCalculated = false;
    FData->GenerateSteel(GetOwner());
    return true;
}

int TCaSteel::RecalculateSteel()
{
    // With the flag still set, Calculate would return at once. While a run is in progress FBusy
    // stops the nested call, but the cleared flag remains and the next Calculate runs again.
    FCalculated = false;
    if (FData)
        FData->SetCalculated(false);
    return Calculate();
}

void TCaSteel::ClearCalculatedSteel()
{
    // Without its calculated bars the steel is no longer calculated: the next
    // calculation with the steel switched on makes them again.
    FCalculated = false;
    if (FData)
        FData->ClearCalculated();
}

int TCaSteel::CountNotatedSteel(std::string_view SteelType)
{
    const TCaCompSingleSteelList* bars = GetCompSteelList();
    return bars ? bars->CountNotatedSteel(SteelType) : 0;
}

void TCaSteel::ApplyGirderLable(TObject* Label)
{
    if (FData)
        FData->ApplyGirderLable(Label);
}

int TCaSteel::Calculate()
{
    // FBusy stops recursion: a formula that leads back to this steel during its own run gets 0 at
    // once and sees the bars made so far.
    if (FCalculated || FBusy)
        return 0;
    FBusy = true;
    // Set before the run and not after it, so that a change notice arriving during Execute can
    // clear it and the clearing survives. A steel without data or without a registered operation
    // also counts as calculated from here on.
    FCalculated = true;
    try {
        if (std::unique_ptr<TCaBaseCompSteelOper> oper = CreateSteelOper())
            oper->Execute();
    } catch (...) {
        // A run that failed half-way has no valid bars: the next Calculate runs again.
        FCalculated = false;
        // Both ways out have to release FBusy, otherwise each later Calculate would return 0
        // without doing anything.
        FBusy = false;
        throw;
    }
    FBusy = false;
    return 0;
}

bool TCaSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // This name is settled by the bar list alone and works whatever the owner is; the names below
    // need an owner that is a TCaComponent.
    if (Name == "角筋直径") {
        TCaCompSingleSteelList* list = GetCompSteelList();
        return list && list->GetVariableValue(Name, Value, Unit);
    }
    auto* component = dynamic_cast<TCaComponent*>(GetOwner());
    if (!component)
        return false;
    // Writes value and unit together, so a beam height of 500 gives 500 and "mm", while a height
    // of 0 falls through to false with both left alone.
    const auto answer = [&](double V) {
        Value = V;
        Unit = "mm";
        return true;
    };
    if (Name == "底部非连接区")
        return answer(component->GetBottomNonJoinZone());
    if (Name == "顶部非连接区")
        return answer(component->GetNonJoinZone());
    // The height of the beams met at the top, as the neighbour search kept
    // it: the depth of a pillar's beam-column core. A component that meets
    // no beam has none to give.
    if (Name == "梁高" && component->GetTopBeamHeight() > 0)
        return answer(component->GetTopBeamHeight());
    return false;
}

std::string TCaSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Only kind 3 asks for the value; for other kinds a variable is shown as its own name. A name
    // that has no value here also comes back unchanged, so "梁高" gives "500" under kind 3 with
    // beams 500 high, and "梁高" with none.
    if (Kind != 3)
        return std::string(Name);
    if (Name == "角筋直径") {
        TCaCompSingleSteelList* list = GetCompSteelList();
        return list ? list->GetVariableText(Name, Kind) : std::string(Name);
    }
    auto* component = dynamic_cast<TCaComponent*>(GetOwner());
    if (component && Name == "底部非连接区")
        return component->GetBottomNonJoinZoneText();
    if (component && Name == "顶部非连接区")
        return component->GetNonJoinZoneText();
    if (component && Name == "梁高" && component->GetTopBeamHeight() > 0)
        return kvld::FloatToStr(component->GetTopBeamHeight());
    return std::string(Name);
}

ICaScript* TCaSteel::GetNamespaceObject(std::string_view Name)
{
    if (Name == "本层钢筋")
        return this;
    if (Name == "本层构件")
        return dynamic_cast<ICaScript*>(GetOwner());
    // The names of the storeys above and below are settled here even when there is no such
    // component: they give nullptr and are not passed to the owner. Only names not listed go
    // further up.
    auto* component = dynamic_cast<TCaComponent*>(GetOwner());
    if (Name == "上层钢筋")
        return component ? kvld::SteelOf(component->GetFirstAboveComp()) : nullptr;
    if (Name == "下层钢筋")
        return component ? kvld::SteelOf(component->GetSupportBelow()) : nullptr;
    if (Name == "上层构件")
        return component ? component->GetFirstAboveComp() : nullptr;
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaSteel::TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                            bool WithValue, std::string_view, bool)
{
    Text = GetVariableText(Name, Kind);
    // ValueText is left as the caller had it unless a value is wanted; with Kind 3 both texts are
    // the same.
    if (WithValue)
        ValueText = GetVariableText(Name, 3);
}

void TCaSteel::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    // The data hangs under this container and not under the component, so its owner remains this
    // steel whatever Owner is.
    if (FData)
        FData->SetOwner(this);
}

void TCaSteel::CopyFrom(TCaSteel& Other, bool WithUserBars)
{
    TCaBaseItemNotify::Assign(&Other);
    FOrgCode = Other.FOrgCode.view();
    FCategory = Other.FCategory.view();
    FSubClass = Other.FSubClass.view();
    // The kind is copied first because it selects the class of the new data. If Other has no data,
    // this steel keeps the fresh data made here.
    RecreateSteelData();
    if (!Other.FData)
        return;
    if (WithUserBars)
        FData->AssignCompSteelData(*Other.FData.get());
    else
        FData->Assign(Other.FData.get());
}

void TCaSteel::Assign(TObject* Source)
{
    // Copying from itself has to be excluded: RecreateSteelData would destroy the very data that
    // is to be copied.
    if (auto* other = dynamic_cast<TCaSteel*>(Source); other && other != this)
        CopyFrom(*other, false);
}

void TCaSteel::CopyWithUserBars(TCaSteel& Other)
{
    if (&Other != this)
        CopyFrom(Other, true);
}

void TCaSteel::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    if (FData)
        FData->RemoveAllFromSummary();
}

TObject* TCaSteel::FindChildByID(std::string_view ID)
{
    return FData && FData->GetID() == ID ? FData.get() : nullptr;
}

TObject* TCaSteel::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBaseItemNotify::FindByIDPath(Path))
        return found;
    if (GetID() == Path)
        return this;
    std::string_view rest;
    // A longer path must start with this steel's ID; the remainder is looked up from the data, the
    // only child.
    return FData && kvld::StripIDPathHead(Path, GetID(), rest) ? FData->FindByIDPath(rest) : nullptr;
}

bool TCaSteel::DispatchMessage(TMessage& Message)
{
    // Other messages, and changes without calculation details, go to the base class and leave the
    // flag alone.
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // The flag drops for both directions, before the notice travels on, so whoever receives it
    // already finds this steel uncalculated.
    FCalculated = false;
    const TCalcInfo& info = *Message.CalcInfo;
    if (info.Direction == cdUpward)
        kvld::PassChangeUp(*this, Message);
    else if (FData)
        ForwardChangeNotify(FData.get(), this, cdDownward, info.Source, static_cast<int>(Message.WParam));
    return true;
}

std::string TCaSteel::GetXmlAttributes()
{
    return kvld::SteelKindAttributes(*this, FCalculated, FCategory.view(), FSubClass.view());
}

int TCaSteel::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + GetXmlAttributes() + ">");
    // The data is written as the nested element "SD", the name CreateChild waits for; without data
    // the element stays empty.
    if (FData)
        WriteChild(Stream, FData.get(), "SD");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FCalculated = XmlStrToBool(Attributes.GetValueFromName("CA"));
    SetID(kvld::RequiredIDAttr(Attributes));
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    // The code has to be set first, since it stands in for a missing OC: CD "A1" alone gives "A1"
    // for both.
    FOrgCode = Attributes.GetValueOr("OC", GetCode());
    // The kind is read with the start tag, in time for CreateChild to make data of the right class
    // when "SD" follows.
    FCategory = Attributes.GetValueOr("Category", "");
    FSubClass = Attributes.GetValueOr("SubClass", "");
}

void TCaSteel::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "SD"))
        return;
    if (FData)
        FData->ClearCalculated();
    RecreateSteelData();
    TObject* none = nullptr;
    // The data takes its own attributes here from the start tag already read, then becomes the
    // Child that receives the nested elements.
    FData->StartElement({}, Attributes, none);
    Child = FData.get();
}

int TCaSteel::EndElement(std::string_view Name, int& Action)
{
    // The end tag comes after "SD" has been read, so the bar count is final and can correct the
    // flag taken from CA.
    if (kvld::SameText(Name, "Steel") || kvld::SameText(Name, GetXmlTag())) {
        // A steel saved as calculated without a single bar (its bars cleared
        // while the steel switch was off) is read as not calculated, so that
        // the next calculation makes the bars its notations give; recalculating
        // a steel that truly has none costs nothing.
        const TCaCompSingleSteelList* bars = GetCompSteelList();
        if (!bars || bars->GetCount() == 0)
            FCalculated = false;
        Action = saxActionPop;
    }
    return saxContinue;
}

void RegisterSteelItemClasses()
{
    TCaBaseItemFactory::GetInstance().RegisterClass(TCaSteel::StaticClassInfo());
    RegisterCompSteelFactoryClasses();
}
