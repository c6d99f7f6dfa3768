/*
 * Resolves an ID path to a shape by climbing the owner links to the root and asking it for the
 * path. The root is cached until the owner changes; the shape is looked up again on each request.
 */
#include "BusiModel/Geometry/unCaIntersectShape.h"

#include "BusiModel/Foundation/kvldModelOwnerCheck.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "Platform/Core/kvldProps.h"

namespace {

constexpr int kNoSortOrder = 1000000;

const kvld::TPropInfo kIntersectShapeProps[] = {
    kvld::Prop<&TCaIntersectShape::PropIDPath, &TCaIntersectShape::PropSetIDPath>("IDPath"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaIntersectShape, TObject, kvld::NewOnHeap<TCaIntersectShape>, kIntersectShapeProps)

void TCaIntersectShape::SetIDPath(std::string_view Text)
{
    if (Text == FIDPath)
        return;
    FIDPath = Text;
    FShape = nullptr;
}

void TCaIntersectShape::SetOwner(TObject* Owner)
{
    // Checked before the owner is stored, because the climb in GetRoot has no loop guard of its
    // own.
    kvld::CheckModelOwner(this, Owner);
    FOwner = Owner;
    FRoot = nullptr;
}

TObject* TCaIntersectShape::GetRoot()
{
    // A cached root equal to this object is not reused, since an owner may have been set further
    // up later.
    if (FRoot && FRoot != this)
        return FRoot;
    TObject* current = this;
    while (auto* owned = dynamic_cast<ICaOwner*>(current)) {
        TObject* owner = owned->GetOwner();
        if (!owner)
            break;
        current = owner;
    }
    FRoot = current;
    return current;
}

TObject* TCaIntersectShape::GetShape()
{
    // The lookup walks live owners only; the cached pointer is never followed
    // unless the lookup answers it again.
    auto* ids = dynamic_cast<ICaIDItem*>(GetRoot());
    // Overwrites whatever SetShape stored, with nullptr when the lookup is impossible.
    FShape = ids ? ids->FindByIDPath(FIDPath) : nullptr;
    return FShape;
}

int TCaIntersectShape::GetSortOrder()
{
    auto* order = dynamic_cast<ICaCompSortOrder*>(GetShape());
    return order ? order->GetCompSortOrder() : kNoSortOrder;
}
