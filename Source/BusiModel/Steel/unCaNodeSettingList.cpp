/*
 * Keeps node settings as rows of texts indexed by TNodeField, and loads, saves and searches them.
 * One name table serves both the properties and the XML attributes, so the order of the fields
 * holds the parts together. A change to a row's picture or formula is reported as a node setting
 * change. Lookups go by node name and empty the caller's text when no row matches.
 */
#include "BusiModel/Steel/unCaNodeSettingList.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

using F = TNodeField;
using TRow = TCaNodeSettingParam;

// The order must follow TNodeField, because a field's number is its index here. The assertion
// below catches a wrong count but not two swapped names, which would put the values of existing
// files into the wrong fields.
constexpr const char* kNodeAttrs[] = {"Node",        "NodePicture", "DispName",  "DefValue", "NodeFormula",
                                      "NodeType",    "IsAnchor",    "IsBlended", "PicNo",    "IsEnable"};
static_assert(std::size(kNodeAttrs) == static_cast<std::size_t>(F::Count));

template <F Field> constexpr kvld::TPropInfo FieldProp()
{
    return kvld::Prop<&TRow::Get<Field>, &TRow::Set<Field>>(kNodeAttrs[static_cast<std::size_t>(Field)]);
}

const kvld::TPropInfo kNodeSettingParamProps[] = {
    FieldProp<F::Node>(),      FieldProp<F::NodePicture>(), FieldProp<F::DispName>(), FieldProp<F::DefValue>(),
    FieldProp<F::NodeFormula>(), FieldProp<F::NodeType>(),  FieldProp<F::IsAnchor>(), FieldProp<F::IsBlended>(),
    FieldProp<F::PicNo>(),     FieldProp<F::IsEnable>(),
};

constexpr std::size_t At(F Field) { return static_cast<std::size_t>(Field); }

} // namespace

KVLD_DEFINE_CLASS(TCaNodeSettingParam, TCaBaseItem, kvld::NewModelObject<TCaNodeSettingParam>, kNodeSettingParamProps)
KVLD_DEFINE_CLASS(TCaNodeSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaNodeSettingList>, {})

void TCaNodeSettingParam::SetField(TNodeField Field, std::string_view Value)
{
    // Only these two fields report a change, and writing the text they already hold returns early
    // without a report. Other fields are stored silently.
    const bool reported = Field == F::NodePicture || Field == F::NodeFormula;
    if (reported && FFields[At(Field)].view() == Value)
        return;
    FFields[At(Field)] = Value;
    if (reported)
        kvld::ReportSettingChanged(this, skNodeSetting);
}

void TCaNodeSettingParam::Assign(TObject* Source)
{
    const auto* other = dynamic_cast<const TCaNodeSettingParam*>(Source);
    if (!other || other == this)
        return;
    // Copies past SetField, so the whole row gives one report instead of one for each reported
    // field. That report goes out even when the texts were equal.
    for (std::size_t i = 0; i < FFields.size(); ++i)
        FFields[i] = other->FFields[i].view();
    kvld::ReportSettingChanged(this, skNodeSetting);
}

TCaNodeSettingParam* TCaNodeSettingList::AddNode(const TTexts& Texts)
{
    auto row = kvld::MakeObject<TCaNodeSettingParam>();
    for (std::size_t i = 0; i < Texts.size(); ++i)
        row->SetField(static_cast<F>(i), Texts[i]);
    return AppendRow(std::move(row));
}

int TCaNodeSettingList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::AfterReading, [this](const kvld::TXmlNode& Node) {
        TTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = kvld::SettingAttr(Node, kNodeAttrs[i]);
        // The test is for a missing attribute, not an empty one: DefValue="" stays empty, while no
        // DefValue at all takes the display name. IsEnable below follows the same rule with "F".
        if (!Node.HasAttribute("DefValue"))
            texts[At(F::DefValue)] = texts[At(F::DispName)];
        if (!Node.HasAttribute("IsEnable"))
            texts[At(F::IsEnable)] = "F";
        AddNode(texts);
    });
}

int TCaNodeSettingList::SaveToFile(const std::filesystem::path& FileName)
{
    return SaveRows(FileName, "NodeSettingList", "NodeSetting", [](const TRow& Row, kvld::TXmlNode& Node) {
        for (std::size_t a = 0; a < std::size(kNodeAttrs); ++a)
            Node.SetAttribute(kNodeAttrs[a], Row.GetField(static_cast<F>(a)));
    });
}

TCaNodeSettingParam* TCaNodeSettingList::FindByNode(std::string_view Name) const
{
    // The comparison is exact, including case, and the first match wins when a name occurs twice.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaNodeSettingParam* row = GetRow(i); row && row->GetField(F::Node) == Name)
            return row;
    return nullptr;
}

void TCaNodeSettingList::GetNodeDispName(std::string_view Name, std::string& Text) const
{
    const TRow* row = FindByNode(Name);
    Text = row ? row->GetField(F::DispName) : std::string();
}

void TCaNodeSettingList::GetNodeFormula(std::string_view Name, std::string& Text) const
{
    const TRow* row = FindByNode(Name);
    Text = row ? row->GetField(F::NodeFormula) : std::string();
}

void TCaNodeSettingList::GetNodePicText(std::string_view Name, std::string& Text) const
{
    const TRow* row = FindByNode(Name);
    Text = row ? PicTextOf(*row) : std::string();
}

std::string TCaNodeSettingList::PicTextOf(const TCaNodeSettingParam& Row)
{
    // The Chinese words become "True" and "False"; other text passes through unchanged. "是" with
    // picture number "3" gives "True!3", and the "!" is there even when both fields are empty.
    std::string blended = Row.GetField(F::IsBlended);
    if (kvld::SameText(blended, "是"))
        blended = "True";
    else if (kvld::SameText(blended, "否"))
        blended = "False";
    return blended + "!" + Row.GetField(F::PicNo);
}

TCaNodeSettingList* GetCurNodeSettingList()
{
    // Null until settings are in place, so callers must check the result.
    const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings;
    return settings ? settings->GetNodeSettingList() : nullptr;
}
