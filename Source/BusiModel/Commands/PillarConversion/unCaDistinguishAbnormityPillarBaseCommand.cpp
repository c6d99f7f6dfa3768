#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"

KVLD_DEFINE_CLASS(TCaDistinguishAbnormityPillarBaseCommand, TCaCovertPillarDisposeBaseCommand, nullptr, {})

bool TCaDistinguishAbnormityPillarBaseCommand::DoStart()
{
    const bool started = TCaCovertPillarDisposeBaseCommand::DoStart();
    FProject = TCaBaseImageMediator::GetProject();
    return started;
}

std::string TCaDistinguishAbnormityPillarBaseCommand::GetShapeCategory()
{
    return GetSubClass() == "暗柱" || GetSubClass() == "端柱" ? "墙" : "柱";
}

std::string TCaDistinguishAbnormityPillarBaseCommand::MakeSetName(std::string_view Name)
{
    if (Name.find("未识别") != std::string_view::npos && Name.find('*') == std::string_view::npos)
        return TCaCovertPillarDisposeBaseCommand::MakeSetName(Name);
    return std::string(Name);
}
