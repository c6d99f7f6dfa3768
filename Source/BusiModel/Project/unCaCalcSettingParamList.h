#pragma once
// The civil calculation setting parameters of a project, kept in the file
// "土建计算设置.xml" of the folder "计算设置". The settings manager owns the list,
// so that its rows report their changes to it.
#include "BusiModel/Project/kvldSettingRows.h"
#include "BusiModel/Project/kvldSettingsStorage.h"
#include "BusiModel/Project/unCaCalcSettingParam.h"

#include <string>

class TCaCalcSettingParamList : public kvld::TSettingRowList<TCaCalcSettingParam, "CalSetting">,
                                public kvld::TSettingsStorage {
    KVLD_CLASS(TCaCalcSettingParamList, TCaDefaultBaseItemList)

public:
    TCaCalcSettingParamList();

    // From another list: clears and appends copies of its rows.
    void Assign(TObject* Source) override { AssignRows<TCaCalcSettingParamList>(Source); }

    // <CalSettingList>, one "CalSetting" per row, </CalSettingList>
    std::string GetElementName() override { return ElementNameOr("CalSettingList"); }
};
