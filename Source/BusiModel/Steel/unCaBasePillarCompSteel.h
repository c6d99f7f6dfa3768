#pragma once
// The common base of the bars of a pillar (concrete, end, hidden and
// construction pillars): the pillar's own variables of the length formulas
// (non-connection zones, exposed length, anchorage of planted bars, where the
// top anchorage starts, node height, height of what the pillar stands on,
// width, dowel bend), the lap method of edge pillars and the dotted display
// code. Three flags tell the calculation that a height came from a slab.
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <string>
#include <string_view>

class TCaComponent;

class TCaBasePillarCompSteel : public TCaBaseCompSteel {
    KVLD_CLASS(TCaBasePillarCompSteel, TCaBaseCompSteel)

public:
    // Set when "锚固计算起点", "节点高" or "梁高/板厚" took a slab's thickness;
    // never reset.
    bool GetAnchorStartIsSlab() const { return FAnchorStartIsSlab; }
    bool GetNodeHeightIsSlab() const { return FNodeHeightIsSlab; }
    bool GetSupportIsSlab() const { return FSupportIsSlab; }

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // "按搭接错开百分率计算"; for an edge pillar the setting "暗柱/端柱垂直钢筋搭接长度".
    std::string GetLapMethod() override;
    // Code for a user bar, else Code "." SteelIndex.
    std::string GetDispCode() const override;
    // The bar's position word in the section; "外侧钢筋" here.
    virtual bool GetSteelPositionText(std::string& Text);

    // The evaluated length of a non-connection zone: Selector 0 takes the d of
    // the matching bar below, 1 the own, 2 the one above; rounded half away
    // from zero, 0 when the setting's formula does not evaluate.
    double GetExposedLength(int Selector, std::string_view ZoneName, bool EdgePillar);
    // The exposure formula the settings give that zone; empty without one.
    std::string GetExposureFormula(int Selector, std::string_view ZoneName, bool EdgePillar);
    double GetPillarWidth();
    // The thickest cast-in-place slab touching the pillar on its floor; -1
    // when none, 0 without a component.
    double GetMaxTopSlabThickness();
    double GetPlantAnchorDepth();
    double GetDowelBendLength();
    double GetAnchorStartPoint();
    double GetNodeHeight();
    double GetSupportHeight();

    // The owning component is an end or hidden pillar.
    bool IsEdgePillar() const;

protected:
    TCaComponent* PillarComponent() const;
    // For the kinds whose own "节点高" rule reads a slab.
    void SetNodeHeightIsSlab() { FNodeHeightIsSlab = true; }
    // The larger section dimension of the pillar; 0 without a section.
    double GetMaxSectionSize();
    // The sides b and h of a rectangle section, else the width and height of
    // the section's outline; false without a section.
    bool GetSectionSize(double& Width, double& Height, bool& Rectangle);

private:
    bool AnswerPillarVariable(std::string_view Name, double& Value);

    bool FAnchorStartIsSlab = false;
    bool FNodeHeightIsSlab = false;
    bool FSupportIsSlab = false;
};

namespace kvld {

// The sides b and h of a pillar's rectangle section, else the width and
// height of its section's outline; false without a section.
bool PillarSectionSize(TCaComponent* Component, double& Width, double& Height, bool& Rectangle);

// An exposure formula of the settings in the evaluator's form: upper-cased, a
// maximum of three arguments nested, every D the diameter of the bar below
// (Selector 0), the own (1) or the one above (2) unless the text holds
// "HC(D)", which becomes SectionSize; HN the pillar's clear height.
std::string PillarExposureExpression(std::string_view Formula, int Selector, double SectionSize);

} // namespace kvld

// The pillar bar classes in the pillar steel factory by kind word, and in the
// item factory by class name.
void RegisterPillarSteelClasses();
