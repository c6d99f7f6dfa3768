/*
 * Publishes the three picture IDs of a limb item as named properties and registers its class; the
 * bitmap is left out of the property table.
 */
#include "BusiModel/Steel/unCaHoopSteelLimbsDataItem.h"

#include "Platform/Core/kvldProps.h"

namespace {

using T = TCaHoopSteelLimbsDataItem;

const kvld::TPropInfo kHoopSteelLimbsDataItemProps[] = {
    kvld::Prop<&T::GetImageID, &T::SetImageID>("ImageID"),
    kvld::Prop<&T::GetBImageID, &T::SetBImageID>("BImageID"),
    kvld::Prop<&T::GetHImageID, &T::SetHImageID>("HImageID"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaHoopSteelLimbsDataItem, TCaBaseItem, kvld::NewModelObject<TCaHoopSteelLimbsDataItem>,
                  kHoopSteelLimbsDataItemProps)
