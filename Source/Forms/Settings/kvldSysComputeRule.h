#pragma once
// What the system rule editors "定额规则" and "清单规则" decide without
// widgets: the rule files of a system rule folder, the shown file's rules as a
// tree, saving, saving under a new name and deleting files (never the
// protected default "默认计算规则"), and the file chosen for new projects,
// kept in "选中规则.xml".
#include "Forms/Settings/kvldRuleTree.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaResvLenRuleList;

namespace kvld {

struct TSysComputeRuleTwin {
    const char* FCaption;
    bool FQuota;
    // The caption of the name box of "另存为".
    const char* FNameCaption;
};

extern const TSysComputeRuleTwin kSysQuotaRuleTwin;
extern const TSysComputeRuleTwin kSysBillRuleTwin;

inline constexpr const char* kRuleChoiceFileName = "选中规则.xml";

// The message for a name the name box refuses; empty when it takes it.
std::string CheckRuleFileName(const std::string& Name);

class TSysComputeRule {
public:
    TSysComputeRule(const TSysComputeRuleTwin& Twin, TSysRuleFolder Folder);
    ~TSysComputeRule();
    TSysComputeRule(const TSysComputeRule&) = delete;
    TSysComputeRule& operator=(const TSysComputeRule&) = delete;

    const TSysComputeRuleTwin& Twin() const { return FTwin; }
    const TSysRuleFolder& Folder() const { return FFolder; }
    TRuleTree& Tree() { return FTree; }
    TCaResvLenRuleList& Rules() const { return *FRules; }

    // The listed names: the default first when it is there, then every ".rul".
    const std::vector<std::string>& Files() const { return FFiles; }
    // The entry selected in the file list; -1 for none.
    int Selected() const { return FSelected; }
    // The entry of the drop-down "新建工程默认规则："; -1 for none.
    int DefaultChoice() const { return FDefaultChoice; }
    const std::string& SelectedDefault() const { return FSelectedDefault; }
    const std::string& CurrentName() const { return FCurrentName; }
    const std::filesystem::path& CurrentFile() const { return FCurrentFile; }
    bool Modified() const { return FModified; }

    // Reads the selection file and fills the lists (FormCreate).
    void Create();
    // A click on the file list's entry Index.
    void ClickFile(int Index);
    // An accepted grid edit.
    void Edited() { FModified = true; }
    // "保存".
    void Save();
    // "另存为"; AskName answers the typed name or nothing when cancelled.
    void SaveAs();
    // "删除".
    void Delete();
    // "退出": what is left to save asked about.
    void Exit();
    // A new entry of the drop-down (-1: none): written into "选中规则.xml".
    void ChooseDefault(int Index);

    // The name box; tests answer in its place.
    std::function<std::optional<std::string>()> AskName;

private:
    static std::vector<std::string> ListFiles(const TSysRuleFolder& Folder);
    void ReadSelectedDefault();
    void FillLists();
    void ListClick();
    // The file of a listed name (its extension as on disk), else Name + ".rul".
    std::string FileNameOf(const std::string& Name) const;
    void LoadFile();
    // The shown rules into File unless the default is shown (Forced writes
    // anyway); false when the write failed.
    bool WriteRules(const std::filesystem::path& File, bool Forced);
    bool SelectedIsDefault() const;
    void SaveShown();
    void SaveUnderName(const std::string& Name);

    const TSysComputeRuleTwin& FTwin;
    TSysRuleFolder FFolder;
    std::unique_ptr<TCaResvLenRuleList> FRules;
    TRuleTree FTree;
    std::vector<std::string> FFiles;
    std::filesystem::path FCurrentFile;
    std::string FCurrentName = kDefaultRuleName;
    std::string FSelectedDefault;
    int FSelected = -1;
    int FDefaultChoice = -1;
    int FListIndex = -1;
    bool FModified = false;
};

} // namespace kvld
