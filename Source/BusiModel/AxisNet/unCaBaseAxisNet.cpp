#include "BusiModel/AxisNet/unCaBaseAxisNet.h"

#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kAxisNetProps[] = {
    kvld::Prop<&TCaBaseAxisNet::GetRotateAngle, &TCaBaseAxisNet::SetRotateAngle>("RotateAngle"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaBaseAxisNet, TCaBaseItemNotify, kvld::NewModelObject<TCaBaseAxisNet>, kAxisNetProps)

TCaBaseAxisNet::TCaBaseAxisNet() { OwnLists(); }

TCaBaseAxisNet::~TCaBaseAxisNet()
{
    // The axes leave while the net is still whole: they walk up through it.
    for (TCaAxisList* list : {&FUpAxisList, &FRightAxisList, &FDownAxisList, &FLeftAxisList})
        list->Clear();
}

void TCaBaseAxisNet::SetOwner(TObject* Owner)
{
    TCaBaseItemNotify::SetOwner(Owner);
    OwnLists();
}

void TCaBaseAxisNet::OwnLists()
{
    for (TCaAxisList* list : {&FLeftAxisList, &FDownAxisList, &FRightAxisList, &FUpAxisList})
        list->SetOwner(this);
}

TCaAxisList* TCaBaseAxisNet::GetAxisList(int Side)
{
    switch (Side) {
    case atDown:
        return &FDownAxisList;
    case atLeft:
        return &FLeftAxisList;
    case atUp:
        return &FUpAxisList;
    case atRight:
        return &FRightAxisList;
    default:
        return nullptr;
    }
}
