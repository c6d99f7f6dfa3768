#include "BusiModel/SteelCalc/unCaGirderSteelCond.h"

#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteelStatus.h"
#include "BusiModel/SteelCalc/kvldSteelCondRegistration.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaGirderSteelCond, kvld::TPartSteelCond, &kvld::NewOnHeap<TCaGirderSteelCond>, {})

namespace {

constexpr std::string_view kCantileverEnd = "是否悬挑端";
constexpr std::string_view kBarType = "梁筋类型";
constexpr std::string_view kEndSupport = "是否端支座";
constexpr std::string_view kGirderType = "梁类型";
constexpr std::string_view kEndType = "端部类型";
constexpr std::string_view kAlongWall = "梁和墙是否平行";
constexpr std::string_view kSectionChange = "变截面类型";
constexpr std::string_view kSeismic = "是否抗震";
constexpr std::string_view kCantilever = "是否悬挑";
constexpr std::string_view kFirstRow = "是否第一排";
constexpr std::string_view kTorsionBars = "是否有抗扭钢筋";

bool IsFrame(const std::string& GirderType) { return GirderType == "框架梁" || GirderType == "屋面框架梁"; }

} // namespace

std::span<const std::string_view> TCaGirderSteelCond::EndQuestions() const
{
    static constexpr std::string_view kFirst[] = {kCantileverEnd};
    return kFirst;
}

std::string TCaGirderSteelCond::WalkAnswer(TCaBaseCompSteel& Steel, std::string_view Question)
{
    return FCantilever && Question == kBarType ? CantileverBarType(Steel) : GetStatus(Steel, Question);
}

void TCaGirderSteelCond::AddFollowUps(TCaBaseCompSteel& Steel, const std::string& Question, const std::string& Answer,
                                      kvld::TSteelCondWalk& Walk, int Index)
{
    if (Question == kCantileverEnd)
        AddAfterCantileverEnd(Steel, Answer, Walk, Index);
    else if (Question == kBarType)
        AddAfterBarType(Steel, Answer, Walk, Index);
}

std::string TCaGirderSteelCond::GetStatus(TCaBaseCompSteel& Steel, std::string_view Question)
{
    std::string value;
    TCaGirderCompSteelStatus::GetGirderSteelStatus(&Steel, Question, value, GetPartWord());
    return value;
}

std::string TCaGirderSteelCond::CantileverBarType(TCaBaseCompSteel& Steel)
{
    if (dynamic_cast<TCaGirderCompTopSteel*>(&Steel))
        return "面筋";
    if (dynamic_cast<TCaGirderCompBottomSteel*>(&Steel) || dynamic_cast<TCaGirderCompTorqueSteel*>(&Steel) ||
        dynamic_cast<TCaGirderCompStructSteel*>(&Steel))
        return "底筋、腰筋";
    if (dynamic_cast<TCaGirderCompAuxiliarySteel*>(&Steel))
        return "架立筋";
    auto* bearing = dynamic_cast<TCaGirderCompBearingSteel*>(&Steel);
    if (!bearing)
        return {};
    const int side = bearing->GetSupportBarKind();
    if (kvld::SameText(GetPartWord(), "左部长")) {
        if (side == TCaGirderCompBearingSteel::kRightBar || side == TCaGirderCompBearingSteel::kMiddleBar)
            return "中负筋、右负筋";
        return side == TCaGirderCompBearingSteel::kLeftBar ? "左负筋" : "";
    }
    if (side == TCaGirderCompBearingSteel::kLeftBar || side == TCaGirderCompBearingSteel::kMiddleBar)
        return "中负筋、左负筋";
    return side == TCaGirderCompBearingSteel::kRightBar ? "右负筋" : "";
}

