#pragma once
// The slope table of the earthwork base data: per soil type, the depth from
// which the excavation is sloped and the slope for each way of digging. Values
// are texts as the user or the template gives them; a slope "1:k" has the
// coefficient k.
#include "BusiModel/Foundation/kvldSettingRows.h"

#include <array>
#include <string>
#include <string_view>

class TCaSetSlopeItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSetSlopeItem, TCaPersistentBaseItem)

public:
    TCaSetSlopeItem() = default;

    std::string GetElementName() override { return ElementNameOr("SetSlope"); }
    // <SetSlope ST SSSP ME WIH WOH GOH></SetSlope>
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute must be present.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

    std::string GetSoilType() const { return FSoilType.str(); }
    void SetSoilType(std::string_view Value) { FSoilType = Value; }
    std::string GetSetSlopeStartP() const { return FSetSlopeStartP.str(); }
    void SetSetSlopeStartP(std::string_view Value) { FSetSlopeStartP = Value; }
    std::string GetManpowerEx() const { return FManpowerEx.str(); }
    void SetManpowerEx(std::string_view Value) { FManpowerEx = Value; }
    std::string GetWorkInHole() const { return FWorkInHole.str(); }
    void SetWorkInHole(std::string_view Value) { FWorkInHole = Value; }
    std::string GetWorkOnHole() const { return FWorkOnHole.str(); }
    void SetWorkOnHole(std::string_view Value) { FWorkOnHole = Value; }
    std::string GetGrooveOnHole() const { return FGrooveOnHole.str(); }
    void SetGrooveOnHole(std::string_view Value) { FGrooveOnHole = Value; }

private:
    // The attributes in written order with their texts.
    std::array<kvld::TRowField, 6> Fields();

    kvld::PageString FSoilType;
    kvld::PageString FSetSlopeStartP;
    kvld::PageString FManpowerEx;
    kvld::PageString FWorkInHole;
    kvld::PageString FWorkOnHole;
    kvld::PageString FGrooveOnHole;
};

class TCaSetSlopeList : public kvld::TSettingRowList<TCaSetSlopeItem, "SetSlope"> {
    KVLD_CLASS(TCaSetSlopeList, TCaDefaultBaseItemList)

public:
    TCaSetSlopeList() = default;

    std::string GetElementName() override { return ElementNameOr("SetSlopeList"); }
    // The slope for the soil type (exact comparison) and the way of digging
    // ("人工挖土", "机械坑内挖土", "机械坑上挖土", "顺沟槽在坑上作业"), cut to
    // the part after its first ":"; the last matching row wins; empty for
    // another way of digging or when no row matches.
    std::string GetSlopeRatio(std::string_view SoilType, std::string_view DigMode) const;
    // SetSlopeStartP of the last row of the soil type; empty when none.
    std::string GetSlopeStart(std::string_view SoilType) const;
};
