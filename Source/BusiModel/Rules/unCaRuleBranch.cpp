#include "BusiModel/Rules/unCaRuleBranch.h"

#include "BusiModel/Rules/kvldRulesState.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaStringStack.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaRuleBranch, TObject, nullptr, {})

namespace {

constexpr int kStopReading = -1;

std::string Attr(const kvld::TXmlNode& Node, std::string_view Name)
{
    std::string value;
    Node.GetAttribute(Name, value);
    return value;
}

} // namespace

namespace kvld {

void WriteRuleLevel(TXmlNode& Decide, const TRuleBranches& Level)
{
    Decide.SetAttribute("CONDNAME", Level.empty() ? std::string() : Level.front()->GetBranchName());
    for (const auto& branch : Level) {
        TXmlNode condVal = Decide.AddChild("CONDVAL");
        branch->WriteToXmlNode(&condVal);
    }
}

void ReadRuleLevel(TXmlNode& Decide, const std::function<TCaRuleBranch*(std::string_view, std::string_view)>& Add)
{
    const std::string condName = Attr(Decide, "CONDNAME");
    for (TXmlNode condVal : Decide.Children()) {
        if (!SameText(condVal.Name(), "CONDVAL"))
            continue;
        TCaRuleBranch* branch = Add(condName, Attr(condVal, "VAL"));
        if (!branch)
            throw EReadError("规则分支的条件名与本层不一致: " + condName);
        branch->SetDefValue({});
        const auto below = condVal.Children();
        if (!below.empty()) {
            TXmlNode decide = below.front();
            branch->ReadFromXmlNode(&decide);
        }
    }
}

} // namespace kvld

TCaRuleBranch::TCaRuleBranch(std::string_view BranchName, std::string_view BranchValue)
    : FBranchName(BranchName), FBranchValue(BranchValue)
{
}

TCaRuleBranch::~TCaRuleBranch() = default;

std::string TCaRuleBranch::GetValue() const { return FChildren.empty() ? FValue : std::string(); }

void TCaRuleBranch::SetValue(std::string_view Value)
{
    ClearBranches();
    FValue = Value;
}

std::string TCaRuleBranch::GetDefValue() const { return FChildren.empty() ? FDefValue : std::string(); }

void TCaRuleBranch::SetDefValue(std::string_view Value)
{
    ClearBranches();
    FDefValue = Value;
}

