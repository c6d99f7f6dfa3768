/*
 * Adds a display name and a leaf-only additive value to the model branch, and carries both through
 * copying, comparing, reading and writing. The additive value and child branches exclude each
 * other: setting the value frees the children, and adding the first child clears the value. The
 * hooks come in pairs, one for attribute text and one for XML nodes, and both must use the same
 * attribute names.
 */
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"

#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Library/Xml/unCaXmlFunc.h"

KVLD_DEFINE_CLASS(TCaResvLenRuleBranch, TCaRuleBranch, nullptr, {})

TCaResvLenRuleBranch::TCaResvLenRuleBranch(std::string_view BranchName, std::string_view BranchValue)
    : TCaRuleBranch(BranchName, BranchValue)
{
}

void TCaResvLenRuleBranch::SetValue(std::string_view Value)
{
    // Without a project, in any state but idle, or without a settings manager, the value is stored
    // but nothing is reported. The report goes out before the value is stored, and also when the
    // new value equals the old.
    if (ICaProject* project = kvld::CurrentProject(); project && project->GetOperState() == posIdle)
        if (auto* owner = dynamic_cast<kvld::IRuleSettingsProject*>(project))
            if (kvld::ISettingsChange* settings = owner->GetRuleSettingsChange())
                settings->ReportSettingChanged(10);
    TCaRuleBranch::SetValue(Value);
}

std::string TCaResvLenRuleBranch::GetAdditiveValue() const
{
    // The children are checked here too, so a value that reached the field of an inner node, for
    // instance through Assign, still reads empty.
    return BranchCount() == 0 ? FAdditiveValue : std::string();
}

void TCaResvLenRuleBranch::SetAdditiveValue(std::string_view Value)
{
    ClearBranches();
    FAdditiveValue = Value;
}

TCaResvLenRuleBranch* TCaResvLenRuleBranch::AddBranch(std::string_view BranchName, std::string_view BranchValue)
{
    // Has to be tested before the base adds the child, as the count is no longer 0 afterwards.
    if (BranchCount() == 0)
        FAdditiveValue.clear();
    return static_cast<TCaResvLenRuleBranch*>(TCaRuleBranch::AddBranch(BranchName, BranchValue));
}

TCaResvLenRuleBranch* TCaResvLenRuleBranch::GetBranch(int Index) const
{
    return static_cast<TCaResvLenRuleBranch*>(TCaRuleBranch::GetBranch(Index));
}

std::unique_ptr<TRuleBranch> TCaResvLenRuleBranch::CreateBranch(std::string_view BranchName,
                                                                 std::string_view BranchValue)
{
    // Children get this same class, which the static casts in AddBranch and GetBranch rely on.
    return std::make_unique<TCaResvLenRuleBranch>(BranchName, BranchValue);
}

void TCaResvLenRuleBranch::Assign(const TRuleBranch& Source)
{
    if (&Source == this)
        return;
    TCaRuleBranch::Assign(Source);
    // A source of another branch class leaves the display name and additive value unchanged.
    if (const auto* source = dynamic_cast<const TCaResvLenRuleBranch*>(&Source)) {
        FDispName = source->FDispName;
        FAdditiveValue = source->FAdditiveValue;
    }
}

bool TCaResvLenRuleBranch::Equals(const TRuleBranch& Other) const
{
    // The additive values are compared through the getter, so text held in the field of an inner
    // node makes no difference: with children on both sides, "5" and an empty field count as
    // equal.
    const auto* other = dynamic_cast<const TCaResvLenRuleBranch*>(&Other);
    return other && TCaRuleBranch::Equals(Other) && FDispName == other->FDispName
           && GetAdditiveValue() == other->GetAdditiveValue();
}

void TCaResvLenRuleBranch::AppendCondValAttrs(std::string& Out) const { AppendXmlAttr(Out, "DISP", FDispName); }

void TCaResvLenRuleBranch::AppendLeafAttrs(std::string& Out) const { AppendXmlAttr(Out, "ADDVAL", FAdditiveValue); }

void TCaResvLenRuleBranch::WriteCondValAttrs(kvld::TXmlNode& Node) const { Node.SetAttribute("DISP", FDispName); }

void TCaResvLenRuleBranch::WriteLeafAttrs(kvld::TXmlNode& Node) const { Node.SetAttribute("ADDVAL", FAdditiveValue); }

void TCaResvLenRuleBranch::ReadCondValAttrs(const TCaSAXAttributes& Attributes)
{
    FDispName = Attributes.GetValueFromName("DISP");
}

void TCaResvLenRuleBranch::ReadCondValNode(const kvld::TXmlNode& Node)
{
    // Cleared first, so that no earlier display name survives when the node has no DISP.
    FDispName.clear();
    Node.GetAttribute("DISP", FDispName);
}

void TCaResvLenRuleBranch::ReadLeafAttrs(const TCaSAXAttributes& Attributes)
{
    // A missing ADDVAL reads as empty, which replaces any earlier value.
    FAdditiveValue = Attributes.GetValueOr("ADDVAL", "");
}

void TCaResvLenRuleBranch::ReadLeafNode(const kvld::TXmlNode& Node)
{
    FAdditiveValue.clear();
    Node.GetAttribute("ADDVAL", FAdditiveValue);
}
