#include "BusiModel/Steel/unCaBaseCompSteelData.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Steel/kvldSteelChain.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>
#include <string>

KVLD_DEFINE_CLASS(TCaBaseCompSteelData, TCaBaseItemNotify, kvld::NewUnrecorded<TCaBaseCompSteelData>, {})

TCaBaseCompSteelData::TCaBaseCompSteelData() { FCompSteelList.SetOwner(this); }

TCaBaseCompSteelData::~TCaBaseCompSteelData() = default;

TCaBaseComponent* TCaBaseCompSteelData::GetComponent() const { return FCompSteelList.GetComponent(); }

std::string TCaBaseCompSteelData::GetFloor() const
{
    TCaBaseComponent* component = GetComponent();
    return component ? component->GetFloorName() : std::string();
}

void TCaBaseCompSteelData::RemoveAllFromSummary()
{
    for (int i = 0; i < FCompSteelList.GetCount(); ++i)
        FCompSteelList.Items(i)->RemoveFromSummary();
}

int TCaBaseCompSteelData::ClearCalculated()
{
    RemoveAllFromSummary();
    FCompSteelList.ClearGenerated();
    FCalculated = false;
    return 0;
}

void TCaBaseCompSteelData::AssignCompSteelData(TCaBaseCompSteelData& Other)
{
    Assign(&Other);
    TCaCompSingleSteelList& others = Other.FCompSteelList;
    for (int i = 0; i < others.GetCount(); ++i) {
        TCaBaseCompSteel* bar = others.Items(i);
        if (bar->GetSteelOwner() != soUser)
            continue;
        std::unique_ptr<TCaBaseCompSteel> copy = kvld::MakeObject<TCaBaseCompSteel>();
        copy->SetOwner(&FCompSteelList);
        copy->Assign(bar);
        FCompSteelList.Add(copy.get());
        copy.release();
    }
}

void TCaBaseCompSteelData::Assign(TObject* Source)
{
    if (dynamic_cast<TCaBaseCompSteelData*>(Source))
        TCaBaseItemNotify::Assign(Source);
}

ICaScript* TCaBaseCompSteelData::GetNamespaceObject(std::string_view Name)
{
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}

void TCaBaseCompSteelData::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    FCompSteelList.SetOwner(this);
}

TObject* TCaBaseCompSteelData::FindChildByID(std::string_view ID)
{
    return FCompSteelList.GetID() == ID ? &FCompSteelList : nullptr;
}

TObject* TCaBaseCompSteelData::FindByIDPath(std::string_view Path)
{
    if (TObject* found = TCaBaseItemNotify::FindByIDPath(Path))
        return found;
    if (GetID() == Path)
        return this;
    std::string_view rest;
    return kvld::StripIDPathHead(Path, GetID(), rest) ? FCompSteelList.FindByIDPath(rest) : nullptr;
}

bool TCaBaseCompSteelData::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE || !Message.CalcInfo)
        return TCaBaseItemNotify::DispatchMessage(Message);
    // The kind's bars too: else the next calculation would find them done.
    FCalculated = false;
    SetCalculated(false);
    kvld::PassChangeUp(*this, Message);
    return true;
}

std::string TCaBaseCompSteelData::GetXmlAttributes()
{
    return kvld::SteelKindAttributes(*this, FCalculated, FCategory.view(), FSubClass.view());
}

void TCaBaseCompSteelData::WriteChildren(kvld::TStream* Stream) { WriteChild(Stream, &FCompSteelList, "SList"); }

int TCaBaseCompSteelData::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + GetXmlAttributes() + ">");
    WriteChildren(Stream);
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaBaseCompSteelData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(kvld::RequiredIDAttr(Attributes));
    FName = Attributes.GetValueFromName("NM");
    SetCode(Attributes.GetValueFromName("CD"));
    FCategory = Attributes.GetValueFromName("Category");
    FSubClass = Attributes.GetValueFromName("SubClass");
}

void TCaBaseCompSteelData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                       TObject*& Child)
{
    if (!kvld::SameText(Name, "SList"))
        return;
    TObject* none = nullptr;
    FCompSteelList.StartElement({}, Attributes, none);
    Child = &FCompSteelList;
}

int TCaBaseCompSteelData::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SD") || kvld::SameText(Name, GetXmlTag()))
        Action = saxActionPop;
    return saxContinue;
}

void TCaBaseCompSteelData::OfferKindNotations(TCaComponent& Component, std::span<const TKindNotation> Kinds)
{
    const std::string category = Component.GetCompCategory();
    const std::string subClass = Component.GetCompSubClass();
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory(category, subClass);
    if (!factory)
        return;
    for (const TKindNotation& entry : Kinds)
        if (const kvld::TClassInfo* bar = factory->FindClass(entry.Kind))
            CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), &Component, category, *bar, GetCompSteelList(),
                                         entry.Notation, entry.Kind, subClass);
}

void TCaBaseCompSteelData::GenerateForKinds(TObject* Component, std::span<const std::string_view> Kinds)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !component->IsTopComponent())
        return;
    std::vector<TKindNotation> kinds;
    for (std::string_view kind : Kinds)
        kinds.push_back({std::string(kind), {}});
    OfferKindNotations(*component, kinds);
}
