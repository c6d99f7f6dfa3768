#pragma once
// The planted bars (植筋: bars anchored into existing concrete) of the report
// "植筋": the bars of the project's steel summaries whose code holds "植筋", by
// floor and component sub-class, each row counting bars per grade and
// diameter, with a grand total "全部层汇总" by sub-class last.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/kvldOwnedItems.h"
#include "BusiModel/Reports/kvldSteelTreeView.h"
#include "BusiModel/Reports/unCaSubTotalBaseViewItem.h"
#include "Library/DataView/unCaSubTotalBaseView.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaProject;

// A grade item ("HRB400(C)") whose children are its diameter items, or a
// diameter item with its bar count.
class TCaPlantingBarColItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPlantingBarColItem, TCaDefaultBaseItemList)

public:
    std::string GetSteelLevel() const { return FSteelLevel.str(); }
    void SetSteelLevel(std::string_view Value) { FSteelLevel = Value; }
    double GetSteelDiameter() const { return FSteelDiameter; }
    void SetSteelDiameter(double Value) { FSteelDiameter = Value; }
    std::int32_t GetSteelCount() const { return FSteelCount; }
    void SetSteelCount(std::int32_t Value) { FSteelCount = Value; }
    TCaPlantingBarColItem* GetChild(int Index) const { return static_cast<TCaPlantingBarColItem*>(GetItem(Index)); }

private:
    kvld::PageString FSteelLevel;
    double FSteelDiameter = 0;
    std::int32_t FSteelCount = 0;
};

class TCaPlantingBarViewItem : public TCaSubTotalBaseViewItem {
    KVLD_CLASS(TCaPlantingBarViewItem, TCaSubTotalBaseViewItem)

public:
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }
    std::string GetSubClass() const { return FSubClass.str(); }
    void SetSubClass(std::string_view Value) { FSubClass = Value; }
    std::int32_t GetFloorNo() const { return FFloorNo; }
    void SetFloorNo(std::int32_t Value) { FFloorNo = Value; }

    // The grade items, in order of appearance.
    int GetColumnCount() const { return FColumns.Count(); }
    TCaPlantingBarColItem* GetColumn(int Index) const
    {
        return static_cast<TCaPlantingBarColItem*>(FColumns.At(Index));
    }
    // Count more bars of the grade text and diameter.
    void AddBars(std::string_view Level, double Diameter, std::int32_t Count);
    // The child row of the sub-class, made and placed by sub-class when missing.
    TCaPlantingBarViewItem& Row(std::string_view SubClass);
    TCaPlantingBarViewItem* GetChild(int Index) const { return static_cast<TCaPlantingBarViewItem*>(GetItem(Index)); }

private:
    kvld::PageString FFloorName;
    kvld::PageString FSubClass;
    std::int32_t FFloorNo = 0;
    kvld::TOwnedItems FColumns;
};

class TCaPlantingBarReportView : public kvld::TSteelTreeView<TCaPlantingBarViewItem, TCaSubTotalBaseView> {
    KVLD_CLASS(TCaPlantingBarReportView, TCaSubTotalBaseView)

public:

    // Clears the rows; a project is kept and the tree built from its steel
    // summaries, any other object (none included) is refused.
    void SetOwnerObject(TObject* Object) override;
    // The survey's compilation date; 42025 (21 January 2015) without a project.
    double GetBzDate() const;

private:
    void AddSteel(TCaBaseCompSteel& Steel);

    TCaPlantingBarViewItem* FGrandTotal = nullptr;
};
