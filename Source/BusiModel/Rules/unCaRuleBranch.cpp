/*
 * Reads and writes the subtree below one answer of a condition, each branch handling its own
 * CONDVAL element and passing deeper levels to its children. AppendXml builds the text form
 * recursively, while WriteToXmlNode and ReadFromXmlNode alternate with WriteRuleLevel and
 * ReadRuleLevel to go down the document form. SAX reading has no such recursion to remember the
 * open levels, so the branches share one stack of condition names. It must be empty when a
 * first-level branch starts, and every DECIDE start must be matched by its end.
 */
#include "BusiModel/Rules/unCaRuleBranch.h"

#include "BusiModel/Rules/kvldRulesState.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaStringStack.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaRuleBranch, TRuleBranch, nullptr, {})

namespace {

constexpr int kStopReading = -1;

// The answer of GetAttribute is dropped, so callers cannot tell a missing attribute from an empty
// one; where that matters, HasAttribute is asked instead.
std::string Attr(const kvld::TXmlNode& Node, std::string_view Name)
{
    std::string value;
    Node.GetAttribute(Name, value);
    return value;
}

} // namespace

namespace kvld {

// The first branch names the condition for the whole level, as the branches of one level share it.
// Both callers here write a leaf themselves and come only with at least one branch.
void WriteRuleLevel(TXmlNode& Decide, int Count, const std::function<TCaRuleBranch*(int)>& At)
{
    Decide.SetAttribute("CONDNAME", Count > 0 ? At(0)->GetBranchName() : std::string());
    for (int i = 0; i < Count; ++i) {
        TXmlNode condVal = Decide.AddChild("CONDVAL");
        At(i)->WriteToXmlNode(&condVal);
    }
}

void ReadRuleLevel(TXmlNode& Decide, const std::function<TCaRuleBranch*(std::string_view, std::string_view)>& Add)
{
    const std::string condName = Attr(Decide, "CONDNAME");
    for (TXmlNode condVal : Decide.Children()) {
        if (!SameText(condVal.Name(), "CONDVAL"))
            continue;
        TCaRuleBranch* branch = Add(condName, Attr(condVal, "VAL"));
        // Every child passes the same name, so a refusal points to branches the owner already had,
        // as when one rule element holds two DECIDE elements with different condition names.
        if (!branch)
            throw EReadError("规则分支的条件名与本层不一致: " + condName);
        branch->SetDefValue({});
        branch->ReadCondValNode(condVal);
        // The first child is taken as the DECIDE element without a look at its name.
        // ReadFromXmlNode then comes back to this function for the next level, until a leaf or a
        // CONDVAL without children ends the descent.
        const auto below = condVal.Children();
        if (!below.empty()) {
            TXmlNode decide = below.front();
            branch->ReadFromXmlNode(&decide);
        }
    }
}

} // namespace kvld

TCaRuleBranch::TCaRuleBranch(std::string_view BranchName, std::string_view BranchValue)
    : TRuleBranch(BranchName, BranchValue)
{
}

TCaRuleBranch::~TCaRuleBranch() = default;

TCaRuleBranch* TCaRuleBranch::AddBranch(std::string_view BranchName, std::string_view BranchValue)
{
    // Every child comes from CreateBranch, which makes model branches.
    return static_cast<TCaRuleBranch*>(TRuleBranch::AddBranch(BranchName, BranchValue));
}

TCaRuleBranch* TCaRuleBranch::GetBranch(int Index) const
{
    return static_cast<TCaRuleBranch*>(TRuleBranch::GetBranch(Index));
}

std::unique_ptr<TRuleBranch> TCaRuleBranch::CreateBranch(std::string_view BranchName, std::string_view BranchValue)
{
    return std::make_unique<TCaRuleBranch>(BranchName, BranchValue);
}

// The stack belongs to the shared rules state and must exist there before any branch is read.
TCaStringStack& TCaRuleBranch::ReadStack() { return *kvld::RulesState().FReadStack; }

void TCaRuleBranch::ResetReadStack() { ReadStack().Clear(); }

