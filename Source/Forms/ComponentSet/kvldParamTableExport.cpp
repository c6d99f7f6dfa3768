/*
 * Walks every parameter of every component in a store and turns each distinct category, sub-class
 * and code into one table line. The deduction list and the parameter itself decide the kind digit.
 * The lines are then sorted by their GBK form but returned as UTF-8. Saving is a separate step
 * that converts them to GBK again and hands the file over in one piece.
 */
#include "Forms/ComponentSet/kvldParamTableExport.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDeductionCalcParamList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <set>
#include <utility>

namespace kvld {

namespace {

// Codes that CompareText finds equal count as one key in the set, so the first spelling met is the
// one written.
struct TLessText {
    bool operator()(const std::string& A, const std::string& B) const { return CompareText(A, B) < 0; }
};

} // namespace

std::vector<std::string> ParamTableLines(const TCaComponentStore& Store, TCaComponentDeductionCalcParamList& Deductions)
{
    std::set<std::string, TLessText> keys;
    std::vector<std::string> lines;
    for (int s = 0; s < Store.GetCount(); ++s) {
        const TCaSysComponentSet* set = Store.GetSet(s);
        if (!set)
            continue;
        const std::string category = set->GetCompCategory();
        const std::string subClass = set->GetCompSubClass();
        const TCaParamCodeList& deduction = Deductions.GetParamCodes(category, subClass);
        for (int c = 0; c < set->GetCount(); ++c) {
            TCaSysComponent* component = set->GetComponent(c);
            TCaCompParamList* params = component ? component->GetParamList() : nullptr;
            for (int p = 0; params && p < params->GetCount(); ++p) {
                const TCaCompParam* param = params->Items(p);
                // Skipped before the key is recorded, so the same code in another group can still
                // get its line later.
                if (!param || param->GetGroup() == "图形信息")
                    continue;
                const std::string code = param->GetCode();
                std::string key = category + ":" + subClass + ":" + code;
                if (!keys.insert(key).second)
                    continue;
                // The order of the tests matters: a numeric parameter whose code contains "标高"
                // gets 6, not 7, because the elevation test comes before the type test.
                const char kind = deduction.IndexOf(code) >= 0 || code.find("标高") != std::string::npos ? '6'
                                  : param->GetParamType() == ptNumber                                    ? '7'
                                                                                                         : '8';
                lines.push_back(std::move(key) + "=" + kind);
            }
        }
    }
    // The order of the ANSI code page, in which Chinese sorts by reading.
    std::vector<std::pair<std::string, std::string>> sorted;
    // std::move is only a cast here; the text is moved inside emplace_back, after Utf8ToGbk has
    // read it.
    for (std::string& line : lines)
        sorted.emplace_back(Utf8ToGbk(line), std::move(line));
    // Stable, so lines that compare equal keep the store order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& A, const auto& B) { return CompareText(A.first, B.first) < 0; });
    lines.clear();
    for (auto& [gbk, line] : sorted)
        lines.push_back(std::move(line));
    return lines;
}

void SaveParamTable(const std::filesystem::path& File, const std::vector<std::string>& Lines)
{
    std::string bytes;
    for (const std::string& line : Lines)
        bytes += Utf8ToGbk(line) + "\r\n";
    // All bytes are gathered first, so a conversion that throws leaves the file untouched.
    ReplaceFileContent(File, bytes);
}

} // namespace kvld
