#include "BusiModel/Rules/unCaRule.h"

#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlNodeAttr.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaRule, TObject, nullptr, {})

namespace {

constexpr std::string_view kElseValue = "ELSECONDVAL";

} // namespace

TCaRule::TCaRule(std::string_view Code, std::string_view Name) : FCode(Code), FName(Name) {}

TCaRule::~TCaRule() = default;

TCaRuleBranch* TCaRule::GetBranch(int Index) const
{
    return Index >= 0 && Index < BranchCount() ? FBranches[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaRuleBranch* TCaRule::AddBranch(std::string_view CondName, std::string_view Value)
{
    if (!FBranches.empty() && !kvld::SameText(FBranches.front()->GetBranchName(), CondName))
        return nullptr;
    if (const int index = IndexOfBranch(CondName, Value); index >= 0)
        return GetBranch(index);
    return FBranches.emplace_back(std::make_unique<TCaRuleBranch>(CondName, Value)).get();
}

int TCaRule::IndexOfBranch(std::string_view CondName, std::string_view Value) const
{
    for (int i = 0; i < BranchCount(); ++i) {
        const auto& branch = *FBranches[static_cast<std::size_t>(i)];
        if (kvld::SameText(branch.GetBranchName(), CondName) && kvld::SameText(branch.GetBranchValue(), Value))
            return i;
    }
    return -1;
}

bool TCaRule::Evaluate(const TCondSet& Conditions, std::string& Answer) const
{
    Answer.clear();
    if (FBranches.empty()) {
        Answer = FValue;
        return true;
    }
    try {
        const kvld::TRuleBranches* level = &FBranches;
        const TCaRuleBranch* current = nullptr;
        const TCaRuleBranch* fallback = nullptr;
        std::size_t i = 0;
        while (!level->empty() && i < level->size()) {
            const TCaRuleBranch& branch = *(*level)[i];
            const std::string text = branch.GetBranchName() + "=" + branch.GetBranchValue();
            bool descended = false;
            for (int c = 0; c < Conditions.Count(); ++c) {
                if (kvld::SameText(text, Conditions.GetCondText(c))) {
                    current = &branch;
                    level = &branch.Children();
                    fallback = nullptr;
                    descended = true;
                    break;
                }
                if (branch.GetBranchValue() == kElseValue && kvld::SameText(Conditions.GetCondName(c), branch.GetBranchName())
                    && !kvld::SameText(Conditions.GetCondValueAt(c), branch.GetBranchValue()))
                    fallback = &branch;
            }
            i = descended ? 0 : i + 1;
            if (!descended && i == level->size() && fallback) {
                current = fallback;
                level = &fallback->Children();
                fallback = nullptr;
                i = 0;
            }
        }
        if (current && current->BranchCount() == 0) {
            Answer = current->GetValue();
            return true;
        }
    } catch (...) {
        // Evaluation never raises: a failure is no answer.
    }
    Answer.clear();
    return false;
}

void TCaRule::Assign(const TCaRule& Source)
{
    if (&Source == this)
        return;
    FCode = Source.FCode;
    FName = Source.FName;
    FValue = Source.FValue;
    FDefValue = Source.FDefValue;
    FLX = Source.FLX;
    FBranches.clear();
    for (const auto& branch : Source.FBranches)
        FBranches.emplace_back(std::make_unique<TCaRuleBranch>(branch->GetBranchName(), std::string_view()))
            ->Assign(*branch);
}

bool TCaRule::Equals(const TCaRule& Other) const
{
    if (std::string_view(ClassName()) != Other.ClassName() || BranchCount() != Other.BranchCount()
        || FCode != Other.FCode || FName != Other.FName || FLX != Other.FLX)
        return false;
    for (int i = 0; i < BranchCount(); ++i)
        if (!GetBranch(i)->Equals(*Other.GetBranch(i)))
            return false;
    return true;
}

int TCaRule::ReadFromXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return 0;
    ReadXmlNodeAttrText(Node, "CODE", FCode);
    ReadXmlNodeAttrText(Node, "NAME", FName);
    FLX = false;
    ReadXmlNodeAttrBool(Node, "LX", FLX);
    for (kvld::TXmlNode decide : Node->Children()) {
        if (!kvld::SameText(decide.Name(), "DECIDE"))
            continue;
        std::string condName;
        ReadXmlNodeAttrText(&decide, "CONDNAME", condName);
        if (condName.empty()) {
            ReadXmlNodeAttrText(&decide, "DEFARATE", FDefValue);
            FValue = decide.Text();
        } else {
            kvld::ReadRuleLevel(decide, [this](std::string_view Name, std::string_view Value) { return AddBranch(Name, Value); });
        }
    }
    return 0;
}

int TCaRule::WriteToXmlNode(kvld::TXmlNode* Node)
{
    if (!Node || Node->IsNull())
        return 0;
    WriteXmlNodeAttrText(Node, "CODE", FCode);
    WriteXmlNodeAttrText(Node, "NAME", FName);
    WriteXmlNodeAttrBool(Node, "LX", FLX);
    kvld::TXmlNode decide = Node->AddChild("DECIDE");
    if (FBranches.empty()) {
        decide.SetAttribute("CONDNAME", "");
        decide.SetAttribute("DEFARATE", FDefValue);
        decide.SetText(FValue);
    } else {
        kvld::WriteRuleLevel(decide, FBranches);
    }
    return 0;
}
