#pragma once
// What the type settings dialog ("专业类别设置") does without its widgets: the
// project's disciplines, categories and sub-classes as a tree under the root
// "类别层次结构", adding names offered by the system component store, and
// deleting kinds. Nodes are rebuilt from the project after every change.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseItem;
class TCaProject;

namespace kvld {

struct TTypeNode {
    std::string FName;
    // "Hiberarchy" (the root), "专业", "构件大类" or "构件小类".
    std::string FKind;
    // The discipline, category or sub-class the node stands for; may be nullptr.
    TCaBaseItem* FItem = nullptr;
    TTypeNode* FParent = nullptr;
    std::vector<std::unique_ptr<TTypeNode>> FChildren;

    // A node without an item counts as expanded.
    bool GetExpanded() const;
    void Expand();
    void Collapse();
};

class TTypeSetting {
public:
    TTypeSetting();

    // Binds the tree to the project's business type; false for no project.
    bool SetProject(TCaProject* Project);
    // Rebuilds the nodes and the rows from the project.
    void DataBind();
    const TTypeNode& GetRoot() const { return *FRoot; }
    // The root, then depth-first the children of every expanded node.
    const std::vector<TTypeNode*>& GetRows() const { return FRows; }
    // The node of the kind and name path below the root (Names from the
    // discipline down); nullptr when none.
    TTypeNode* FindNode(const std::vector<std::string>& Names) const;

    // Action states for the current node (nullptr: no current row).
    static bool CanAddItem(const TTypeNode* Current);
    static bool CanAddChild(const TTypeNode* Current);
    static bool CanDelete(const TTypeNode* Current) { return CanAddItem(Current); }

    struct TAddRequest {
        std::string FKind;
        std::string FCaption;
        // Names of the parent node and its parent ("" when none or not of a kind).
        std::string FParentKind;
        std::string FParentName;
        std::string FGrandParentKind;
        std::string FGrandParentName;
        std::vector<std::string> FSuggestions;
        std::vector<std::string> FExisting;
    };
    // "新增项" (AsChild false) and "新增子项": the kind, the suggested and the
    // existing names; nothing when the action is disabled.
    std::optional<TAddRequest> PrepareAdd(const TTypeNode* Current, bool AsChild) const;
    // Adds the name to the business type, rebinds and marks the project modified.
    void CommitAdd(const TAddRequest& Request, std::string_view Name);
    // "删除": asks, then deletes sub-classes, categories and disciplines of
    // Current and Selected in that order, rebinds, marks the project modified
    // and sets the changed flag. False when nothing was deleted.
    bool Delete(const TTypeNode* Current, const std::vector<const TTypeNode*>& Selected);
    bool GetChanged() const { return FChanged; }

private:
    void AddRows(TTypeNode& Node);

    TCaProject* FProject = nullptr;
    std::unique_ptr<TTypeNode> FRoot;
    std::vector<TTypeNode*> FRows;
    bool FChanged = false;
};

// The add dialog ("增加新项"): one name of a kind, refused when empty or present.
class TAddItem {
public:
    void Setup(std::vector<std::string> Suggestions, std::string_view KindText, std::vector<std::string> Existing,
               std::string_view Caption);
    const std::vector<std::string>& GetSuggestions() const { return FSuggestions; }
    const std::string& GetKindText() const { return FKindText; }
    const std::string& GetCaption() const { return FCaption; }
    // "确定": false, with the message shown, for an empty or existing name.
    bool btnOKClick(std::string_view Name) const;

private:
    std::vector<std::string> FSuggestions;
    std::vector<std::string> FExisting;
    std::string FKindText;
    std::string FCaption;
};

} // namespace kvld
