/*
 * Narrows an extraction to a dragged box and converts what matches there. The mouse handlers pass
 * their events to the base's box methods; an execution then runs SelectInRect, which filters
 * segments and texts, has the divider build outlines from them and makes these the matched
 * entities that Recognize reads. SetExtraction has to come before the first box, as it supplies
 * what is filtered.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishDLJCByRectCommand.h"

#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"


KVLD_DEFINE_CLASS(TCaDistinguishDLJCByRectCommand, TCaDistinguishDLJCBaseCommand,
                  &kvld::NewCommandObject<TCaDistinguishDLJCByRectCommand>, {})

TCaDistinguishDLJCByRectCommand::TCaDistinguishDLJCByRectCommand()
    : FDivider(std::make_unique<TCaDividePillarTextAndLine>())
{
}

// Defined here because the header only declares the divider's class, and unique_ptr needs the
// complete type to delete it.
TCaDistinguishDLJCByRectCommand::~TCaDistinguishDLJCByRectCommand() = default;

void TCaDistinguishDLJCByRectCommand::SetExtraction(const std::vector<GLineSeg>& Segments,
                                                    const std::vector<kvld::cad::TCadEntity>* Texts,
                                                    const std::vector<kvld::cad::TCadEntity>* Entities)
{
    FSegments = Segments;
    FTexts = Texts;
    FEntities = Entities;
}

void TCaDistinguishDLJCByRectCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    BoxMouseDown(Button, X, Y, ImagePoint);
}

void TCaDistinguishDLJCByRectCommand::MouseMove(int, int, int, TCaImagePoint ImagePoint)
{
    BoxMouseMove(ImagePoint);
}

void TCaDistinguishDLJCByRectCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    BoxMouseUp(Button, X, Y, ImagePoint);
}

bool TCaDistinguishDLJCByRectCommand::IsInsideRect(const TArrayGPointF& Model)
{
    return AllInBox(Model);
}

bool TCaDistinguishDLJCByRectCommand::SelectInRect()
{
    std::vector<GLineSeg> segments;
    for (const GLineSeg& segment : FSegments) {
        // Both ends must lie in the box, so a segment crossing its edge is dropped. The test uses
        // a converted copy; the segment itself goes on in drawing units.
        TArrayGPointF ends{segment.P0, segment.P1};
        if (CadToModelPoints(ends) && IsInsideRect(ends))
            segments.push_back(segment);
    }
    std::vector<kvld::cad::TCadEntity> texts;
    if (FTexts)
        for (const kvld::cad::TCadEntity& text : *FTexts) {
            const kvld::cad::TCadBox& box = text.Extents;
            // The centre of the extents decides: Left 100, Right 300, Bottom 40 and Top 60 give
            // (200, 50), so a text may stick out of the box.
            TArrayGPointF centre{GPointF{(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2}};
            if (CadToModelPoints(centre) && IsInsideRect(centre))
                texts.push_back(text);
        }
    // Cleared so that the outlines of the previous box are not converted again.
    FDivider->GetOutlines().clear();
    FDivider->Mode = TCaDividePillarTextAndLine::kModeNested;
    FDivider->Divide(segments, texts, nullptr, FEntities);
    // The matched list now points into the divider: it lives no longer than this command and
    // changes with the next box.
    SetMatchedEntities(&FDivider->GetOutlines());
    return !FDivider->GetOutlines().empty();
}

bool TCaDistinguishDLJCByRectCommand::Recognize() { return RecognizeAll(GetMatchedEntities(), kCaption); }

bool TCaDistinguishDLJCByRectCommand::DoExecute()
{
    // A box without outlines opens no undo step and still counts as executed.
    if (SelectInRect())
        Recognize();
    return true;
}

bool TCaDistinguishDLJCByRectCommand::DoFinish()
{
    GetPoints().Clear();
    return TCaBaseCommand::DoFinish();
}

void TCaDistinguishDLJCByRectCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    PaintBox(Buffer);
}
