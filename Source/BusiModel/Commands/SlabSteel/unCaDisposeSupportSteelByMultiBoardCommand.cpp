#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelByMultiBoardCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/unCaSteelLineRange.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDisposeSupportSteelByMultiBoardCommand, TCaDisposeSupportSteelBySingleBoardCommand,
                  &kvld::NewCommandObject<TCaDisposeSupportSteelByMultiBoardCommand>, {})

namespace {

using TCommand = TCaDisposeSupportSteelByMultiBoardCommand;

// A point inside the outline: classified 2.
constexpr int kInside = 2;
// The Shift state of a plain click.
constexpr int kShift = 1;

} // namespace

TCommand::TCaDisposeSupportSteelByMultiBoardCommand() : FMerged(std::make_unique<TCaMultiPolygonList>()) {}

TCommand::~TCaDisposeSupportSteelByMultiBoardCommand() = default;

void TCommand::DropSelection()
{
    for (TCaDigitizerShape* slab : FSelected)
        slab->SetSelected(false);
    FSelected.clear();
}

void TCommand::ShowSelection()
{
    for (TCaDigitizerShape* slab : FSelected)
        slab->SetSelected(true);
}

bool TCommand::MergeSelectedSlabs()
{
    FMerged->Clear();
    for (TCaDigitizerShape* slab : FSelected)
        FMerged->AddCopies(slab->GetMultiPolygonList());
    return kvld::MergeRangePolygons(*FMerged);
}

void TCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (Button == TCaMouseButton::Left) {
        if (GetPoints().GetCount() == 1) {
            TCaDisposeSupportSteelBySingleBoardCommand::MouseDown(Button, Shift, X, Y, ImagePoint);
            return;
        }
        if (TCaDigitizerShape* slab = TCaDisposeSupportSteelBySingleBoardCommand::PickSlabAt(X, Y, ImagePoint);
            slab && std::find(FSelected.begin(), FSelected.end(), slab) == FSelected.end())
            FSelected.push_back(slab);
    } else if (Button == TCaMouseButton::Right && (Shift & kShift) == 0 && !FSelected.empty() && sheet) {
        if (!MergeSelectedSlabs()) {
            kvld::ShowInformation("您选中的板不能合并，请重新拾取！");
        } else {
            GetPoints().Clear();
            GPointF at;
            sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, at.X, at.Y);
            int code = 0;
            FMerged->ClassifyPoint(at, code);
            // Outside, or in a hole: the middle of the outline's box.
            if (code != kInside) {
                float minX = 0, minY = 0, maxX = 0, maxY = 0;
                FMerged->GetBoundsF(minX, minY, maxX, maxY);
                at = {(static_cast<double>(minX) + maxX) / 2, (static_cast<double>(minY) + maxY) / 2};
            }
            const GPointF image = sheet->ModelToImage(at);
            AddPoint(Shift, X, Y, {image.X, image.Y});
        }
    }
    ShowSelection();
}

bool TCommand::AskDirection()
{
    const bool answered = TCaDisposeSupportSteelBySingleBoardCommand::AskDirection();
    if (!answered && GetPoints().GetCount() == 0)
        DropSelection();
    return answered;
}

bool TCommand::DoExecute()
{
    FSlab = FSelected.empty() ? nullptr : FSelected.front();
    CountExistingBars();
    PlaceByDirection();
    FSlab = nullptr;
    GetPoints().Clear();
    DropSelection();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
    return true;
}

bool TCommand::PlaceAlongLine(const GLineEquation& Line) { return PlaceInPolygons(Line, *FMerged); }

bool TCommand::Finish()
{
    const bool finished = TCaDisposeSupportSteelBySingleBoardCommand::Finish();
    DropSelection();
    return finished;
}

void TCommand::GetHint(std::string& Hint)
{
    if (FAsking || GetPoints().GetCount() == 1 || FSelected.empty())
        TCaDisposeSupportSteelBySingleBoardCommand::GetHint(Hint);
    else
        Hint = "按鼠标左键继续选择需要布筋的板，右键确定，或按ESC退出";
}
