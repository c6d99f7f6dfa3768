#include "BusiModel/Commands/ShapeEditor/unCaCropCustomBackgroundImageCommand.h"

#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Core/kvldColorNames.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaCropCustomBackgroundImageCommand, TCaBaseCommand,
                  &kvld::NewCommandObject<TCaCropCustomBackgroundImageCommand>, {})

namespace {
constexpr int kCursorDefault = 0;
} // namespace

TCaCropCustomBackgroundImageCommand::TCaCropCustomBackgroundImageCommand()
{
    // Cropping a large picture takes a while.
    OnBeforeExecute = [](TCaBaseCommand* Sender) {
        if (IImageForm* view = Sender->GetImageForm())
            view->SetScreenCursor(kvld::kHourGlassCursor);
    };
    OnAfterExecute = [](TCaBaseCommand* Sender) {
        if (IImageForm* view = Sender->GetImageForm())
            view->SetScreenCursor(kCursorDefault);
    };
}

void TCaCropCustomBackgroundImageCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    if (GetPoints().GetCount() != 2)
        return;
    Execute();
    Finish();
}

bool TCaCropCustomBackgroundImageCommand::DoExecute()
{
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    const TCaCommandPoint* second = GetPoints().GetPoint(1);
    if (!FImageProxy || !first || !second)
        return true;
    try {
        FImageProxy->CropImageToFile(FFileName, second->ImageX, second->ImageY, first->ImageX, first->ImageY);
    } catch (const std::exception&) {
        if (IImageForm* view = GetImageForm())
            view->ShowInfo("图纸文件太大，目前版本无法操作!\n" + FFileName.string());
    }
    return true;
}

void TCaCropCustomBackgroundImageCommand::PickCorner(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    const int count = GetPoints().GetCount();
    if (count == 0) {
        AddPoint(Shift, X, Y, ImagePoint);
    } else if (count == 1) {
        const TCaCommandPoint* first = GetPoints().GetPoint(0);
        // A corner in line with the first gives no rectangle to cut.
        if (first->ImageX != ImagePoint.X && first->ImageY != ImagePoint.Y)
            AddPoint(Shift, X, Y, ImagePoint);
    }
}

void TCaCropCustomBackgroundImageCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                    TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        PickCorner(Shift, X, Y, ImagePoint);
}

void TCaCropCustomBackgroundImageCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y,
                                                  TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left && GetPoints().GetCount() == 1)
        PickCorner(Shift, X, Y, ImagePoint);
}

void TCaCropCustomBackgroundImageCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    if (GetPoints().GetCount() != 1 || !FImageProxy)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    const double left = FImageProxy->ImageToScreenX(first->ImageX);
    const double top = FImageProxy->ImageToScreenY(first->ImageY);
    kvld::DrawPolygon(Buffer,
                      {kvld::FixedPoint(left, top), kvld::FixedPoint(X, top), kvld::FixedPoint(X, Y),
                       kvld::FixedPoint(left, Y)},
                      0x807F7F7F, 0xFF000000);
}