void TCaGirderSteelCond::AddAfterCantileverEnd(TCaBaseCompSteel& Steel, const std::string& Answer,
                                               kvld::TSteelCondWalk& Walk, int Index)
{
    kvld::TCondFollowUps add(Walk, Index, [&](std::string_view Question) { return GetStatus(Steel, Question); });
    if (Answer == "否") {
        add.Add(kBarType);
        const std::string endSupport = add.AddAndAsk(kEndSupport);
        const std::string girderType = add.AddAndAsk(kGirderType);
        if (endSupport != "否") {
            if (IsFrame(girderType) && add.AddAndAsk(kEndType) == "墙")
                add.Add(kAlongWall);
        } else if (IsFrame(girderType)) {
            if (add.AddAndAsk(kAlongWall) == "否" && add.AddAndAsk(kSectionChange) == "非变截面")
                add.Add(kSeismic);
        } else if (girderType == "非框架梁") {
            if (add.AddAndAsk(kAlongWall) == "否" && add.AddAndAsk(kCantilever) == "否")
                add.Add(kSectionChange);
        }
        return;
    }
    if (Answer != "是")
        return;
    FCantilever = true;
    add.Add(kBarType);
    if (dynamic_cast<TCaGirderCompTopSteel*>(&Steel)) {
        if (add.AddAndAsk(kFirstRow) != "是")
            add.Add("是否弯起");
        else if (add.AddAndAsk("是否超过1/2") == "否")
            add.Add(kGirderType);
    } else if (auto* bearing = dynamic_cast<TCaGirderCompBearingSteel*>(&Steel)) {
        const int side = bearing->GetSupportBarKind();
        if (side >= TCaGirderCompBearingSteel::kLeftBar && side <= TCaGirderCompBearingSteel::kMiddleBar)
            add.Add(kFirstRow);
    }
}

void TCaGirderSteelCond::AddAfterBarType(TCaBaseCompSteel& Steel, const std::string& Answer,
                                         kvld::TSteelCondWalk& Walk, int Index)
{
    kvld::TCondFollowUps add(Walk, Index, [&](std::string_view Question) { return GetStatus(Steel, Question); });
    if (Answer == "底筋") {
        if (add.AddAndAsk("是否伸入支座") != "是")
            return;
        if (add.AddAndAsk(kEndSupport) != "是") {
            if (add.AddAndAsk(kCantilever) != "否")
                return;
            const std::string girderType = add.AddAndAsk(kGirderType);
            if (IsFrame(girderType)) {
                if (add.AddAndAsk(kAlongWall) == "否" && add.AddAndAsk(kSectionChange) == "非变截面")
                    add.Add(kSeismic);
            } else if (girderType == "非框架梁" && add.AddAndAsk(kSectionChange) == "非变截面") {
                add.Add(kTorsionBars);
            }
            return;
        }
        // A cantilever's support is its end support too, where its bottom
        // bars anchor otherwise.
        add.Add(kCantilever);
        const std::string girderType = add.AddAndAsk(kGirderType);
        if (IsFrame(girderType)) {
            if (add.AddAndAsk(kEndType) == "墙")
                add.Add(kAlongWall);
        } else if (girderType == "非框架梁") {
            add.Add(kTorsionBars);
        }
    } else if (Answer == "抗扭腰筋") {
        if (add.AddAndAsk(kEndSupport) == "是") {
            add.Add(kGirderType);
            return;
        }
        const std::string girderType = add.AddAndAsk(kGirderType);
        if (add.AddAndAsk(kAlongWall) != "否")
            return;
        if (IsFrame(girderType))
            add.Add(kSeismic);
        else if (girderType == "非框架梁" && add.AddAndAsk(kTorsionBars) == "无")
            add.Add("钢筋级别");
    } else if (Answer == "架立筋") {
        add.Add(kGirderType);
    }
}

void RegisterGirderSteelCondClasses() { kvld::RegisterSteelCond(TCaGirderSteelCond::StaticClassInfo(), "梁筋"); }

void UnregisterGirderSteelCondClasses() { kvld::UnregisterSteelCond(TCaGirderSteelCond::StaticClassInfo(), "梁筋"); }
