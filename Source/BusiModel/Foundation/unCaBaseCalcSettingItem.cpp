/*
 * Passes a row's text changes through one helper that stores and reports them, and turns down
 * nested elements.
 */
#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"

KVLD_DEFINE_CLASS(TCaBaseCalcSettingItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaBaseCalcSettingItem>, {})

void TCaBaseCalcSettingItem::SetReported(kvld::PageString& Field, std::string_view Value)
{
    kvld::SetAndReport(this, Field, Value, skBaseCalcSetting);
}

// The child pointer is not written, so callers must go by Code.
void TCaBaseCalcSettingItem::CreateChild(std::string_view, const TCaSAXAttributes&, int& Code, TObject*&) { Code = -1; }
