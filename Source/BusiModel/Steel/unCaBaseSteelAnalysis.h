#pragma once
// The steel notation analysers: each knows the notation of one steel kind of
// one component category and sub-class and checks a typed notation; the
// program keeps one list of them, which input checks walk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseSteelAnalysis {
public:
    TCaBaseSteelAnalysis(std::string_view Category, std::string_view SubClass, std::string_view SteelKind) :
        FCompCategory(Category), FCompSubClass(SubClass), FSteelKind(SteelKind)
    {
    }
    virtual ~TCaBaseSteelAnalysis() = default;

    const std::string& GetCompCategory() const { return FCompCategory; }
    const std::string& GetCompSubClass() const { return FCompSubClass; }
    const std::string& GetSteelKind() const { return FSteelKind; }
    // Whether the notation is one of this analyser's; it may rewrite the
    // notation and sets Message on a refusal.
    virtual bool Check(std::string& Notation, std::string& Message) = 0;

private:
    std::string FCompCategory;
    std::string FCompSubClass;
    std::string FSteelKind;
};

using TCaSteelAnalysisList = std::vector<std::unique_ptr<TCaBaseSteelAnalysis>>;

// Runs Check of every analyser of the list whose category, sub-class and
// steel kind equal the texts (ASCII case ignored); true at the first that
// accepts, false (Message untouched) when none takes part.
bool CheckSteelNotation(const TCaSteelAnalysisList& List, std::string_view Category, std::string_view SubClass,
                        std::string& Message, std::string& Text, std::string_view SteelKind);

namespace kvld {

// The program's one analysis list.
TCaSteelAnalysisList& SteelAnalysisList();

} // namespace kvld
