#pragma once
// The raft negative bar: a slab negative bar of the raft's "筏板负筋" component
// that also answers the support width, cover and overlap length its length
// formula reads, and laps by the component's lap parameter.
#include "BusiModel/Steel/unCaBoardCompSteel.h"

#include <string>
#include <string_view>
#include <vector>

class TCaComponent;

class TCaRaftBoardCompBearingSteel : public TCaBoardCompBearingSteel {
    KVLD_CLASS(TCaRaftBoardCompBearingSteel, TCaBoardCompBearingSteel)

public:
    TCaRaftBoardCompBearingSteel();

    double GetSupportWidth() const { return FSupportWidth; }
    void SetSupportWidth(double Value) { FSupportWidth = Value; }
    double GetCover() const { return FCover; }
    void SetCover(double Value) { FCover = Value; }
    double GetOverlapLength() const { return FOverlapLength; }
    void SetOverlapLength(double Value) { FOverlapLength = Value; }
    std::string GetLapParamName() const { return FLapParamName.str(); }
    void SetLapParamName(std::string_view Value) { FLapParamName = Value; }

    // "支座宽", "保护层" and "重叠部位" from the fields; every other name as
    // the slab negative bar answers it.
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;
    std::string GetVariableText(std::string_view Name, std::uint8_t Kind) override;
    // 10 d welded on one side, 5 d on both; otherwise the lap parameter's
    // value (200 or less a multiple of d), at least 300.
    double GetJointLapLength(std::string_view Diameter) override;
    // The components of the owner's records named as the bar's left or right
    // support that have a width.
    void CollectSupportComponents(std::vector<TCaComponent*>& List) const;

private:
    // The field a variable name reads; nullptr for other names.
    const double* FieldOf(std::string_view Name) const;

    double FSupportWidth = 0;
    double FCover = 0;
    double FOverlapLength = 0;
    kvld::PageString FLapParamName;
};

// The raft negative bar under "负筋" in the raft bar factory.
void RegisterRaftBoardBearingSteelClasses();
void UnregisterRaftBoardBearingSteelClasses();
