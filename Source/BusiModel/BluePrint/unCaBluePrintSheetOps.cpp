// What the sheet panel asks of a sheet: its row state, a copy's share of its
// data, and the quarter turns that carry the placed shapes with the picture.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <array>
#include <cmath>
#include <numbers>

bool TCaBluePrint::HasShape() const { return FShapeList && FShapeList->GetCount() > 0; }

bool TCaBluePrint::HasNote() const { return FNoteList.GetCount() > 0; }

int TCaBluePrint::GetScaleMode() const { return (FHorzScaleSet ? 1 : 0) | (FVertScaleSet ? 2 : 0); }

void TCaBluePrint::AssignFull(const TCaBluePrint& Source)
{
    if (&Source == this)
        return;
    KeepFieldsForUndo();
    TCaBaseItem::Assign(const_cast<TCaBluePrint*>(&Source));
    FImageFileName = Source.FImageFileName.view();
    FFileIDPath = Source.FFileIDPath.view();
    AssignScale(Source);
    FImageKind = Source.FImageKind;
    FWorkspaceData.Assign(const_cast<TCaWorkspaceData*>(&Source.FWorkspaceData));
    ViewStored = Source.ViewStored;
    StoredZoom = Source.StoredZoom;
    StoredOffsetX = Source.StoredOffsetX;
    StoredOffsetY = Source.StoredOffsetY;
    FirstView = Source.FirstView;
    Loaded = Source.Loaded;
    FRotation = Source.FRotation;
    FLayerText = Source.FLayerText.view();
    FBluePrintType = Source.FBluePrintType.view();
    FPrecision = Source.FPrecision;
    SetFloorName(Source.GetFloorName());
}

void TCaBluePrint::AssignFloorMap(const TCaBluePrint& Source)
{
    if (&Source == this)
        return;
    TCaBluePrintMapToFloor* own = GetMapToFloor();
    TCaBluePrintMapToFloor* other = const_cast<TCaBluePrint&>(Source).GetMapToFloor();
    if (own != other)
        own->Assign(other);
}

void TCaBluePrint::RotateShapes(const GPointF& Center, double Angle, double DX, double DY)
{
    const std::array<TCaShapeList*, 3> lists{FShapeList.get(), &FAssistantShapes, &FRegionShapes};
    for (TCaShapeList* list : lists)
        if (list)
            list->RotateAndOffsetAll(Center.X, Center.Y, Angle, DX, DY);
    FNoteList.RotateAndOffset(false, Center.X, Center.Y, Angle, DX, DY);
    if (std::abs(std::sin(Angle)) > std::numbers::sqrt2 / 2 && FHorzScaleSet && FVertScaleSet)
        SetScales(FVertScale, FHorzScale, true, true);
}

void TCaBluePrint::Rotate(TCaBaseImage& Image, int Mode)
{
    if (Mode < 0 || Mode > 2)
        return;
    const double width = Image.GetWidth();
    const double height = Image.GetHeight();
    double angle = std::numbers::pi;
    double dx = 0;
    double dy = 0;
    if (Mode == 2) {
        Image.Rotate180();
    } else {
        // A quarter turn about the old centre, then the new picture's centre.
        dx = (height - width) / 2;
        dy = (width - height) / 2;
        angle = Mode == 0 ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2;
        if (Mode == 0)
            Image.RotateCounterClockwise();
        else
            Image.RotateClockwise();
    }
    RotateShapes({width / 2, height / 2}, angle, dx, dy);
    KeepFieldsForUndo();
    FRotation = Image.GetRotation();
}
