/*
 * Draws the elements of a steel figure from clicks: points, text and variable notes, lines,
 * three-point arcs, circles and dimensions. A left click adds a point, DoPointAdded executes the
 * command at once, and DoExecute works on from the picked points. Elements that need several
 * clicks are held in Shape, which EnsureShape creates on the canvas and mouse moves preview. Shape
 * is null between elements, and finishing one clears it and resets the command for the next.
 * Elements without parameters of their own take the command's property parameters.
 */
#include "BusiModel/Commands/SteelFigures/unCaAddSteelShapeCommand.h"

#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreDrawingShape.h"
#include "BusiModel/SteelShapes/unCaSteelStorePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeDimension.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapePoint.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeRound.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldTypedNumber.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaBaseAddSteelShapeCommand, TCaBaseCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaAddSteelPointCommand, TCaBaseAddSteelShapeCommand, kvld::NewCommandObject<TCaAddSteelPointCommand>, {})
KVLD_DEFINE_CLASS(TCaAddSteelWordCommand, TCaBaseAddSteelShapeCommand, kvld::NewCommandObject<TCaAddSteelWordCommand>, {})
KVLD_DEFINE_CLASS(TCaAddSteelVariableCommand, TCaAddSteelWordCommand, kvld::NewCommandObject<TCaAddSteelVariableCommand>,
                  {})
KVLD_DEFINE_CLASS(TCaAddSteelLineCommand, TCaBaseAddSteelShapeCommand, kvld::NewCommandObject<TCaAddSteelLineCommand>, {})
KVLD_DEFINE_CLASS(TCaAddSteelArcCommand, TCaBaseAddSteelShapeCommand, kvld::NewCommandObject<TCaAddSteelArcCommand>, {})
KVLD_DEFINE_CLASS(TCaAddSteelRoundCommand, TCaBaseAddSteelShapeCommand, kvld::NewCommandObject<TCaAddSteelRoundCommand>, {})
KVLD_DEFINE_CLASS(TCaAddSteelArrowCommand, TCaBaseAddSteelShapeCommand, kvld::NewCommandObject<TCaAddSteelArrowCommand>, {})

namespace {

const kvld::TClassInfo& DigitPoint() { return TCaSteelStoreDigitPoint::StaticClassInfo(); }

// Before the first click there is no shape, and a move then changes nothing.
void SetMousePoint(TCaBaseSteelStoreShape* Shape, TCaImagePoint Point)
{
    if (TCaSteelStorePoint* mouse = Shape ? Shape->GetMousePoint() : nullptr) {
        mouse->SetX(Point.X);
        mouse->SetY(Point.Y);
    }
}

// The 37 points of the circle about C, the last equal to the first.
template <class Add> void CirclePoints(TCaImagePoint C, double R, Add&& AddPoint)
{
    // Steps of 10 degrees, with i = 36 coming back to the start. The sine is subtracted: about
    // (0,0) with R 100, i = 9 gives (0,-100).
    for (int i = 0; i <= 36; ++i) {
        const double a = i * 2 * std::numbers::pi / 36;
        AddPoint(C.X + R * std::cos(a), C.Y - R * std::sin(a));
    }
}

} // namespace

// ---- Common behaviour ----------------------------------------------------------------------

bool TCaBaseAddSteelShapeCommand::DoReset()
{
    TCaBaseCommand::DoReset();
    // Only the pointer is let go here. Taking a too short element off the canvas is left to
    // EndByRightClick.
    Shape = nullptr;
    if (IFrmSteelDrawingProperty)
        IFrmSteelDrawingProperty->ShowDefaults();
    return true;
}

void TCaBaseAddSteelShapeCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point)
{
    if (Button == TCaMouseButton::Left)
        AddPoint(Shift, X, Y, Point);
    else if (Button == TCaMouseButton::Right)
        EndByRightClick(RightClickRemoveAt());
}

void TCaBaseAddSteelShapeCommand::MouseMove(int, int, int, TCaImagePoint Point) { SetMousePoint(Shape, Point); }

// Creates the element on the first click and reuses it on later ones, so one drawing never yields
// two. False means there is no canvas or it returned no shape.
bool TCaBaseAddSteelShapeCommand::EnsureShape(const kvld::TClassInfo& Graphic, bool Assistant)
{
    TCaSteelCanvas* canvas = Canvas();
    if (!Shape && canvas)
        Shape = Assistant ? static_cast<TCaSteelStoreDrawingShape*>(canvas->AddAssistantShape(Graphic))
                          : canvas->AddDigitizerShape(Graphic);
    return Shape != nullptr;
}

void TCaBaseAddSteelShapeCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    // DoExecute thus runs once per added point, not once per element, and has to work out its
    // stage from Shape or from the number of points.
    Execute();
}

TCaSteelCanvas* TCaBaseAddSteelShapeCommand::Canvas() const
{
    return SteelImageMediator ? SteelImageMediator->GetSteelCanvas() : nullptr;
}

TCaImagePoint TCaBaseAddSteelShapeCommand::LastPick()
{
    const TCaCommandPoint* point = GetPoints().GetPoint(GetPoints().GetCount() - 1);
    return point ? TCaImagePoint{point->ImageX, point->ImageY} : TCaImagePoint{};
}

void TCaBaseAddSteelShapeCommand::TakeParams(TCaSteelStoreDrawingShape& Shape)
{
    // The command's list is handed over only while the shape's own is empty, so later clicks on
    // the same element do not replace what it already carries.
    if (SteelPropertyParamList && Shape.GetSteelPropertyParamList() &&
        Shape.GetSteelPropertyParamList()->GetCount() == 0)
        Shape.SetSteelPropertyParamList(SteelPropertyParamList);
    if (IFrmSteelDrawingProperty)
        IFrmSteelDrawingProperty->ShowParamList(Shape.GetSteelPropertyParamList());
    FModified = true;
}

void TCaBaseAddSteelShapeCommand::TakeParams(TCaSteelStoreShapeNote& Note)
{
    if (SteelPropertyParamList && Note.GetSteelPropertyParamList()->GetCount() == 0)
        Note.SetSteelPropertyParamList(SteelPropertyParamList);
    if (IFrmSteelDrawingProperty)
        IFrmSteelDrawingProperty->ShowParamList(Note.GetSteelPropertyParamList());
    FModified = true;
}

void TCaBaseAddSteelShapeCommand::EndByRightClick(int RemoveAt)
{
    // A right click with no element in progress does nothing.
    if (!Shape)
        return;
    Shape->EndDrawing();
    // RemoveAt is the point count at which an element is too short to keep. With 1, a line of one
    // point leaves the canvas and a line of two stays; 0 keeps the element whatever its count.
    if (RemoveAt > 0 && Shape->GetSteelPointList()->Count() == RemoveAt)
        if (TCaSteelCanvas* canvas = Canvas())
            canvas->RemoveElement(Shape);
    Shape = nullptr;
    Reset();
}

// ---- Point ---------------------------------------------------------------------------------

bool TCaAddSteelPointCommand::DoExecute()
{
    TCaSteelCanvas* canvas = Canvas();
    if (!canvas)
        return false;
    const TCaImagePoint p = LastPick();
    // One click completes a point, so the new shape stays in a local variable and Shape is not
    // used.
    if (TCaSteelStoreDigitizerShape* shape = canvas->AddDigitizerShape(TCaSteelStoreShapePoint::StaticClassInfo())) {
        TakeParams(*shape);
        shape->AddPoint(&DigitPoint(), p.X, p.Y);
    }
    Reset();
    return true;
}

// ---- Text and variable ----------------------------------------------------------------------

TCaSteelStoreShapeNote* TCaAddSteelWordCommand::AddNote(bool IsVariable)
{
    TCaSteelCanvas* canvas = Canvas();
    const std::string text = SteelPropertyParamList ? SteelPropertyParamList->GetValue("文本内容") : std::string();
    if (!canvas)
        return nullptr;
    if (text.empty()) {
        kvld::ShowError("请先输入文字内容!");
        // The refused pick is dropped so that the next click starts again from an empty point
        // list.
        GetPoints().Clear();
        return nullptr;
    }
    TCaSteelStoreShapeNoteList& notes = *canvas->GetSteelNoteShapeList();
    // Only variables must have distinct names. A plain text may repeat, and may even equal a
    // variable's name.
    if (IsVariable)
        for (int i = 0; i < notes.GetCount(); ++i)
            if (auto* note = dynamic_cast<TCaSteelStoreShapeNote*>(notes.Items(i));
                note && note->GetIsVariable() && note->GetText() == text) {
                kvld::ShowInformation("该变量名已存在，请重新命名变量！");
                GetPoints().Clear();
                return nullptr;
            }
    const TCaImagePoint p = LastPick();
    std::unique_ptr<TCaSteelStoreShapeNote> note = TCaSteelStoreShapeNote::CreateVariable(IsVariable);
    TakeParams(*note);
    const int h = note->GetTextSize();
    // The frame is 500 wide and one text size high. For p (100,200) and h = 300 the corners are
    // (100,200), (100,500), (600,500), (600,200).
    note->AddFramePoint(p.X, p.Y);
    note->AddFramePoint(p.X, p.Y + h);
    note->AddFramePoint(p.X + 500, p.Y + h);
    note->AddFramePoint(p.X + 500, p.Y);
    note->SetOwner(&notes);
    TCaSteelStoreShapeNote* added = note.get();
    // The unique_ptr owns the note until the list has accepted it. A negative index means refusal
    // and the note is destroyed on return; after success release must follow, or the list would be
    // left with a deleted note.
    if (notes.Add(note.get()) < 0)
        return nullptr;
    note.release();
    GetPoints().Clear();
    return added;
}

