/*
 * Converts a wall thickness from mm to m after an optional table lookup.
 */
#include "BusiModel/Foundation/kvldWallThickness.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Platform/Core/kvldNumText.h"

#include <string>

namespace kvld {

double CalcWallThickness(const ICaWallThickTable* List, double DefinedMm)
{
    std::string actual;
    // An actual "190" for a defined 200 gives 0.19; without a match 200 gives 0.2.
    if (List && List->TryGetActual(FloatToStr(DefinedMm), actual))
        return StrToFloat(actual) / 1000;
    return DefinedMm / 1000;
}

} // namespace kvld
