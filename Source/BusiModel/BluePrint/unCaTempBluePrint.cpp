/*
 * Hands a sheet's scales on to a temporary sheet; a null or non-sheet source leaves them as they
 * were.
 */
#include "BusiModel/BluePrint/unCaTempBluePrint.h"

KVLD_DEFINE_CLASS(TCaTempBluePrint, TCaBluePrint, kvld::NewModelObject<TCaTempBluePrint>, {})

void TCaTempBluePrint::CopyScaleFrom(TObject* Source)
{
    auto* sheet = dynamic_cast<TCaBluePrint*>(Source);
    if (!sheet)
        return;
    SetScales(sheet->GetHorzScale(), sheet->GetVertScale(), sheet->GetHorzScaleSet(), sheet->GetVertScaleSet());
}
