#pragma once
// The civil calculation setting parameters of a project, kept in the file
// "土建计算设置.xml" of the folder "计算设置". The settings manager owns the list,
// so that its rows report their changes to it.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/kvldSettingsStorage.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaCalcSettingParam;

class TCaCalcSettingParamList : public TCaDefaultBaseItemList, public kvld::TSettingsStorage {
    KVLD_CLASS(TCaCalcSettingParamList, TCaDefaultBaseItemList)

public:
    TCaCalcSettingParamList();

    // From another list: clears and appends copies of its rows.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return ElementNameOr("CalSettingList"); }
    // <CalSettingList>, one "CalSetting" per row, </CalSettingList>
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

    // Clears the list, then reads the file: the storage operator's result.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    TCaCalcSettingParam* GetRow(int Index) const;
};
