#pragma once
// What the node interpreters of every kind share: reading the formula text of
// a node setting (lines of a case name, "=", a formula and a picture number in
// braces), finding the node setting a node formula rule names, and the parts
// of a bar's situation that several kinds test (its row, the section size at
// one end, whether it is lap-tied).
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldVariant.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaNodeSettingParam;

namespace kvld {

// The first line of Text that contains Part; empty when none does (or Part
// is empty).
std::string FirstLineContaining(std::string_view Text, std::string_view Part);
// The value (after the first "=") of the first line whose name (before it)
// equals Name, ASCII case ignored when IgnoreCase; false when no line has it.
bool FindNamedLine(std::string_view Text, std::string_view Name, bool IgnoreCase, std::string& Value);
// A case value: the formula before the first "{" (empty without one), the
// picture number between the first "{" and the first "}" after it.
void SplitCaseValue(std::string_view Value, std::string& Formula, std::string& Picture);
// A whole line: its value after the first "=" split as a case value; false,
// with nothing set, for a line without "=".
bool SplitNodeLine(std::string_view Line, std::string& Formula, std::string& Picture);

// The node setting that the answer of the node formula rules names: the text
// after the first "!" of an answer holding "单筋节点" and "!". False when the
// answer names none; otherwise true with the name, and Setting the project's
// setting of that name (nullptr without one).
bool NamedNodeSetting(std::string_view RuleAnswer, std::string& SettingName, TCaNodeSettingParam*& Setting);
// The course every kind's interpretation takes with the answer of the node
// formula rules: nothing when it names no node setting; with the project's
// setting of that name its display name goes to DispName and Apply sets the
// formula and picture from it; then a bar still without a picture takes the
// named node's.
void InterpretNamedSetting(TCaBaseCompSteel& Steel, std::string_view RuleAnswer, std::string& DispName,
                           const std::function<void(const TCaNodeSettingParam&)>& Apply);
// The case line CaseKey of the setting's node formula (the whole text when
// no line has that name) split into Formula and the bar's picture number.
void ApplyCaseLine(TCaBaseCompSteel& Steel, const TCaNodeSettingParam* Setting, std::string_view CaseKey,
                   bool IgnoreCase, std::string& Formula);
// A bar still without a picture number takes the node's blend flag and
// picture number ("True!1021") from the setting of that name.
void FallBackToNodePicture(TCaBaseCompSteel& Steel, std::string_view SettingName);
// The texts of a setting that the interpreters read; empty without one.
std::string DispNameOf(const TCaNodeSettingParam* Setting);
std::string NodeFormulaOf(const TCaNodeSettingParam* Setting);
bool IsAnchorOf(const TCaNodeSettingParam* Setting);
bool IsBlendedOf(const TCaNodeSettingParam* Setting);

// The part word of an interpretation: its second argument as text, empty
// without one.
std::string PartWordOf(std::span<const TVariant> Args);
// The part word names the bar's start end ("左部长").
bool IsStartPart(std::string_view Part);
// The bar is in the first row of its notation: a beam or foundation-beam bar
// by its row, any other bar always.
bool IsFirstRowBar(const TCaBaseCompSteel& Steel);
// "截面小" or "截面大" at the start end (AtStart) or the finish end, by the end
// types of a beam or foundation-beam bar where neighbouring spans step: the
// smaller section where it is marked, else the bigger where that is marked,
// else the smaller.
std::string SectionSizeAt(const TCaBaseCompSteel& Steel, bool AtStart);
// "绑扎" for a lap-tied bar, else "非绑扎".
std::string LapWordOf(const TCaBaseCompSteel& Steel);
// The bar's anchor count raised by one.
void AddAnchor(TCaBaseCompSteel& Steel);

// The node names under the interpreter class in the program's registry, and
// out of it again.
void RegisterNodeNames(const TClassInfo& InterpretClass, std::span<const std::string_view> NodeNames);
void UnregisterNodeNames(std::span<const std::string_view> NodeNames);

} // namespace kvld
