#pragma once
// The joint summary of the report "钢筋接头汇总表": the joints of the bars of
// the project's steel summaries by joint kind ("搭接形式"), floor ("楼层名称")
// and component sub-class ("构件类型"), one joint count per diameter in order
// of appearance. Lap-tied bars ("绑扎") have no joints to count.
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

// The joints of one diameter in a row.
class TCaColItems : public TCaBaseItem {
    KVLD_CLASS(TCaColItems, TCaBaseItem)

public:
    double GetSteelDiameter() const { return FSteelDiameter; }
    void SetSteelDiameter(double Value) { FSteelDiameter = Value; }
    std::int32_t GetSteelJointCount() const { return FSteelJointCount; }
    void SetSteelJointCount(std::int32_t Value) { FSteelJointCount = Value; }
    // The inherited values and both of its own.
    void Assign(TObject* Source) override;

private:
    double FSteelDiameter = 0;
    std::int32_t FSteelJointCount = 0;
};

// The four texts and the number that place a joint item.
struct TCaJointTexts {
    std::string JointType;
    std::string FloorName;
    std::string CompSubClass;
    std::int32_t FloorNo = 0;
};

class TCaSteelSUMofJointReportViewItem : public TCaSubTotalBaseViewItem {
    KVLD_CLASS(TCaSteelSUMofJointReportViewItem, TCaSubTotalBaseViewItem)

public:
    std::string GetJointType() const { return FJointType.str(); }
    void SetJointType(std::string_view Value) { FJointType = Value; }
    // "基础层", "第" + floor name, or "其它楼层".
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }
    std::string GetCompSubClass() const { return FCompSubClass.str(); }
    void SetCompSubClass(std::string_view Value) { FCompSubClass = Value; }
    std::int32_t GetFloorNo() const { return FFloorNo; }
    void SetFloorNo(std::int32_t Value) { FFloorNo = Value; }
    void SetTexts(const TCaJointTexts& Texts);

    int GetColumnCount() const { return FColumns.Count(); }
    TCaColItems* GetColumn(int Index) const { return static_cast<TCaColItems*>(FColumns.At(Index)); }
    // Adds the joints to the column of exactly that diameter, appended when missing.
    void AddJoints(double Diameter, std::int32_t Count);
    TCaSteelSUMofJointReportViewItem* GetChild(int Index) const
    {
        return static_cast<TCaSteelSUMofJointReportViewItem*>(GetItem(Index));
    }

private:
    kvld::PageString FJointType;
    kvld::PageString FFloorName;
    kvld::PageString FCompSubClass;
    std::int32_t FFloorNo = 0;
    kvld::TOwnedItems FColumns;
};

class TCaSteelSUMofJointReportView
    : public kvld::TSteelTreeView<TCaSteelSUMofJointReportViewItem, TCaSubTotalBaseView> {
    KVLD_CLASS(TCaSteelSUMofJointReportView, TCaSubTotalBaseView)

public:

    // Clears the rows and the tree; a steel summary list is kept and the tree
    // built from its summaries, any other object (none included) is refused.
    void SetOwnerObject(TObject* Object) override;

private:
    void AddSteel(TCaBaseCompSteel& Steel);
};
