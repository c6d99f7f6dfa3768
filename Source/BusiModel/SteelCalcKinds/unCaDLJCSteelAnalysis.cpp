#include "BusiModel/SteelCalcKinds/unCaDLJCSteelAnalysis.h"

#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalcKinds/kvldFoundationBarCheck.h"

#include <memory>

namespace {

// One part: a count, grade and diameter, or a grade, diameter and spacing.
constexpr std::string_view kPart = R"((\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+))";
constexpr std::string_view kGrade = R"(([A-E]|[BCE]F))";

std::string StressPattern()
{
    const std::string group = std::string(kPart) + R"((\+)" + std::string(kPart) + ")*";
    return "^" + group + R"((\/)" + group + ")*$";
}

std::string ShortPattern() { return "^" + std::string(kPart) + "$"; }

std::string BetweenPillarPattern()
{
    const std::string grade(kGrade);
    return R"(^\d+)" + grade + R"(\d+(\.\d+)?@\d+\/)" + grade + R"(\d+(\.\d+)?@\d+$)";
}

constexpr std::string_view kCategory = "基础工程";
constexpr std::string_view kSubClass = "独立基础";

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

} // namespace

TCaDLJCBaseSteelAnalysis::TCaDLJCBaseSteelAnalysis(std::string_view SteelKind, std::string_view Pattern)
    : TCaDLJCBaseSteelAnalysis(kSubClass, SteelKind, Pattern)
{
}

TCaDLJCBaseSteelAnalysis::TCaDLJCBaseSteelAnalysis(std::string_view SubClass, std::string_view SteelKind,
                                                   std::string_view Pattern)
    : TCaBaseSteelAnalysis(kCategory, SubClass, SteelKind, Pattern)
{
}

std::string TCaDLJCBaseSteelAnalysis::GetErrorMessage() const
{
    return GetSteelKind() + "信息格式有误，正确格式如" + GetExample();
}

bool TCaDLJCBaseSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    TCaDLJCCompSteelInfoList list;
    list.Parse(Text, "/", "+");
    if (LimitsGroups() && list.GetCount() > 2) {
        Message = GetSteelKind() + "信息格式有误，/连接符号不能超过1个";
        return false;
    }
    bool valid = true;
    for (const TCaDLJCCompSteelInfo& group : list.GetGroups()) {
        if (LimitsGroups() && group.GetParts().size() > 2) {
            Message = GetSteelKind() + "信息格式有误，下部或上部钢筋中+连接符号不能超过1个";
            return false;
        }
        for (const TDLJCSteelInfo& part : group.GetParts())
            if (!CheckPart(part, Message)) {
                valid = false;
                break;
            }
    }
    return valid;
}

bool TCaDLJCBaseSteelAnalysis::CheckPart(const TDLJCSteelInfo& Part, std::string& Message) const
{
    return kvld::CheckFoundationBarItem(Part.Count, Part.Diameter, Part.Spacing, GetExample(), Message);
}

TCaDLJCStressSteelAnalysis::TCaDLJCStressSteelAnalysis(std::string_view SteelKind)
    : TCaDLJCBaseSteelAnalysis(SteelKind, StressPattern())
{
}

std::string TCaDLJCStressSteelAnalysis::GetExample() const { return "B12@100或12B14，下上部用\"/\"隔开"; }

TCaDLJCStressSteelAnalysis_Horz::TCaDLJCStressSteelAnalysis_Horz() : TCaDLJCStressSteelAnalysis("横向受力筋") {}

TCaDLJCStressSteelAnalysis_Vert::TCaDLJCStressSteelAnalysis_Vert() : TCaDLJCStressSteelAnalysis("纵向受力筋") {}

TCaDLJCShortReinforceSteelAnalysis::TCaDLJCShortReinforceSteelAnalysis()
    : TCaDLJCBaseSteelAnalysis("短向加强筋", ShortPattern())
{
}

TCaDLJCBetweenPillarTopSteelAnalysis::TCaDLJCBetweenPillarTopSteelAnalysis()
    : TCaDLJCBaseSteelAnalysis("顶部柱间钢筋", BetweenPillarPattern())
{
}

void RegisterDLJCSteelAnalysisClasses()
{
    TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    factory.RegisterClass("TCaDLJCStressSteelAnalysis_Horz", Make<TCaDLJCStressSteelAnalysis_Horz>);
    factory.RegisterClass("TCaDLJCStressSteelAnalysis_Vert", Make<TCaDLJCStressSteelAnalysis_Vert>);
    factory.RegisterClass("TCaDLJCShortReinforceSteelAnalysis", Make<TCaDLJCShortReinforceSteelAnalysis>);
    factory.RegisterClass("TCaDLJCBetweenPillarTopSteelAnalysis", Make<TCaDLJCBetweenPillarTopSteelAnalysis>);
}
