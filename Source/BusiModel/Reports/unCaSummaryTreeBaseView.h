#pragma once
// The base of the summary reports by bill item (清单) and quota item (定额):
// each component's bill and quota statistics become records (one per bill and
// quota, or per bill), the records are grouped into a tree along the level
// names the caller gives ("清单", "定额", "构件名称", "楼层", "位置", "构件小类"),
// each node sums the quantities of its components, and the nodes whose total
// is above 0 under expanded nodes are listed as rows numbered "1", "1.1", ….
// The expansion list is the caller's and outlives the view; nothing here
// changes the model but a row's expanding or collapsing of its level.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Reports/kvldReportRows.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class TCaBaseComponent;
class TCaCompSummary;
class TCaComponentExpandItem;
class TCaComponentExpandItemList;
class TCaProject;

// One bill or quota statistic of a component as its summary gives it; a bill
// entry holds its quota entries.
struct TCaListingQuotaViewList {
    std::string FCode;
    std::string FName;
    std::string FUnits;
    double FQty = 0;
    std::string FSumCode;
    double FUnitCoef = 1;
    std::vector<TCaListingQuotaViewList> FQuotas;
};

// The bill statistics of the summary's statistic list, each with its quota
// statistics; none without the list.
std::vector<TCaListingQuotaViewList> FillListingQuotaList(TCaCompSummary& Summary);

// One record: a component with one of its bill items and, in quota mode, one
// quota item of that bill.
struct TCaSimpleComponent {
    std::string FKey;
    std::string FCompCode;
    std::string FCompName;
    std::string FFloorName;
    std::string FLocation;
    std::string FBillCode;
    std::string FQuotaCode;
    std::string FBillName;
    std::string FQuotaName;
    std::string FBillUnits;
    std::string FQuotaUnits;
    double FBillQty = 0;
    double FQuotaQty = 0;
    std::string FBillSumCode;
    std::string FQuotaSumCode;
    double FBillUnitCoef = 1;
    double FQuotaUnitCoef = 1;
    bool FBillOnly = false;
    double FQty = 0;
    std::string FUnits;
    std::string FQtyExpr;
    bool FReachesLeaf = false;
    TCaBaseComponent* FComponent = nullptr;

    // The bill's sum code in bill-only mode, else the quota's.
    const std::string& SumCode() const { return FBillOnly ? FBillSumCode : FQuotaSumCode; }
    // The component's code, name, units, quantity and expression of the sum
    // code, floor and location ("其它位置" when it has none).
    void FillFromComponent(TCaBaseComponent& Component);
};

// A node: Code the level name, Name the value at that level; children owned.
class TCaSummaryBaseViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSummaryBaseViewItem, TCaDefaultBaseItemList)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaSummaryBaseViewItem() = default;

    std::string GetSno() const { return FSno; }
    void SetSno(std::string_view Value) { FSno = Value; }
    bool GetIsBinded() const { return FIsBinded; }
    void SetIsBinded(bool Value) { FIsBinded = Value; }

    virtual std::string GetUnits() const;
    virtual std::string GetTotalQty() const;
    virtual std::string GetCalcExpr() const;
    // The total as first read: nodes are made anew at every bind, so their
    // totals are worked out once per bind (the rows, the sums of their
    // parents and a template all read it), not once per read.
    const std::string& TotalQtyOfBind() const;
    // The record's bill (quota) code and sum code on a "清单" ("定额") node,
    // else empty; the coefficient there, else 1.
    std::string GetStatCode() const;
    std::string GetSumCode() const;
    double GetUnitCoef() const;
    // 1 for the codes "cs0108" and "cs0109" (measures counted once); else the
    // components' totals of the sum code over the unit coefficient, rounded
    // to 6 decimals.
    double SumQty() const;
    // Its owner is the root.
    bool IsTopLevel() const;
    // A node that sums its children (no bill or quota node) whose children,
    // or theirs, hold quantities of more than one unit.
    bool MixesUnits() const;
    // Its total is above 0, or it mixes units and one of its children has a
    // quantity: what the rows list.
    bool HasQuantity() const;

    // The record's expansion flag for the node's level; true without one.
    bool GetExpanded() const override;
    void Expand(bool Recursive) override;
    void Collapse(bool Recursive) override;
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;

    TCaSummaryBaseViewItem* FindChild(std::string_view Value) const;
    void AddChild(std::unique_ptr<TCaSummaryBaseViewItem> Node);
    // Each component once; the records of one component come one after
    // another, so only the last one added is compared.
    void AddComponent(TCaBaseComponent* Component);
    const std::vector<TCaBaseComponent*>& GetComponents() const { return FComponents; }
    // Keeps the record (not owned) and its units, quantity and expression.
    void SetRecord(const TCaSimpleComponent* Record);
    const TCaSimpleComponent* GetRecord() const { return FRecord; }
    void SetExpandItem(TCaComponentExpandItem* Item) { FExpandItem = Item; }
    int ChildCount() const { return GetCount(); }
    TCaSummaryBaseViewItem* GetChild(int Index) const;
    int IndexOfChild(TObject* Node) const { return IndexOf(Node); }
    void MoveChild(int From, int To) { Move(From, To); }
    void ClearChildren() { Clear(); }

