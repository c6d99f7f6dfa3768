#pragma once
// The steel notation analysers: each knows the notation of one steel kind of
// one component category and sub-class and checks a typed notation; the
// program keeps one list of them, which input checks walk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TObject;
namespace kvld {
class TRegexMatch;
struct TClassInfo;
} // namespace kvld

class TCaBaseSteelAnalysis {
public:
    // Pattern: the Perl-compatible expression a whole notation must match
    // (anchored by the classes); an analyser without one matches nothing.
    TCaBaseSteelAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind,
                         std::string_view Pattern = {});
    virtual ~TCaBaseSteelAnalysis();
    TCaBaseSteelAnalysis(const TCaBaseSteelAnalysis&) = delete;
    TCaBaseSteelAnalysis& operator=(const TCaBaseSteelAnalysis&) = delete;

    const std::string& GetCompCategory() const { return FCompCategory; }
    const std::string& GetCompSubClass() const { return FCompSubClass; }
    const std::string& GetSteelKind() const { return FSteelKind; }
    const std::string& GetPattern() const { return FPattern; }
    // The name its class is registered under, set by the registry that made
    // it; empty for an analyser made otherwise.
    const std::string& GetClassName() const { return FClassName; }
    void SetClassName(std::string_view Value) { FClassName = Value; }

    // The text matches the pattern as it is (no upper-casing).
    bool IsMatch(std::string_view Text) const;
    // IsMatch; on a refusal Message is GetErrorMessage, else empty.
    virtual bool MatchPattern(std::string_view Text, std::string& Message) const;
    // What a refused text is told; empty in the base.
    virtual std::string GetErrorMessage() const { return {}; }
    // Items of a component definition filled from the notation of its steel
    // parameter Code into Items (a definition steel list); false in the base.
    virtual bool ApplyToSteelList(std::string_view, std::string_view, TObject*) { return false; }
    // A further check of a matched notation; true in the base.
    virtual bool Validate(std::string_view, std::string&) const { return true; }
    // The notation upper-cased in place, matched, then validated.
    virtual bool Check(std::string& Notation, std::string& Message);
    // Bars of BarClass made from the component's notation into List; false
    // in the base.
    virtual bool CreateCompSteels(TObject*, std::string_view, const kvld::TClassInfo&, TObject*, std::string_view)
    {
        return false;
    }

    // The count expression wrapped by the rounding rule of a setting value
    // ("向上取整+1" gives "_Ceil(" Expr ")+1"); empty for another value.
    static std::string WrapRounding(std::string_view Rounding, std::string_view Expr);

private:
    std::string FCompCategory;
    std::string FCompSubClass;
    std::string FSteelKind;
    std::string FPattern;
    std::string FClassName;
    std::unique_ptr<kvld::TRegexMatch> FRegex;
};

using TCaSteelAnalysisList = std::vector<std::unique_ptr<TCaBaseSteelAnalysis>>;

// Runs Check of every analyser of the list whose category, sub-class and
// steel kind equal the texts (ASCII case ignored); true at the first that
// accepts, false (Message untouched) when none takes part.
bool CheckSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        std::string& Message, std::string& Text, std::string_view SteelKind);

// Runs Validate (alone) of the same analysers as CheckSteelNotation; true at
// the first that accepts.
bool ValidateSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                           std::string& Message, std::string& Text, std::string_view SteelKind);
// Tests the pattern (alone) of the same analysers; true at the first match.
bool MatchSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        std::string_view Text, std::string_view SteelKind);
// Runs ApplyToSteelList of every analyser whose category and sub-class equal
// the texts (ASCII case ignored); true at the first that applies.
bool ApplySteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        TObject* Items, std::string_view Text, std::string_view Code);

// Runs CreateCompSteels of every analyser of the list whose category and
// sub-class equal the texts (ASCII case ignored); true at the first success.
bool CreateCompSteelsFromNotation(const TCaSteelAnalysisList& List, TObject* Component, std::string_view Category,
                                  const kvld::TClassInfo& BarClass, TObject* Steels, std::string_view Extra,
                                  std::string_view SteelKind, std::string_view SubClass);

namespace kvld {

// The program's one analysis list.
TCaSteelAnalysisList& SteelAnalysisList();

// The first analyser of the list whose class name is exactly Name; nullptr
// when none.
TCaBaseSteelAnalysis* FindSteelAnalysisByClassName(const TCaSteelAnalysisList& List, std::string_view Name);

} // namespace kvld
