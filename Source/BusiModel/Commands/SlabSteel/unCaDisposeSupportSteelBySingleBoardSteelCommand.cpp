/*
 * Lays new bars over the area of a main bar already on the plan, reusing the base command's
 * clicks, question and placing. The picked steel is kept in FSpareShape while FSlab moves to the
 * cast slab it intersects, so that existing bars are counted in the whole slab. Executing then
 * points FSlab back at the steel, whose outline the new bar takes.
 */
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardSteelCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

KVLD_DEFINE_CLASS(TCaDisposeSupportSteelBySingleBoardSteelCommand, TCaDisposeSupportSteelBySingleBoardCommand,
                  &kvld::NewCommandObject<TCaDisposeSupportSteelBySingleBoardSteelCommand>, {})

namespace {

using TCommand = TCaDisposeSupportSteelBySingleBoardSteelCommand;

// The kind a stressed steel of this kind may also be found as.
std::string PartnerKind(const std::string& Kind)
{
    if (Kind == "跨筏板主筋")
        return "筏板主筋";
    if (Kind == "筏板主筋")
        return "跨筏板主筋";
    if (Kind == "跨板受力筋")
        return "板受力筋";
    if (Kind == "板受力筋")
        return "跨板受力筋";
    // The empty result also tells PickSlabAt that the current definition is not a main bar.
    return {};
}

} // namespace

TCommand::TCaDisposeSupportSteelBySingleBoardSteelCommand() { FSubClass = "板受力筋"; }

TCaDigitizerShape* TCommand::PickSlabAt(int, int, TCaImagePoint ImagePoint)
{
    FSubClass.clear();
    FSpareShape = nullptr;
    TCaImageMediator* mediator = GetMediator();
    TCaBluePrint* sheet = mediator ? mediator->GetBluePrint() : nullptr;
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaComponentSet* set = project ? project->GetComponentSetList()->GetCurrentComponentSet() : nullptr;
    const std::string kind = set ? set->GetCompSubClass() : std::string();
    // Without a current definition the kind is empty and has no partner, so this test also guards
    // the uses of set below.
    if (!sheet || PartnerKind(kind).empty())
        return nullptr;
    GPointF at;
    sheet->ImageToModel(ImagePoint.X, ImagePoint.Y, at.X, at.Y);
    // The reach grows with the view scale: 15 at a scale of 100, and 0.15 without a proxy.
    const double tolerance = 0.15 * (GetProxy() ? GetProxy()->GetScale() : 1.0);
    TCaDigitizerShape* steel = PickShapeOfKind(at, kind, set->GetCompCategory(), tolerance);
    // The partner kind is tried only when no steel of the definition's own kind is in reach.
    if (!steel)
        steel = PickShapeOfKind(at, PartnerKind(kind), set->GetCompCategory(), tolerance);
    FSpareShape = steel;
    FSubClass = "板受力筋";
    return steel;
}

void TCommand::DoPointAdded()
{
    if (FSlab)
        if (TCaIntersectShapeList* intersecting = FSlab->GetIntersectShapes())
            for (int i = 0; i < intersecting->GetCount(); ++i)
                if (TCaDigitizerShape* host = intersecting->GetShape(i); host && host->GetCompSubClass() == "现浇板") {
                    // The first cast slab found wins; with none, FSlab stays the steel itself.
                    // This has to precede the base call, which may execute at once and count in
                    // FSlab.
                    FSlab = host;
                    break;
                }
    TCaDisposeSupportSteelBySingleBoardCommand::DoPointAdded();
    // A refused question leaves the picked steel unselected too.
    if (!FSlab && FSpareShape) {
        // Waiting for an axis keeps both pointers and a finished run clears both, so only a
        // refusal gets here.
        FSpareShape->SetSelected(false);
        FSpareShape = nullptr;
    }
}

bool TCommand::DoExecute()
{
    // Counts while FSlab is still the host slab; after the switch below it would look at the
    // steel's area instead.
    CountExistingBars();
    if (FSlab)
        FSlab->SetSelected(false);
    // From here PlaceAlongLine sees the steel, and its kind decides between vertices and polygons.
    // DropSlab then unselects the steel, not the slab.
    FSlab = FSpareShape;
    PlaceByDirection();
    DropSlab();
    FSpareShape = nullptr;
    GetPoints().Clear();
    if (TCaImageMediator* mediator = GetMediator())
        mediator->EndDrawMode(false);
    return true;
}

void TCommand::GetHint(std::string& Hint) { Hint = "按鼠标左键选择受力筋，按右键中止或ESC取消"; }
