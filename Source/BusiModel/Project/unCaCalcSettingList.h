#pragma once
// The civil calculation settings of a project, kept in the file "计算设置.xml" of
// the folder "计算设置": the wall settings and the base parameters.
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Project/kvldSettingsStorage.h"

#include <memory>
#include <string>

class TCaWallSettingList;
class TCaWallThickSettingList;
class TCaTabWallSettingList;
class TCaBaseParamSettingList;

class TCaCalcSettingList : public kvld::TSettingsListOwner<2>, public kvld::TSettingsStorage {
    KVLD_CLASS(TCaCalcSettingList, TCaDefaultBaseItemList)

public:
    TCaCalcSettingList();
    ~TCaCalcSettingList() override;

    // <CalcSettingList>, <WallList>…, <BaseParamList>…, </CalcSettingList>;
    // clearing clears the wall settings and the base parameters.
    std::string GetElementName() override { return ElementNameOr("CalcSettingList"); }

    TCaWallSettingList* GetWallSettingList() const { return FWallSettingList.get(); }
    TCaBaseParamSettingList* GetBaseParamSettingList() const { return FBaseParamSettingList.get(); }
    TCaWallThickSettingList* GetWallThickSettingList() const;
    TCaTabWallSettingList* GetTabWallSettingList() const;

private:
    std::unique_ptr<TCaWallSettingList> FWallSettingList;
    std::unique_ptr<TCaBaseParamSettingList> FBaseParamSettingList;
};

// The quantity calculation settings of the current document's project;
// nullptr without a current document or project.
TCaCalcSettingList* GetCurCalcSettingList();
