/*
 * Builds the earthwork settings object from four tables and finds the one belonging to the current
 * project. The constructor creates the tables and registers them by name with the list owner base,
 * while the storage base is given the file name.
 */
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"

namespace unCaEarthWorkBaseDataList {

KVLD_DEFINE_CLASS(TCaBaseParamSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaBaseParamSettingList>, {})

int TCaBaseParamSettingList::EndElement(std::string_view Name, int& Action)
{
    // Both parameter tables use this class, so either closing tag ends the list; any other tag
    // leaves Action untouched.
    if (kvld::SameText(Name, "EarthCubage") || kvld::SameText(Name, "BaseConstruct"))
        Action = saxActionPop;
    return saxContinue;
}

} // namespace unCaEarthWorkBaseDataList

KVLD_DEFINE_CLASS(TCaEarthWorkBaseDataList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaEarthWorkBaseDataList>, {})

TCaEarthWorkBaseDataList::TCaEarthWorkBaseDataList()
    : kvld::TSettingsStorage(this, "土方基础数据.xml"), FEarthCubage(kvld::MakeObject<TParamList>()),
      FSetSlopeList(kvld::MakeObject<TCaSetSlopeList>()), FBaseConstruct(kvld::MakeObject<TParamList>()),
      FSlotConstructList(kvld::MakeObject<TCaSlotConstructWorkingFaceList>())
{
    // Only raw pointers are handed over; the unique_ptr members keep ownership.
    OwnLists({{{"EarthCubage", FEarthCubage.get()},
               {"SetSlopeList", FSetSlopeList.get()},
               {"BaseConstruct", FBaseConstruct.get()},
               {"SlotConstructList", FSlotConstructList.get()}}});
}

// Defined here because the header only forward-declares two of the table types, and unique_ptr
// needs them complete to delete them.
TCaEarthWorkBaseDataList::~TCaEarthWorkBaseDataList() = default;

TCaEarthWorkBaseDataList* GetCurEarthWorkBaseDataList()
{
    TCaProjectSettingsMngrs* manager = kvld::CurProjectSettingsMngrs();
    return manager ? manager->GetEarthWorkBaseDataList() : nullptr;
}
