/*
 * Holds one decision rule as a code, a name, a flag and a tree of TCaRuleBranch levels, and moves
 * it between memory and two XML forms. The text form is written by SaveToStream and read back
 * through StartElement, Characters and EndElement; the document form goes through WriteToXmlNode
 * and ReadFromXmlNode. In SAX reading the start of DECIDE leaves its condition name in
 * PendingCondName, and the CONDVAL starts that follow take it from there. That name sits in state
 * shared by the rules of a class, so two such rules must not be read interleaved.
 */
#include "BusiModel/Rules/unCaRule.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaRule, TRule, nullptr, {})

namespace {

void Write(kvld::TStream* Stream, std::string_view Text) { WriteXmlText(Stream, Text, XmlOutputEncoding()); }

} // namespace

TCaRule::TCaRule(std::string_view Code, std::string_view Name) : TRule(Code, Name) {}

TCaRule::~TCaRule() = default;

TCaRuleBranch* TCaRule::AddBranch(std::string_view CondName, std::string_view Value)
{
    // Every branch comes from CreateBranch, which makes model branches.
    return static_cast<TCaRuleBranch*>(TRule::AddBranch(CondName, Value));
}

TCaRuleBranch* TCaRule::GetBranch(int Index) const { return static_cast<TCaRuleBranch*>(TRule::GetBranch(Index)); }

std::unique_ptr<TRuleBranch> TCaRule::CreateBranch(std::string_view BranchName, std::string_view BranchValue)
{
    return std::make_unique<TCaRuleBranch>(BranchName, BranchValue);
}

bool TCaRule::Evaluate(const TCondSet& Conditions, std::string& Answer) const { return Walk(Conditions, true, Answer); }

// FLeafHasDefRate and FDecideText are not copied, because they mean something only while a rule is
// being read.
void TCaRule::Assign(const TCaRule& Source)
{
    if (&Source == this)
        return;
    AssignRule(Source);
    FLX = Source.FLX;
}

// Equal branch counts are established before the loop, so its index is valid in both rules. The
// class names count too: rules of two classes differ even when their contents agree.
bool TCaRule::Equals(const TCaRule& Other) const
{
    if (std::string_view(ClassName()) != Other.ClassName() || BranchCount() != Other.BranchCount()
        || GetCode() != Other.GetCode() || GetName() != Other.GetName() || FLX != Other.FLX)
        return false;
    for (int i = 0; i < BranchCount(); ++i)
        if (!GetBranch(i)->Equals(*Other.GetBranch(i)))
            return false;
    return true;
}

// The entry is created empty on first use and outlives the rule that filled it, so a DECIDE start
// has to set it before a CONDVAL start reads it.
std::string& TCaRule::PendingCondName() const { return kvld::RulesState().FPendingCondNames[ClassName()]; }

int TCaRule::SaveToStream(kvld::TStream* Stream)
{
    std::string attributes;
    AppendXmlAttr(attributes, "CODE", GetCode());
    AppendXmlAttr(attributes, "NAME", GetName());
    AppendXmlAttr(attributes, "LX", XmlBoolToStr(FLX));
    try {
        Write(Stream, attributes);
    } catch (const kvld::Exception&) {
        // The start tag is closed all the same.
    }
    Write(Stream, ">");
    try {
        // The whole tree is put together in memory and written with one call, so an error while
        // building it leaves no part of DECIDE in the stream.
        std::string decide = "<DECIDE";
        // Without branches both texts go into the element, parted by a bar: default rate 0.5 and
        // value 1 become 0.5|1, which EndElement takes apart again.
        if (BranchCount() == 0) {
            AppendXmlAttr(decide, "CONDNAME", "");
            decide += '>';
            decide += XmlEscape(GetDefValue());
            decide += '|';
            decide += XmlEscape(GetValue());
        } else {
            AppendXmlAttr(decide, "CONDNAME", GetBranchName(0));
            decide += '>';
            for (int i = 0; i < BranchCount(); ++i)
                GetBranch(i)->AppendXml(decide);
        }
        decide += "</DECIDE>";
        Write(Stream, decide);
    } catch (const kvld::Exception&) {
        // A rule whose decision tree could not be written leaves the rest of
        // the file to the other rules.
    }
    return 0;
}

int TCaRule::LoadFromXmlNode(kvld::TXmlNode*) { throw kvld::Exception("not implement!"); }

int TCaRule::SaveToXmlNode(kvld::TXmlNode*) { throw kvld::Exception("not implement!"); }

