/*
 * Defines the hanging bar of beams and reads the crossing beam width its position selects from a
 * span label.
 */
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaGirderCompHangSteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompHangSteel>, {})

namespace kvld {

bool CrossingBeamWidth(const TCaGirderLable* Lable, std::int32_t PositionNo, double& Value)
{
    if (!Lable)
        return false;
    std::vector<std::string> widths;
    SplitTextToList(Lable->GetBeamWidth(), "/", widths);
    if (widths.empty())
        return true;
    // A position outside the entries, a negative one too, takes the first.
    const bool inside = PositionNo >= 0 && PositionNo < static_cast<std::int32_t>(widths.size());
    // The range check must precede the indexing, as the position can come from a read attribute.
    // For "250/300", position 1 gives 300 and position 2 falls back to 250.
    return TryStrToFloat(TrimText(widths[inside ? PositionNo : 0]), Value);
}

} // namespace kvld

TCaGirderCompHangSteel::TCaGirderCompHangSteel() : THangingBarOf("梁", "框架梁") {}
