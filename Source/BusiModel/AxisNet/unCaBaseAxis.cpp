#include "BusiModel/AxisNet/unCaBaseAxis.h"

#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldProps.h"

#include <cmath>

namespace {

const kvld::TPropInfo kAxisProps[] = {
    kvld::Prop<&TCaBaseAxis::GetAxisInterVal, &TCaBaseAxis::SetAxisInterVal>("AxisInterVal"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBaseAxis, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseAxis>, kAxisProps)

int TCaBaseAxis::GetIndex() const
{
    const auto* list = dynamic_cast<const IList*>(GetOwner());
    return list ? list->IndexOf(const_cast<TCaBaseAxis*>(this)) : -1;
}

double TCaBaseAxis::GetAxisInterVal() const
{
    if (GetIndex() == 0 || !std::isfinite(FAxisInterVal))
        return 0;
    return FAxisInterVal;
}
