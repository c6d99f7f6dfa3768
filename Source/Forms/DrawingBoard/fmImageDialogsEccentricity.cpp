// "偏心设置" on the board: the eccentricity windows the main window lent it.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/fmImageDialogs.h"
#include "Forms/Properties/fmAreaComPxEdit.h"
#include "Forms/Properties/fmComLineAreaPxSet.h"

// Keeps the two eccentricity windows handed in from outside and opens or hides them when the board
// asks. The form stores the pointers, and the dialogs object fetches them through the form at each
// call. Either may be null: showing then answers false, and hiding skips it.
void TfrmImage::LendEccentricityForms(TfrmAreaComPxEdit* Area, TfrmComLineAreaPxSet* Line)
{
    FAreaEccentricity = Area;
    FLineEccentricity = Line;
}

TfrmAreaComPxEdit* TfrmImage::AreaEccentricityForm() const { return FAreaEccentricity.data(); }

TfrmComLineAreaPxSet* TfrmImage::LineEccentricityForm() const { return FLineEccentricity.data(); }

bool TfrmImageDialogs::ShowAreaEccentricity(TCaDigitizerShape& Shape, int Left, int Top)
{
    TfrmAreaComPxEdit* form = FForm.AreaEccentricityForm();
    // False covers both no window lent and a window that declined the shape.
    return form && form->ShowForShape(Shape, Left, Top);
}

bool TfrmImageDialogs::ShowLineAreaEccentricity(int Left, int Top)
{
    TfrmComLineAreaPxSet* form = FForm.LineEccentricityForm();
    return form && form->ShowForSelection(Left, Top);
}

void TfrmImageDialogs::HideEccentricityForms()
{
    if (TfrmAreaComPxEdit* area = FForm.AreaEccentricityForm())
        area->hide();
    if (TfrmComLineAreaPxSet* line = FForm.LineEccentricityForm())
        line->hide();
}
