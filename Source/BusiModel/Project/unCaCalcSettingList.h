#pragma once
// The civil calculation settings of a project, kept in the file "计算设置.xml" of
// the folder "计算设置": the wall settings and the base parameters.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/kvldSettingsStorage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class TCaWallSettingList;
class TCaWallThickSettingList;
class TCaTabWallSettingList;
class TCaBaseParamSettingList;

class TCaCalcSettingList : public TCaDefaultBaseItemList, public kvld::TSettingsStorage {
    KVLD_CLASS(TCaCalcSettingList, TCaDefaultBaseItemList)

public:
    TCaCalcSettingList();
    ~TCaCalcSettingList() override;

    std::string GetElementName() override { return ElementNameOr("CalcSettingList"); }
    // <CalcSettingList>, <WallList>…, <BaseParamList>…, </CalcSettingList>
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Clears the wall settings and the base parameters, then the own entries.
    void Clear() override;

    // Clears the list, then reads the file: the storage operator's result.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    TCaWallSettingList* GetWallSettingList() const { return FWallSettingList.get(); }
    TCaBaseParamSettingList* GetBaseParamSettingList() const { return FBaseParamSettingList.get(); }
    TCaWallThickSettingList* GetWallThickSettingList() const;
    TCaTabWallSettingList* GetTabWallSettingList() const;

private:
    std::unique_ptr<TCaWallSettingList> FWallSettingList;
    std::unique_ptr<TCaBaseParamSettingList> FBaseParamSettingList;
};
