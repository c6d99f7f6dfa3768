/*
 * Reads a slab's thickness, choosing the name by presence, so a 板厚 of 0 counts.
 */
#include "BusiModel/Rules/kvldSlabThickness.h"

#include "BusiModel/Rules/kvldMediatorModelIntf.h"

double kvld::SlabThicknessOf(IMediatorComponent& Slab)
{
    return Slab.GetParamValue(Slab.HasParam(kSlabThickness) ? kSlabThickness : kSlabThicknessAlias);
}
