#include "BusiModel/Project/unCaBaseCalcSettingItem.h"

#include "BusiModel/Project/kvldSettingsFile.h"

KVLD_DEFINE_CLASS(TCaBaseCalcSettingItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseCalcSettingItem>, {})

void TCaBaseCalcSettingItem::ReportChanged() { kvld::ReportSettingChanged(this, skBaseCalcSetting); }
