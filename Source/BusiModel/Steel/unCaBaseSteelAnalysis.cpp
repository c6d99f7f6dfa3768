/*
 * Checks reinforcement notations against a regular expression and walks a list of analysers until
 * one accepts a text or acts on it. The free functions filter the list by category and sub-class,
 * three of them also by steel kind, and call one method on each analyser left. They stop at the
 * first that answers true, so list order decides which one wins. Check upper-cases the caller's
 * text, then runs MatchPattern and, only after a match, Validate. The walking functions take their
 * list as an argument; SteelAnalysisList merely hands out the shared one.
 */
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <utility>

TCaBaseSteelAnalysis::TCaBaseSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                           std::string_view SteelKind, std::string_view Pattern) :
    FCompCategory(Category),
    FCompSubClass(SubClass),
    FSteelKind(SteelKind),
    FPattern(Pattern),
    FRegex(Pattern.empty() ? nullptr : std::make_unique<kvld::TRegexMatch>(Pattern))
{
}

// Defined here because destroying the unique_ptr member needs the complete TRegexMatch, which the
// header only forward-declares.
TCaBaseSteelAnalysis::~TCaBaseSteelAnalysis() = default;

// FRegex is null when the pattern was empty, so it has to be tested before the call.
bool TCaBaseSteelAnalysis::IsMatch(std::string_view Text) const { return FRegex && FRegex->Matches(Text); }

bool TCaBaseSteelAnalysis::MatchPattern(std::string_view Text, std::string& Message) const
{
    if (IsMatch(Text)) {
        Message.clear();
        return true;
    }
    Message = GetErrorMessage();
    return false;
}

bool TCaBaseSteelAnalysis::Check(std::string& Notation, std::string& Message)
{
    // The caller's text stays upper-cased even when the match or Validate then refuses it.
    Notation = kvld::UpperCase(Notation);
    return MatchPattern(Notation, Message) && Validate(Notation, Message);
}

std::string TCaBaseSteelAnalysis::WrapRounding(std::string_view Rounding, std::string_view Expr)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFunctions{{
        {"向上取整", "_Ceil("},
        {"向下取整", "_Trunc("},
        {"四舍五入", "_RoundTo("},
    }};
    for (const auto& [rule, function] : kFunctions) {
        // With Expr "L/200", the rule "向下取整" gives "_Trunc(L/200)" and "向下取整+1" gives
        // "_Trunc(L/200)+1".
        const std::string wrapped = std::string(function) + std::string(Expr) + ")";
        if (Rounding == rule)
            return wrapped;
        if (Rounding == std::string(rule) + "+1")
            return wrapped + "+1";
    }
    // An unknown rule gives an empty text, not the bare Expr, so the caller has to test for it.
    return {};
}

namespace {

// Leaves out the steel kind, because ApplySteelNotation and CreateCompSteelsFromNotation do not
// filter by it.
bool ServesKind(const TCaBaseSteelAnalysis& Analysis, std::string_view Category, std::string_view SubClass)
{
    return kvld::SameText(Analysis.GetCompCategory(), Category) && kvld::SameText(Analysis.GetCompSubClass(), SubClass);
}

// The first analyser of the category, sub-class and steel kind for which Try
// answers true.
template <class TTry>
bool AnyOfKind(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
               std::string_view SteelKind, TTry Try)
{
    return std::any_of(List.begin(), List.end(), [&](const auto& analysis) {
        // Try comes last in the chain, so an analyser of another kind never gets to change the
        // text or message the caller captured.
        return ServesKind(*analysis, Category, SubClass) && kvld::SameText(analysis->GetSteelKind(), SteelKind)
               && Try(*analysis);
    });
}

} // namespace

bool CheckSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        std::string& Message, std::string& Text, std::string_view SteelKind)
{
    // Text is shared by the whole walk: after the base Check has refused it, the next analyser
    // receives it already upper-cased.
    return AnyOfKind(List, Category, SubClass, SteelKind,
                     [&](TCaBaseSteelAnalysis& Analysis) { return Analysis.Check(Text, Message); });
}

bool ValidateSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                           std::string& Message, std::string& Text, std::string_view SteelKind)
{
    // The text is neither upper-cased nor matched here, so it should already be in checked form.
    // The base Validate accepts everything, so an analyser that does not override it ends the walk
    // with true.
    return AnyOfKind(List, Category, SubClass, SteelKind,
                     [&](TCaBaseSteelAnalysis& Analysis) { return Analysis.Validate(Text, Message); });
}

bool MatchSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        std::string_view Text, std::string_view SteelKind)
{
    // Letter case counts as far as the pattern makes it count, since nothing upper-cases the text
    // on this path.
    return AnyOfKind(List, Category, SubClass, SteelKind,
                     [&](TCaBaseSteelAnalysis& Analysis) { return Analysis.IsMatch(Text); });
}

bool ApplySteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        TObject* Items, std::string_view Text, std::string_view Code)
{
    return std::any_of(List.begin(), List.end(), [&](const auto& analysis) {
        // The analyser alone judges Code; it must answer false for one it does not handle, or the
        // walk ends before a later analyser is asked.
        return ServesKind(*analysis, Category, SubClass) && analysis->ApplyToSteelList(Code, Text, Items);
    });
}

bool CreateCompSteelsFromNotation(const TCaSteelAnalysisList& List, TObject* Component, std::string_view Category,
                                  const kvld::TClassInfo& BarClass, TObject* Steels, std::string_view Extra,
                                  std::string_view SteelKind, std::string_view SubClass)
{
    return std::any_of(List.begin(), List.end(), [&](const auto& analysis) {
        // SteelKind is handed on instead of being compared, so one analyser can serve several
        // kinds.
        return ServesKind(*analysis, Category, SubClass)
               && analysis->CreateCompSteels(Component, SteelKind, BarClass, Steels, Extra);
    });
}

namespace kvld {

TCaSteelAnalysisList& SteelAnalysisList()
{
    // Built on the first call, so it is usable even from the initialiser of another static object.
    static TCaSteelAnalysisList list;
    return list;
}

TCaBaseSteelAnalysis* FindSteelAnalysisByClassName(const TCaSteelAnalysisList& List, std::string_view Name)
{
    // Unlike the kind filters this comparison respects case, and it skips empty slots. The pointer
    // found stays owned by the list.
    const auto found = std::find_if(List.begin(), List.end(),
                                    [&](const auto& Analysis) { return Analysis && Analysis->GetClassName() == Name; });
    return found == List.end() ? nullptr : found->get();
}

} // namespace kvld
