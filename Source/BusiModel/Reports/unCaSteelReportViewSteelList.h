#pragma once
// The bar lists of the reports "钢筋明细表" and "钢筋形状统计明细表", read from
// the bars of the project's components (the hand-entered ones too) and
// grouped by the levels the caller gives: the steel list by floor ("楼层"),
// component ("构件名称", identical components merged with a count) and bar
// ("钢筋工程量"); the shape statistics by grade ("级别"), diameter ("直径"),
// figure ("图号") and single length ("单长"). Lengths read in m, weights in kg,
// both to 3 decimals.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Reports/kvldSteelTreeView.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "Library/DataView/unBaseDataView.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaBaseIncorporatedSteel;
class TCaBaseIncorporatedSteelList;
class TCaProject;

class TCaSteelReportViewSteelShapeStatListItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSteelReportViewSteelShapeStatListItem, TCaDefaultBaseItemList)

public:
    std::string GetLevelText() const { return FLevel.str(); }
    void SetLevel(std::string_view Value) { FLevel = Value; }
    std::string GetDiameter() const { return FDiameter.str(); }
    void SetDiameter(std::string_view Value) { FDiameter = Value; }
    std::string GetSteelPic() const { return FSteelPic.str(); }
    void SetSteelPic(std::string_view Value) { FSteelPic = Value; }
    std::int32_t GetTotalNum() const { return FTotalNum; }
    void SetTotalNum(std::int32_t Value) { FTotalNum = Value; }
    // Stored in mm, read in m (rounded to 3 decimals; the exact reading for
    // the report's filter, which must tell 0.0011 m from 0.001 m).
    double GetSingleLength() const;
    double GetExactSingleLength() const;
    void SetSingleLength(double Millimetres) { FSingleLength = Millimetres; }
    double GetTotalLength() const;
    double GetSingleWeight() const;
    double GetTotalWeight() const;
    std::string GetSteelNo() const { return {}; }
    // Orders the children by the key of this item's level, then theirs.
    void SortTree();
    TCaSteelReportViewSteelShapeStatListItem* GetChild(int Index) const
    {
        return static_cast<TCaSteelReportViewSteelShapeStatListItem*>(GetItem(Index));
    }

private:
    kvld::PageString FLevel;
    kvld::PageString FDiameter;
    kvld::PageString FSteelPic;
    std::int32_t FTotalNum = 0;
    double FSingleLength = 0;
};

class TCaSteelReportViewSteelListItem : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSteelReportViewSteelListItem, TCaDefaultBaseItemList)

