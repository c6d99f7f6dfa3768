#pragma once
// One pillar read from a column detail drawing: its name, section size, bar
// notations and hoop legs as texts, whether it is to be converted, and the
// hoop figures chosen for its two sides. The result form edits these through
// their published names.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaPrimaryPillarSteelInfo : public TCaBaseItem {
    KVLD_CLASS(TCaPrimaryPillarSteelInfo, TCaBaseItem)

public:
    TCaPrimaryPillarSteelInfo() = default;

    std::string GetPillarName() const { return FPillarName.str(); }
    void SetPillarName(std::string_view Value) { FPillarName = Value; }
    std::string GetPillarBLength() const { return FPillarBLength.str(); }
    void SetPillarBLength(std::string_view Value) { FPillarBLength = Value; }
    std::string GetPillarHLength() const { return FPillarHLength.str(); }
    void SetPillarHLength(std::string_view Value) { FPillarHLength = Value; }
    std::string GetAllLongSteelInfo() const { return FAllLongSteelInfo.str(); }
    void SetAllLongSteelInfo(std::string_view Value) { FAllLongSteelInfo = Value; }
    std::string GetFilletSteelInfo() const { return FFilletSteelInfo.str(); }
    void SetFilletSteelInfo(std::string_view Value) { FFilletSteelInfo = Value; }
    std::string GetBSideSteelInfo() const { return FBSideSteelInfo.str(); }
    void SetBSideSteelInfo(std::string_view Value) { FBSideSteelInfo = Value; }
    std::string GetHSideSteelInfo() const { return FHSideSteelInfo.str(); }
    void SetHSideSteelInfo(std::string_view Value) { FHSideSteelInfo = Value; }
    std::string GetStirrupInfo() const { return FStirrupInfo.str(); }
    void SetStirrupInfo(std::string_view Value) { FStirrupInfo = Value; }
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    std::string GetSteelLimps() const { return FSteelLimps.str(); }
    void SetSteelLimps(std::string_view Value) { FSteelLimps = Value; }
    // Counted from 1; not published.
    std::string GetHoopFigureB() const { return FHoopFigureB.str(); }
    void SetHoopFigureB(std::string_view Value) { FHoopFigureB = Value; }
    std::string GetHoopFigureH() const { return FHoopFigureH.str(); }
    void SetHoopFigureH(std::string_view Value) { FHoopFigureH = Value; }

private:
    kvld::PageString FPillarName;
    kvld::PageString FPillarBLength;
    kvld::PageString FPillarHLength;
    kvld::PageString FAllLongSteelInfo;
    kvld::PageString FFilletSteelInfo;
    kvld::PageString FBSideSteelInfo;
    kvld::PageString FHSideSteelInfo;
    kvld::PageString FStirrupInfo;
    bool FChecked = true;
    kvld::PageString FSteelLimps{"2*2"};
    kvld::PageString FHoopFigureB{"1"};
    kvld::PageString FHoopFigureH{"1"};
};

// The recognised pillars in outline order; owns them.
class TCaPrimaryPillarSteelInfoList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPrimaryPillarSteelInfoList, TCaDefaultBaseItemList)

public:
    TCaPrimaryPillarSteelInfoList() : TCaDefaultBaseItemList(true) {}
    TCaPrimaryPillarSteelInfo* GetInfo(int Index) const { return dynamic_cast<TCaPrimaryPillarSteelInfo*>(GetItem(Index)); }
};
