// Mouse and keys of the axis-net editor's view: a press snaps to the net
// crossings (else, for most commands, to the CAD drawing), goes to the
// current command or selects a net; moves feed the command and the snap
// marker and pan with the right or middle button; Delete removes the
// selected nets, Esc ends the command.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/AxisNet/unCaNewAssistantAxisNetCommand.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Platform/Core/kvldBoardCursors.h"

#include <cmath>
#include <string>

namespace kvld {

namespace {

constexpr double kCadSnapPixels = 15;
constexpr int kPanCursor = kvld::kGrabCursor;
constexpr int kDrawingCursor = kvld::kCrossHairCursor;

bool IsAxisLineEdit(const TCaBaseCommand* Command) { return dynamic_cast<const TCaAxisLineEditCommand*>(Command); }

bool IsNamed(const TCaBaseCommand* Command, std::string_view Name)
{
    return Command && std::string_view(Command->ClassName()) == Name;
}

} // namespace

bool TAxisNetImageFrame::SnapModel(double& ImageX, double& ImageY, bool AllowCadSnap)
{
    double modelX = 0;
    double modelY = 0;
    GetSheet()->ImageToModel(ImageX, ImageY, modelX, modelY);
    if (FMediator->SnapPoint(modelX, modelY, modelX, modelY)) {
        ImageX = GetSheet()->ModelToImageX(modelX);
        ImageY = GetSheet()->ModelToImageY(modelY);
        return true;
    }
    if (!AllowCadSnap)
        return false;
    double tolerance = kCadSnapPixels / FProxy->GetZoom();
    double snapX = 0;
    double snapY = 0;
    std::string kind;
    if (FProxy->SnapToImage(ImageX, ImageY, tolerance, true, snapX, snapY, kind)) {
        ImageX = snapX;
        ImageY = snapY;
        GetSheet()->ImageToModel(ImageX, ImageY, modelX, modelY);
        FMediator->SetSnapPoint(kind, modelX, modelY);
        return true;
    }
    FMediator->ClearSnapPoint();
    return false;
}

void TAxisNetImageFrame::MouseDown(TCaMouseButton Button, int Shift, int X, int Y)
{
    DropFreedProject();
    if (!IsImageShown() || !GetSheet() || X < 0 || Y < 0)
        return;
    PressClick = true;
    TCaImagePoint image = ScreenToImage(X, Y);
    TCaBaseCommand* command = Current();
    SnapModel(image.X, image.Y, command && !IsAxisLineEdit(command));
    LastScreenX = X;
    LastScreenY = Y;
    LastImageX = image.X;
    LastImageY = image.Y;
    if (Button == TCaMouseButton::Left) {
        if (command) {
            command->MouseDown(Button, Shift, X, Y, image);
            DropFinished();
        } else {
            SelectionDispatch(Shift, X, Y, image);
        }
        FHost.FocusView();
    } else if (Button == TCaMouseButton::Right) {
        if (IsAxisLineEdit(command)) {
            command->MouseDown(Button, Shift, X, Y, image);
            PressClick = false;
        } else if (dynamic_cast<TCaNewAssistantAxisNetCommand*>(command)) {
            PressClick = false;
            return;
        }
    }
    FHost.InvalidateView();
}

void TAxisNetImageFrame::SelectionDispatch(int Shift, int /*X*/, int /*Y*/, TCaImagePoint Image)
{
    double modelX = 0;
    double modelY = 0;
    GetSheet()->ImageToModel(Image.X, Image.Y, modelX, modelY);
    const double zoom = FProxy->GetZoom() * (MagnifierOn ? MagnifierFactor : 1.0);
    switch (FMediator->SelectAxisNetAt(modelX, modelY, zoom, static_cast<unsigned>(Shift))) {
    case 0:
        FMediator->SetCurrentAxisNet(nullptr);
        RefreshDialog();
        StartMultiSelect(Shift, static_cast<int>(LastScreenX), Image, static_cast<int>(LastScreenY));
        break;
    case 1:
        StartChangeInsertionPoint();
        break;
    case 2:
        RefreshDialog();
        EndFinishableCommand();
        break;
    default:
        break;
    }
}

void TAxisNetImageFrame::MouseMove(int Shift, int X, int Y)
{
    DropFreedProject();
    if (!IsImageShown() || !GetSheet() || X < 0 || Y < 0)
        return;
    TCaImagePoint image = ScreenToImage(X, Y);
    if (TCaBaseCommand* command = Current()) {
        command->MouseMove(Shift, X, Y, image);
        DropFinished();
    }
    TCaBaseCommand* command = Current();
    // The snap marker follows the cursor: net crossings first, then the CAD
    // drawing, except while an axis line is edited.
    SnapModel(image.X, image.Y, command && !IsAxisLineEdit(command) && !IsNamed(command, "TCaDragAxisNetCommand"));
    FHost.InvalidateView();
    const bool right = Shift == kRightButtonDown;
    if (right || Shift == kMiddleButtonDown) {
        if (std::abs(X - LastScreenX) > 1 || std::abs(Y - LastScreenY) > 1) {
            FHost.SetViewCursor(kPanCursor);
            FProxy->ScrollBy(LastScreenX - X, LastScreenY - Y);
            LastScreenX = X;
            LastScreenY = Y;
            PressClick = false;
            if (right)
                RightPanning = true;
            FHost.InvalidateView();
        }
    } else {
        RightPanning = false;
    }
}

void TAxisNetImageFrame::MouseUp(TCaMouseButton Button, int Shift, int X, int Y)
{
    DropFreedProject();
    FHost.SetViewCursor(kDrawingCursor);
    if (!IsImageShown() || !GetSheet() || X < 0 || Y < 0)
        return;
    const TCaImagePoint image = ScreenToImage(X, Y);
    if (Button == TCaMouseButton::Left) {
        if (TCaBaseCommand* command = Current()) {
            command->MouseUp(Button, Shift, X, Y, image);
            DropFinished();
        }
    } else if (Button == TCaMouseButton::Right) {
        if (FMediator->CanRunCommand())
            FMediator->RunCurrentCommand();
        if (TCaBaseCommand* command = Current(); command && !RightPanning) {
            command->MouseUp(Button, Shift, X, Y, image);
            DropFinished();
        }
    }
    if (!Current())
        CommandRunning = false;
    FHost.InvalidateView();
}

void TAxisNetImageFrame::KeyDown(int Key, int Shift)
{
    DropFreedProject();
    if (Key == kKeyDelete) {
        if (!DeleteKeyLocked)
            DeleteSelectedNets();
        return;
    }
    if (ArrowKey(Key))
        return;
    const std::uint16_t magnification = FMediator->GetDrawSetting().ShortKey.Magnification;
    if (magnification != 0 && magnification == ShortCutOf(Key, Shift))
        MagnifierOnKey();
    if (Key == kKeyEscape)
        if (TCaBaseCommand* command = Current()) {
            command->Finish();
            DropFinished();
        }
}

void TAxisNetImageFrame::KeyUp() { MagnifierOffKey(); }

} // namespace kvld
