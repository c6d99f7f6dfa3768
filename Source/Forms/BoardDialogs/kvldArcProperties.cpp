/*
 * Carries an arc vertex's split mode and values into plain fields and back. Init fills the fields
 * from the vertex, the dialog changes them, and Apply writes back only the value that belongs to
 * the chosen mode.
 */
#include "Forms/BoardDialogs/kvldArcProperties.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include <cmath>
#include <cstdint>

namespace kvld {

namespace {

constexpr std::uint8_t kBySegments = 0;
constexpr std::uint8_t kByDegrees = 1;

} // namespace

bool TArcProperties::Init(TCaDigitizerPoint* Point)
{
    // Kept even when null, so a failed Init also detaches an earlier vertex; the mode and values
    // then stay as they were.
    FPoint = Point;
    if (!Point)
        return false;
    Mode = Point->GetPAS() == kByDegrees ? TMode::Degrees : TMode::Segments;
    Segments = Point->GetSN();
    Degrees = Point->GetDPP();
    return true;
}

std::string TArcProperties::MessageOf(TOkAnswer Answer)
{
    switch (Answer) {
    case TOkAnswer::SegmentsRefused:
        return "线段个数错误，不能设置该弧行点属性！";
    case TOkAnswer::DegreesRefused:
        return "度数数值错误，不能设置该弧行点属性！";
    default:
        return {};
    }
}

// The value is checked before the vertex is touched, so a refusal changes nothing. Without a
// vertex an accepted value still answers Closed, with nothing written.
TArcProperties::TOkAnswer TArcProperties::Apply() const
{
    switch (Mode) {
    case TMode::Segments:
        if (Segments == 0)
            return TOkAnswer::SegmentsRefused;
        if (FPoint) {
            // The mode first: the vertex rebuilds its arc for a count only
            // while it splits by count.
            FPoint->SetPAS(kBySegments);
            FPoint->SetSN(static_cast<std::int32_t>(std::trunc(Segments)));
        }
        return TOkAnswer::Closed;
    case TMode::Degrees:
        if (Degrees == 0)
            return TOkAnswer::DegreesRefused;
        if (FPoint) {
            FPoint->SetPAS(kByDegrees);
            FPoint->SetDPP(Degrees);
        }
        return TOkAnswer::Closed;
    case TMode::None:
        break;
    }
    return TOkAnswer::NoChoice;
}

} // namespace kvld
