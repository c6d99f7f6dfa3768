#include "BusiModel/Project/kvldProjectCadTrans.h"

#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"

namespace kvld {

TCaCADTransList* GetProjectTransList()
{
    const TCaProjectSettingsMngrs* settings = CurProjectSettingsMngrs();
    return settings ? dynamic_cast<TCaCADTransList*>(settings->GetSettingsList(TSettingsListKind::CADTrans)) : nullptr;
}

} // namespace kvld

const TCaCADTransList* TCaProject::GetCadTransList() const { return kvld::GetProjectTransList(); }
