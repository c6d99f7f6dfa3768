#pragma once
// The longitudinal bars of a pillar: their stagger and lap lengths, the lap
// with the matching bar of the pillar above and below (by the smaller of the
// two diameters), the position word in the section and the flags of the
// notation and of the calculation's stagger groups.
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"

class TCaPillarCompLongSteel : public TCaBasePillarCompSteel {
    KVLD_CLASS(TCaPillarCompLongSteel, TCaBasePillarCompSteel)

public:
    TCaPillarCompLongSteel();

    // "外侧钢筋" or "内侧钢筋" of an edge or corner pillar.
    std::string GetPositionInSection() const { return FPositionInSection.str(); }
    void SetPositionInSection(std::string_view Value) { FPositionInSection = Value; }
    bool GetMadeByNotation() const { return FMadeByNotation; }
    void SetMadeByNotation(bool Value) { FMadeByNotation = Value; }
    bool GetWithStar() const { return FWithStar; }
    void SetWithStar(bool Value) { FWithStar = Value; }
    // The stagger groups of the calculation, kept in memory only.
    bool GetLowJoint() const { return FLowJoint; }
    void SetLowJoint(bool Value) { FLowJoint = Value; }
    bool GetOuterGroup50() const { return FOuterGroup50; }
    void SetOuterGroup50(bool Value) { FOuterGroup50 = Value; }
    bool GetOuterGroup65() const { return FOuterGroup65; }
    void SetOuterGroup65(bool Value) { FOuterGroup65 = Value; }
    bool GetOuterGroup65Half() const { return FOuterGroup65Half; }
    void SetOuterGroup65Half(bool Value) { FOuterGroup65Half = Value; }
    // The smaller diameter the last upper or lower lap found.
    std::string GetSideDiameterText() const { return FSideDiameterText.str(); }

    // 35 d; at least 500 unless the joint is threaded or pressed.
    double GetStaggerLength() const;
    // The stagger when this bar is joined high, else 0 ("高位错开长度").
    double GetHighJointShift() const;
    // By the lap method: the joint lap, or Ceil(1.2 A / d') d' from the
    // anchorage; at least 300.
    double GetPillarLapLength(std::string_view Diameter);
    double GetUpperLapLength();
    double GetLowerLapLength();
    // The smaller diameter of this bar and the matching long bar of the
    // component; 0 when there is none.
    double GetMinDiameterWith(TCaComponent* Component);
    bool IsSameBar(TCaBasePillarCompSteel& Other);

    TCaBaseCompSteel* FindSameSteel(TObject* List) override;
    std::string GetSideDiameter(int Side) const override;
    bool GetNotationFlag() const override { return FMadeByNotation; }
    std::string GetSteelTypeChs() const override { return "纵筋"; }
    bool GetSteelPositionText(std::string& Text) override;
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;

    std::string GetXmlAttributes() override;
    // The item's element with the steel position after the section shapes.
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    bool AnswerLongVariable(std::string_view Name, double& Value);

    kvld::PageString FPositionInSection;
    bool FMadeByNotation = true;
    bool FWithStar = false;
    bool FLowJoint = false;
    bool FOuterGroup50 = false;
    bool FOuterGroup65 = false;
    bool FOuterGroup65Half = false;
    kvld::PageString FSideDiameterText;
};
