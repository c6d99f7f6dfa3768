#pragma once
// What the guidance dialog "清单指引" decides: the bill libraries offered
// for the project's bill standard, the summaries listed ("全部" or only those
// without guidance, narrowed by a name filter), and the guidance a bill item
// gives to the ticked summaries (else the current one), each with one quota
// slot "定额" fed by the summary's first quota quantity.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaGuidItem;
class TCaSysCompSummary;
class TCaSysCompSummaryList;

namespace kvld {

class TSysStoreQDDEGuid {
public:
    // The sub-folders of Root holding "Default.INI", in the order found; for
    // the bill year "2008" only names with "08", for "2013" only with "13".
    static std::vector<std::string> BillLibraries(const std::filesystem::path& Root, std::string_view QDYear);

    void Setup(TCaSysCompSummaryList* Summaries);
    // The summaries listed, in list order.
    std::vector<TCaSysCompSummary*> Rows() const;
    void SetCurrent(TCaSysCompSummary* Summary) { FCurrent = Summary; }
    // Nil unless the current summary is listed.
    TCaSysCompSummary* CurSummary() const;
    // The bill item Number of the bill library Library for the targets.
    void AddGuidance(const std::string& Number, const std::string& Library);
    // "删除指引": the ticked bill items and those whose last quota item is
    // ticked, else the bill item of CurrentRow, after the question.
    void DeleteGuidance(TCaGuidItem* CurrentRow);
    // "清除指引" of the targets, after the question.
    void ClearGuidance();
    // "取消选中".
    void Unselect();
    // "合计项" of a guidance row: bill quantities for a bill item, quota ones for its quota item.
    std::vector<std::string> SumCodeOptions(const TCaGuidItem& Row) const;

    bool ShowAll = true;
    std::string FilterText;

private:
    // The ticked listed summaries; the current one when none is ticked.
    std::vector<TCaSysCompSummary*> Targets() const;

    TCaSysCompSummaryList* FSummaries = nullptr;
    TCaSysCompSummary* FCurrent = nullptr;
};

} // namespace kvld
