/*
 * Moves the attached control to rounded view coordinates, or does nothing without one.
 */
#include "BusiModel/Commands/GirderLabels/unCaControlOnImage.h"

#include "Platform/Core/kvldNumText.h"

void TCaControlOnImage::PlaceAt(double X, double Y)
{
    if (FControl)
        FControl->SetPosition(static_cast<int>(kvld::Round(X)), static_cast<int>(kvld::Round(Y)));
}
