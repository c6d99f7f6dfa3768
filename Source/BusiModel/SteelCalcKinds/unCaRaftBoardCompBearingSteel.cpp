#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaRaftBoardCompBearingSteel, TCaBoardCompBearingSteel,
                  kvld::NewModelObject<TCaRaftBoardCompBearingSteel>, {})

namespace {

constexpr std::string_view kKindWord = "负筋";
constexpr double kLeastLap = 300;
// A lap value up to this counts as a multiple of the diameter.
constexpr double kDiameterMultiples = 200;

} // namespace

TCaRaftBoardCompBearingSteel::TCaRaftBoardCompBearingSteel()
{
    SetCompCategory("基础工程");
    SetCompSubClass("筏板负筋");
    SetCode(kKindWord);
}

const double* TCaRaftBoardCompBearingSteel::FieldOf(std::string_view Name) const
{
    if (kvld::SameText(Name, "支座宽"))
        return &FSupportWidth;
    if (kvld::SameText(Name, "保护层"))
        return &FCover;
    if (kvld::SameText(Name, "重叠部位"))
        return &FOverlapLength;
    return nullptr;
}

bool TCaRaftBoardCompBearingSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    if (const double* field = FieldOf(Name)) {
        Value = *field;
        return true;
    }
    return TCaBoardCompBearingSteel::GetVariableValue(Name, Value, Unit);
}

bool TCaRaftBoardCompBearingSteel::GetVariableValueText(std::string_view Name, std::string& Text)
{
    if (const double* field = FieldOf(Name)) {
        Text = kvld::FloatToStr(*field);
        return true;
    }
    return TCaBoardCompBearingSteel::GetVariableValueText(Name, Text);
}

std::string TCaRaftBoardCompBearingSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (const double* field = FieldOf(Name))
        return kvld::FloatToStr(*field);
    return TCaBoardCompBearingSteel::GetVariableText(Name, Kind);
}

double TCaRaftBoardCompBearingSteel::GetJointLapLength(std::string_view)
{
    const double diameter = kvld::StrToFloat(GetSteelDiameter());
    const std::string join = GetSteelJoinType();
    if (join == "单面焊")
        return 10 * diameter;
    if (join == "双面焊")
        return 5 * diameter;
    double value = 0;
    if (TCaBoardSteelComponent* owner = BoardOwner(); owner && !FLapParamName.empty()) {
        // A text that is no number counts as 100, as the steel parameters read it.
        const std::string text = owner->GetSteelParamResult(FLapParamName.view());
        if (!text.empty() && !kvld::TryStrToFloat(text, value))
            value = 100;
    }
    if (value <= kDiameterMultiples)
        value *= diameter;
    return std::max(value, kLeastLap);
}

void TCaRaftBoardCompBearingSteel::CollectSupportComponents(std::vector<TCaComponent*>& List) const
{
    List.clear();
    TCaBoardSteelComponent* owner = BoardOwner();
    auto* root = owner ? dynamic_cast<TCaBaseItem*>(owner->GetRoot()) : nullptr;
    if (!root)
        return;
    const std::string left = GetLeftSupportNo();
    const std::string right = GetRightSupportNo();
    for (const TBoardRelaCompRecord& record : owner->GetRelaCompInfoList()) {
        if (!(record.FWidth > 0) || (record.FNumber.view() != left && record.FNumber.view() != right))
            continue;
        if (auto* component = dynamic_cast<TCaComponent*>(root->FindByIDPath(record.FComponentPath.view())))
            List.push_back(component);
    }
}

void RegisterRaftBoardBearingSteelClasses()
{
    if (TCaRaftBoardCompSteelFactory::GetInstance().FindClass(kKindWord)
        != &TCaRaftBoardCompBearingSteel::StaticClassInfo())
        TCaRaftBoardCompSteelFactory::GetInstance().RegisterClass(TCaRaftBoardCompBearingSteel::StaticClassInfo(),
                                                              kKindWord);
}

void UnregisterRaftBoardBearingSteelClasses()
{
    if (TCaRaftBoardCompSteelFactory::GetInstance().FindClass(kKindWord)
        == &TCaRaftBoardCompBearingSteel::StaticClassInfo())
        TCaRaftBoardCompSteelFactory::GetInstance().UnregisterClass(kKindWord);
}