bool TCaAddSteelWordCommand::DoExecute() { return AddNote(false) != nullptr; }

bool TCaAddSteelVariableCommand::DoExecute() { return AddNote(true) != nullptr; }

// ---- Line ----------------------------------------------------------------------------------

TCaImagePoint TCaAddSteelLineCommand::Adjusted(TCaImagePoint Point) const
{
    if (!Orthogonal)
        return Point;
    // Each axis is tested by itself. From (1000,1000), a click at (1060,1900) keeps Y, being 900
    // away, and takes X from the last point, being 60 away: (1000,1900).
    if (std::abs(Point.Y - LastPoint.Y) <= 100)
        Point.Y = LastPoint.Y;
    if (std::abs(Point.X - LastPoint.X) <= 100)
        Point.X = LastPoint.X;
    return Point;
}

void TCaAddSteelLineCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point)
{
    if (Button == TCaMouseButton::Left) {
        // The adjusted position is stored, so the next point lines up with the line as drawn and
        // not with the raw mouse position.
        LastPoint = Adjusted(Point);
        Point = LastPoint;
    }
    TCaBaseAddSteelShapeCommand::MouseDown(Button, Shift, X, Y, Point);
}

// Uses the same adjustment as the click, so the preview shows where the point will land.
void TCaAddSteelLineCommand::MouseMove(int, int, int, TCaImagePoint Point) { SetMousePoint(Shape, Adjusted(Point)); }

bool TCaAddSteelLineCommand::DoExecute()
{
    const TCaImagePoint p = LastPick();
    if (!Shape) {
        if (!EnsureShape(TCaSteelStoreShapeLine::StaticClassInfo(), false))
            return false;
        // Done once per line, at its first point; later clicks only append.
        Shape->BeginDrawing();
        SetMousePoint(Shape, p);
    }
    TakeParams(*Shape);
    Shape->AddPoint(&DigitPoint(), p.X, p.Y);
    // There is no Reset here: a line takes as many points as the user clicks and ends through the
    // right click.
    return true;
}

// ---- Three-point arc -------------------------------------------------------------------------

bool TCaAddSteelArcCommand::DoExecute()
{
    const TCaImagePoint p = LastPick();
    if (!EnsureShape(TCaSteelStoreShapeLine::StaticClassInfo(), false))
        return false;
    Shape->BeginDrawing();
    TakeParams(*Shape);
    const int index = Shape->AddPoint(&DigitPoint(), p.X, p.Y);
    SetMousePoint(Shape, p);
    // The arc is a line shape of three points whose second, index 1, is marked as the arc's
    // middle.
    if (index == 1)
        if (auto* middle = dynamic_cast<TCaSteelStoreDigitPoint*>(Shape->GetSteelPointList()->Points(1)))
            middle->SetIsArcPoint(true);
    // The third pick completes the arc.
    if (GetPoints().GetCount() >= 3) {
        Shape->EndDrawing();
        Shape = nullptr;
        Reset();
    }
    return true;
}

// ---- Circle --------------------------------------------------------------------------------

void TCaAddSteelRoundCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point)
{
    if (Button == TCaMouseButton::Left) {
        // A typed radius completes the circle with the first click. Without one the first click
        // sets the centre and the second the radius.
        HasRadius = false;
        const std::string radius = SteelPropertyParamList ? SteelPropertyParamList->GetValue("圆半径") : std::string();
        // A typed radius that is no number places nothing.
        if (!radius.empty()) {
            if (!kvld::ReadTypedNumber(radius, Radius))
                return;
            HasRadius = true;
        }
        AddPoint(Shift, X, Y, Point);
        return;
    }
    if (Button == TCaMouseButton::Right && Shape) {
        Shape->EndDrawing();
        FinishCircle();
    }
}

