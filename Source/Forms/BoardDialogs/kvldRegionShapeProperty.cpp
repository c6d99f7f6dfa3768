/*
 * Edits a region shape through a value copy: Edit takes a snapshot, the controls change only
 * FControls, and OK or Cancel writes to the region. The region is held by plain pointer and must
 * outlive the dialog's use of it.
 */
#include "Forms/BoardDialogs/kvldRegionShapeProperty.h"

#include "BusiModel/LineArea/unCaShapeDefineRegion.h"
#include "BusiModel/Project/unCaProject.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

bool TRegionShapeProperty::Edit(TObject* Region)
{
    // A failed cast also clears the region of an earlier call, so a later OK does nothing.
    FRegion = dynamic_cast<TCaShapeDefineRegion*>(Region);
    if (!FRegion)
        return false;
    FOldName = FRegion->GetCaption();
    FOldShapeColor = FRegion->GetColor();
    FOldFontName = FRegion->GetFontName();
    FOldFontSize = FRegion->GetFontSize();
    FOldFontColor = FRegion->GetFontColor();
    FControls = {FOldName, static_cast<TColor>(FOldShapeColor), FOldFontName, static_cast<double>(FOldFontSize),
                 FOldFontColor};
    FResult = TResult::None;
    return true;
}

void TRegionShapeProperty::btnOKClick(TCaProject* Project)
{
    if (!FRegion)
        return;
    FRegion->SetCaption(TrimText(FControls.Name));
    // The control may hold a symbolic system colour, so it is resolved to plain RGB before being
    // stored as the shape's colour. The font colour stays a TColor and needs no such step.
    FRegion->SetColor(static_cast<TColor32>(ColorToRGB(FControls.ShapeColor)));
    FRegion->SetFontName(FControls.FontName);
    FRegion->SetFontSize(static_cast<std::int32_t>(Round(FControls.FontSize)));
    FRegion->SetFontColor(FControls.FontColor);
    if (Project)
        Project->SetDirty(true);
    FResult = TResult::Ok;
}

void TRegionShapeProperty::btnCancelClick()
{
    if (FRegion) {
        // Name and colour are written back only when they differ from the snapshot; the font
        // values are restored unconditionally.
        if (FRegion->GetCaption() != FOldName)
            FRegion->SetCaption(FOldName);
        if (FRegion->GetColor() != FOldShapeColor)
            FRegion->SetColor(FOldShapeColor);
        FRegion->SetFontName(FOldFontName);
        FRegion->SetFontSize(FOldFontSize);
        FRegion->SetFontColor(FOldFontColor);
    }
    FResult = TResult::Cancel;
}

} // namespace kvld
