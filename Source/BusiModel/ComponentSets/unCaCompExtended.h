#pragma once
// What a project component answers by its kind (category and sub-class): the
// label drawn beside it on the plan, the length text of a segment, the span
// notation of a beam, its thickness, the length parameter a net length goes to,
// and the resets the deduction calculators use. No state: every operation takes
// the component as its first argument.
#include <cstdint>
#include <string>
#include <string_view>

class TObject;

namespace kvld {

// The font a label is drawn with, as far as the labels set it.
struct TLabelFont {
    std::uint32_t FColor = 0xFF000000; // ARGB
    int FSize = 0;
    std::string FName;
};

inline constexpr std::uint32_t kLabelGreen = 0xFF008000;
inline constexpr std::uint32_t kLabelRed = 0xFFFF0000;

// The span text of a beam's label from its spans S and supports N: N − 1 when
// S = N − 1 and S > 1, "A" for one support; "B" or N − 1 + "B" when S = N + 1;
// N − 1 + "A" when S = N > 0; empty otherwise.
std::string BeamLabelSpanText(int Spans, int Supports);
// The span notation: without spans "1" for no or two supports and "0A" for
// one; with spans as the label but "0A"/"0B" for one support.
std::string SpanNotationText(int Spans, int Supports);

} // namespace kvld

class TCaCompExtended {
public:
    // Value and Units of the parameter with Code; both empty without it.
    static void GetParamResultAndUnits(TObject* Component, std::string_view Code, std::string& Value,
                                       std::string& Units);
    // The short size of the component's section, and whether it differs from
    // its definition's.
    static void GetChangedSectionText(TObject* Component, bool& Changed, std::string& Text);
    // The first changed grade of concrete, brick or mortar, after a space; red.
    static void AppendChangedGradeText(TObject* Component, std::string& Text, kvld::TLabelFont* Font);
    // The plan label; 0 when Component is absent or its kind has none.
    static int GetCompLabel(TObject* Component, std::string& Text, kvld::TLabelFont* Font, int& Flag);
    // The value and unit of the kind's length parameter; 0 when it has none.
    static int GetSegmentLengthText(TObject* Component, std::string& Text, int SegmentIndex,
                                    kvld::TLabelFont* Font, int& Flag);
    // The code of the parameter a net length is written to; empty when none.
    static void GetLengthParamCode(TObject* Component, std::string& Code);
    // Area / Width (0 for no width) in the length parameter's units and precision.
    static void SetNetLengthFromArea(TObject* Component, double Width, double Area);
    // The thickness in mm from the kind's parameter; false without one. A
    // value that is no number raises the number reader's conversion error.
    static bool GetThicknessValue(TObject* Component, double& Value);

    static void ResetBoardThickness(TObject* Component);
    static void ResetBoardBeamOverlap(TObject* Component);
    static void ResetPillarHeightDeduction(TObject* Component);
    static void ResetLengthDeduction(TObject* Component);
    static void ResetWallHeightDeduction(TObject* Component);
    static void SetWallFormworkType(TObject* Component);
};
