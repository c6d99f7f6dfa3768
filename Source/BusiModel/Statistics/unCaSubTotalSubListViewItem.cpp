#include "BusiModel/Statistics/unCaSubTotalSubListViewItem.h"

#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kSubTotalRowProps[] = {
    kvld::Prop<&TCaSubTotalSubListViewItem::GetFloorText>("FloorText"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSubTotalSubListViewItem, TCaBaseItem, kvld::NewModelObject<TCaSubTotalSubListViewItem>,
                  kSubTotalRowProps)
