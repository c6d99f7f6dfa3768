/*
 * Binds property names to the getters and setters of a node variant in one table, which the class
 * definition takes in. The picture has no entry, so code that walks the table does not meet it.
 */
#include "BusiModel/Steel/unCaNodeDataItem.h"

#include "Platform/Core/kvldProps.h"

namespace {

using T = TCaNodeDataItem;

const kvld::TPropInfo kNodeDataItemProps[] = {
    kvld::Prop<&T::GetNodeIndex, &T::SetNodeIndex>("NodeIndex"),
    kvld::Prop<&T::GetNodeName, &T::SetNodeName>("NodeName"),
    kvld::Prop<&T::GetNodeDescribe, &T::SetNodeDescribe>("NodeDescribe"),
    kvld::Prop<&T::GetNodeFormula, &T::SetNodeFormula>("NodeFormula"),
    kvld::Prop<&T::GetIsAnchor, &T::SetIsAnchor>("IsAnchor"),
    kvld::Prop<&T::GetIsBlended, &T::SetIsBlended>("IsBlended"),
    kvld::Prop<&T::GetPicNo, &T::SetPicNo>("PicNo"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaNodeDataItem, TCaBaseItem, kvld::NewModelObject<TCaNodeDataItem>, kNodeDataItemProps)
