#pragma once
// The hook part of a hoop or tie formula, one rule for every calculator and
// figure: the bend rule's hook text (family 6) for the angle and the seismic
// flag; a seismic hoop or tie bent at 135° has a straight part of
// max(10d, 75) (22G101-1, the hoop and tie hook details). A rule whose
// factor holds more than the 10d straight part (the shipped 11.9, with the
// bend's 1.9d) keeps that surplus over the 75: a thin bar's hook is
// "(75+1.9*[gd])" under 11.9, "75" under a factor of 10. The bend parts are
// measured on the outer dimensions round a mandrel of 2.5d: the arc on the
// bar's axis, a/360 x pi x 3.5d, less the 2.25d the outer dimension already
// holds, 1.87d (taken as 1.9d) at 135° and 0.5d at 90° (the shipped 90° rows
// 10.5 and 5.5, with no 75 minimum: that minimum is the 135° hook's).
#include "Platform/Core/kvldVariant.h"

#include <string>
#include <string_view>

namespace kvld {

// The smallest straight part of a seismic 135° hook, mm.
inline constexpr double kSeismicHookMinimum = 75;

// The hook of a seismic 135° hook whose 10d falls short of 75: "75" and the
// rule factor's surplus over 10 times the diameter variable.
std::string SeismicHookMinimumText(double Factor, std::string_view DiameterVariable);

// Angle is the angle as the rules take it (a text such as "135°" or the
// number of degrees); Diameter is the bar's, 0 when not known.
std::string HoopHookText(const TVariant& Angle, bool Seismic, double Diameter);
// The same with the diameter as a bar gives it (a text, 0 when no number).
std::string HoopHookText(const TVariant& Angle, bool Seismic, std::string_view Diameter);

} // namespace kvld
