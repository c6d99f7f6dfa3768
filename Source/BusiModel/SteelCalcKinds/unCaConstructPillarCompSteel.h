#pragma once
// The bars that tie a construct pillar to the structure below and above it:
// planted bars, dowels of embedded parts and reserved bars. A reserved bar
// is the lower or the upper one by its second-batch flag, and answers the
// height of the node it starts in and its length into the foundation.
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

class TCaConstructPillarCompPlantSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaConstructPillarCompPlantSteel, TCaPillarCompLongSteel)

public:
    TCaConstructPillarCompPlantSteel();
};

class TCaConstructPillarCompObligateCSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaConstructPillarCompObligateCSteel, TCaPillarCompLongSteel)

public:
    TCaConstructPillarCompObligateCSteel();
};

class TCaConstructPillarCompObligateSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaConstructPillarCompObligateSteel, TCaPillarCompLongSteel)

public:
    TCaConstructPillarCompObligateSteel();

    bool IsLowerBar() const { return GetLowJoint(); }
    void SetLowerBar(bool Value) { SetLowJoint(Value); }

    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override;
    bool GetVariableValueText(std::string_view Name, std::string& Text) override;

private:
    // "节点高" of a lower bar and "伸入基础长度"; false for other names.
    bool AnswerReservedVariable(std::string_view Name, double& Value);
};
