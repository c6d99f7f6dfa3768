#pragma once
// The civil calculation setting parameters of a project, kept in the file
// "土建计算设置.xml" of the folder "计算设置". The settings manager owns the list,
// so that its rows report their changes to it.
#include "BusiModel/Foundation/kvldSettingRows.h"
#include "BusiModel/Project/kvldSettingsStorage.h"
#include "BusiModel/Params/unCaCalcSettingParam.h"

#include <string>
#include <string_view>

class TCaCalcSettingParamList : public kvld::TSettingRowList<TCaCalcSettingParam, "CalSetting">,
                                public kvld::TSettingsStorage {
    KVLD_CLASS(TCaCalcSettingParamList, TCaDefaultBaseItemList)

public:
    TCaCalcSettingParamList();

    // From another list: clears and appends copies of its rows.
    void Assign(TObject* Source) override { AssignRows<TCaCalcSettingParamList>(Source); }

    // <CalSettingList>, one "CalSetting" per row, </CalSettingList>
    std::string GetElementName() override { return ElementNameOr("CalSettingList"); }

    // The first row whose code equals Code exactly (letter case counts);
    // nullptr when none.
    TCaCalcSettingParam* FindByCode(std::string_view Code) const;
    // The value of FindByCode; empty when there is no such row.
    std::string GetValueByCode(std::string_view Code) const;
};

// The civil calculation setting parameters of the current document's project;
// nullptr without a current document or project.
TCaCalcSettingParamList* GetCurCalcSettingParamList();
