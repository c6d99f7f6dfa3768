/*
 * Turns the answer of the node formula rules into a formula and a picture number on the bar.
 * InterpretNamedSetting drives this: NamedNodeSetting extracts the name and looks up the project's
 * setting, the caller's Apply fills in the formula, and FallBackToNodePicture supplies a picture
 * if none was set. ApplyCaseLine serves such an Apply by choosing one line of the setting's text
 * and splitting it. The remaining functions give the words and flags of a bar's situation and
 * register interpreter classes by node name.
 */
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"

#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

constexpr std::string_view kSingleBarNode = "单筋节点";
constexpr std::string_view kYes = "是";

// Calls Visit with each line of Text (without its line break) until it
// answers true.
template <class Visitor> void ForEachLine(std::string_view Text, Visitor Visit)
{
    // Empty lines in between are visited, but a final line break adds no extra one: "a\n\nb\n"
    // gives "a", "" and "b".
    while (!Text.empty()) {
        const std::size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        // Text with CRLF breaks would otherwise keep the "\r" at the end of values, or of names
        // that are compared.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The test for the last line must come before the removal below: npos + 1 wraps to 0,
        // nothing would be removed and the loop would not end.
        if (Visit(line) || end == std::string_view::npos)
            return;
        Text.remove_prefix(end + 1);
    }
}

// The end types of the bar where neighbouring spans step; none for bars of
// other kinds. Bits: 0 start big, 1 start small, 2 finish big, 3 finish small.
unsigned EndTypesOf(const TCaBaseCompSteel& Steel)
{
    if (const auto* bar = dynamic_cast<const TCaBaseJCLCompSteel*>(&Steel))
        return bar->GetSectionChanges();
    if (const auto* bar = dynamic_cast<const TCaBaseGirderCompSteel*>(&Steel))
        return bar->GetEndSectionChanges();
    return 0;
}

} // namespace

std::string FirstLineContaining(std::string_view Text, std::string_view Part)
{
    std::string found;
    // An empty part is found at position 0 of any line, so without this the first line would be
    // returned.
    if (Part.empty())
        return found;
    ForEachLine(Text, [&](std::string_view Line) {
        if (Line.find(Part) == std::string_view::npos)
            return false;
        found = Line;
        return true;
    });
    return found;
}

bool FindNamedLine(std::string_view Text, std::string_view Name, bool IgnoreCase, std::string& Value)
{
    bool found = false;
    ForEachLine(Text, [&](std::string_view Line) {
        const std::size_t equals = Line.find('=');
        if (equals == std::string_view::npos)
            return false;
        // Name and value are taken without trimming, so a space before "=" is part of the name and
        // prevents a match.
        const std::string_view name = Line.substr(0, equals);
        if (IgnoreCase ? !SameText(name, Name) : name != Name)
            return false;
        Value = Line.substr(equals + 1);
        found = true;
        return true;
    });
    return found;
}

void SplitCaseValue(std::string_view Value, std::string& Formula, std::string& Picture)
{
    // "35d{12}" gives formula "35d" and picture "12". "35d" alone gives two empty texts, since a
    // value without a brace is not taken as a formula.
    const std::size_t open = Value.find('{');
    Formula = open == std::string_view::npos ? std::string_view() : Value.substr(0, open);
    Picture.clear();
    if (open == std::string_view::npos)
        return;
    // Without a closing brace, the rest of the value is the picture: "35d{12" still gives "12".
    const std::size_t close = Value.find('}', open);
    Picture = Value.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
}

bool SplitNodeLine(std::string_view Line, std::string& Formula, std::string& Picture)
{
    const std::size_t equals = Line.find('=');
    if (equals == std::string_view::npos)
        return false;
    SplitCaseValue(Line.substr(equals + 1), Formula, Picture);
    return true;
}

bool NamedNodeSetting(std::string_view RuleAnswer, std::string& SettingName, TCaNodeSettingParam*& Setting)
{
    // Cleared first, so the caller never keeps an old pointer; SettingName is left as it was when
    // the answer names no setting.
    Setting = nullptr;
    const std::size_t bang = RuleAnswer.find('!');
    if (RuleAnswer.find(kSingleBarNode) == std::string_view::npos || bang == std::string_view::npos)
        return false;
    SettingName = RuleAnswer.substr(bang + 1);
    if (const TCaNodeSettingList* settings = GetCurNodeSettingList())
        Setting = settings->FindByNode(SettingName);
    return true;
}

