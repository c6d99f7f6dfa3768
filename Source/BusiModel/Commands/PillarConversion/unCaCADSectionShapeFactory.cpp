#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"

#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace {

// Whole-millimetre sizes: a traced drawing is no more exact than that.
std::string Size(const GPointF& A, const GPointF& B)
{
    return kvld::FloatToStr(static_cast<double>(kvld::Round(std::hypot(B.X - A.X, B.Y - A.Y))));
}

// b along the first edge, h along the second.
class TCaCADRectangleSection : public TCaCADSectionShape {
public:
    void Measure(const TArrayGPointF& Outline, std::vector<std::string>& Pairs) const override
    {
        if (Outline.size() != 4)
            return;
        Pairs.push_back("b=" + Size(Outline[0], Outline[1]));
        Pairs.push_back("h=" + Size(Outline[1], Outline[2]));
    }
};

} // namespace

std::unique_ptr<TCaCADSectionShape> TCaCADSectionShapeFactory::Create(std::string_view ShapeName)
{
    if (ShapeName == "矩形")
        return std::make_unique<TCaCADRectangleSection>();
    return nullptr;
}
