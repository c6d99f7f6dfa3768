#pragma once
// The texts a project component shows on the plan by its kind: its label, the
// length text of one segment and the span count of a beam. The kind rules lie
// with the component definitions above the components, which install them at
// start-up; without them a component shows none.
#include <cstdint>
#include <functional>
#include <string>

class TObject;

namespace kvld {

// The font a label is drawn with, as far as the labels set it.
struct TLabelFont {
    std::uint32_t FColor = 0xFF000000; // ARGB
    int FSize = 0;
    std::string FName;
};

struct TCompKindTexts {
    // The plan label of the component into Text; 0 when its kind has none.
    std::function<int(TObject* Component, std::string& Text, TLabelFont* Font, int& Flag)> FCompLabel;
    // The length text of the segment; 0 when the kind has none.
    std::function<int(TObject* Component, std::string& Text, int SegmentIndex, TLabelFont* Font, int& Flag)>
        FSegmentLengthText;
    // The span notation of a beam ("0A", "2A", "1B" ...); empty for no beam.
    std::function<void(TObject* Component, std::string& Text)> FSpanCountText;
};

} // namespace kvld