TCaRuleBranch* TCaRuleBranch::GetBranch(int Index) const
{
    return Index >= 0 && Index < BranchCount() ? FChildren[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaRuleBranch* TCaRuleBranch::AddBranch(std::string_view BranchName, std::string_view BranchValue)
{
    if (FChildren.empty()) {
        FValue.clear();
        FDefValue.clear();
    } else if (!kvld::SameText(FChildren.front()->GetBranchName(), BranchName)) {
        throw kvld::EAssertionFailed("分支必须遵循\"branchName相同，branchValue各异\"的规则,本层BranchName: " + FBranchName);
    }
    if (const int index = IndexOfBranch(BranchName, BranchValue); index >= 0)
        return GetBranch(index);
    return FChildren.emplace_back(CreateBranch(BranchName, BranchValue)).get();
}

int TCaRuleBranch::IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const
{
    for (int i = 0; i < BranchCount(); ++i) {
        const auto& child = *FChildren[static_cast<std::size_t>(i)];
        if (kvld::SameText(child.FBranchName, BranchName) && kvld::SameText(child.FBranchValue, BranchValue))
            return i;
    }
    return -1;
}

void TCaRuleBranch::ClearBranches() { FChildren.clear(); }

std::unique_ptr<TCaRuleBranch> TCaRuleBranch::CreateBranch(std::string_view BranchName, std::string_view BranchValue)
{
    return std::make_unique<TCaRuleBranch>(BranchName, BranchValue);
}

void TCaRuleBranch::Assign(const TCaRuleBranch& Source)
{
    if (&Source == this)
        return;
    FBranchName = Source.FBranchName;
    FBranchValue = Source.FBranchValue;
    FValue = Source.FValue;
    FDefValue = Source.FDefValue;
    FChildren.clear();
    for (const auto& child : Source.FChildren)
        FChildren.emplace_back(CreateBranch(child->FBranchName, {}))->Assign(*child);
}

bool TCaRuleBranch::Equals(const TCaRuleBranch& Other) const
{
    if (std::string_view(ClassName()) != Other.ClassName() || BranchCount() != Other.BranchCount()
        || FBranchName != Other.FBranchName || FBranchValue != Other.FBranchValue || GetValue() != Other.GetValue()
        || GetDefValue() != Other.GetDefValue())
        return false;
    for (int i = 0; i < BranchCount(); ++i)
        if (!GetBranch(i)->Equals(*Other.GetBranch(i)))
            return false;
    return true;
}

TCaStringStack& TCaRuleBranch::ReadStack() { return *kvld::RulesState().FReadStack; }

void TCaRuleBranch::ResetReadStack() { ReadStack().Clear(); }

void TCaRuleBranch::AppendXml(std::string& Out) const
{
    Out += "<CONDVAL";
    AppendXmlAttr(Out, "VAL", FBranchValue);
    Out += "><DECIDE";
    if (FChildren.empty()) {
        AppendXmlAttr(Out, "CONDNAME", "");
        AppendXmlAttr(Out, "DEFARATE", FDefValue);
        Out += '>';
        Out += XmlEscape(FValue);
    } else {
        AppendXmlAttr(Out, "CONDNAME", FChildren.front()->FBranchName);
        Out += '>';
        for (const auto& child : FChildren)
            child->AppendXml(Out);
    }
    Out += "</DECIDE></CONDVAL>";
}

int TCaRuleBranch::SaveToStream(kvld::TStream* Stream)
{
    // The subtree in one write: a failure raises to the owner's child writing,
    // which marks the save as failed.
    std::string text;
    AppendXml(text);
    WriteXmlText(Stream, text, XmlOutputEncoding());
    return 0;
}

int TCaRuleBranch::ReadFromXmlNode(kvld::TXmlNode* Decide)
{
    if (!Decide || Decide->IsNull())
        return 0;
    if (Decide->HasAttribute("DEFARATE")) {
        ClearBranches();
        FDefValue = Attr(*Decide, "DEFARATE");
        FValue = Decide->Text();
        return 0;
    }
    kvld::ReadRuleLevel(*Decide, [this](std::string_view Name, std::string_view Value) { return AddBranch(Name, Value); });
    return 0;
}

int TCaRuleBranch::WriteToXmlNode(kvld::TXmlNode* CondVal)
{
    if (!CondVal || CondVal->IsNull())
        return 0;
    CondVal->SetAttribute("VAL", FBranchValue);
    kvld::TXmlNode decide = CondVal->AddChild("DECIDE");
    if (FChildren.empty()) {
        decide.SetAttribute("CONDNAME", "");
        decide.SetAttribute("DEFARATE", FDefValue);
        decide.SetText(FValue);
    } else {
        kvld::WriteRuleLevel(decide, FChildren);
    }
    return 0;
}

int TCaRuleBranch::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    FValue.clear();
    if (Name.empty()) {
        FBranchValue = Attributes.GetValueFromName("VAL");
        return saxContinue;
    }
    if (kvld::SameText(Name, "DECIDE")) {
        const std::string condName = Attributes.GetValueFromName("CONDNAME");
        ReadStack().Push(condName);
        if (condName.empty())
            FDefValue = Attributes.GetValueFromName("DEFARATE");
        return saxContinue;
    }
    if (kvld::SameText(Name, "CONDVAL")) {
        if (ReadStack().Empty())
            return kStopReading;
        TCaRuleBranch* child = AddBranch(ReadStack().Peek(), {});
        TObject* none = nullptr;
        child->StartElement({}, Attributes, none);
        Child = child;
        return saxContinue;
    }
    return kStopReading;
}

int TCaRuleBranch::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "DECIDE"))
        ReadStack().Pop();
    else if (kvld::SameText(Name, "CONDVAL"))
        Action = saxActionPop;
    return saxContinue;
}

int TCaRuleBranch::Characters(std::string_view, std::string_view Text)
{
    // Appended to the stored text: a branch with children keeps them, and its
    // Value still reads empty.
    FValue += Text;
    return saxContinue;
}
