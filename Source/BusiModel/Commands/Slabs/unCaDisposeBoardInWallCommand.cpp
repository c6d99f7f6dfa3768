/*
 * Fills the closed loops formed by host lines with slabs. One click runs the command: the
 * execution writes a snapped position back to the pick, then gathers the sheet's shapes, reads the
 * segments for the host word, classifies them into loops and draws a slab for each loop. The click
 * only starts this; its position does not choose among the loops. The host word must be set
 * beforehand, since both the prompt and the reading depend on it.
 */
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInWallCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Slabs/kvldSlabPlacement.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Slabs/unCaLinesReader.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"

KVLD_DEFINE_CLASS(TCaDisposeBoardInWallCommand, TCaBaseDisPoseAreaCommand,
                  &kvld::NewCommandObject<TCaDisposeBoardInWallCommand>, {})

void TCaDisposeBoardInWallCommand::SetHostWord(const std::string& Word)
{
    // The word and prompt change together: "墙" gives the prompt "请在墙围成的封闭区域内点击".
    FHostWord = Word;
    FPrompt = "请在" + Word + "围成的封闭区域内点击";
}

void TCaDisposeBoardInWallCommand::DoPointAdded()
{
    TCaBaseDisposeCommand::DoPointAdded();
    kvld::ExecuteSinglePick(*this);
}

bool TCaDisposeBoardInWallCommand::DoExecute()
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    if (GetPoints().GetCount() >= 1 && sheet) {
        TCaCommandPoint& point = *GetPoints().GetPoint(0);
        if (GPointF snapped; mediator->SnapPoint(snapped.X, snapped.Y, point.ModelX, point.ModelY)) {
            // The snapped model position is converted to image coordinates; the point's own model
            // coordinates stay as picked.
            point.ImageX = sheet->ModelToImageX(snapped.X);
            point.ImageY = sheet->ModelToImageY(snapped.Y);
        }
    }
    BuildSlabs();
    return true;
}

void TCaDisposeBoardInWallCommand::BuildSlabs()
{
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaShapeList* list = sheet ? sheet->GetShapeList() : nullptr;
    if (!list)
        return;
    std::vector<TCaDigitizerShape*> shapes;
    for (int i = 0; i < list->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i)))
            shapes.push_back(shape);
    TGCompLineSegList segments;
    TCaLinesReader().ReadSegments(shapes, segments, FHostWord);
    if (segments.empty())
        return;
    TGCompLoopList loops;
    TCaLinesClassifier classifier;
    // The segments are moved into the classifier, so the list must not be read after this call.
    classifier.Classify(std::move(segments), loops);
    for (auto loop = loops.rbegin(); loop != loops.rend(); ++loop) {
        // A loop that cannot start a drawing is skipped and the remaining loops still get their
        // turn.
        if (!mediator->StartDrawComponent())
            continue;
        auto* slab = dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape());
        if (!slab)
            continue;
        for (const GPointF& point : TCaLinesClassifier::ToPointArray(*loop))
            slab->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), point.X, point.Y);
    }
}