void TCaRuleBranch::AppendXml(std::string& Out) const
{
    Out += "<CONDVAL";
    AppendXmlAttr(Out, "VAL", GetBranchValue());
    // The start tag is still open here, so an override may add attributes only; the same holds for
    // AppendLeafAttrs below.
    AppendCondValAttrs(Out);
    Out += "><DECIDE";
    if (BranchCount() == 0) {
        AppendXmlAttr(Out, "CONDNAME", "");
        // Unlike a rule without branches, which joins both texts with a bar, a leaf branch keeps
        // the default rate in an attribute and has the value alone as text.
        AppendXmlAttr(Out, "DEFARATE", FDefValue);
        AppendLeafAttrs(Out);
        Out += '>';
        Out += XmlEscape(FValue);
    } else {
        AppendXmlAttr(Out, "CONDNAME", GetBranchName(0));
        Out += '>';
        for (int i = 0; i < BranchCount(); ++i)
            GetBranch(i)->AppendXml(Out);
    }
    Out += "</DECIDE></CONDVAL>";
}

int TCaRuleBranch::SaveToStream(kvld::TStream* Stream)
{
    // The subtree in one write: a failure raises to the owner's child writing,
    // which marks the save as failed, and leaves no half element behind.
    std::string text;
    AppendXml(text);
    WriteXmlText(Stream, text, XmlOutputEncoding());
    return 0;
}

int TCaRuleBranch::ReadFromXmlNode(kvld::TXmlNode* Decide)
{
    if (!Decide || Decide->IsNull())
        return 0;
    // The presence of DEFARATE, even an empty one, decides for a leaf; CONDNAME is not consulted.
    // Children are dropped because a branch is either a leaf or a level.
    if (Decide->HasAttribute("DEFARATE")) {
        ClearBranches();
        FDefValue = Attr(*Decide, "DEFARATE");
        FValue = Decide->Text();
        ReadLeafNode(*Decide);
        return 0;
    }
    kvld::ReadRuleLevel(*Decide, [this](std::string_view Name, std::string_view Value) { return AddBranch(Name, Value); });
    return 0;
}

int TCaRuleBranch::WriteToXmlNode(kvld::TXmlNode* CondVal)
{
    if (!CondVal || CondVal->IsNull())
        return 0;
    CondVal->SetAttribute("VAL", GetBranchValue());
    WriteCondValAttrs(*CondVal);
    kvld::TXmlNode decide = CondVal->AddChild("DECIDE");
    if (BranchCount() == 0) {
        decide.SetAttribute("CONDNAME", "");
        decide.SetAttribute("DEFARATE", FDefValue);
        WriteLeafAttrs(decide);
        decide.SetText(FValue);
    } else {
        kvld::WriteRuleLevel(decide, BranchCount(), [this](int I) { return GetBranch(I); });
    }
    return 0;
}

int TCaRuleBranch::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // Done at every start so that blanks gathered between two tags do not end up in front of a
    // leaf's value.
    FValue.clear();
    if (Name.empty()) {
        SetBranchValue(Attributes.GetValueFromName("VAL"));
        ReadCondValAttrs(Attributes);
        return saxContinue;
    }
    if (kvld::SameText(Name, "DECIDE")) {
        const std::string condName = Attributes.GetValueFromName("CONDNAME");
        // Pushed even when empty, since EndElement pops once per DECIDE. With Y open, a child's
        // leaf pushes an empty name and pops it at its end, so Y is on top again for the next
        // CONDVAL beside that child.
        ReadStack().Push(condName);
        if (condName.empty()) {
            FDefValue = Attributes.GetValueFromName("DEFARATE");
            ReadLeafAttrs(Attributes);
        }
        return saxContinue;
    }
    if (kvld::SameText(Name, "CONDVAL")) {
        // A decision without a condition name is a leaf, whose value stands in
        // its DEFARATE: one that also holds conditions could not be written
        // back as it reads, so such a file is refused.
        if (ReadStack().Empty() || ReadStack().Peek().empty())
            return kStopReading;
        // The name comes from the level just opened, and the child's value from its own
        // StartElement call with the empty name.
        TCaRuleBranch* child = AddBranch(ReadStack().Peek(), {});
        TObject* none = nullptr;
        child->StartElement({}, Attributes, none);
        Child = child;
        return saxContinue;
    }
    // An unknown element ends the reading here, whereas TCaRule passes over one at its level.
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