public:
    std::string GetFloorName() const { return FFloorName.str(); }
    void SetFloorName(std::string_view Value) { FFloorName = Value; }
    std::string GetCompName() const { return FCompName.str(); }
    void SetCompName(std::string_view Value) { FCompName = Value; }
    // A bar row answers its component's locations.
    std::string GetCompPosition() const;
    void SetCompPosition(std::string_view Value) { FCompPosition = Value; }
    // A bar row: its component's count times its floor count.
    std::int32_t GetCompNum() const;
    void SetCompNum(std::int32_t Value) { FCompNum = Value; }
    std::string GetSteelCode() const { return FSteelCode.str(); }
    void SetSteelCode(std::string_view Value) { FSteelCode = Value; }
    std::string GetLevelText() const { return FLevel.str(); }
    void SetLevel(std::string_view Value) { FLevel = Value; }
    std::string GetDiameter() const { return FDiameter.str(); }
    void SetDiameter(std::string_view Value) { FDiameter = Value; }
    std::string GetSteelPic() const { return FSteelPic.str(); }
    void SetSteelPic(std::string_view Value) { FSteelPic = Value; }
    std::string GetCalFormula() const { return FCalFormula.str(); }
    void SetCalFormula(std::string_view Value) { FCalFormula = Value; }
    std::int32_t GetNum() const { return FNum; }
    void SetNum(std::int32_t Value) { FNum = Value; }
    // Stored in mm, read in m (rounded to 3 decimals; the exact reading for
    // the report's filter, which must tell 0.0011 m from 0.001 m).
    double GetSingleLength() const;
    double GetExactSingleLength() const;
    void SetSingleLength(double Millimetres) { FSingleLength = Millimetres; }
    TSteelOwner GetSteelOwner() const { return FSteelOwner; }
    void SetSteelOwner(TSteelOwner Value) { FSteelOwner = Value; }
    std::int32_t GetSteelIndex() const { return FSteelIndex; }
    void SetSteelIndex(std::int32_t Value) { FSteelIndex = Value; }
    std::int32_t GetFloorCount() const { return FFloorCount; }
    void SetFloorCount(std::int32_t Value) { FFloorCount = Value; }

    // Of a bar row: its component's count times its bars times its floor count.
    std::int32_t GetTotalNum() const;
    double GetTotalLength() const;
    double GetTotalWeight() const;
    // The code, followed by the number unless the user entered the bar.
    std::string GetSteelNo() const;
    // 1 + the place of the bar row's component among its siblings; 0 for others.
    std::int32_t GetCompID() const;
    // The component's name followed by "[" CompID "]".
    std::string GetCompDispName() const;
    double GetCompTotalWeight() const;
    double GetFloorTotalWeight() const;
    // The code followed by the number.
    std::string GetDispCode() const override { return GetCode() + std::to_string(FSteelIndex); }

    bool IsBarRow() const { return GetCode() == "钢筋工程量"; }
    TCaSteelReportViewSteelListItem* GetChild(int Index) const
    {
        return static_cast<TCaSteelReportViewSteelListItem*>(GetItem(Index));
    }
    TCaSteelReportViewSteelListItem* GetParentItem() const;

private:
    kvld::PageString FFloorName;
    kvld::PageString FCompName;
    kvld::PageString FCompPosition;
    kvld::PageString FSteelCode;
    kvld::PageString FLevel;
    kvld::PageString FDiameter;
    kvld::PageString FSteelPic;
    kvld::PageString FCalFormula;
    std::int32_t FCompNum = 0;
    std::int32_t FNum = 0;
    double FSingleLength = 0;
    TSteelOwner FSteelOwner = soSystem;
    std::int32_t FSteelIndex = 0;
    std::int32_t FFloorCount = 1;
};

// What both views share: the levels given, the project, the tree's leaves as rows.
template <class TItem> class TCaSteelReportListView : public kvld::TSteelTreeView<TItem, TBaseDataView> {
public:
    // A copy of the level names.
    void SetGroupLevels(const std::vector<std::string>* Levels)
    {
        if (Levels)
            FLevelNames = *Levels;
    }
    const std::vector<std::string>& GetLevelNames() const { return FLevelNames; }

protected:
    // Clears the tree and the rows; with a project as owner object collects,
    // expands every item, sorts and lists the leaves.
    int Bind(const std::function<void(TCaBaseComponent& Component)>& Collect, const std::function<void()>& Sort);

    std::vector<std::string> FLevelNames;
};

class TCaSteelReportViewSteelShapeStatList
    : public TCaSteelReportListView<TCaSteelReportViewSteelShapeStatListItem> {
    KVLD_CLASS(TCaSteelReportViewSteelShapeStatList, TBaseDataView)

public:
    int DataBind() override;
    // The class name.
    int GetViewName(std::string& Text) override;

private:
    void Collect(TCaBaseComponent& Component);
};

class TCaSteelReportViewSteelList : public TCaSteelReportListView<TCaSteelReportViewSteelListItem> {
    KVLD_CLASS(TCaSteelReportViewSteelList, TBaseDataView)

public:
    TCaSteelReportViewSteelList();
    ~TCaSteelReportViewSteelList() override;

    int DataBind() override;

private:
    void Collect(TCaBaseComponent& Component);
    void Sort();

    std::unique_ptr<TCaBaseIncorporatedSteelList> FMergedSteels;
};
