#pragma once
// The earthwork base data of a project, kept in the file "土方基础数据.xml" of the
// folder "计算设置": the earth volume parameters, the slope table, the foundation
// construction parameters and the working-face table.
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Project/kvldSettingsStorage.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"

#include <memory>
#include <string>
#include <string_view>

class TCaSetSlopeList;
class TCaSlotConstructWorkingFaceList;

// The earthwork data keep their base parameters in a list class of their own,
// which the system names like the calculation settings' list; it lives in the
// namespace of its unit to keep the two apart.
namespace unCaEarthWorkBaseDataList {

class TCaBaseParamSettingList : public kvld::TSettingRowList<TCaBaseParamSettingItem, "BaseParam"> {
    KVLD_CLASS(TCaBaseParamSettingList, TCaDefaultBaseItemList)

public:
    TCaBaseParamSettingList() = default;

    // <name>, one "BaseParam" per row, </name>
    std::string GetElementName() override { return ElementNameOr("EarthCubage"); }
    // Ends at "EarthCubage" or "BaseConstruct", whichever comes.
    int EndElement(std::string_view Name, int& Action) override;
};

} // namespace unCaEarthWorkBaseDataList

class TCaEarthWorkBaseDataList : public kvld::TSettingsListOwner<4>, public kvld::TSettingsStorage {
    KVLD_CLASS(TCaEarthWorkBaseDataList, TCaDefaultBaseItemList)

public:
    using TParamList = unCaEarthWorkBaseDataList::TCaBaseParamSettingList;

    TCaEarthWorkBaseDataList();
    ~TCaEarthWorkBaseDataList() override;

    // <EarthWorkDataList>, EarthCubage, SetSlopeList, BaseConstruct,
    // SlotConstructList, </EarthWorkDataList>; clearing clears the four tables.
    std::string GetElementName() override { return ElementNameOr("EarthWorkDataList"); }

    TParamList* GetEarthCubageList() const { return FEarthCubage.get(); }
    TCaSetSlopeList* GetSetSlopeList() const { return FSetSlopeList.get(); }
    TParamList* GetBaseConstructList() const { return FBaseConstruct.get(); }
    TCaSlotConstructWorkingFaceList* GetSlotConstructList() const { return FSlotConstructList.get(); }

private:
    std::unique_ptr<TParamList> FEarthCubage;
    std::unique_ptr<TCaSetSlopeList> FSetSlopeList;
    std::unique_ptr<TParamList> FBaseConstruct;
    std::unique_ptr<TCaSlotConstructWorkingFaceList> FSlotConstructList;
};

// The earthwork base data of the current document's project; nullptr without a
// current document or project.
TCaEarthWorkBaseDataList* GetCurEarthWorkBaseDataList();
