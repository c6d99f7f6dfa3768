#pragma once
// One hoop kind of a pillar: the outer hoop, the hoops and ties of the B or H
// side, or a custom hoop, with its place in the hoop layout, how its count was
// given and the hoop variables of its formulas ("箍筋直径", "d" of the corner
// bars, "bhc", "B", "H", "箍筋搭接").
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"
#include "BusiModel/Steel/unCaHoopSteelItemIntf.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"

class TCaPillarCompHoopSteel : public TCaBasePillarCompSteel, public ICaHoopSteelItem {
    KVLD_CLASS(TCaPillarCompHoopSteel, TCaBasePillarCompSteel)

public:
    TCaPillarCompHoopSteel();

    // A range kept with the hoop; written, never read back.
    double GetSteelMin() const { return FSteelMin; }
    void SetSteelMin(double Value) { FSteelMin = Value; }
    double GetSteelMax() const { return FSteelMax; }
    void SetSteelMax(double Value) { FSteelMax = Value; }
    std::string GetOwnerLimbs() const { return FOwnerLimbs.str(); }
    void SetOwnerLimbs(std::string_view Value) { FOwnerLimbs = Value; }
    THoopSteelType GetHoopSteelType() const { return FHoopSteelType; }
    void SetHoopSteelType(THoopSteelType Value) { FHoopSteelType = Value; }
    std::string GetHoopSteelNo() const override { return FHoopSteelNo.str(); }
    void SetHoopSteelNo(std::string_view Value) override { FHoopSteelNo = Value; }
    std::int32_t GetHoopShapeNo() const { return FHoopShapeNo; }
    void SetHoopShapeNo(std::int32_t Value) override { FHoopShapeNo = Value; }
    TSteelNumReceiveType GetHoopSteelNumReceiveType() const { return FHoopSteelNumReceiveType; }
    void SetHoopSteelNumReceiveType(TSteelNumReceiveType Value) { FHoopSteelNumReceiveType = Value; }

    // ICaHoopSteelItem: the layouts set the type by its ordinal and the limbs.
    void SetHoopSteelType(std::uint8_t Value) override { FHoopSteelType = static_cast<THoopSteelType>(Value); }
    void SetOLS(std::string_view Value) override { SetOwnerLimbs(Value); }

    std::string GetSteelTypeChs() const override { return "箍筋"; }
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // The list's answer to the name ("角筋直径"): the diameter of the pillar's
    // corner bars; false without a list that answers it.
    bool GetCornerBarDiameter(std::string_view Name, double& Value, std::string& Unit);

    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    // The hoop's own names; false for others and names the component does
    // not answer.
    bool AnswerHoopVariable(std::string_view Name, double& Value, std::string& Unit);
    // The largest lle of the long bars of the same list.
    double GetLongBarLap();

    double FSteelMin = 0;
    double FSteelMax = 0;
    kvld::PageString FOwnerLimbs;
    THoopSteelType FHoopSteelType = hstOuter;
    kvld::PageString FHoopSteelNo;
    std::int32_t FHoopShapeNo = 0;
    TSteelNumReceiveType FHoopSteelNumReceiveType = hsnrtDistance;
};
