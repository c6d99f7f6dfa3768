#pragma once
// The steel subtotal tree: the bars of the project's steel summary lines
// grouped by floor ("楼层"), component sub-class ("构件类型"), component name
// ("构件名称") and steel diameter ("钢筋直径") in the order of the chosen
// levels, each node with its serial number, name and total weight in kg. The
// default view has one diameter node per grade and diameter, the range view
// one per summary line.
#include "BusiModel/Reports/kvldPropOrder.h"
#include "BusiModel/Reports/unCaSubTotalBaseViewItem.h"
#include "Library/DataView/unCaSubTotalBaseView.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaBaseCompSteel;
class TCaBaseComponent;
class TCaSteelSummary;

namespace kvld {

inline constexpr std::string_view kSteelLevelFloor = "楼层";
inline constexpr std::string_view kSteelLevelType = "构件类型";
inline constexpr std::string_view kSteelLevelName = "构件名称";
inline constexpr std::string_view kSteelLevelDiameter = "钢筋直径";
inline constexpr std::string_view kSteelOtherFloors = "其它楼层";
inline constexpr std::string_view kSteelLostComponent = "钢筋与构件失去关联，请重新计算！";

// The distinct bar items of a summary line, those whose paths no longer
// resolve left out.
void CollectSteels(TCaSteelSummary& Summary, std::vector<TCaBaseCompSteel*>& List);
// The bar count: the count text as an integer, 1 when it is none.
int SteelCountOf(const TCaBaseCompSteel& Steel);

// What the tree compares and sums of one bar, read once.
struct TSteelFacts {
    bool HasComponent = false;
    std::string Floor, Type, Name, Diameter;
    // Count times the weight of one bar.
    double Kilograms = 0;
    int FloorNum = 1;
};
TSteelFacts ReadSteelFacts(const TCaBaseCompSteel& Steel);
// The facts of a summary line's bars, bars alike in all the tree compares
// (component, floor, sub-class, name, diameter, floor count) summed into one:
// a node then weighs each kind of bar once instead of every bar of the line.
std::vector<TSteelFacts> ReadSummaryFacts(TCaSteelSummary& Summary);
// The facts of the bars of each summary line read so far; they live only as
// long as one reading of the totals, so no bar is held beyond it.
using TSummaryFacts = std::map<const TCaSteelSummary*, std::vector<TSteelFacts>>;

} // namespace kvld

class TCaSteelSubTotalViewItem : public TCaSubTotalBaseViewItem {
    KVLD_CLASS(TCaSteelSubTotalViewItem, TCaSubTotalBaseViewItem)

public:
    TCaSteelSubTotalViewItem() = default;

    // The level values above the node ("楼层", "构件类型", "构件名称") of the
    // bar that made it.
    std::vector<std::pair<std::string, std::string>> Filters;
    // The diameter of a default diameter node; empty elsewhere.
    std::string Diameter;
    // A default diameter node counts each bar as many times as its own
    // component's floors.
    bool CountsFloors = false;

    TCaSteelSummary* GetSummary() const { return FSummary; }
    // Also enters the summary among the further summaries of every ancestor
    // that has a level.
    void SetSummary(TCaSteelSummary* Summary);
    const std::vector<TCaSteelSummary*>& MoreSummaries() const { return FMoreSummaries; }
    // Unless it is the node's own summary or listed already.
    void AddMoreSummary(TCaSteelSummary* Summary);

    TCaSteelSubTotalViewItem* Node(int Index) const;
    // "2", "2.1", "2.1.3": the position among the siblings, behind the
    // parent's number below the root.
    std::string GetIndex() const;
    std::string GetDisplayName() const { return GetName(); }
    // Kilograms, computed once; empty above every diameter level.
    std::string GetTotalWeight() const;
    // The same, reading the bars of each summary line at most once in Facts.
    std::string TotalWeightWith(kvld::TSummaryFacts& Facts) const;
    // The Diameter of the nearest ancestor of level "钢筋直径".
    std::optional<std::string> FindDiameterAncestor() const;
    bool MatchesSteel(const TCaBaseCompSteel& Steel, std::string_view DiameterFilter) const;
    bool Matches(const kvld::TSteelFacts& Steel, std::string_view DiameterFilter) const;
    // How many times the node counts the bar.
    int FactorOf(const TCaBaseCompSteel& Steel) const;
    int FactorOf(const kvld::TSteelFacts& Steel) const { return CountsFloors ? Steel.FloorNum : 1; }

