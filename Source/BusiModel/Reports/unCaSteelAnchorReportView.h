#pragma once
// The mechanical anchorage summary of the project's steel summaries: a tree by
// anchorage kind, floor, component category, grade and diameter, whose
// diameter rows carry the named values "机械锚固个数", "长度" and "重量", with one
// totals branch ("整层", "合计") per anchorage kind. The rows are the leaves
// the row filter accepts, in depth-first order.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/kvldOwnedItems.h"
#include "BusiModel/Reports/kvldSteelTreeView.h"
#include "BusiModel/Reports/unCaSubTotalBaseViewItem.h"
#include "Library/DataView/unCaSubTotalBaseView.h"
#include "Platform/Core/kvldPageMemory.h"

#include <memory>
#include <string>
#include <string_view>

class TCaProject;
class TCaSteelSummaryList;

// One named value of an anchorage row.
class TCaSteelAnchorColItem : public TCaBaseItem {
    KVLD_CLASS(TCaSteelAnchorColItem, TCaBaseItem)

public:
    std::string GetColumnName() const { return FColumnName.str(); }
    void SetColumnName(std::string_view Value) { FColumnName = Value; }
    double GetJointValue() const { return FJointValue; }
    void SetJointValue(double Value) { FJointValue = Value; }
    // The inherited values and both of its own.
    void Assign(TObject* Source) override;

private:
    kvld::PageString FColumnName;
    double FJointValue = 0;
};

// The five texts of an anchorage item, as the report prints them.
struct TCaSteelAnchorTexts {
    std::string JointType;
    std::string FloorName;
    std::string CompCategory;
    std::string SteelLevel;
    std::string SteelDiameter;
};

class TCaSteelAnchorReportViewItem : public TCaSubTotalBaseViewItem {
    KVLD_CLASS(TCaSteelAnchorReportViewItem, TCaSubTotalBaseViewItem)

public:
    // The anchorage kind.
    std::string GetJointType() const { return FJointType.str(); }
    void SetJointType(std::string_view Value) { FJointType = Value; }
    // The floor number text of the component, "整层" in the totals.
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }
    // The component category, "合计" in the totals.
    std::string GetCompCategory() const { return FCompCategory.str(); }
    void SetCompCategory(std::string_view Value) { FCompCategory = Value; }
    std::string GetSteelDiameter() const { return FSteelDiameter.str(); }
    void SetSteelDiameter(std::string_view Value) { FSteelDiameter = Value; }
    // The grade code ("HRB400").
    std::string GetSteelLevel() const { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }

    int GetColumnCount() const { return FColumns.Count(); }
    TCaSteelAnchorColItem* GetColumn(int Index) const;
    // The first column of exactly that name; nullptr when none.
    TCaSteelAnchorColItem* FindColumn(std::string_view Name) const;
    // The column's value, 0 without the column.
    double ColumnValue(std::string_view Name) const;
    // The column of that name, appended with 0 when missing.
    TCaSteelAnchorColItem& Column(std::string_view Name);

    TCaSteelAnchorTexts GetTexts() const;
    void SetTexts(const TCaSteelAnchorTexts& Texts);
    // The first child whose text Field equals that of Texts; a missing one is
    // appended (owned by this item) with the five texts and Code.
    TCaSteelAnchorReportViewItem& Child(std::string TCaSteelAnchorTexts::*Field, const TCaSteelAnchorTexts& Texts,
                                        std::string_view Code);
    // Appends the item as this item's last child, owned.
    TCaSteelAnchorReportViewItem& Adopt(std::unique_ptr<TCaSteelAnchorReportViewItem> Item);
    // Orders the children by the key of this item's level, then theirs.
    void SortTree();

    // The inherited values, the five texts and copies of the columns.
    void Assign(TObject* Source) override;

private:
    kvld::PageString FJointType;
    kvld::PageString FFloorName;
    kvld::PageString FCompCategory;
    kvld::PageString FSteelDiameter;
    kvld::PageString FSteelLevel;
    kvld::TOwnedItems FColumns;
};

class TCaSteelAnchorReportView : public kvld::TSteelTreeView<TCaSteelAnchorReportViewItem, TCaSubTotalBaseView> {
    KVLD_CLASS(TCaSteelAnchorReportView, TCaSubTotalBaseView)

public:

    // Clears the rows and the tree; a steel summary list is kept and the tree
    // built from its summaries, any other object (none included) is refused.
    void SetOwnerObject(TObject* Object) override;

private:
    void Build(TCaSteelSummaryList& List);
    void AddTotals();
};
