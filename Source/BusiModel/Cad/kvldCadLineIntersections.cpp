#include "BusiModel/Cad/kvldCadLineIntersections.h"

#include <optional>

namespace kvld::cad {

namespace {

// Zero tolerance: only lines whose directions are exactly parallel miss.
std::optional<TCadPoint> CrossingOf(const TCadEntity& A, const TCadEntity& B)
{
    const TCadPoint p = A.Points[0];
    const TCadPoint q = B.Points[0];
    const double dx1 = A.Points[1].X - p.X;
    const double dy1 = A.Points[1].Y - p.Y;
    const double dx2 = B.Points[1].X - q.X;
    const double dy2 = B.Points[1].Y - q.Y;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    if (denominator == 0)
        return std::nullopt;
    const double t = ((q.X - p.X) * dy2 - (q.Y - p.Y) * dx2) / denominator;
    return TCadPoint{p.X + t * dx1, p.Y + t * dy1};
}

} // namespace

std::vector<TCadPoint> LayerLineIntersections(const TCadDocument& Document,
                                              const std::function<bool(std::size_t Index)>& Accept)
{
    // One list more than there are layers takes lines whose layer is unknown.
    std::vector<std::vector<const TCadEntity*>> layers(Document.Layers.size() + 1);
    for (std::size_t i = 0; i < Document.Entities.size(); ++i) {
        const TCadEntity& e = Document.Entities[i];
        if (e.Kind != TCadEntityKind::Line || e.Points.size() < 2 || !Accept(i))
            continue;
        const std::size_t layer =
            e.Layer >= 0 && static_cast<std::size_t>(e.Layer) < Document.Layers.size() ? e.Layer : Document.Layers.size();
        // A list stops one past the limit: enough to know the layer is too full.
        if (layers[layer].size() <= kMaxLayerLines)
            layers[layer].push_back(&e);
    }
    std::vector<TCadPoint> crossings;
    for (const auto& lines : layers) {
        if (lines.size() >= kMaxLayerLines)
            continue;
        for (std::size_t a = 0; a < lines.size(); ++a)
            for (std::size_t b = a + 1; b < lines.size(); ++b)
                if (const auto crossing = CrossingOf(*lines[a], *lines[b]))
                    crossings.push_back(*crossing);
    }
    return crossings;
}

} // namespace kvld::cad
