/*
 * Creates an empty net from one press and release. The press supplies the insertion point, and the
 * release executes the shared DoExecute, which opens an undo step, fetches the list, fixes the
 * origin for a first net, adds the net and finishes. Subclasses vary this sequence through
 * TakeList, FixOrigin and NewNet.
 */
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"

#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"

// The class has a pure virtual NewNet and cannot be instantiated, so it is registered without a
// factory.
KVLD_DEFINE_CLASS(TCaNewAxisNetCommand, TCaAxisNetEditCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaNewOrthoAxisNetCommand, TCaNewAxisNetCommand, &kvld::NewCommandObject<TCaNewOrthoAxisNetCommand>,
                  {})
KVLD_DEFINE_CLASS(TCaNewArcAxisNetCommand, TCaNewAxisNetCommand, &kvld::NewCommandObject<TCaNewArcAxisNetCommand>, {})
KVLD_DEFINE_CLASS(TCaNewHeteroAxisNetCommand, TCaNewAxisNetCommand,
                  &kvld::NewCommandObject<TCaNewHeteroAxisNetCommand>, {})

void TCaNewAxisNetCommand::SetNetInfo(std::string_view Name, double Rotation)
{
    FNetName = Name;
    FRotation = Rotation;
}

void TCaNewAxisNetCommand::MouseDown(TCaMouseButton, int, int, int, TCaImagePoint ImagePoint)
{
    FPressedPoint->SetXY(ImagePoint.X, ImagePoint.Y);
    FHint = false;
}

void TCaNewAxisNetCommand::MouseUp(TCaMouseButton, int, int, int, TCaImagePoint ImagePoint)
{
    FReleasePoint = ImagePoint;
    Execute();
}

TCaAxisNetList* TCaNewAxisNetCommand::TakeList(TCaAxisNetListLink&) { return FMediator->GetAxisNetList(); }

// Uses the release point, whereas the net itself is inserted at the pressed point. After a press
// at (100, 50) and a release at (120, 60) in an image 1000 high, the base point is (120, 940).
void TCaNewAxisNetCommand::FixOrigin(TCaAxisNetList& List, TCaAxisNetListLink&)
{
    List.SetBasePoint(FReleasePoint.X, ImageHeight() - FReleasePoint.Y);
}

bool TCaNewAxisNetCommand::DoExecute()
{
    if (FMediator) {
        BeginStep();
        TCaAxisNetListLink* link = FMediator->GetAxisNetListLink();
        if (link)
            link->SetHasAxisNet(true);
        if (TCaAxisNetList* list = link ? TakeList(*link) : nullptr) {
            // Tested before the new net is added, since afterwards the count could no longer tell
            // that it is the first.
            if (list->GetCount() == 0)
                FixOrigin(*list, *link);
            std::unique_ptr<TCaBaseAxisNet> net = NewNet();
            net->SetName(FNetName);
            net->SetRotateAngle(FRotation);
            net->SetOwner(list);
            net->SetInsertPointFromAxisPoint(*FPressedPoint);
            net->SetSelected(true);
            // The plain pointer is still needed for SetCurrentAxisNet after release has emptied
            // the smart pointer. If Add returns a negative index, the net is deleted at the end of
            // the block and the current net is left alone.
            TCaBaseAxisNet* added = net.get();
            if (list->Add(net.get()) >= 0) {
                net.release();
                list->SetCurrentAxisNet(added);
            }
        }
        CommitStep();
    }
    // Reached without a mediator or a list as well, so a release ends the command even when no net
    // was made.
    FinishAndClearSnap();
    return true;
}

TCaAxisNetList* TCaNewOrthoAxisNetCommand::TakeList(TCaAxisNetListLink& Link)
{
    TCaAxisNetList* list = Link.GetAxisNetList();
    if (list)
        list->SetViewSheet(FMediator->GetBluePrint());
    return list;
}

// Both points come from the press here, so dragging before the release does not shift the origin.
// Only the base point has its Y flipped; the reference point keeps the image's Y.
void TCaNewOrthoAxisNetCommand::FixOrigin(TCaAxisNetList& List, TCaAxisNetListLink& Link)
{
    Link.SetRefPoint(FPressedPoint->GetX(), FPressedPoint->GetY());
    List.SetBasePoint(FPressedPoint->GetX(), ImageHeight() - FPressedPoint->GetY());
}

std::unique_ptr<TCaBaseAxisNet> TCaNewOrthoAxisNetCommand::NewNet() const { return kvld::MakeObject<TCaOrthoAxisNet>(); }

std::unique_ptr<TCaBaseAxisNet> TCaNewArcAxisNetCommand::NewNet() const { return kvld::MakeObject<TCaArcAxisNet>(); }

void TCaNewHeteroAxisNetCommand::SetNetInfo(std::string_view Name, double Rotation, double AxisAngle)
{
    // Two arguments select the inherited overload, which stores name and rotation; the angle stays
    // 45 until this version is called.
    SetNetInfo(Name, Rotation);
    FAxisAngle = AxisAngle;
}

std::unique_ptr<TCaBaseAxisNet> TCaNewHeteroAxisNetCommand::NewNet() const
{
    auto net = kvld::MakeObject<TCaHeteroAxisNet>();
    net->SetAxisAngle(FAxisAngle);
    return net;
}
