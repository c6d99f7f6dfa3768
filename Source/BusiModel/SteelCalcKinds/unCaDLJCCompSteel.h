#pragma once
// The bars of isolated footings ("独立基础"): transverse and longitudinal
// main bars, short-direction reinforcement bars and the top bars between two
// pillars on one footing. Their extra fields describe how the notation spread
// them; none is stored, as the bars are rebuilt from the notations.
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaComponent;

class TCaBaseDLJCCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBaseDLJCCompSteel, TCaBaseCompSteel)

public:
    TCaBaseDLJCCompSteel();

    std::string GetSpacing() const { return FSpacing.str(); }
    void SetSpacing(std::string_view Value) { FSpacing = Value; }
    bool GetCountByCalc() const { return FCountByCalc; }
    void SetCountByCalc(bool Value) { FCountByCalc = Value; }
    double GetSpreadLength() const { return FSpreadLength; }
    void SetSpreadLength(double Value) { FSpreadLength = Value; }
    bool GetIsOuterBar() const { return FIsOuterBar; }
    void SetIsOuterBar(bool Value) { FIsOuterBar = Value; }

    std::string GetSteelTypeChs() const override { return "独立基础钢筋"; }
    // "净长", "锚固长度", "起步长度", "顶部弯折", "底部弯折"; the rest the base's.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // The length the bar spans before its ends; 0 in the base.
    virtual double GetNetLength() { return 0; }

protected:
    // A value of the footing's section shape ("长", "宽"); 0 without one.
    double SectionValue(std::string_view Name) const;

private:
    // The bend of "顶部弯折" or "底部弯折" from its setting: the value, its
    // value text and its text; false when the setting is neither a number nor
    // a multiple of the diameter.
    bool BendOf(std::string_view Name, double& Value, std::string& ValueText, std::string& Text);

    kvld::PageString FSpacing;
    bool FCountByCalc = true;
    double FSpreadLength = 0;
    bool FIsOuterBar = false;
};

// What the transverse and longitudinal main bars share.
class TCaDLJCCompStressSteel : public TCaBaseDLJCCompSteel {
    KVLD_CLASS(TCaDLJCCompStressSteel, TCaBaseDLJCCompSteel)

public:
    TCaDLJCCompStressSteel();

    bool GetIsUpper() const { return FIsUpper; }
    void SetIsUpper(bool Value) { FIsUpper = Value; }
    bool GetIsSplit() const { return FIsSplit; }
    void SetIsSplit(bool Value) { FIsSplit = Value; }

private:
    bool FIsUpper = false;
    bool FIsSplit = false;
};

class TCaDLJCCompHorzStressSteel : public TCaDLJCCompStressSteel {
    KVLD_CLASS(TCaDLJCCompHorzStressSteel, TCaDLJCCompStressSteel)

public:
    TCaDLJCCompHorzStressSteel();
    std::string GetSteelTypeChs() const override { return "横向受力筋"; }
    double GetNetLength() override { return SectionValue("长"); }
};

class TCaDLJCCompVertStressSteel : public TCaDLJCCompStressSteel {
    KVLD_CLASS(TCaDLJCCompVertStressSteel, TCaDLJCCompStressSteel)

public:
    TCaDLJCCompVertStressSteel();
    std::string GetSteelTypeChs() const override { return "纵向受力筋"; }
    double GetNetLength() override { return SectionValue("宽"); }
};

class TCaDLJCCompShortReinforceSteel : public TCaBaseDLJCCompSteel {
    KVLD_CLASS(TCaDLJCCompShortReinforceSteel, TCaBaseDLJCCompSteel)

public:
    TCaDLJCCompShortReinforceSteel();
    std::string GetSteelTypeChs() const override { return "短向加强筋"; }
    double GetNetLength() override { return GetSpreadLength(); }

    // The footing's "长" equals its "宽".
    bool GetIsSquare() const { return FIsSquare; }
    void SetIsSquare(bool Value) { FIsSquare = Value; }

private:
    bool FIsSquare = false;
};

class TCaDLJCCompBetweenPillarTopSteel : public TCaBaseDLJCCompSteel {
    KVLD_CLASS(TCaDLJCCompBetweenPillarTopSteel, TCaBaseDLJCCompSteel)

public:
    TCaDLJCCompBetweenPillarTopSteel();
    std::string GetSteelTypeChs() const override { return "顶部柱间钢筋"; }
    double GetNetLength() override { return FNetLength; }

    bool GetIsDistribution() const { return FIsDistribution; }
    void SetIsDistribution(bool Value) { FIsDistribution = Value; }
    void SetNetLength(double Value) { FNetLength = Value; }

private:
    bool FIsDistribution = false;
    double FNetLength = 0;
};

KVLD_COMP_STEEL_FACTORY(TCaDLJCCompSteelFactory);

// The four bar classes under their kind words in the footing bar factory, and
// that factory under "独立基础"; idempotent.
void RegisterDLJCCompSteelClasses();
