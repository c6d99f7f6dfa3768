#pragma once
// The support bars of a beam ("负筋"): top bars over a support that reach into
// the spans on either side. A left or right support bar answers its reach into
// the spans, a middle one its net length, each with a readable formula; on the
// way a placeholder end figure "DWCLC" becomes the figure of a straight or
// bent end.
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaGirderCompBearingSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TCaGirderCompBearingSteel, TCaBaseGirderCompSteel)

public:
    // 0 at the start of the beam, 1 at its end, 2 over an inner support.
    enum : std::int32_t { kLeftBar = 0, kRightBar = 1, kMiddleBar = 2 };

    TCaGirderCompBearingSteel();

    std::int32_t GetSupportBarKind() const { return FSupportBarKind; }
    void SetSupportBarKind(std::int32_t Value) { FSupportBarKind = Value; }

    std::string GetSteelTypeChs() const override { return "梁筋"; }
    // "伸入跨内长度" of a left or right support bar; 0 for a middle one and
    // for beams other than frame, roof frame and non-frame beams.
    double GetReachLength(std::string& Describe);
    // "净长" of a middle support bar; raises "负筋公式推导有问题！" for the others.
    double GetMiddleNetLength(std::string& Describe);
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    // The reach into span k toward the previous span (or the next).
    double ReachInto(int Span, bool TowardPrevious, std::string& Describe);
    // The bar's part of its first span (AtStart) or its last span.
    double EndPart(bool AtStart, std::string& Describe);
    // A placeholder end figure of a straight end.
    void SetStraightEndPicture(bool AtStart);

    std::int32_t FSupportBarKind = kLeftBar;
};