void TCaAddSteelRoundCommand::MouseMove(int, int, int, TCaImagePoint Point)
{
    SetMousePoint(Shape, Point);
    LastPoint = Point;
    const TCaCommandPoint* centre = GetPoints().GetPoint(0);
    // The preview runs only between centre and second click; a typed radius needs none.
    if (!Shape || GetPoints().GetCount() != 1 || HasRadius || !centre)
        return;
    const TCaImagePoint c{centre->ImageX, centre->ImageY};
    // The circle of the previous move has to go first, or the guide points of each move would add
    // up. The frame is likewise set back to the centre.
    Shape->ClearGuidePoints();
    Shape->SetFrameRect({static_cast<float>(c.X), static_cast<float>(c.Y), static_cast<float>(c.X),
                         static_cast<float>(c.Y)});
    // Kept in the member, so a right click finishes with the radius last previewed: centre (0,0)
    // and mouse (300,400) give 500.
    Radius = std::hypot(Point.X - c.X, Point.Y - c.Y);
    CirclePoints(c, Radius, [this](double X, double Y) { Shape->AddGuidePoint(X, Y); });
}

bool TCaAddSteelRoundCommand::DoExecute()
{
    if (!EnsureShape(TCaSteelStoreShapeRound::StaticClassInfo(), false))
        return false;
    TakeParams(*Shape);
    // The guide points of the preview go before the real outline points are added.
    Shape->ClearGuidePoints();
    const TCaCommandPoint* centre = GetPoints().GetPoint(0);
    const TCaImagePoint c{centre->ImageX, centre->ImageY};
    if (GetPoints().GetCount() == 1) {
        Shape->BeginDrawing();
        // With the centre alone and no typed radius, the command waits for the second click.
        if (!HasRadius)
            return true;
    } else {
        const TCaImagePoint p = LastPick();
        // The second click's distance replaces the radius measured by the last mouse move.
        Radius = std::hypot(p.X - c.X, p.Y - c.Y);
    }
    CirclePoints(c, Radius, [this](double X, double Y) { Shape->AddPoint(&DigitPoint(), X, Y); });
    Shape->EndDrawing();
    FinishCircle();
    return true;
}

void TCaAddSteelRoundCommand::FinishCircle()
{
    // Writes the radius into the element's parameters, adding the entry if it is missing, so a
    // circle drawn by mouse carries its radius like a typed one. This needs Shape, so it comes
    // before the pointer is cleared.
    if (Shape)
        if (TCaSteelPropertyParamList* params = Shape->GetSteelPropertyParamList()) {
            TCaSteelPropertyParam* radius = params->FindParam("圆半径");
            if (!radius)
                radius = params->AddParam("圆半径", "", "圆");
            radius->SetValue(kvld::FloatToStr(Radius));
        }
    Shape = nullptr;
    Reset();
}

// ---- Dimension -----------------------------------------------------------------------------

bool TCaAddSteelArrowCommand::DoExecute()
{
    const TCaImagePoint p = LastPick();
    // The dimension is created as an assistant shape, unlike the other elements drawn through
    // Shape.
    if (!EnsureShape(TCaSteelStoreShapeDimension::StaticClassInfo(), true))
        return false;
    Shape->BeginDrawing();
    SetMousePoint(Shape, p);
    // An empty parameter list marks a shape not yet set up: it takes the parameters and the
    // canvas's note list. Otherwise its own list is merely shown.
    if (Shape->GetSteelPropertyParamList() && Shape->GetSteelPropertyParamList()->GetCount() == 0) {
        TakeParams(*Shape);
        Shape->SetNoteList(Canvas()->GetSteelNoteShapeList());
    } else if (IFrmSteelDrawingProperty) {
        IFrmSteelDrawingProperty->ShowParamList(Shape->GetSteelPropertyParamList());
    }
    Shape->AddPoint(&TCaSteelStorePoint::StaticClassInfo(), p.X, p.Y);
    // Two picks complete a dimension; after the first the shape stays open and follows the mouse.
    if (GetPoints().GetCount() >= 2) {
        Shape->EndDrawing();
        Shape = nullptr;
        Reset();
    }
    return true;
}
