#pragma once
// The embedded parts (预埋件) of the report "预埋件": what the ends of the
// infill walls' construction pillars and ring beams need, as the project's
// steel calculation settings prescribe, by floor and component sub-class,
// with a grand total "全部层汇总" last.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaProject;

class TCaEmbeddedPartsReportViewItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaEmbeddedPartsReportViewItem, TCaDefaultBaseItemList)

public:
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }
    // The component sub-class of a row.
    std::string GetCompName() const { return FCompName.str(); }
    void SetCompName(std::string_view Value) { FCompName = Value; }
    std::int32_t GetPartsCount() const { return FPartsCount; }
    void SetPartsCount(std::int32_t Value) { FPartsCount = Value; }
    std::int32_t GetFloorNo() const { return FFloorNo; }
    void SetFloorNo(std::int32_t Value) { FFloorNo = Value; }
    // The row of the sub-class, appended when missing.
    TCaEmbeddedPartsReportViewItem& Row(std::string_view CompName);
    TCaEmbeddedPartsReportViewItem* GetChild(int Index) const
    {
        return static_cast<TCaEmbeddedPartsReportViewItem*>(GetItem(Index));
    }

private:
    kvld::PageString FFloorName;
    kvld::PageString FCompName;
    std::int32_t FPartsCount = 0;
    std::int32_t FFloorNo = 0;
};

class TCaEmbeddedPartsReportView : public TBaseDataView {
    KVLD_CLASS(TCaEmbeddedPartsReportView, TBaseDataView)

public:
    TCaEmbeddedPartsReportView();
    ~TCaEmbeddedPartsReportView() override;

    // Clears the rows; a project is kept and the factors read from its steel
    // calculation settings, any other object (none included) is refused.
    void SetOwnerObject(TObject* Object) override;
    // Builds the floors and the grand total (only while the steel is
    // calculated with the model and a factor is not 0) and lists their leaves.
    int DataBind() override;
    // The project's name; nothing without a project.
    int GetViewName(std::string& Text) override;
    // The survey's compilation date; 42025 (21 January 2015) without a project.
    double GetBzDate() const;

    // The floor items and the grand total, in that order.
    TCaDefaultBaseItemList& GetTopItems() const { return *FTopItems; }
    TCaProject* GetProject() const { return FProject; }
    // Parts per construction pillar: 1 for "下部预留钢筋，上部预留埋件", 2 for
    // "上下部均预留埋件", else 0 ("填充墙构造柱做法").
    int FPillarFactor = 0;
    // Parts per ring-beam ring: 1 for "预留埋件", else 0 ("填充墙圈梁端部连接构造").
    int FRingBeamFactor = 0;
    bool FDescendGroups = true;

private:
    // Counts the component's parts into its floor's row; answers the pillars
    // (floor count) or the rings it counted, 0 when it counts none.
    std::int32_t AddComponent(TCaBaseComponent& Component);

    std::unique_ptr<TCaDefaultBaseItemList> FTopItems;
    TCaProject* FProject = nullptr;
};

namespace kvld {

// The rings of a ring beam's embedded parts: the parts holding "预留设定弯折"
// of the formula of its first top or bottom bar ("面筋", "底筋"), split at
// "+" and blanks; 0 for any other component or without such a bar.
std::int32_t RingBeamRingCount(TCaBaseComponent& Component);

} // namespace kvld
