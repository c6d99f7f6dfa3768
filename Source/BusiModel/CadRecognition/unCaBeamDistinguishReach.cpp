#include "BusiModel/CadRecognition/unCaBeamDistinguishReach.h"

#include <cmath>

namespace kvld::girder {

cad::TCadBox BoxAround(const std::vector<GPointF>& Points)
{
    cad::TCadBox box;
    for (const GPointF& p : Points) {
        // The index answers a box that is no finite number always.
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return {NAN, NAN, NAN, NAN};
        box.Include(cad::TCadPoint{p.X, p.Y});
    }
    return box;
}

TSpanReach::TSpanReach(const TSpanObjectGroupList& Groups)
{
    std::vector<cad::TCadBox> boxes;
    for (std::size_t g = 0; g < Groups.Count(); ++g)
        for (const auto& span : Groups[g].Items) {
            FEntries.push_back({g, span.get()});
            std::vector<GPointF> ends;
            for (const TCaGirderSpanLine* edge : {span->LineA, span->LineB})
                if (edge)
                    for (const GLineSeg& s : {edge->GetSegment().Model(), edge->GetSegment().Converted()})
                        ends.insert(ends.end(), {s.P0, s.P1});
            boxes.push_back(BoxAround(ends));
        }
    FIndex = TReachIndex::OfBoxes(std::move(boxes));
}

} // namespace kvld::girder
