#pragma once
// The bars of pile caps ("桩承台") by kind: the main bars laid across the cap
// (straight both ways, or closed loops), the side bars, the beam-style top and
// bottom bars, the reinforcement bars, and the hoops and ties of beam-style
// caps. Their extra fields say how the notation laid them; none is stored, as
// the bars are rebuilt from the notations.
#include "BusiModel/Steel/unCaBaseZCTCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

// What the main bars of both directions share.
class TCaZCTCompStressSteel : public TCaBaseZCTCompSteel {
    KVLD_CLASS(TCaZCTCompStressSteel, TCaBaseZCTCompSteel)

public:
    TCaZCTCompStressSteel();

    bool GetUseEndPoints() const { return FUseEndPoints; }
    void SetUseEndPoints(bool Value) { FUseEndPoints = Value; }
    double GetAverageLength() const { return FAverageLength; }
    void SetAverageLength(double Value) { FAverageLength = Value; }
    // The bar lies in the second notation group, the top layer.
    bool GetIsUpper() const { return FIsUpper; }
    void SetIsUpper(bool Value) { FIsUpper = Value; }
    // The bar is a closed loop over the cap's height.
    bool GetIsLoop() const { return FIsLoop; }
    void SetIsLoop(bool Value) { FIsLoop = Value; }

    // The run between the end points when the bar uses them, else the average.
    double GetNetLength() const override;

private:
    bool FUseEndPoints = false;
    double FAverageLength = 0;
    bool FIsUpper = false;
    bool FIsLoop = false;
};

class TCaZCTCompHorzStressSteel : public TCaZCTCompStressSteel {
    KVLD_CLASS(TCaZCTCompHorzStressSteel, TCaZCTCompStressSteel)

public:
    TCaZCTCompHorzStressSteel();
    std::string GetSteelTypeChs() const override { return "横向受力筋"; }
};

class TCaZCTCompVertStressSteel : public TCaZCTCompStressSteel {
    KVLD_CLASS(TCaZCTCompVertStressSteel, TCaZCTCompStressSteel)

public:
    TCaZCTCompVertStressSteel();
    std::string GetSteelTypeChs() const override { return "纵向受力筋"; }
};

// Loops keep the "环式" word in their type and show the plain direction name;
// they span the cap's whole side.
class TCaZCTLoopCompHorzStressSteel : public TCaZCTCompHorzStressSteel {
    KVLD_CLASS(TCaZCTLoopCompHorzStressSteel, TCaZCTCompHorzStressSteel)

public:
    TCaZCTLoopCompHorzStressSteel();
    double GetNetLength() const override;
};

class TCaZCTLoopCompVertStressSteel : public TCaZCTCompVertStressSteel {
    KVLD_CLASS(TCaZCTLoopCompVertStressSteel, TCaZCTCompVertStressSteel)

public:
    TCaZCTLoopCompVertStressSteel();
    double GetNetLength() const override;
};

// Side bars ("侧面受力筋") around the cap's faces.
class TCaZCTCompSideStressSteel : public TCaBaseZCTCompSteel {
    KVLD_CLASS(TCaZCTCompSideStressSteel, TCaBaseZCTCompSteel)

public:
    TCaZCTCompSideStressSteel();
    std::string GetSteelTypeChs() const override { return "侧面受力筋"; }

    // The cap's outline shrunk by the cover.
    double GetPerimeter() const { return FPerimeter; }
    void SetPerimeter(double Value) { FPerimeter = Value; }
    // The reinforcement form ("配筋形式") the bar was made for.
    std::string GetReinforceForm() const { return FReinforceForm.str(); }
    void SetReinforceForm(std::string_view Value) { FReinforceForm = Value; }

    // The larger of the cap's "长" and "宽".
    double GetNetLength() const override;
    // "周长" (whole millimetres, halves away from zero) and "净长".
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

private:
    bool OwnValue(std::string_view Name, double& Value) const;

    double FPerimeter = 0;
    kvld::PageString FReinforceForm;
};

// Beam-style top bars ("上部受力筋") over the cap's "长".
class TCaZCTCompUpStressSteel : public TCaBaseZCTCompSteel {
    KVLD_CLASS(TCaZCTCompUpStressSteel, TCaBaseZCTCompSteel)

public:
    TCaZCTCompUpStressSteel();
    std::string GetSteelTypeChs() const override { return "上部受力筋"; }
    double GetNetLength() const override;
};

// Beam-style bottom bars ("下部受力筋").
class TCaZCTCompDownStressSteel : public TCaZCTCompUpStressSteel {
    KVLD_CLASS(TCaZCTCompDownStressSteel, TCaZCTCompUpStressSteel)

public:
    TCaZCTCompDownStressSteel();
    std::string GetSteelTypeChs() const override { return "下部受力筋"; }
};

// Reinforcement bars ("承台加强筋"), as long as their spacing value.
class TCaZCTCompPegReinforceSteel : public TCaBaseZCTCompSteel {
    KVLD_CLASS(TCaZCTCompPegReinforceSteel, TCaBaseZCTCompSteel)

public:
    TCaZCTCompPegReinforceSteel();
    std::string GetSteelTypeChs() const override { return "承台加强筋"; }
    double GetNetLength() const override { return GetSpacing(); }
};

// Hoops of beam-style caps: beam hoops that answer the cap's "长" and "宽"
// and carry no span prefix.
class TCaZCTCompHoopSteel : public TCaGirderCompHoopSteel {
    KVLD_CLASS(TCaZCTCompHoopSteel, TCaGirderCompHoopSteel)

public:
    TCaZCTCompHoopSteel();
    std::string GetSteelTypeChs() const override { return "箍筋"; }

    void PrefixCodeWithSpan() override {}
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
};

// Ties ("拉筋") of beam-style caps.
class TCaZCTCompStretchSteel : public TCaZCTCompHoopSteel {
    KVLD_CLASS(TCaZCTCompStretchSteel, TCaZCTCompHoopSteel)

public:
    TCaZCTCompStretchSteel();
    std::string GetSteelTypeChs() const override { return "拉筋"; }
};

KVLD_COMP_STEEL_FACTORY(TCaZCTCompSteelFactory);

// The ten bar classes under their kind words in the pile-cap bar factory, and
// that factory under "桩承台"; idempotent.
void RegisterZCTCompSteelClasses();
