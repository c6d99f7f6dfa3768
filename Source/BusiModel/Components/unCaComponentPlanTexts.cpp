// The texts the drawing side asks a project component for by its kind: its
// plan label, the length text of a segment and its span count. The kind rules
// answer them (installed above); the floor a caller names is not used, since
// the component stands on one floor.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/kvldComponentsState.h"

int TCaComponent::GetCompLabel(TObject*, std::string& Text, kvld::TLabelFont* Font, int& Flag)
{
    const auto& label = kvld::ComponentsState().FKindTexts.FCompLabel;
    return label ? label(this, Text, Font, Flag) : 0;
}

int TCaComponent::GetSegmentLengthText(TObject*, std::string& Text, int SegmentIndex, kvld::TLabelFont* Font,
                                       int& Flag)
{
    const auto& length = kvld::ComponentsState().FKindTexts.FSegmentLengthText;
    return length ? length(this, Text, SegmentIndex, Font, Flag) : 0;
}

TCaComponent* TCaComponent::GetFloorCompLabel(TObject* Floor, std::string_view, kvld::TLabelFont* Font, double&,
                                              int& Flag, std::string& Text)
{
    GetCompLabel(Floor, Text, Font, Flag);
    return this;
}

std::string TCaComponent::GetCompSpanInfo(std::string_view, std::string& Text)
{
    if (const auto& spans = kvld::ComponentsState().FKindTexts.FSpanCountText)
        spans(this, Text);
    return Text;
}
