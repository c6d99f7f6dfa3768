#pragma once
// The rows of the quantity report "工程量": every component of the project
// (drawn ones, then those entered by hand) under group nodes of the levels the
// project's type list names (floor, discipline, category, sub-class), listed in
// tree order, each component followed by its sub-components.
#include "BusiModel/Reports/kvldReportRows.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaBaseComponent;
class TCaCompBusiType;
class TCaProject;

// A group node (Code the level word, Name the group value) or a component node
// (Code "构件", Name the component's name); children owned.
class TCaPrintViewItem : public kvld::TLinkedReportRow {
    KVLD_CLASS(TCaPrintViewItem, kvld::TLinkedReportRow)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaPrintViewItem() = default;

    TCaPrintViewItem* Node(int Index) const { return dynamic_cast<TCaPrintViewItem*>(GetItem(Index)); }
    // The quantity report names every plan type it has a text for, line-areas
    // (walls, frame beams) and notes too; none and slab steel lines print nothing.
    std::string GetDigitizerType() const;
};

class TCaPrintTreeView : public TBaseDataView {
    KVLD_CLASS(TCaPrintTreeView, TBaseDataView)

public:
    TCaPrintTreeView();
    ~TCaPrintTreeView() override;

    // Builds the tree from the project given as owner object and lists its
    // nodes; an owner that is no project leaves it empty. Answers 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;

    TCaPrintViewItem& GetRoot() const { return *FRoot; }
    const std::vector<std::string>& GetLevels() const { return FLevels; }
    // Model set: the node stands for it; a component also gives the node its
    // name and texts. Nothing for none.
    static void LinkItem(TCaPrintViewItem& Node, TCaBaseItem* Model) { Node.Link(Model); }

private:
    bool PrepareTree();
    void CollectComponents();
    // "level=value" per recognised level of the type list, in its order.
    std::vector<std::pair<std::string, std::string>> LevelPath(TCaBaseComponent& Component) const;
    void InsertComponent(TCaBaseComponent& Component, const std::vector<std::pair<std::string, std::string>>& Path);
    TCaBaseItem* GroupObject(std::size_t Depth, const std::string& Level, const std::string& Value) const;
    void AddComponentNode(TCaBaseComponent& Component, TCaPrintViewItem& Parent);
    void BuildRows();
    void AddRows(TCaPrintViewItem& Node);

    TCaProject* FProject = nullptr;
    std::unique_ptr<TCaPrintViewItem> FRoot;
    std::vector<std::string> FLevels;
    TCaCompBusiType* FTypeList = nullptr;
    kvld::TSummedComponents FSummed;
};

namespace kvld {

// Orders the children of a print node and, recursively, of theirs: floors by
// their number (the text before "," or the number of the floor name; a name
// without a number goes after the numbered ones), "基础层" first; at every
// level a child named "其它" last.
void SortPrintLevel(TCaPrintViewItem& Node);

} // namespace kvld
