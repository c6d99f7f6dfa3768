/*
 * Measures the straight run of a lintel bar and tells which shapes cannot carry one. The lintel
 * calculator takes the length for its hoop counts and the test as the filter for end shapes.
 */
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteel.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>
#include <cmath>

KVLD_DEFINE_CLASS(TCaGuoGirderCompSteel, TCaBaseRingBeamCompSteel, kvld::NewModelObject<TCaGuoGirderCompSteel>, {})

TCaGuoGirderCompSteel::TCaGuoGirderCompSteel() { SetCompSubClass("过梁"); }

double TCaGuoGirderCompSteel::GetNetLength()
{
    TCaPoint& start = GetStartPoint();
    TCaPoint& end = GetEndPoint();
    // Only the plan distance counts, height is left out: ends at (0, 0) and (3000, 4000) with
    // extensions of 100 each give 5000 - 200 = 4800.
    const double run = std::hypot(end.GetX() - start.GetX(), end.GetY() - start.GetY());
    return RoundToDigit(run - GetStartExtension() - GetEndExtension(),
                        static_cast<std::int8_t>(GetPrecision("ParamValue", "mm")));
}

bool TCaGuoGirderCompSteel::IsExcludedSupport(std::string_view, std::string_view SubClass)
{
    constexpr std::array<std::string_view, 5> supports{"构造柱", "砼墙", "暗柱", "端柱", "砼柱"};
    return std::none_of(supports.begin(), supports.end(),
                        [SubClass](std::string_view Support) { return kvld::SameText(SubClass, Support); });
}
