#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaConstructPillarCompPlantSteel, TCaPillarCompLongSteel,
                  kvld::NewModelObject<TCaConstructPillarCompPlantSteel>, {})
KVLD_DEFINE_CLASS(TCaConstructPillarCompObligateCSteel, TCaPillarCompLongSteel,
                  kvld::NewModelObject<TCaConstructPillarCompObligateCSteel>, {})
KVLD_DEFINE_CLASS(TCaConstructPillarCompObligateSteel, TCaPillarCompLongSteel,
                  kvld::NewModelObject<TCaConstructPillarCompObligateSteel>, {})

TCaConstructPillarCompPlantSteel::TCaConstructPillarCompPlantSteel()
{
    SetCompSubClass("构造柱");
    SetCompSteelType("构造柱植筋");
    SetSteelType(sstLong);
}

TCaConstructPillarCompObligateCSteel::TCaConstructPillarCompObligateCSteel()
{
    SetCompSubClass("构造柱");
    SetCompSteelType("构造柱预留件插筋");
    SetSteelType(sstLong);
}

TCaConstructPillarCompObligateSteel::TCaConstructPillarCompObligateSteel()
{
    SetCompSubClass("构造柱");
    SetCompSteelType("构造柱预留筋");
    SetSteelType(sstLong);
}

bool TCaConstructPillarCompObligateSteel::AnswerReservedVariable(std::string_view Name, double& Value)
{
    TCaComponent* component = PillarComponent();
    if (kvld::SameText(Name, "伸入基础长度")) {
        TCaComponent* base = component ? component->FindBelowCompByCategory("基础工程") : nullptr;
        Value = base ? base->GetShapeParamValue("高") : 0;
        return true;
    }
    if (!kvld::SameText(Name, "节点高") || !IsLowerBar())
        return false;
    Value = 0;
    TCaComponent* below = component ? component->GetBeamOrSlabBelow() : nullptr;
    if (!below)
        return true;
    if (below->GetCompCategory() == "梁") {
        Value = component->GetMaxBelowBeamHeight();
    } else if (double thickness = 0; below->GetCompCategory() == "板" && below->GetSlabThickness(thickness)) {
        // The slab's thickness is kept in metres.
        Value = thickness * 1000;
        SetNodeHeightIsSlab();
    }
    return true;
}

bool TCaConstructPillarCompObligateSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return AnswerReservedVariable(Name, Value) || TCaPillarCompLongSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaConstructPillarCompObligateSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    double value = 0;
    if (!AnswerReservedVariable(Name, value))
        return TCaPillarCompLongSteel::GetVariableValueText(Name, Text);
    Text = kvld::FloatToStr(value);
    return true;
}
