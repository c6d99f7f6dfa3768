#pragma once
// How the quantity of one bill or quota item is spread over the project's floors
// and the component summaries that use it: a tree of floor rows ("楼层"), each
// with the summaries that have components on that floor ("构件名称"), every row
// with its total quantity of the item. The bill and quota window gives it the
// item's code and display code and the summaries that feed the item.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaBaseFloor;
class TCaCompSummary;
class TCaProject;

class TPrjQDDEShowSummaryViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TPrjQDDEShowSummaryViewItem, TCaDefaultBaseItemList)

public:
    std::string GetDisplayName() const { return FDisplayName; }
    void SetDisplayName(std::string Value) { FDisplayName = std::move(Value); }
    TCaBaseFloor* GetFloor() const { return FFloor; }
    bool GetOtherFloors() const { return FOtherFloors; }
    TCaCompSummary* GetCompSummary() const { return FCompSummary; }
    void SetCompSummary(TCaCompSummary* Value) { FCompSummary = Value; }
    // The units met while the quantity was last computed.
    std::string GetUnits() const { return FUnits; }
    std::string GetLocateCompSummay() const { return FLocate; }
    void SetLocateCompSummay(std::string Value) { FLocate = std::move(Value); }

    // "1", "2", … below the root, "1.2" deeper; empty for the root.
    std::string GetSno() const;
    // The total rounded to 6 decimals, a space and the units; "1 " and the
    // units for a code the option "工程唯一性清单" lists.
    std::string GetTotalQty();

    // Under "其它楼层" components without a floor name; else all components
    // without a floor, or those of its floor's name.
    bool Holds(TCaBaseComponent* Component) const;
    // Of its summary the components it holds; without one its children's.
    int CountComponents();
    // The item's quantity over the components of its summary it holds.
    double ComputeQty();

    TPrjQDDEShowSummaryViewItem* Child(int Index) const;
    TPrjQDDEShowSummaryViewItem* AddChild(std::string_view Code, std::string_view Name, std::string_view DisplayName,
                                          TCaBaseFloor* Floor, bool OtherFloors, TCaCompSummary* Summary);
    void SetItemCodes(std::string_view Code, std::string_view DispCode);

private:
    std::string FDisplayName;
    TCaBaseFloor* FFloor = nullptr;
    bool FOtherFloors = false;
    TCaCompSummary* FCompSummary = nullptr;
    std::string FUnits;
    std::string FLocate;
    std::string FItemCode;
    std::string FItemDispCode;
};

class TPrjQDDEShowSummaryView : public TBaseDataView {
    KVLD_CLASS(TPrjQDDEShowSummaryView, TBaseDataView)

public:
    TPrjQDDEShowSummaryView();
    ~TPrjQDDEShowSummaryView() override;

    std::string GetItemCode() const { return FItemCode; }
    void SetItemCode(std::string_view Value) { FItemCode = Value; }
    std::string GetItemDispCode() const { return FItemDispCode; }
    void SetItemDispCode(std::string_view Value) { FItemDispCode = Value; }
    // The project whose floors make the first level.
    void SetProject(TCaProject* Project) { FProject = Project; }
    TPrjQDDEShowSummaryViewItem& GetRoot() const { return *FRoot; }

    // Rebuilds the tree over the summaries (not owned; nullptr for none): the
    // project's floors and "其它楼层", below each the summaries.
    void SetCompSummaries(const std::vector<TCaCompSummary*>* Summaries);
    // The rows again: every accepted item with components, the whole tree down
    // to the summaries. Answers 0.
    int DataBind() override;

private:
    void BuildLevel(TPrjQDDEShowSummaryViewItem& Parent, TCaBaseFloor* Floor, bool OtherFloors, int Depth,
                    TCaCompSummary* Summary);
    void AddRows(TPrjQDDEShowSummaryViewItem& Item);

    std::unique_ptr<TPrjQDDEShowSummaryViewItem> FRoot;
    TCaProject* FProject = nullptr;
    const std::vector<TCaCompSummary*>* FSummaries = nullptr;
    std::string FItemCode;
    std::string FItemDispCode;
};
