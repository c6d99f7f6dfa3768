/*
 * Keeps one precision rule and carries it between memory, the project's element stream and XML
 * nodes; the decision itself is left to the TCaRule in FRule. A stream read starts with an empty
 * element name, which hands over the code and name. A DECIDE then puts its condition name in the
 * shared PendingCondName, the CONDVAL elements after it become branches under that name, and the
 * end of RULE pops the item. Because that name is shared, two items must not be read interleaved.
 * In the stream a rule has either branches or a single leaf value.
 */
#include "BusiModel/Project/unCaPrecisionItem.h"

#include "BusiModel/Project/kvldProjectState.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaPrecisionItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaPrecisionItem>, {})

namespace {

constexpr int kStopReading = -1;

// The attribute's value where the parser holds it, empty when it is missing:
// a value that is only copied on needs no text of its own.
std::string_view AttrViewOrEmpty(const TCaSAXAttributes& Attributes, const TCaSAXName& Name)
{
    std::string_view value;
    return Attributes.TryGetNamed(Name, value) ? value : std::string_view();
}

// Element names of a rule, matched ignoring ASCII case as the reader always
// has; the spelling the files use matches without folding.
bool IsElement(std::string_view Name, std::string_view Expected)
{
    return Name.size() == Expected.size() && (Name == Expected || kvld::SameText(Name, Expected));
}

} // namespace

// The rule exists from the start, so the setters and the stream reader have a target at once;
// Assign from an item without rule empties it.
TCaPrecisionItem::TCaPrecisionItem() : FRule(std::in_place) {}

TCaPrecisionItem::~TCaPrecisionItem() = default;

void TCaPrecisionItem::SetCode(std::string_view Value)
{
    TCaPersistentBaseItem::SetCode(Value);
    if (FRule)
        FRule->SetCode(Value);
}

void TCaPrecisionItem::SetName(std::string_view Value)
{
    TCaPersistentBaseItem::SetName(Value);
    if (FRule)
        FRule->SetName(Value);
}

void TCaPrecisionItem::TakeOwnerAsRead(TObject* Owner)
{
    RecordOwner(Owner);
    NewID();
}

bool TCaPrecisionItem::EvaluateRule(const TCondSet& Conditions, std::string& Text) const
{
    // Cleared first, so that an item without rule hands back empty text and not the caller's
    // earlier answer.
    Text.clear();
    return FRule && FRule->Evaluate(Conditions, Text);
}

void TCaPrecisionItem::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaPrecisionItem*>(Source);
    if (!source || source == this)
        return;
    if (!source->FRule) {
        FRule.reset();
    } else {
        if (!FRule)
            FRule.emplace();
        FRule->Assign(*source->FRule);
    }
    // Set after the rule is copied: both setters also write into FRule, so item and rule end with
    // the same code and name.
    SetCode(source->GetCode());
    SetName(source->GetName());
}

bool TCaPrecisionItem::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaPrecisionItem*>(Other);
    if (!other || std::string_view(ClassName()) != other->ClassName() || GetCode() != other->GetCode()
        || GetName() != other->GetName())
        return false;
    // Two items without rule are equal, one with and one without are not. Past this test both
    // rules exist and can be dereferenced.
    if (!FRule || !other->FRule)
        return !FRule && !other->FRule;
    return FRule->Equals(*other->FRule);
}

int TCaPrecisionItem::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<RULE";
    AppendAttr(head, "CODE", GetCode());
    AppendAttr(head, "NAME", GetName());
    head += '>';
    WriteText(Stream, head);
    if (FRule && FRule->BranchCount() > 0) {
        std::string decide = "<DECIDE";
        // One DECIDE holds all branches and takes its condition name from branch 0; on reading,
        // the CONDVAL elements inside it get that name back.
        AppendAttr(decide, "CONDNAME", FRule->GetBranch(0)->GetBranchName());
        decide += '>';
        WriteText(Stream, decide);
        for (int i = 0; i < FRule->BranchCount(); ++i)
            WriteChild(Stream, FRule->GetBranch(i), {});
        WriteText(Stream, "</DECIDE>");
    } else if (FRule) {
        // A rule without branches answers its own value: it is kept as a leaf,
        // as the precision files keep it, so that it survives the project file.
        std::string leaf = "<DECIDE";
        // The empty CONDNAME is what StartElement and Characters recognise a leaf by, as long as
        // the rule has no branches. A value of -2 becomes the element's text, the default goes
        // into DEFARATE.
        AppendAttr(leaf, "CONDNAME", "");
        AppendAttr(leaf, "DEFARATE", FRule->GetDefValue());
        leaf += '>';
        leaf += XmlEscape(FRule->GetValue());
        leaf += "</DECIDE>";
        WriteText(Stream, leaf);
    }
    WriteText(Stream, "</RULE>");
    return 0;
}

std::string& TCaPrecisionItem::PendingCondName() { return kvld::ProjectState().FPendingCondName; }

int TCaPrecisionItem::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        SetCode(AttrViewOrEmpty(Attributes, "CODE"));
        SetName(AttrViewOrEmpty(Attributes, "NAME"));
        return saxContinue;
    }
    if (!FRule)
        return saxContinue;
    if (IsElement(Name, "DECIDE")) {
        std::string& pending = PendingCondName();
        pending.assign(AttrViewOrEmpty(Attributes, "CONDNAME"));
        if (pending.empty() && FRule->BranchCount() == 0) {
            FRule->SetDefValue(AttrViewOrEmpty(Attributes, "DEFARATE"));
            // Emptied because Characters appends: with an old value "1" left in place, the text
            // "-2" would end up as "1-2".
            FRule->SetValue({});
        }
        return saxContinue;
    }
    if (IsElement(Name, "CONDVAL")) {
        TCaRuleBranch* branch = FRule->AddBranch(PendingCondName(), {});
        if (!branch)
            return kStopReading;
        TCaRuleBranch::ResetReadStack();
        TObject* none = nullptr;
        // The empty name hands the branch the attributes of its own CONDVAL before it is passed to
        // the reader as Child.
        branch->StartElement({}, Attributes, none);
        Child = branch;
    }
    return saxContinue;
}

int TCaPrecisionItem::EndElement(std::string_view Name, int& Action)
{
    if (IsElement(Name, "RULE"))
        Action = saxActionPop;
    return saxContinue;
}

int TCaPrecisionItem::Characters(std::string_view ElementName, std::string_view Text)
{
    // Only the leaf of a rule without branches has text at this level.
    if (FRule && FRule->BranchCount() == 0 && IsElement(ElementName, "DECIDE") && PendingCondName().empty())
        FRule->AppendValue(Text);
    return saxContinue;
}

int TCaPrecisionItem::ReadFromXmlNode(kvld::TXmlNode* Element)
{
    std::string code, name;
    ReadXmlNodeAttrText(Element, "CODE", code);
    ReadXmlNodeAttrText(Element, "NAME", name);
    // The setters pass code and name on to the rule before it reads its own part from the same
    // node.
    SetCode(code);
    SetName(name);
    return FRule ? FRule->ReadFromXmlNode(Element) : 0;
}

int TCaPrecisionItem::WriteToXmlNode(kvld::TXmlNode* Element)
{
    WriteXmlNodeAttrText(Element, "CODE", GetCode());
    WriteXmlNodeAttrText(Element, "NAME", GetName());
    return FRule ? FRule->WriteToXmlNode(Element) : 0;
}
