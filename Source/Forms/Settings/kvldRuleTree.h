#pragma once
// What the project rule pages and the system rule editors share without
// widgets: the system rule folders (the shipped files overlaid by the user's
// own), the display tree of a rule list with its view, and which cells of it
// are edited and how.
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaResvLenRuleListBase;
class TCaResvRuleRoot;
class TCompDataView;
class TObject;

namespace kvld {

inline constexpr const char* kDefaultRuleName = "默认计算规则";
inline constexpr const char* kRuleExtension = ".rul";

// A system rule folder: the shipped one below the program data folder and the
// user's overlay of it, which takes everything written at run time.
struct TSysRuleFolder {
    std::filesystem::path FShipped;
    std::filesystem::path FUser;

    // The file of that name to read: the user's copy over the shipped one.
    std::filesystem::path ReadPath(std::string_view FileName) const;
    // Where a file of that name is written (the user's folder).
    std::filesystem::path WritePath(std::string_view FileName) const;
    bool Exists(std::string_view FileName) const;
    // The ".rul" files (any case) of both folders, shipped first, each name once.
    std::vector<std::filesystem::path> RuleFiles() const;
    // Whether File names an entry of one of the two folders (not below them).
    bool Holds(const std::filesystem::path& File) const;
};

// "系统数据\" + Parts below the program data folder and below the user's folder.
TSysRuleFolder SysRuleFolder(std::initializer_list<std::string_view> Parts);
// The rule pages' folders: quota "定额规则\"; bill "清单规则\" with "13清单\"
// for the bill year "2013", else "08清单\".
TSysRuleFolder PageRuleFolder(bool Quota, std::string_view QDYear);
// The system editors' folders: the bill year folder is "13清单\" for "2013",
// "08清单\" for "2008" or without a project, none for any other year.
TSysRuleFolder EditorRuleFolder(bool Quota, bool HasProject, std::string_view QDYear);
// The name shown for a rule file: up to the first ".rul" (any case).
std::string RuleFileCaption(const std::filesystem::path& File);

// A rule list as a tree of rules and branches, and the view that lists every
// node but the root.
class TRuleTree {
public:
    TRuleTree();
    ~TRuleTree();
    TRuleTree(const TRuleTree&) = delete;
    TRuleTree& operator=(const TRuleTree&) = delete;

    TCaResvRuleRoot& Root() const { return *FRoot; }
    TCompDataView& View() const { return *FView; }

    // The tree of the whole list (nothing for nil) as the view's owner; the
    // caller binds the provider again.
    void Rebuild(TCaResvLenRuleListBase* List);
    // No nodes and no rows: before the list shown goes away.
    void Clear();
    // Every answer edited back into the list's branches.
    void Apply() const;

    // The value cell: no button on rules and inner nodes, a drop-down on the
    // wall-thickness and pillar-height rules (whatever they hold), else a box.
    static TThunderButtonStyle ButtonStyle(TObject* Node);
    // Only leaves below a rule take an answer.
    static bool CanEdit(TObject* Node);
    // The choices of the drop-downs; empty for every other node.
    static std::vector<std::string> Choices(TObject* Node);

private:
    std::unique_ptr<TCaResvRuleRoot> FRoot;
    std::unique_ptr<TCompDataView> FView;
};

} // namespace kvld
