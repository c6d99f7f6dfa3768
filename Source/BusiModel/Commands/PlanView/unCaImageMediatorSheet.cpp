// What the plan mediator does on the current sheet as a whole: its axis nets,
// the transforms of its selection and the small operations of the view.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaLabel.h"

#include <numbers>

// ---- Axis nets ----

void TCaImageMediator::SelectAllAxisNets()
{
    if (TCaAxisNetListLink* link = GetAxisNetListLink())
        link->SelectAll();
}

bool TCaImageMediator::IsAxisNetListSelected() const
{
    TCaAxisNetList* list = GetAxisNetList();
    return list && list->GetSelected();
}

bool TCaImageMediator::IsAxisNetListVisible() const
{
    TCaAxisNetList* list = GetAxisNetList();
    return list && list->GetVisible();
}

bool TCaImageMediator::IsAxisNetShown() const
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    return link && link->HasLinkedAxisNet() && link->GetVisible();
}

void TCaImageMediator::ImageToAxisNetOffset(double& DX, double& DY, double X, double Y) const
{
    DX = 0;
    DY = 0;
    TCaBluePrint* sheet = GetBluePrint();
    TCaAxisNetListLink* link = GetAxisNetListLink();
    if (!sheet || !link)
        return;
    DX = (X - link->GetRefX()) * sheet->GetHorzScale();
    DY = (Y - link->GetRefY()) * sheet->GetVertScale();
}

bool TCaImageMediator::CanUseAxisNet() const
{
    TCaBluePrint* sheet = GetBluePrint();
    return !IsDrawing() && sheet && sheet->HasAxisNet() && sheet->GetDigitizerShapeCount() > 0;
}

// ---- Transforms of the selection ----

template <class TTransform> void TCaImageMediator::TransformSelection(TTransform Transform)
{
    TCaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return;
    Transform(*sheet);
    SetProjectDirty();
    if (OnBluePrintChanged)
        OnBluePrintChanged(nullptr);
}

void TCaImageMediator::RotateSheetLeft()
{
    TransformSelection([](TCaBluePrint& Sheet) { Sheet.RotateSelectedAboutCenter(-std::numbers::pi / 2); });
}

void TCaImageMediator::RotateSheetRight()
{
    TransformSelection([](TCaBluePrint& Sheet) { Sheet.RotateSelectedAboutCenter(std::numbers::pi / 2); });
}

void TCaImageMediator::RotateSheetBy(double Angle, const GPointF& Center)
{
    TransformSelection([&](TCaBluePrint& Sheet) { Sheet.RotateSelectedAbout(Center, Angle); });
}

void TCaImageMediator::MirrorSheetVertically()
{
    TransformSelection([](TCaBluePrint& Sheet) { Sheet.FlipSelectedTopBottom(); });
}

void TCaImageMediator::MirrorSheetHorizontally()
{
    TransformSelection([](TCaBluePrint& Sheet) { Sheet.FlipSelectedLeftRight(); });
}

// ---- Small operations ----

void TCaImageMediator::SetProjectDirty() const
{
    if (TCaProject* project = GetProject())
        project->SetDirty(true);
}

bool TCaImageMediator::UnselectAllOnSheet() const
{
    TCaBluePrint* sheet = GetBluePrint();
    if (sheet)
        sheet->UnselectAllShapes();
    return sheet != nullptr;
}

void TCaImageMediator::ToggleCompLabelKey(int Index) const
{
    TCaProject* project = GetProject();
    TCaCompLabelKeyBoardList* keys = project ? project->GetCompLabelKeyBoardList() : nullptr;
    if (TCaCompLabelKeyBoardItem* item = keys ? keys->GetItem(Index) : nullptr)
        item->Shown = !item->Shown;
}

void TCaImageMediator::SetSheetListFlag(bool Flag) const
{
    TCaProject* project = GetProject();
    if (TCaBluePrintList* sheets = project ? project->GetBluePrintList() : nullptr)
        sheets->SetRegionShapesFlag(Flag);
}

void TCaImageMediator::ResetSelectedLocations() const
{
    TCaBluePrint* sheet = GetBluePrint();
    TCaShapeList* shapes = sheet ? sheet->GetShapeList() : nullptr;
    for (int i = 0; shapes && i < shapes->GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i)); shape && shape->GetSelected())
            shape->PostShapeMessage();
}

void TCaImageMediator::ShowShapeLabel(TCaDigitizerShape* Shape, bool Visible) const
{
    if (!Shape)
        return;
    if (auto* label = dynamic_cast<TCaNote*>(Shape->GetLabel())) {
        label->SetVisible(Visible);
    } else if (TCaBluePrint* sheet = GetBluePrint()) {
        TCaNoteList& notes = sheet->GetNoteList();
        auto made = kvld::MakeObject<TCaLabel>();
        made->SetOwner(&notes);
        made->SetVisible(true);
        if (notes.Add(made.get()) >= 0)
            Shape->SetLabelIdPath(made.release()->GetIDPath());
    }
    SetProjectDirty();
}
