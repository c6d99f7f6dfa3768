#include "BusiModel/Project/kvldProjectCadTrans.h"

#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Render/kvldCadReadTranslations.h"

namespace kvld {

TCaCADTransList* GetProjectTransList()
{
    const TCaProjectSettingsMngrs* settings = CurProjectSettingsMngrs();
    return settings ? dynamic_cast<TCaCADTransList*>(settings->GetSettingsList(TSettingsListKind::CADTrans)) : nullptr;
}

} // namespace kvld

namespace {
// Drawings read while a project is open take its pairs.
[[maybe_unused]] const bool kReadTranslationsInstalled = (kvld::SetReadTranslationSource([] {
    return static_cast<const TCaCADTransList*>(kvld::GetProjectTransList());
}), true);
} // namespace
