#pragma once
// The bars of one node of the steel subtotal tree, as the steel subtotal
// window's lower grid lists them: bars of equal code, joints, join type,
// diameter, formula and length merged into one row with their counts and
// weights added.
#include "BusiModel/Reports/unCaSubTotalSubListView.h"

#include <memory>
#include <string>
#include <vector>

class TCaBaseCompSteel;

class TCaSteelSubTotalSubListViewItem : public TCaSubTotalSubListBaseViewItem {
    KVLD_CLASS(TCaSteelSubTotalSubListViewItem, TCaSubTotalSubListBaseViewItem)

public:
    TCaSteelSubTotalSubListViewItem() = default;

    std::string Floor, Length, LengthExpr, Weight, Joins, JoinType, Diameter, SteelCount, SteelCode;
    // The row's first bar (not owned).
    TCaBaseCompSteel* DataObject = nullptr;

    std::string GetFloor() const { return Floor; }
    std::string GetLength() const { return Length; }
    std::string GetLengthExpr() const { return LengthExpr; }
    std::string GetWeight() const { return Weight; }
    std::string GetJoins() const { return Joins; }
    std::string GetJoinType() const { return JoinType; }
    std::string GetDiameter() const { return Diameter; }
    std::string GetSteelCount() const { return SteelCount; }
    std::string GetSteelCode() const { return SteelCode; }
};

class TCaSteelSubTotalSubListView : public TCaSubTotalSubListBaseView {
    KVLD_CLASS(TCaSteelSubTotalSubListView, TCaSubTotalSubListBaseView)

public:
    TCaSteelSubTotalSubListView();
    ~TCaSteelSubTotalSubListView() override;

    // The owner is a TCaSteelSubTotalViewItem; its bars over its summary and
    // the further ones, those the row filter accepts shown.
    int DataBind() override;
    int ClearRows() override;

protected:
    // The rows are kept apart, so the shown list frees nothing.
    void ReleaseRow(TObject*) override {}

private:
    TCaSteelSubTotalSubListViewItem* FindMergeRow(const std::string& Code, const std::string& Joins,
                                                  const std::string& JoinType, const std::string& Diameter,
                                                  const std::string& Formula, const std::string& Length) const;
    std::string NextName(const std::string& Code) const;

    std::vector<std::unique_ptr<TCaSteelSubTotalSubListViewItem>> FItems;
};
