#pragma once
// What the quota and the bill calculation-rule lists share: a list of
// calculation rules kept in a rule file of the project folder (created from the
// system default when a project first needs it, with a backup copy), or inside
// the project file under a component, and the cached answers of the rules that
// formulas read often. The two lists differ in their folders, their root names
// and the answers they cache.
#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "BusiModel/Rules/unCaResvLenRulesIntf.h"
#include "BusiModel/Rules/unRuleList_UndoRedo.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class TCaResvLenRuleListBase : public TUndoRedoRuleList, public ICaResvLenRules, public kvld::ISettingsFile {
    KVLD_CLASS(TCaResvLenRuleListBase, TUndoRedoRuleList)

public:
    // Folder is the rule folder's name ("定额规则"), FileName the file's stem
    // ("定额规则"), RootName the element written without an element name.
    TCaResvLenRuleListBase(const char* Folder, const char* FileName, const char* RootName);

    // The project folder, the rule folder and the file name (".rul"), and its
    // backup ("备份.rul"); empty while no document is open.
    std::filesystem::path GetDefaultFile() const;
    std::filesystem::path GetBakFile() const;
    virtual std::filesystem::path GetDefaultSysFile() const = 0;
    // The file last given to LoadFromFile.
    const std::filesystem::path& GetCurrentFile() const { return FCurrentFile; }
    void SetCurrentFile(const std::filesystem::path& Value) { FCurrentFile = Value; }

    // The rule whose code equals Code ignoring ASCII case; nullptr when none.
    TCaResvLenRule* FindRule(std::string_view Code) const;
    TCaResvLenRule* AddRule(std::string_view Code, std::string_view Name) override;

    // With a document open and no default file: creates its folder and copies
    // the system default over the default file and over the backup file.
    // Failing copies go untold.
    void EnsureDefaultFile();
    // Records FileName as the current file, then reads it; 0, or -1 when it
    // does not exist; a malformed file raises the reader's error. Existing
    // rules stay.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // The rule file in GB2312 under "ResvLenRuleList", through a temporary file;
    // 0, or -1 (the old file intact) when anything fails.
    int SaveToFile(const std::filesystem::path& FileName) override;
    // Recomputes the cached answers.
    virtual bool RefreshRuleSettings();

    // Clears rules and Ver; from a list of the same class takes its Ver and
    // copies of its rules; then refreshes the cached answers.
    using inherited::Assign;
    void Assign(const TCaResvLenRuleListBase& Source);
    // From a list of the same class: clears and takes copies of its rules;
    // neither Ver nor the cached answers change.
    void CopyRulesFrom(const TCaResvLenRuleListBase& Source);
    // The rule dialogs' restoring (unCaResvLenRuleListRestore.cpp): after the
    // user agrees, the rules of the backup file made with the project's rule
    // file replace these; false when the backup is gone (told), the user
    // declines or the backup cannot be read. A malformed backup raises.
    bool RestoreDefaultRules();
    void AssignFrom(const TCaResvLenRuleListBase* Source)
    {
        if (Source)
            Assign(*Source);
    }

    // The answers formulas read (ICaResvLenRules).
    bool GetMainBeamSeparate() override { return false; }
    std::string GetWallThickRule() override { return FWallWidthRule; }
    std::string GetPillarSectionHeightRule() override { return FConstructPillarRule; }

    // The settings manager's reading: clears, makes sure the project has its
    // file, reads it and refreshes the cached answers. A file that does not
    // read is named (UnreadableRuleFileText) and left as it is: the list takes
    // the system's rules and no current file, so that no save writes over it.
    void LoadSettings(const std::filesystem::path& File) override;
    // The settings manager's writing: back to the current file; nothing when
    // none was read. A failure is told and marks the project's save as failed.
    void SaveSettings(const std::filesystem::path& File) override;

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    // Inside another element: the element name the writing parent gave (else
    // the root name), the rules, the closing tag (also after a failed rule).
    int SaveToStream(kvld::TStream* Stream) override;
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    int SaveToXmlNode(kvld::TXmlNode* Node) override;
    int WriteToXmlNode(kvld::TXmlNode* Node) override;

protected:
    std::unique_ptr<TRule> CreateRule(std::string_view Code, std::string_view Name) override;
    // The names the list's element ends on (any ASCII case).
    virtual std::span<const std::string_view> EndNames() const = 0;
    // The answer text of the rule Code asked with Cond = Value; empty when the
    // rule is missing or gives none.
    std::string AskRule(std::string_view Code, std::string_view Cond, std::string_view Value) const;

    std::string FWallWidthRule;
    std::string FConstructPillarRule;

private:
    const char* FFolder;
    const char* FFileName;
    const char* FRootName;
    std::filesystem::path FCurrentFile;
};

namespace kvld {
// The rule codes and the condition of the cached answers.
inline constexpr const char* kMainBeamRuleCode = "主梁单独计算(与板重合部分并入梁计)";
inline constexpr const char* kWallThickRuleCode = "墙厚规则";
inline constexpr const char* kPillarHeightRuleCode = "构造柱截面高规则";
// Registers the two calculation-rule list classes by name (the project's
// settings manager creates them so).
void RegisterResvLenRuleListClasses();
// The warning for a rule file that does not read.
std::string UnreadableRuleFileText(const std::filesystem::path& File);
} // namespace kvld
