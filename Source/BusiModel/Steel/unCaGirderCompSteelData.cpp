/*
 * Keeps a beam's girder labels beside its bar list and gives access to the steel parameters of the
 * beam's section. Parameter calls go through one lookup, from component to section shape to
 * parameter list, repeated on each call, so they follow the present shape and do nothing when a
 * link is missing. Copying, removal and a change of owner run the base class's part first and then
 * the label list's.
 */
#include "BusiModel/Steel/unCaGirderCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaGirderCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaGirderCompSteelData>, {})

namespace {

// Registration and removal share this word, so both name the same key.
constexpr std::string_view kGirderDataWord = "梁";

} // namespace

// The list is a member, and its owner link is what leads from the labels up to this data.
TCaGirderCompSteelData::TCaGirderCompSteelData() { FLableList.SetOwner(this); }

TCaGirderCompSteelData::~TCaGirderCompSteelData() = default;

std::span<const std::string_view> TCaGirderCompSteelData::GetGirderSteelKinds()
{
    // Static storage keeps the words alive after the call; the returned span only points at them.
    static constexpr std::string_view kKinds[] = {"面筋", "底筋",       "负筋", "箍筋",     "架立筋",
                                                  "拉筋", "侧面受扭筋", "吊筋", "附加箍筋", "L形放射箍筋"};
    return kKinds;
}

// The kinds come from a virtual call, so a derived class can change what is built without
// replacing this method.
void TCaGirderCompSteelData::GenerateFromLabels(TObject* Component) { GenerateForKinds(Component, GetSteelKinds()); }

void TCaGirderCompSteelData::Assign(TObject* Source)
{
    // Foundation-beam and ring-beam labels stay with data of their own kind.
    auto* other = dynamic_cast<TCaGirderCompSteelData*>(Source);
    // The cast alone would accept derived classes too, so the class records are compared for an
    // exact match. A null source fails the cast, and self-assignment also stops here, before
    // anything is touched.
    if (!other || other == this || &other->ClassInfo() != &ClassInfo())
        return;
    TCaBaseCompSteelData::Assign(Source);
    FLableList.Assign(&other->FLableList);
}

void TCaGirderCompSteelData::BeforeRemove(TObject* Sender)
{
    TCaBaseCompSteelData::BeforeRemove(Sender);
    // Only the drawn shapes go; the labels themselves stay in the list.
    RemoveLableSteelShapes();
}

void TCaGirderCompSteelData::SetOwner(TObject* Owner)
{
    TCaBaseCompSteelData::SetOwner(Owner);
    // The list is given this object, not the new owner, so the data stays between the labels and
    // whatever owns it.
    FLableList.SetOwner(this);
}

// ---- The labels' view of the beam -------------------------------------------------------------

TCaCompSteelParamList* TCaGirderCompSteelData::SteelParams() const
{
    // A cast of a null pointer gives null, so a missing component or shape ends in nullptr without
    // a test of its own.
    auto* component = dynamic_cast<ICaComponent*>(GetComponent());
    auto* section = component ? dynamic_cast<ICaSectionSteelParams*>(component->GetParameterizeShapeIntf()) : nullptr;
    return section ? section->GetSectionSteelParams() : nullptr;
}

bool TCaGirderCompSteelData::GetSteelParamExpr(std::string_view Code, std::string& Expr, bool& Changed)
{
    TCaCompSteelParamList* params = SteelParams();
    TCaCompSteelParam* param = params ? params->FindParamByCode(Code) : nullptr;
    // On failure Expr and Changed keep the caller's values.
    if (!param)
        return false;
    Expr = param->GetParamExpr();
    Changed = param->GetIsCompParamChanged();
    return true;
}

void TCaGirderCompSteelData::SetSteelParamExpr(std::string_view Code, std::string_view Expr, std::string_view Group)
{
    TCaCompSteelParamList* params = SteelParams();
    if (!params)
        return;
    // An existing parameter gets a new expression and Group is ignored. A missing one is created
    // only when a group is named; with an empty Group the call has no effect.
    if (params->FindParamByCode(Code)) {
        params->SetParamExprByCode(Code, Expr);
    } else if (!Group.empty()) {
        // A parameter made for a label is the label's, not one to tick.
        params->Items(params->AddParam(Code, Code, Expr, Group, ptText, etReadOnlyItem, ""))->SetIsChecked(false);
    }
}

void TCaGirderCompSteelData::RemoveLableSteelShapes()
{
    for (int i = 0; i < FLableList.GetCount(); ++i)
        if (TCaGirderLable* lable = FLableList.GetLable(i))
            lable->RemoveSteelShapes();
}

TCaGirderLable* TCaGirderCompSteelData::GetLable(int Index)
{
    // Indexes such as -1 or the count itself give nullptr instead of reaching the list.
    return Index >= 0 && Index < FLableList.GetCount() ? FLableList.GetLable(Index) : nullptr;
}

void TCaGirderCompSteelData::SetLableHangingSteel(std::string_view SpanNo, std::string_view Value)
{
    if (TCaGirderLable* lable = FLableList.FindBySpanNo(SpanNo))
        lable->SetHangingSteel(Value);
}

// ---- Element "SD" -----------------------------------------------------------------------------

int TCaGirderCompSteelData::SaveToStream(kvld::TStream* Stream)
{
    // Taken once, so the opening and closing tags carry the same name.
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + GetXmlAttributes() + ">");
    WriteChildren(Stream);
    // CreateChild looks for this same element name when reading; change both together.
    WriteChild(Stream, &FLableList, "GirderLableList");
    WriteText(Stream, "</" + name + ">");
    return 0;
}

void TCaGirderCompSteelData::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                         TObject*& Child)
{
    if (!kvld::SameText(Name, "GirderLableList")) {
        TCaBaseCompSteelData::CreateChild(Name, Attributes, Code, Child);
        return;
    }
    // Receives the child StartElement may report, which is not used: the list itself becomes the
    // child. It is a member, so no new object is made for this element.
    TObject* none = nullptr;
    FLableList.StartElement({}, Attributes, none);
    Child = &FLableList;
}

// ---- Registration -----------------------------------------------------------------------------

void RegisterGirderSteelDataClasses()
{
    RegisterCompSteelDataClass(TCaGirderCompSteelData::StaticClassInfo(), {kGirderDataWord});
}

void UnregisterGirderSteelDataClasses()
{
    UnregisterCompSteelDataClass(TCaGirderCompSteelData::StaticClassInfo(), {kGirderDataWord});
}
