// The rule files of a project folder (the break, fill-up and dig-hole tables,
// the quota and bill calculation rules): the first line names the list, the
// rest is its file. A file that reads saves to a file that reads again to the
// same rules, and that file saves to the same bytes.
#include "FuzzTarget.h"

#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "BusiModel/Rules/unCaDigHoleRuleList.h"
#include "BusiModel/Rules/unCaFillUpRuleList.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/Rules/unRuleList.h"
#include "Platform/Core/kvldErrors.h"

#include <fstream>
#include <iterator>

using namespace kvld;
namespace fs = std::filesystem;

namespace {

// Reads in binary, so the string holds the exact bytes that the last comparison in RoundTrip
// needs. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two overloads let RoundTrip compare either kind of list: a TRuleList is its own answer, while a
// TCaResvLenRuleListBase answers with what its Rules() returns.
const TRuleList& RulesOf(const TRuleList& List) { return List; }
const TRuleList& RulesOf(const TCaResvLenRuleListBase& List) { return List.Rules(); }

// True only when the load returns 0. An EReadError counts as an ordinary refusal of bad input; an
// exception of another type passes through to the fuzzer.
template <class TList> bool Read(TList& List, const fs::path& File)
{
    try {
        return List.LoadFromFile(File) == 0;
    } catch (const EReadError&) {
        return false;
    }
}

template <class TList> void RoundTrip(std::string_view Content)
{
    const fs::path folder = fuzz::FreshScratchFolder();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Read opens the file.
    std::ofstream(folder / "in.rul", std::ios::binary).write(Content.data(), static_cast<std::streamsize>(Content.size()));
    TList list;
    if (!Read(list, folder / "in.rul"))
        return;
    if (list.SaveToFile(folder / "first.rul") != 0)
        fuzz::Finding("a rule file that read cannot be saved");
    const std::string first = ReadFile(folder / "first.rul");
    TList again;
    // Read would turn an EReadError into a plain refusal. These bytes come from the list's own
    // save, so here an Exception is a finding.
    try {
        if (again.LoadFromFile(folder / "first.rul") != 0)
            fuzz::Finding("a saved rule file is missing", first);
    } catch (const Exception& e) {
        fuzz::Finding("a saved rule file does not read again", std::string(e.what()) + "\n" + first);
    }
    const TRuleList& a = RulesOf(list);
    const TRuleList& b = RulesOf(again);
    // Compared before the loop, which uses the indices of a on b as well.
    if (a.Count() != b.Count())
        fuzz::Finding("a saved rule file reads back another number of rules", first);
    for (int i = 0; i < a.Count(); ++i) {
        // The pointer casts give null for a rule that is no TCaRule, and that counts as a
        // difference too.
        const auto* ra = dynamic_cast<const TCaRule*>(a.GetRule(i));
        const auto* rb = dynamic_cast<const TCaRule*>(b.GetRule(i));
        if (!ra || !rb || !ra->Equals(*rb))
            fuzz::Finding("a saved rule file reads back another rule", first);
    }
    // The left side runs first, so the second file is read only once its save has returned 0.
    if (again.SaveToFile(folder / "second.rul") != 0 || ReadFile(folder / "second.rul") != first)
        fuzz::Finding("a saved rule file saves to other bytes", first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    const std::string_view kind = fuzz::TakeFirstLine(text);
    if (kind == "break")
        RoundTrip<TCaBreakRuleList>(text);
    else if (kind == "fillup")
        RoundTrip<TCaFillUpRuleList>(text);
    else if (kind == "dighole")
        RoundTrip<TCaDigHoleRuleList>(text);
    else if (kind == "quota")
        RoundTrip<TCaResvLenRuleList>(text);
    else if (kind == "bill")
        RoundTrip<TCaResvLenQDRuleList>(text);
    // A first line that names none of the five lists ends here with nothing read.
    return 0;
}
