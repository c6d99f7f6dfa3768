#include "BusiModel/Project/unCaCalcSettingParamList.h"

KVLD_DEFINE_CLASS(TCaCalcSettingParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCalcSettingParamList>, {})

TCaCalcSettingParamList::TCaCalcSettingParamList() : kvld::TSettingsStorage(this, "土建计算设置.xml") {}