int TCaRule::ReadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return 0;
    std::string text;
    ReadXmlNodeAttrText(Node, "CODE", text);
    SetCode(text);
    ReadXmlNodeAttrText(Node, "NAME", text);
    SetName(text);
    // Cleared first so that an element without LX does not keep the flag of an earlier reading.
    FLX = false;
    ReadXmlNodeAttrBool(Node, "LX", FLX);
    for (kvld::TXmlNode decide : Node->Children()) {
        if (!kvld::SameText(decide.Name(), "DECIDE"))
            continue;
        std::string condName;
        ReadXmlNodeAttrText(&decide, "CONDNAME", condName);
        // An empty condition name marks a rule without branches. Here the default rate is an
        // attribute and the text is the value alone, with no bar to split.
        if (condName.empty()) {
            ReadXmlNodeAttrText(&decide, "DEFARATE", text);
            SetDefValue(text);
            SetValue(decide.Text());
        } else {
            // ReadRuleLevel raises a read error when AddBranch answers nullptr, and that error
            // leaves this method with the code, name and flag already set.
            kvld::ReadRuleLevel(decide, [this](std::string_view Name, std::string_view Value) { return AddBranch(Name, Value); });
        }
    }
    return 0;
}

int TCaRule::WriteToXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return 0;
    WriteXmlNodeAttrText(Node, "CODE", GetCode());
    WriteXmlNodeAttrText(Node, "NAME", GetName());
    WriteXmlNodeAttrBool(Node, "LX", FLX);
    kvld::TXmlNode decide = Node->AddChild("DECIDE");
    if (BranchCount() == 0) {
        decide.SetAttribute("CONDNAME", "");
        decide.SetAttribute("DEFARATE", GetDefValue());
        decide.SetText(GetValue());
    } else {
        kvld::WriteRuleLevel(decide, BranchCount(), [this](int I) { return GetBranch(I); });
    }
    return 0;
}

int TCaRule::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        SetCode(Attributes.GetValueFromName("CODE"));
        SetName(Attributes.GetValueFromName("NAME"));
        std::string lx;
        FLX = Attributes.TryGetValue("LX", lx) && XmlStrToBool(lx);
        FLeafHasDefRate = false;
        return saxContinue;
    }
    if (kvld::SameText(Name, "DECIDE")) {
        std::string& pending = PendingCondName();
        pending = Attributes.GetValueFromName("CONDNAME");
        std::string defRate;
        // DEFARATE counts only on a DECIDE without a condition name. Its presence tells the two
        // leaf forms apart, and Characters and EndElement act on the answer.
        FLeafHasDefRate = pending.empty() && Attributes.TryGetValue("DEFARATE", defRate);
        FDecideText.clear();
        if (FLeafHasDefRate) {
            SetDefValue(defRate);
            // Emptied because Characters appends to the value piece by piece.
            SetValue({});
        }
        return saxContinue;
    }
    if (kvld::SameText(Name, "CONDVAL")) {
        // The branch is made with an empty value; its own StartElement call below fills it from
        // VAL.
        TCaRuleBranch* branch = AddBranch(PendingCondName(), {});
        if (!branch)
            return -1; // one level tests one condition
        // All branches share one stack, so names left over from a reading that broke off would
        // otherwise be taken for open levels of this branch.
        TCaRuleBranch::ResetReadStack();
        TObject* none = nullptr;
        if (branch->StartElement({}, Attributes, none) != saxContinue)
            return -1;
        // From here the branch receives the events, deeper DECIDE elements included, until its
        // CONDVAL ends. The DECIDE cases of this class therefore see the first level only.
        Child = branch;
    }
    return saxContinue;
}

int TCaRule::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "RULE")) {
        Action = saxActionPop;
    } else if (kvld::SameText(Name, "DECIDE")) {
        // The first bar splits the text: 0.5|1 gives default rate 0.5 and value 1. Text without a
        // bar, such as the blanks between the CONDVAL elements of a rule with branches, changes
        // neither.
        if (const std::size_t bar = FDecideText.find('|'); !FLeafHasDefRate && bar != std::string::npos) {
            SetDefValue(std::string_view(FDecideText).substr(0, bar));
            SetValue(std::string_view(FDecideText).substr(bar + 1));
        }
        FDecideText.clear();
    }
    return saxContinue;
}

int TCaRule::Characters(std::string_view ElementName, std::string_view Text)
{
    if (!kvld::SameText(ElementName, "DECIDE"))
        return saxContinue;
    if (FLeafHasDefRate)
        AppendValue(Text);
    else
        FDecideText += Text;
    return saxContinue;
}
