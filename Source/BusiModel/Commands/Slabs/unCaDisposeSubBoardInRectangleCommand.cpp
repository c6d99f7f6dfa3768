/*
 * Cuts a rectangular opening about one picked centre. Unlike a command that asks during execution,
 * this one asks for the size on the mouse press, before the point is stored, because storing the
 * point starts the execution at once. The armed flag carries the size from the press to DoExecute,
 * which uses it once. After the opening is placed, its size and centre are recorded, the host slab
 * is notified and the project is recalculated.
 */
#include "BusiModel/Commands/Slabs/unCaDisposeSubBoardInRectangleCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/unCaSlabSizeDialogsIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaDisposeSubBoardInRectangleCommand, TCaBaseSelectAndCreateCommand,
                  &kvld::NewCommandObject<TCaDisposeSubBoardInRectangleCommand>, {})

namespace {
// Sent to the host slab, not to the opening itself.
constexpr std::uint8_t kOpeningsChanged = 24;
constexpr int kSizeMaxLength = 20;
} // namespace

void TCaDisposeSubBoardInRectangleCommand::SetSize(double Length, double Width)
{
    FLength = Length;
    FWidth = Width;
    FArmed = true;
}

void TCaDisposeSubBoardInRectangleCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    kvld::ExecuteSinglePick(*this);
}

bool TCaDisposeSubBoardInRectangleCommand::DoExecute()
{
    // Without a size the pick ends here, with no opening and no recalculation.
    if (GetPoints().GetCount() < 1 || !FArmed)
        return false;
    FArmed = false;
    const TCaCommandPoint& centre = *GetPoints().GetPoint(0);
    BuildOpening({centre.ModelX, centre.ModelY}, FLength, FWidth);
    kvld::RecalculateProject(this);
    return true;
}

void TCaDisposeSubBoardInRectangleCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y,
                                                     TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 0)
        return;
    // Positioning comes before the size box, so cancelling it spares the user the second question.
    if (kvld::VerifiesPoints(GetMediator()) && !kvld::PositionPickedVertex(GetMediator(), X, Y, ImagePoint))
        return;
    if (ICaSlabSizeDialogs* dialogs = kvld::SlabSizeDialogsOf(*this)) {
        std::string length;
        std::string width;
        // Both texts must parse before SetSize is called; one bad value leaves the armed state
        // untouched.
        double l = 0;
        double w = 0;
        // The box hands back the texts of the values it checked.
        if (dialogs->AskOpeningSize("请输入长和宽", "请输入长和宽（单位mm）:", kSizeMaxLength, length, width) &&
            kvld::TryStrToFloat(TrimText(length), l) && kvld::TryStrToFloat(TrimText(width), w))
            SetSize(l, w);
    }
    // The point is stored even when the size box was cancelled; DoExecute then turns it down if no
    // size is waiting.
    AddPoint(Shift, X, Y, ImagePoint);
}

void TCaDisposeSubBoardInRectangleCommand::BuildOpening(GPointF Point, double Length, double Width)
{
    TCaImageMediator* mediator = GetMediator();
    if (!mediator)
        return;
    const double cx = Point.X;
    const double cy = Point.Y;
    // Length runs along X and Width along Y: centre (1000,2000) with 600 by 400 gives (700,1800),
    // (700,2200), (1300,2200), (1300,1800).
    const std::vector<GPointF> corners{{cx - Length / 2, cy - Width / 2},
                                       {cx - Length / 2, cy + Width / 2},
                                       {cx + Length / 2, cy + Width / 2},
                                       {cx + Length / 2, cy - Width / 2}};
    TCaDigitizerShape* opening = kvld::PlaceSlabOpening(*mediator, corners, false, 0);
    // A refused opening has nothing to record and no host to notify.
    if (!opening)
        return;
    if (auto* data = dynamic_cast<TCaDigitizerShapeData*>(opening->GetShapeData()))
        if (auto* rectangle = dynamic_cast<TCaAreaRectangData*>(data->GetExtendShapeData())) {
            // These must match the corners above, so they take the same Length, Width and centre;
            // shape data of another kind is left alone.
            rectangle->WD = Length;
            rectangle->HD = Width;
            rectangle->CX = cx;
            rectangle->CY = cy;
        }
    if (TCaDigitizerShape* host = FindHostShape(*opening))
        SendManagerChangeNotify(host, cdUpward, kOpeningsChanged);
}

TCaDigitizerShape* TCaDisposeSubBoardInRectangleCommand::FindHostShape(TCaDigitizerShape& Opening)
{
    return kvld::FindOpeningHost(Opening);
}
