// The sheet's current note and the transforms of its selection: the selected
// items of the placed, assistant and region shapes and of the notes turn or
// mirror about the centre of their common bounds.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaNote.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct TBounds {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

void Unite(std::optional<TBounds>& Union, const TBounds& Box)
{
    if (!Union) {
        Union = Box;
        return;
    }
    Union->Left = std::min(Union->Left, Box.Left);
    Union->Top = std::min(Union->Top, Box.Top);
    Union->Right = std::max(Union->Right, Box.Right);
    Union->Bottom = std::max(Union->Bottom, Box.Bottom);
}

// The shape lists whose selected items the transforms move (the notes aside).
std::array<TCaShapeList*, 3> TransformedLists(TCaBluePrint& Sheet)
{
    return {Sheet.GetShapeList(), &Sheet.GetAssistantShapeList(), &Sheet.GetRegionShapeList()};
}

// The selected items mirrored about the line at V, by the lists' mirror of
// that direction.
void MirrorSelected(TCaBluePrint& Sheet, double V, void (TCaShapeList::*MirrorShapes)(double),
                    void (TCaNoteList::*MirrorNotes)(bool, double))
{
    for (TCaShapeList* list : TransformedLists(Sheet))
        if (list)
            (list->*MirrorShapes)(V);
    (Sheet.GetNoteList().*MirrorNotes)(true, V);
}

} // namespace

TCaNote* TCaBluePrint::GetCurrentNote()
{
    if (FCurrentNote && FNoteList.IndexOf(FCurrentNote) < 0)
        FCurrentNote = nullptr;
    return FCurrentNote;
}

GPointF TCaBluePrint::GetSelectionCenter()
{
    std::optional<TBounds> bounds;
    for (TCaShapeList* list : TransformedLists(*this))
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDrawingShape*>(list->GetItem(i)); shape && shape->GetSelected()) {
                float minX = 0, minY = 0, maxX = 0, maxY = 0;
                shape->GetRegion(minX, minY, maxX, maxY);
                Unite(bounds, {minX, minY, maxX, maxY});
            }
    for (TCaNote* note : FNoteList.GetSelectedNotes()) {
        const kvld::TNoteBox box = note->GetRect();
        Unite(bounds, {std::min(box.Left, box.Right), std::min(box.Top, box.Bottom), std::max(box.Left, box.Right),
                       std::max(box.Top, box.Bottom)});
    }
    if (!bounds)
        return {0, 0};
    return {(bounds->Left + bounds->Right) / 2, (bounds->Top + bounds->Bottom) / 2};
}

void TCaBluePrint::RotateSelectedAbout(const GPointF& Center, double Angle)
{
    const auto cx = static_cast<float>(Center.X);
    const auto cy = static_cast<float>(Center.Y);
    for (TCaShapeList* list : TransformedLists(*this))
        if (list)
            list->RotateSelectedAbout(cx, cy, Angle);
    FNoteList.RotateSelected(Center.X, Center.Y, Angle);
}

void TCaBluePrint::RotateSelectedAboutCenter(double Angle)
{
    const GPointF center = GetSelectionCenter();
    if (center.X == 0 && center.Y == 0)
        return;
    RotateSelectedAbout(center, Angle);
}

void TCaBluePrint::FlipSelectedTopBottom()
{
    MirrorSelected(*this, GetSelectionCenter().Y, &TCaShapeList::MirrorSelectedAboutY, &TCaNoteList::MirrorAboutY);
}

void TCaBluePrint::FlipSelectedLeftRight()
{
    MirrorSelected(*this, GetSelectionCenter().X, &TCaShapeList::MirrorSelectedAboutX, &TCaNoteList::MirrorAboutX);
}
