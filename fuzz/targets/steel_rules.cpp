// The program's steel rule files (formula and picture-number rules): any file
// reads or fails with a read error, every rule read decides without raising,
// and a list that read saves and reads back the same rules.
#include "FuzzTarget.h"

#include "BusiModel/Steel/unCaSteelFormulaRule.h"
#include "BusiModel/Steel/unCaSteelPicNoRule.h"
#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldErrors.h"

#include <fstream>

using namespace kvld;

namespace {

// Asks every rule with the first branch of each of its levels as the facts.
void DecideAll(const TCaSteelFormulaRuleList& List)
{
    for (int i = 0; i < List.Count(); ++i) {
        const auto* rule = dynamic_cast<const TCaSteelFormulaRule*>(List.GetRule(i));
        if (!rule)
            fuzz::Finding("a formula rule list holds another rule");
        TCondSet conditions;
        const IRuleBranch* level = rule;
        while (level->BranchCount() > 0) {
            conditions.AddCond(level->GetBranchName(0), level->GetBranchValue(0));
            level = level->GetBranch(0);
        }
        std::string value;
        std::string add;
        rule->Decide(conditions, value, add);
    }
}

template <class TList> bool Read(TList& List, const std::filesystem::path& File)
{
    try {
        return List.LoadFromFile(File) == 0;
    } catch (const EReadError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::filesystem::path folder = fuzz::FreshScratchFolder();
    const std::filesystem::path file = folder / "in.rul";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));

    TCaSteelPicNoRuleList pictures;
    Read(pictures, file);
    TCaSteelFormulaRuleList formulas;
    if (!Read(formulas, file))
        return 0;
    DecideAll(formulas);
    const std::filesystem::path saved = folder / "saved.rul";
    if (formulas.SaveToFile(saved) != 0)
        return 0;
    TCaSteelFormulaRuleList again;
    if (!Read(again, saved))
        fuzz::Finding("a saved rule file does not read again");
    if (again.Count() != formulas.Count())
        fuzz::Finding("a saved rule file reads back another number of rules");
    return 0;
}
