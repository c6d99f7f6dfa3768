#include "BusiModel/Commands/CadRecognition/unCaPickCADWordCommand.h"

#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "Library/Text/kvldTextFunc.h"

#include <cstdlib>

KVLD_DEFINE_CLASS(TCaPickCADWordCommand, TCaBaseCADCommand, kvld::NewCommandObject<TCaPickCADWordCommand>, {})

namespace {

// The board's shift state of the Ctrl key alone, and the key code of C.
constexpr int kCtrlOnly = 4;
constexpr int kKeyC = 'C';
// How far the mouse must move from the release before the command ends.
constexpr int kEndDistance = 2;

} // namespace

bool TCaPickCADWordCommand::DoStart()
{
    if (TCaCadGraphic* graphic = CadGraphic(); graphic && !graphic->HasSelectionMatrix())
        graphic->BuildSelectionMatrix();
    FResult = 0;
    FMayEnd = false;
    return TCaBaseCADCommand::DoStart();
}

void TCaPickCADWordCommand::GetHint(std::string& Hint)
{
    switch (FResult) {
    case 1: Hint = "提取cad文字成功！"; break;
    case 2: Hint = "没有可提取的cad文字"; break;
    default: Hint = "请左键点击要提取的cad文字"; break;
    }
}

void TCaPickCADWordCommand::PickWordAt(double X, double Y)
{
    const TCaCadGraphic* graphic = CadGraphic();
    if (!graphic)
        return;
    const kvld::cad::TCadPoint at = graphic->ImageToCad(X, Y);
    const std::optional<kvld::cad::TCadEntityHandle> hit = graphic->EntityAt(at.X, at.Y);
    const kvld::cad::TCadEntity* entity = hit ? graphic->Resolve(*hit) : nullptr;
    // A multi-line text holds its pieces joined in order, as read.
    const std::string text =
        entity && entity->Kind == kvld::cad::TCadEntityKind::Text ? std::string(TrimText(entity->Text)) : std::string();
    if (text.empty()) {
        FResult = 2;
        return;
    }
    if (IImageForm* view = GetImageForm())
        view->CopyTextToClipboard(text);
    FResult = 1;
}

void TCaPickCADWordCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        PickWordAt(ImagePoint.X, ImagePoint.Y);
}

void TCaPickCADWordCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    FUpX = X;
    FUpY = Y;
    if (FMode == kMenuMode && Button == TCaMouseButton::Left)
        FMayEnd = true;
}

void TCaPickCADWordCommand::KeyUp(int& Key, int Shift)
{
    if (FMode == kKeyMode && (Key == kKeyC || Shift != kCtrlOnly))
        FMayEnd = true;
}

void TCaPickCADWordCommand::MouseMove(int, int X, int Y, TCaImagePoint)
{
    if (FMayEnd && std::abs(X - FUpX) >= kEndDistance && std::abs(Y - FUpY) >= kEndDistance)
        Finish();
}
