#pragma once
// The longitudinal bars of frame, non-frame, roof frame, independent and
// cantilever beams: top, bottom, erection and side bars. Each computes its net
// length over its span range with a readable formula, its lap length and the
// diameter it shows on each side; the beam steel calculation creates them
// through the girder bar factory by kind word.
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"

#include <cstdint>
#include <string>
#include <string_view>

// Top bars ("面筋"); foundation-beam bottom bars build on them.
class TCaGirderCompTopSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TCaGirderCompTopSteel, TCaBaseGirderCompSteel)

public:
    TCaGirderCompTopSteel();

    bool GetLapAtLeft() const { return FLapAtLeft; }
    bool GetLapAtRight() const { return FLapAtRight; }
    // A flag already on stays on.
    void SetLapAtLeft(bool Flag) { FLapAtLeft = FLapAtLeft || Flag; }
    void SetLapAtRight(bool Flag) { FLapAtRight = FLapAtRight || Flag; }
    std::string GetLeftLapDiameter() const { return FLeftLapDiameter.str(); }
    void SetLeftLapDiameter(std::string_view Value) { FLeftLapDiameter = Value; }
    std::string GetRightLapDiameter() const { return FRightLapDiameter.str(); }
    void SetRightLapDiameter(std::string_view Value) { FRightLapDiameter = Value; }
    bool GetOverHalf() const { return FOverHalf; }
    void SetOverHalf(bool Flag) { FOverHalf = Flag; }
    // 1 while the start lap is computed, 2 while the end lap is, else 0.
    std::uint8_t GetLapSide() const { return FLapSide; }

    std::string GetSteelTypeChs() const override { return "梁筋"; }
    std::string GetSideDiameter(int Side) const override;
    // ⌈stagger factor × anchorage / d⌉ × d, at least 300; 0 without a beam.
    double GetJointLapLength(std::string_view Diameter) override;
    using TCaBaseGirderCompSteel::GetSpanValue;
    bool GetSpanValue(double& Value, std::string& Unit, std::string& Describe) override;
    // The bar's parts of its first and last span, and the shares of them the
    // support bars at its ends cover.
    virtual double GetStartSpanPart();
    virtual double GetEndSpanPart();
    virtual double GetStartCut();
    virtual double GetEndCut();

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    // The diameter of the lap at one end: the lapped bar's when it is smaller.
    std::string LapDiameter(std::string_view Lapped) const;

    bool FLapAtLeft = false;
    bool FLapAtRight = false;
    kvld::PageString FLeftLapDiameter{"0"};
    kvld::PageString FRightLapDiameter{"0"};
    bool FOverHalf = false;
    std::uint8_t FLapSide = 0;
};

// Bottom bars ("底筋"); foundation-beam top bars build on them.
class TCaGirderCompBottomSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TCaGirderCompBottomSteel, TCaBaseGirderCompSteel)

public:
    TCaGirderCompBottomSteel();

    // 0: a bottom bar that does not reach into the supports.
    std::uint8_t GetIntoSupport() const { return FIntoSupport; }
    void SetIntoSupport(std::uint8_t Value) { FIntoSupport = Value; }

    std::string GetSteelTypeChs() const override { return "梁筋"; }
    using TCaBaseGirderCompSteel::GetSpanValue;
    bool GetSpanValue(double& Value, std::string& Unit, std::string& Describe) override;
    // The distance of bars that stop short of the supports from the support
    // edge: a length, or a factor of the length such as "0.1*L".
    virtual std::string GetNotIntoSupportDistance();

private:
    std::uint8_t FIntoSupport = 3;
};

// Erection bars ("架立筋") between the support bars of one span.
class TCaGirderCompAuxiliarySteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TCaGirderCompAuxiliarySteel, TCaBaseGirderCompSteel)

public:
    TCaGirderCompAuxiliarySteel();

    std::int32_t GetAuxKind() const { return FAuxKind; }
    void SetAuxKind(std::int32_t Value) { FAuxKind = Value; }

    std::string GetSteelTypeChs() const override { return "梁筋"; }
    // The span less the reach of the support bars at both ends, rounded up.
    bool GetNetLength(double& Value, std::string& Describe);
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::int32_t FAuxKind = 0;
};

// The side bars of a beam: over every span of their range and the supports
// between.
class TCaGirderCompBaseMiddleSteel : public TCaBaseGirderCompSteel {
    KVLD_CLASS(TCaGirderCompBaseMiddleSteel, TCaBaseGirderCompSteel)

public:
    TCaGirderCompBaseMiddleSteel() = default;

    std::string GetSteelTypeChs() const override { return "梁筋"; }
    using TCaBaseGirderCompSteel::GetSpanValue;
    bool GetSpanValue(double& Value, std::string& Unit, std::string& Describe) override;
};

// Side structural bars ("侧面构造筋").
class TCaGirderCompStructSteel : public TCaGirderCompBaseMiddleSteel {
    KVLD_CLASS(TCaGirderCompStructSteel, TCaGirderCompBaseMiddleSteel)

public:
    TCaGirderCompStructSteel();

    // The setting "侧面构造筋的搭接长度": "15*d" gives 15 d, else a length.
    double GetJointLapLength(std::string_view Diameter) override;
};

// Side torsion bars ("侧面受扭筋").
class TCaGirderCompTorqueSteel : public TCaGirderCompBaseMiddleSteel {
    KVLD_CLASS(TCaGirderCompTorqueSteel, TCaGirderCompBaseMiddleSteel)

public:
    TCaGirderCompTorqueSteel();
};

// The beam bars in the girder bar factory under their kind words, the
// coupling-beam side bars in theirs, and the ring beam factory with its bars;
// at start-up (again is harmless).
void RegisterGirderSteelClasses();
// The kind words of these classes out of the factory again.
void UnregisterGirderSteelClasses();
