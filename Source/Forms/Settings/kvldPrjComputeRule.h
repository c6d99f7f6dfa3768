#pragma once
// What the project rule pages "工程定额规则" and "工程清单规则" decide without
// widgets: the project's rule list as a tree whose answers reach the rules at
// once, restoring the rules the project was made with, taking a system rule
// file in their place and saving them as a new system rule file; and the
// chooser "系统计算规则" that lists the system rule files.
#include "Forms/Settings/kvldRuleTree.h"

#include <filesystem>
#include <string>
#include <vector>

class TCaProject;
class TCaResvLenRuleListBase;

namespace kvld {

struct TPrjComputeRuleTwin {
    const char* FCaption;
    bool FQuota;
    // The chooser's folder name.
    const char* FFolderName;
    const char* FRestore;
    const char* FSelect;
};

// "定额规则" and "清单规则".
extern const TPrjComputeRuleTwin kPrjQuotaRuleTwin;
extern const TPrjComputeRuleTwin kPrjBillRuleTwin;

class TPrjComputeRulePage {
public:
    explicit TPrjComputeRulePage(const TPrjComputeRuleTwin& Twin) : FTwin(Twin) {}

    const TPrjComputeRuleTwin& Twin() const { return FTwin; }
    TRuleTree& Tree() { return FTree; }
    TCaProject* Project() const { return FProject; }
    TCaResvLenRuleListBase* Rules() const { return FRules; }

    // The project's list of this page (nothing for nil) and its tree.
    void BindProject(TCaProject* Project);
    void RebuildTree();
    // An accepted answer: into the rules and the list's cached answers.
    void Apply();

    // The system folder of the page: the bill one by the project's bill year.
    TSysRuleFolder SystemFolder() const;
    // "恢复为默认…规则": the rules of the project's backup file, after asking.
    void Restore();
    // "选择…规则" with the chosen file: its rules, the project keeps saving to
    // its own rule file.
    void Select(const std::filesystem::path& Chosen);
    // "另存为" with the chosen file (empty: cancelled). A file outside the
    // system folder and the default's name are refused; the rules are written
    // as that name + ".rul" into the user's system folder; false when nothing
    // was written.
    bool SaveAs(const std::filesystem::path& Chosen);

private:
    const TPrjComputeRuleTwin& FTwin;
    TRuleTree FTree;
    TCaProject* FProject = nullptr;
    TCaResvLenRuleListBase* FRules = nullptr;
};

// The chooser "系统计算规则": the ".rul" files of a system rule folder.
class TSysComputeRuleList {
public:
    struct TEntry {
        std::string FCaption;
        std::filesystem::path FFile;
    };

    // FolderName "定额规则\" or "清单规则\" (the bill year folder of the open
    // project appended); the first entry selected.
    void FillList(std::string_view FolderName);
    void FillFolder(const TSysRuleFolder& Folder);
    const std::vector<TEntry>& Entries() const { return FEntries; }
    int Selected() const { return FSelected; }
    void Select(int Index) { FSelected = Index; }
    // "确定": false with "请选择一个规则" when nothing is selected.
    bool Accept() const;
    std::filesystem::path GetSelectedFile() const;

private:
    std::vector<TEntry> FEntries;
    int FSelected = -1;
};

} // namespace kvld
