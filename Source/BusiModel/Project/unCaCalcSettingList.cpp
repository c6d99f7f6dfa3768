/*
 * Builds a project's calculation settings from two owned lists, wall settings and base parameters,
 * and finds those of the current project.
 */
#include "BusiModel/Project/unCaCalcSettingList.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"

KVLD_DEFINE_CLASS(TCaCalcSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCalcSettingList>, {})

TCaCalcSettingList::TCaCalcSettingList()
    : kvld::TSettingsStorage(this, "计算设置.xml"), FWallSettingList(kvld::MakeObject<TCaWallSettingList>()),
      FBaseParamSettingList(kvld::MakeObject<TCaBaseParamSettingList>())
{
    // Registers plain pointers; the unique_ptr members keep ownership. The order is that of the
    // elements in the file.
    OwnLists({{{"WallList", FWallSettingList.get()}, {"BaseParamList", FBaseParamSettingList.get()}}});
}

// Defined here because the header only forward-declares the list classes that the unique_ptr
// members must delete.
TCaCalcSettingList::~TCaCalcSettingList() = default;

TCaWallThickSettingList* TCaCalcSettingList::GetWallThickSettingList() const
{
    return FWallSettingList->GetWallThickSettingList();
}

TCaTabWallSettingList* TCaCalcSettingList::GetTabWallSettingList() const
{
    return FWallSettingList->GetTabWallSettingList();
}

TCaCalcSettingList* GetCurCalcSettingList()
{
    TCaProjectSettingsMngrs* manager = kvld::CurProjectSettingsMngrs();
    return manager ? manager->GetCalcSettingList() : nullptr;
}