    // The child's place among the children sorted by name (floor order: "0"
    // first, integers by value, other names by code units); equal names
    // keep their arrival order.
    int InsertSorted(TCaSteelSubTotalViewItem* Child);
    // The children ordered by the published properties, each name ascending
    // unless its flag says descending.
    void SortByProps(const std::vector<std::string>& PropNames, const std::vector<bool>& Descending) override;

private:
    double SteelSum(TCaSteelSummary& Summary, std::string_view DiameterFilter, kvld::TSummaryFacts& Facts) const;
    std::string Rounded(double Kilograms) const;

    TCaSteelSummary* FSummary = nullptr;
    std::vector<TCaSteelSummary*> FMoreSummaries;
    mutable std::optional<std::string> FTotalWeightText;
};

class TCaSteelSubTotalTreeViewDefault : public TCaSubTotalBaseView {
    KVLD_CLASS(TCaSteelSubTotalTreeViewDefault, TCaSubTotalBaseView)

public:
    TCaSteelSubTotalTreeViewDefault();
    ~TCaSteelSubTotalTreeViewDefault() override;

    TCaSteelSubTotalViewItem* GetRoot() const { return FRoot.get(); }
    const std::vector<std::string>& GetLevels() const { return FLevels; }
    void SetLevels(const std::vector<std::string>& Levels) override { FLevels = Levels; }

    // Builds the tree over a TCaSteelSummaryList: 1 without levels (nothing
    // built), else 0.
    int BindSummaries(TObject* Object);
    void SetOwnerObject(TObject* Object) override { BindSummaries(Object); }
    // 1 without levels; else lists the nodes under expanded ones.
    int DataBind() override;
    int GetViewName(std::string& Text) override;
    void CollapseAll(bool Deep) override;
    void ExpandAll(bool Deep) override;

    void AddSteelSummary(TCaSteelSubTotalViewItem& Node, TCaSteelSummary& Summary);
    TCaSteelSubTotalViewItem* AddFloorNode(TCaSteelSubTotalViewItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                           TCaSteelSummary& Summary);
    TCaSteelSubTotalViewItem* AddTypeNode(TCaSteelSubTotalViewItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                          TCaSteelSummary& Summary);
    TCaSteelSubTotalViewItem* AddNameNode(TCaSteelSubTotalViewItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                          TCaSteelSummary& Summary);
    virtual TCaSteelSubTotalViewItem* AddDiameterNode(TCaSteelSubTotalViewItem& Parent, TCaBaseCompSteel& Steel,
                                                      int Level, TCaSteelSummary& Summary);

protected:
    TCaSteelSubTotalViewItem* FindChild(TCaSteelSubTotalViewItem& Parent, std::string_view Name) const;
    // A new node of the level, or nullptr when the filter refuses it.
    std::unique_ptr<TCaSteelSubTotalViewItem> NewNode(std::string_view Name, std::string_view Level,
                                                      bool AskFilter) const;
    TCaSteelSubTotalViewItem& Adopt(TCaSteelSubTotalViewItem& Parent, std::unique_ptr<TCaSteelSubTotalViewItem> Node,
                                    TCaSteelSummary& Summary) const;
    // The component levels above Level, other than Own, with the component's values.
    void AddFilters(TCaSteelSubTotalViewItem& Node, TCaBaseComponent& Component, int Level,
                    std::string_view Own) const;
    // The filter lines of a new diameter node; a bar without component warns
    // "钢筋与构件失去关联，请重新计算！" instead.
    void FinishDiameterNode(TCaSteelSubTotalViewItem& Node, TCaBaseCompSteel& Steel, int Level) const;

private:
    TCaSteelSubTotalViewItem* AddComponentNode(TCaSteelSubTotalViewItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                               TCaSteelSummary& Summary, std::string_view Own);
    void BuildRows(TCaSteelSubTotalViewItem& Node);
    void ClearTree();

    std::unique_ptr<TCaSteelSubTotalViewItem> FRoot;
    std::vector<std::string> FLevels;
};

class TCaSteelSubTotalTreeViewDiameterRange : public TCaSteelSubTotalTreeViewDefault {
    KVLD_CLASS(TCaSteelSubTotalTreeViewDiameterRange, TCaSteelSubTotalTreeViewDefault)

public:
    TCaSteelSubTotalTreeViewDiameterRange() = default;

    // One node per summary line, never refused.
    TCaSteelSubTotalViewItem* AddDiameterNode(TCaSteelSubTotalViewItem& Parent, TCaBaseCompSteel& Steel, int Level,
                                              TCaSteelSummary& Summary) override;
};
