// The components' plan texts come from the kind rules of this folder.
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/Components/kvldComponentsState.h"

namespace kvld {

void InstallCompKindTexts()
{
    TCompKindTexts& texts = ComponentsState().FKindTexts;
    texts.FCompLabel = &TCaCompExtended::GetCompLabel;
    texts.FSegmentLengthText = &TCaCompExtended::GetSegmentLengthText;
    texts.FSpanCountText = &TCaCompExtended::GetSpanCountText;
}

} // namespace kvld
