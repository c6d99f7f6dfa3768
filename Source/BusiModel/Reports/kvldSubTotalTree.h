#pragma once
// What the two civil subtotal trees (one chosen quantity, or one column per
// summary condition) share: nodes of floors ("楼层") and component summaries
// ("构件名称") nested in the order of the grouping levels, the visible nodes
// listed as rows and numbered "1", "1.1", …, and the test whether a component
// belongs to a row.
#include "BusiModel/Reports/kvldSubTotalScope.h"
#include "BusiModel/Reports/unCaSubTotalBaseViewItem.h"
#include "Library/DataView/unCaSubTotalBaseView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaCompSummaryList;
class TCaProject;
class TFilterCondList;

namespace kvld {

inline constexpr std::string_view kLevelFloor = "楼层";
inline constexpr std::string_view kLevelSummary = "构件名称";
inline constexpr std::string_view kOtherFloors = "其它楼层";

class TSubTotalNode : public TCaSubTotalBaseViewItem {
    KVLD_CLASS(TSubTotalNode, TCaSubTotalBaseViewItem)

public:
    TSubTotalNode() = default;

    const TSubTotalScope& Scope() const { return FScope; }
    void SetScope(const TSubTotalScope& Value) { FScope = Value; }
    TCaCompSummary* GetSummary() const { return FScope.Summary; }
    TObject* GetCompSummary() const;
    std::string GetDisplayName() const { return FDisplayName; }
    void SetDisplayName(std::string Value) { FDisplayName = std::move(Value); }
    std::string GetIndex() const { return FIndex; }
    void SetIndex(std::string Value) { FIndex = std::move(Value); }
    bool GetIsBinded() const { return FIsBinded; }
    void SetIsBinded(bool Value) { FIsBinded = Value; }
    TSubTotalNode* Node(int Index) const;

    // With a summary the components that count for the node; without, the
    // sum over the children.
    int MatchingComponentCount() const;
    // With a summary 1 when a counting component passes the filter, else 0;
    // without, the sum over the children.
    int HasFilteredComponent(const TFilterCondList& Filter) const;
    // The component has a checked number parameter and passes the node's test
    // and that of every named node above it: "构件名称" the same name (any
    // case, multi-polygon masters excepted), "楼层" the same floor name.
    bool ComponentBelongsToRow(TCaBaseComponent* Component) const;

protected:
    // Whether a master of several polygons is kept out of a summary row.
    virtual bool ExcludesMaster(TCaBaseComponent& Component) const;

private:
    bool PassesOwnTest(TCaBaseComponent& Component) const;

    TSubTotalScope FScope;
    std::string FDisplayName;
    std::string FIndex;
    bool FIsBinded = false;
};

class TSubTotalReads;

class TSubTotalTree : public TCaSubTotalBaseView {
    KVLD_CLASS(TSubTotalTree, TCaSubTotalBaseView)

public:
    TSubTotalTree();
    ~TSubTotalTree() override;

    void SetLevels(const std::vector<std::string>& Levels) override { FLevels = Levels; }
    const std::vector<std::string>& GetLevels() const { return FLevels; }
    TCaProject* GetProject() const { return FProject; }
    TSubTotalNode* GetRoot() const { return FRoot.get(); }

    // The bind: -1 for an object that is no summary list, 1 without levels
    // (or what else the tree needs), 0 once the tree is built. The view is
    // left empty unless 0.
    int BindSummaries(TObject* Object);
    void SetOwnerObject(TObject* Object) override { BindSummaries(Object); }
    // 1 while the tree lacks its settings; else lists and numbers the rows.
    int DataBind() override;
    int GetViewName(std::string& Text) override;

protected:
    // The settings the tree needs besides its levels.
    virtual bool HasSettings() const { return true; }
    virtual TSubTotalNode* NewNode() const = 0;
    // The floor node's display name, and the other-floors node's name.
    virtual std::string FloorDisplayName(const std::string& Name) const { return Name; }
    virtual std::string OtherFloorsName() const { return {}; }
    // Whether a summary node at Depth carries its summary.
    virtual bool SummaryNodeCarries(int Depth, int SourceCount) const;
    // Called once for every node made, before its children.
    virtual void NodeMade(TSubTotalNode& /*Node*/, TCaBaseItem* /*Source*/) {}
    // Prepares the listing (the dynamic tree opens its root).
    virtual void BeforeRows() {}

private:
    enum class TSource { Floors, Summaries };
    void BuildNodes(TSubTotalNode& Parent, const TSubTotalScope& Scope, std::size_t Depth);
    TSubTotalNode* AddNode(TSubTotalNode& Parent, std::string_view Code, std::string_view Name,
                           std::string DisplayName, const TSubTotalScope& Scope);
    void BuildRows(TSubTotalNode& Node);
    static void NumberRows(TSubTotalNode& Node, const std::string& Prefix);
    void ClearTree();

    std::vector<std::string> FLevels;
    std::vector<TSource> FSources;
    TCaCompSummaryList* FSummaries = nullptr;
    TCaProject* FProject = nullptr;
    std::unique_ptr<TSubTotalNode> FRoot;
    // The summaries' display names, read once per bind (every floor node
    // names every summary).
    std::vector<std::string> FSummaryNames;
    // What the rows have read since the last bind (see kvldSubTotalReads).
    std::unique_ptr<TSubTotalReads> FReads;
};

} // namespace kvld
