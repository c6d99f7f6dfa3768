/*
 * Keeps the picked entity indexes in pick order, each checked against the attached drawing's
 * entity count when it is added; with no drawing attached, nothing joins.
 */
#include "BusiModel/Cad/kvldCadSelection.h"

#include "BusiModel/Cad/unCaCadGraphic.h"

#include <algorithm>

namespace kvld::cad {

void TCadSelection::Attach(const TCaCadGraphic* Graphic)
{
    FGraphic = Graphic;
    FSelected.clear();
}

void TCadSelection::Select(int Entity)
{
    if (!FGraphic || Entity < 0 || static_cast<std::size_t>(Entity) >= FGraphic->GetDocument().Entities.size())
        return;
    if (std::find(FSelected.begin(), FSelected.end(), Entity) == FSelected.end())
        FSelected.push_back(Entity);
}

} // namespace kvld::cad