void InterpretNamedSetting(TCaBaseCompSteel& Steel, std::string_view RuleAnswer, std::string& DispName,
                           const std::function<void(const TCaNodeSettingParam&)>& Apply)
{
    std::string settingName;
    TCaNodeSettingParam* setting = nullptr;
    if (!NamedNodeSetting(RuleAnswer, settingName, setting))
        return;
    // A name unknown to the project skips only this block; the picture fallback below still runs
    // with that name.
    if (setting) {
        DispName = DispNameOf(setting);
        Apply(*setting);
    }
    // Must follow Apply, because it fills the picture only while that is empty and would otherwise
    // act before the setting's own picture is known.
    FallBackToNodePicture(Steel, settingName);
}

void ApplyCaseLine(TCaBaseCompSteel& Steel, const TCaNodeSettingParam* Setting, std::string_view CaseKey,
                   bool IgnoreCase, std::string& Formula)
{
    const std::string text = NodeFormulaOf(Setting);
    std::string value;
    // The whole text stands in for a setting that has one formula and no case lines.
    if (!FindNamedLine(text, CaseKey, IgnoreCase, value))
        value = text;
    std::string picture;
    SplitCaseValue(value, Formula, picture);
    // Set even when empty, which drops a picture left from before and lets the later fallback fill
    // it.
    Steel.SetSteelPicNum(picture);
}

void FallBackToNodePicture(TCaBaseCompSteel& Steel, std::string_view SettingName)
{
    if (Steel.GetSteelPicNum().empty())
        Steel.SetSteelPicNum(TCaBaseNodeFomulateInterpret::GetNodeBlendAndPicNo(SettingName));
}

std::string DispNameOf(const TCaNodeSettingParam* Setting)
{
    return Setting ? Setting->Get<TNodeField::DispName>() : std::string();
}

std::string NodeFormulaOf(const TCaNodeSettingParam* Setting)
{
    return Setting ? Setting->Get<TNodeField::NodeFormula>() : std::string();
}

bool IsAnchorOf(const TCaNodeSettingParam* Setting)
{
    return Setting && Setting->Get<TNodeField::IsAnchor>() == kYes;
}

bool IsBlendedOf(const TCaNodeSettingParam* Setting)
{
    return Setting && Setting->Get<TNodeField::IsBlended>() == kYes;
}

std::string PartWordOf(std::span<const TVariant> Args) { return Args.size() > 1 ? Args[1].AsString() : std::string(); }

bool IsStartPart(std::string_view Part) { return Part == "左部长"; }

bool IsFirstRowBar(const TCaBaseCompSteel& Steel)
{
    if (const auto* bar = dynamic_cast<const TCaBaseJCLCompSteel*>(&Steel))
        return bar->GetOrder() == 0;
    if (const auto* bar = dynamic_cast<const TCaBaseGirderCompSteel*>(&Steel))
        return bar->IsFirstRow();
    return true;
}

std::string SectionSizeAt(const TCaBaseCompSteel& Steel, bool AtStart)
{
    // Shifting by 2 moves the finish bits onto the start bits, so one test serves both ends. With
    // only bit 2 set (value 4), the finish end gives 1 and "截面大", while the start end has neither
    // low bit and gives "截面小". If both bits of an end are set, small wins.
    const unsigned types = EndTypesOf(Steel) >> (AtStart ? 0 : 2);
    return (types & 2U) || !(types & 1U) ? "截面小" : "截面大";
}

std::string LapWordOf(const TCaBaseCompSteel& Steel)
{
    return Steel.GetSteelJoinType() == "绑扎" ? "绑扎" : "非绑扎";
}

void AddAnchor(TCaBaseCompSteel& Steel) { Steel.SetSteelAnchorCount(Steel.GetSteelAnchorCount() + 1); }

void RegisterNodeNames(const TClassInfo& InterpretClass, std::span<const std::string_view> NodeNames)
{
    for (std::string_view name : NodeNames)
        GetNodeInterpretFactory().RegisterClass(InterpretClass, name);
}

// Removal goes by name alone, so the list must hold the names that were registered.
void UnregisterNodeNames(std::span<const std::string_view> NodeNames)
{
    for (std::string_view name : NodeNames)
        GetNodeInterpretFactory().UnregisterClass(name);
}

} // namespace kvld
