#pragma once
// The steel summary of the report "钢筋统计汇总表": the bars of the project's
// steel summaries by component sub-class ("构件小类") and grade ("钢筋级别"),
// each grade row holding its weight in t per diameter, and a totals group
// "合计" last with one row per grade over every sub-class.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Reports/kvldSteelTreeView.h"
#include "BusiModel/Reports/unCaSubTotalBaseViewItem.h"
#include "Library/DataView/unCaSubTotalBaseView.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaProject;
class TCaSteelSummaryList;

// The weight of one diameter in a row: stored unrounded in t, read rounded
// to the precision of the view that made it.
class TCaColItem : public TCaBaseItem {
    KVLD_CLASS(TCaColItem, TCaBaseItem)

public:
    double GetSteelWeight() const;
    void SetSteelWeight(double Value) { FSteelWeight = Value; }
    double GetStoredWeight() const { return FSteelWeight; }
    double GetSteelDiameter() const { return FSteelDiameter; }
    void SetSteelDiameter(double Value) { FSteelDiameter = Value; }
    // The rounding digit of the readings (-2: two decimals).
    void SetWeightDigit(std::int8_t Value) { FWeightDigit = Value; }
    // Code, Name and Selected, both values and the rounding digit.
    void Assign(TObject* Source) override;

private:
    double FSteelWeight = 0;
    double FSteelDiameter = 0;
    std::int8_t FWeightDigit = -2;
};

// The columns of a row in ascending diameter order.
class TCaColItemList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaColItemList, TCaDefaultBaseItemList)

public:
    // Inserts a TCaColItem after every smaller diameter and before the first
    // equal or greater one; other objects are refused with -1.
    int Add(TObject* Item) override;
    TCaColItem* GetColumn(int Index) const { return static_cast<TCaColItem*>(GetItem(Index)); }
    // The first column of exactly that diameter; nullptr when none.
    TCaColItem* FindByDiameter(double Diameter) const;
    // Each column of Other adds its stored weight to the column of its
    // diameter here, or joins as a copy.
    void MergeFrom(const TCaColItemList& Other);
};

class TCaSteelSummaryReportViewItem : public TCaSubTotalBaseViewItem {
    KVLD_CLASS(TCaSteelSummaryReportViewItem, TCaSubTotalBaseViewItem)

public:
    TCaSteelSummaryReportViewItem();
    ~TCaSteelSummaryReportViewItem() override;

    // Inserts an item of this class in grade order: after every child whose
    // grade text is smaller, before the first equal or greater one (so equal
    // grades come newest first); other objects are refused with -1.
    int Add(TObject* Item) override;

    TCaColItemList& GetColumns() const { return *FColumns; }
    std::string GetDisplayName() const { return FDisplayName.str(); }
    void SetDisplayName(std::string_view Value) { FDisplayName = Value; }
    std::string GetSteelLevel() const { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }
    // The stored total rounded to the view's weight precision.
    double GetSumWeight() const;
    double GetStoredSum() const { return FSumWeight; }
    void SetStoredSum(double Value) { FSumWeight = Value; }
    void SetWeightDigit(std::int8_t Value) { FWeightDigit = Value; }
    std::int8_t GetWeightDigit() const { return FWeightDigit; }
    // Adds the weight in t to the sum and to the column of the diameter.
    void AddWeight(double Tonnes, double Diameter);
    // The first child whose grade is exactly Level; nullptr when none.
    TCaSteelSummaryReportViewItem* FindLevel(std::string_view Level) const;
    TCaSteelSummaryReportViewItem* GetChild(int Index) const
    {
        return static_cast<TCaSteelSummaryReportViewItem*>(GetItem(Index));
    }

private:
    TCaColItemList* FColumns;
    kvld::PageString FDisplayName;
    kvld::PageString FSteelLevel;
    double FSumWeight = 0;
    std::int8_t FWeightDigit = -2;
};

class TCaSteelSummaryReportView
    : public kvld::TSteelTreeView<TCaSteelSummaryReportViewItem, TCaSubTotalBaseView> {
    KVLD_CLASS(TCaSteelSummaryReportView, TCaSubTotalBaseView)

public:

    // Clears the rows and the tree; a steel summary list is kept and the tree
    // built from its summaries, any other object (none included) is refused.
    void SetOwnerObject(TObject* Object) override;
    // The grades met while building, in order of first appearance.
    const std::vector<std::string>& GetLevelList() const { return FLevelList; }
    // The rounding digit of the weights read, from the precision rules of the
    // first steel summary for "ParamValue" in "t".
    std::int8_t GetWeightDigit() const { return FWeightDigit; }

private:
    void AddSteel(TCaBaseCompSteel& Steel);
    void AddTotals();
    std::unique_ptr<TCaSteelSummaryReportViewItem> NewItem(std::string_view Code, std::string_view DisplayName,
                                                           std::string_view Level) const;

    std::vector<std::string> FLevelList;
    std::int8_t FWeightDigit = -2;
};
