/*
 * Turns a box dragged over the drawing into pillars. The mouse handlers and Paint pass straight to
 * the inherited box handling, and execution runs Recognize, which first has CollectInBox fill
 * FInRegion and then recognises the entries that carry a label. FInRegion is rebuilt on each run
 * and emptied again after the project is recalculated.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishPillarByRectCommand.h"

#include "BusiModel/Commands/PillarConversion/kvldDragBox.h"
#include "BusiModel/Commands/PillarConversion/kvldRecognitionProgress.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDistinguishPillarByRectCommand, TCaDistinguishAbnormityPillarBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishPillarByRectCommand>, {})


void TCaDistinguishPillarByRectCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    BoxMouseDown(Button, X, Y, ImagePoint);
}

void TCaDistinguishPillarByRectCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    BoxMouseMove(ImagePoint);
}

void TCaDistinguishPillarByRectCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    BoxMouseUp(Button, X, Y, ImagePoint);
}

bool TCaDistinguishPillarByRectCommand::IsInBox(const GPointF& Model)
{
    GPointF a;
    GPointF b;
    return GetBoxModelCorners(a, b) && kvld::IsInDragBox(a, b, Model);
}

void TCaDistinguishPillarByRectCommand::CollectInBox()
{
    FInRegion.clear();
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    if (!entities)
        return;
    // Outlines and texts are in drawing coordinates while the box corners are in model units, so
    // each point is converted before the test. A point that cannot be converted counts as outside.
    const auto cadInBox = [this](const GPointF& Cad) {
        GPointF model;
        return CadToModelPoint(Cad, model) && IsInBox(model);
    };
    for (const TCaMatchedEntity& entity : *entities) {
        if (entity.Outline.size() <= 3 || !std::all_of(entity.Outline.begin(), entity.Outline.end(), cadInBox))
            continue;
        TCaInRegionEntity found{entity.Outline, {}};
        for (const kvld::cad::TCadEntity& text : entity.Texts) {
            const kvld::cad::TCadBox& box = text.Extents;
            // The first qualifying text wins: with "400" and then "KZ1" in the box, "400" is
            // passed over as a number and "KZ1" becomes the label.
            if (IsTextEntity(text) && text.Text.find('\\') == std::string::npos && !IsAllDigits(text.Text) &&
                !box.IsEmpty() && cadInBox({box.Left, box.Top}) && cadInBox({box.Right, box.Bottom})) {
                found.Label = text.Text;
                break;
            }
        }
        // An outline without a label is stored too, so FInRegion is empty only when no outline lay
        // inside the box.
        FInRegion.push_back(std::move(found));
    }
}

void TCaDistinguishPillarByRectCommand::Recognize()
{
    const TCaMatchedEntityList* entities = GetMatchedEntities();
    {
        // The inner block ends the progress object before the message or the recalculation below.
        kvld::TRecognitionProgress progress(entities ? static_cast<int>(entities->size()) : 0);
        CollectInBox();
        for (const TCaInRegionEntity& found : FInRegion) {
            if (found.Outline.size() <= 3 || found.Label.empty())
                continue;
            RecognizeOutline(found.Outline, found.Label);
            progress.Step();
        }
    }
    if (FInRegion.empty()) {
        kvld::ShowInformation(kNothingMatched);
        return;
    }
    RecalculateProject();
    FInRegion.clear();
}

bool TCaDistinguishPillarByRectCommand::DoExecute()
{
    Recognize();
    return true;
}

void TCaDistinguishPillarByRectCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    PaintBox(Buffer);
}
