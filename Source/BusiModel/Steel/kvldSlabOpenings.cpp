#include "BusiModel/Steel/kvldSlabOpenings.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "Library/BaseItem/unListIntf.h"

#include <algorithm>

namespace kvld {

std::vector<TSlabOpening> SlabOpenings(TCaComponent& Slab)
{
    std::vector<TSlabOpening> openings;
    auto* list = dynamic_cast<IList*>(Slab.GetSectionShapeListIntf());
    for (int i = 0; list && i < list->GetCount(); ++i) {
        auto* section = dynamic_cast<ICaPlanSectionShape*>(list->GetItem(i));
        auto* shape = section && !section->GetIsAdded() ? dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape())
                                                        : nullptr;
        if (!shape)
            continue;
        TSlabOpening opening{shape->GetOutlinePoints(), 0};
        if (opening.FOutline.size() < 3)
            continue;
        const auto [minX, maxX] = std::minmax_element(opening.FOutline.begin(), opening.FOutline.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
        const auto [minY, maxY] = std::minmax_element(opening.FOutline.begin(), opening.FOutline.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
        opening.FSize = std::max(maxX->X - minX->X, maxY->Y - minY->Y);
        openings.push_back(std::move(opening));
    }
    return openings;
}

std::vector<TSlabOpening> SlabOpeningsUnder(TCaBoardSteelComponent& Bars)
{
    std::vector<TCaComponent*> slabs;
    std::vector<TSlabOpening> openings;
    if (Bars.CollectSheetCompsBySubClass(slabs, {"现浇板"}))
        for (TCaComponent* slab : slabs)
            for (TSlabOpening& opening : SlabOpenings(*slab))
                openings.push_back(std::move(opening));
    return openings;
}

bool EndsAtCuttingOpening(TCaBaseBoardCompSteel& Bar, bool Start)
{
    auto* owner = dynamic_cast<TCaBoardSteelComponent*>(Bar.GetComponent());
    if (!owner)
        return false;
    const GPointF end = Start ? Bar.GetStartPoint() : Bar.GetEndPoint();
    const std::vector<TSlabOpening> openings = SlabOpeningsUnder(*owner);
    return std::any_of(openings.begin(), openings.end(), [&end](const TSlabOpening& Opening) {
        return Opening.FSize > kBarsPassRoundOpening
               && PointInPolygon(Opening.FOutline.data(), static_cast<int>(Opening.FOutline.size()), end, 0.01) == -1;
    });
}

} // namespace kvld