protected:
    // The sum of the children's totals (0 for texts that are no number).
    double ChildrenTotal() const;

    std::string FUnits;
    double FQty = 0;
    std::string FCalcExpr;

private:
    void SetLevelExpanded(bool Expanded, bool Recursive);

    std::vector<TCaBaseComponent*> FComponents;
    const TCaSimpleComponent* FRecord = nullptr;
    TCaComponentExpandItem* FExpandItem = nullptr;
    mutable std::optional<std::string> FTotalQty;
    std::string FSno;
    bool FIsBinded = false;
};

class TCaSummaryTreeBaseView : public TBaseDataView {
    KVLD_CLASS(TCaSummaryTreeBaseView, TBaseDataView)

public:
    using TLevelPairs = std::vector<std::pair<std::string, std::string>>;

    TCaSummaryTreeBaseView();
    ~TCaSummaryTreeBaseView() override;

    // A copy of the level names, outermost first; none is ignored.
    void SetLevels(const std::vector<std::string>* Levels);
    // The caller's expansion list, kept; none is ignored.
    void SetExpandList(TCaComponentExpandItemList* List);

    // Builds everything anew from the project given as owner object; without
    // levels, expansion list or project the view stays empty. Answers 0.
    int DataBind() override;
    int GetViewName(std::string& Text) override;

    TCaSummaryBaseViewItem& GetRoot() const { return *FRoot; }
    const std::vector<std::unique_ptr<TCaSimpleComponent>>& GetRecords() const { return FRecords; }
    TCaProject* GetProject() const { return FProject; }

protected:
    virtual void CollectComponents();
    // Quota mode: one record per bill and quota (per bill without quotas),
    // then the component's sub-components.
    virtual void AddComponent(TCaBaseComponent& Component);
    // Nodes down to the last level but one (stopping at "清单" for a record
    // that reaches no leaf, and before "定额"), then the record's own leaf.
    virtual void InsertRecord(const TCaSimpleComponent& Record, const TLevelPairs& Pairs);
    // The node made at a level, and the leaf of a record.
    virtual std::unique_ptr<TCaSummaryBaseViewItem> NewLevelNode() const;
    virtual std::unique_ptr<TCaSummaryBaseViewItem> NewLeafNode() const;

    void MakeRecords(TCaBaseComponent& Component, const std::vector<TCaListingQuotaViewList>& List, bool BillOnly);
    // The statistics of the component's summary; none without one, and none
    // for a component the summary does not sum (the statistics count only
    // what their summaries sum). Read once per summary and bind: every
    // statistic sums all of its summaries.
    const std::vector<TCaListingQuotaViewList>& StatisticsOf(TCaBaseComponent& Component);
    void AppendRecord(std::unique_ptr<TCaSimpleComponent> Record) { FRecords.push_back(std::move(Record)); }
    // A node at every level (the last one too when LastLevel), found by value
    // or made, then always a new leaf from the last pair.
    void InsertGrouped(const TCaSimpleComponent& Record, const TLevelPairs& Pairs, bool LastLevel);
    TCaComponentExpandItem* ExpandItemOf(const TCaSimpleComponent& Record) const;
    void AddSubComponents(TCaBaseComponent& Component);

private:
    TLevelPairs MakeLevelPairs(const TCaSimpleComponent& Record) const;
    void BuildRows(TCaSummaryBaseViewItem& Node);
    static void NumberRows(TCaSummaryBaseViewItem& Node, bool Top);
    std::unique_ptr<TCaSummaryBaseViewItem> NewNode(const TCaSimpleComponent& Record, TCaComponentExpandItem* Expand,
                                                    const std::pair<std::string, std::string>& Pair, bool Leaf) const;
    // The child of that value, which takes the record's component, or a new
    // level node made from the record.
    TCaSummaryBaseViewItem& GroupNode(TCaSummaryBaseViewItem& Parent, const TCaSimpleComponent& Record,
                                      TCaComponentExpandItem* Expand,
                                      const std::pair<std::string, std::string>& Pair) const;

    std::unique_ptr<TCaSummaryBaseViewItem> FRoot;
    std::vector<std::string> FLevels;
    bool FLevelsSet = false;
    std::vector<std::unique_ptr<TCaSimpleComponent>> FRecords;
    TCaComponentExpandItemList* FExpandList = nullptr;
    // The expansion list's items by key, made at each bind: the list itself
    // is searched one item after another.
    mutable std::unordered_map<std::string, TCaComponentExpandItem*> FExpandIndex;
    std::unordered_map<TCaCompSummary*, std::vector<TCaListingQuotaViewList>> FStatistics;
    kvld::TSummedComponents FSummed;
    TCaProject* FProject = nullptr;
};
