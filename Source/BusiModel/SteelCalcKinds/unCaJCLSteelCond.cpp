#include "BusiModel/SteelCalcKinds/unCaJCLSteelCond.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteelStatus.h"
#include "BusiModel/SteelCalc/kvldSteelCondRegistration.h"
#include "BusiModel/SteelCalc/kvldSteelCondWalk.h"

KVLD_DEFINE_CLASS(TCaJCLSteelCond, kvld::TPartSteelCond, &kvld::NewOnHeap<TCaJCLSteelCond>, {})

namespace {

constexpr std::string_view kOverhang = "端部是否外伸";
constexpr std::string_view kBarType = "基础梁筋类型";
constexpr std::string_view kIntoSupport = "是否伸入支座";
constexpr std::string_view kEndSupport = "是否端支座";
constexpr std::string_view kBeamType = "基础梁类型";
constexpr std::string_view kSectionChange = "变截面类型";
constexpr std::string_view kTop = "面筋";
constexpr std::string_view kTorsion = "抗扭腰筋";

bool IsBottomOrSideSupportBar(std::string_view Answer) { return Answer == "底筋、左负筋" || Answer == "底筋、右负筋"; }

} // namespace

std::span<const std::string_view> TCaJCLSteelCond::EndQuestions() const
{
    static constexpr std::string_view kFirst[] = {kOverhang, kBarType};
    return kFirst;
}

std::string TCaJCLSteelCond::GetStatus(TCaBaseCompSteel& Steel, std::string_view Question)
{
    std::string value;
    TCaJCLCompSteelStatus::GetJCLSteelStatus(&Steel, Question, value, GetPartWord());
    return value;
}

void TCaJCLSteelCond::AddFollowUps(TCaBaseCompSteel& Steel, const std::string& Question, const std::string& Answer,
                                   kvld::TSteelCondWalk& Walk, int Index)
{
    kvld::TCondFollowUps add(Walk, Index, [&](std::string_view Asked) { return GetStatus(Steel, Asked); });
    // Behind an anchored top bar or a bottom bar, the support and the beam; a
    // middle support also asks for a section change.
    const auto supportAndBeam = [&] {
        const bool endSupport = add.AddAndAsk(kEndSupport) == "是";
        add.Add(kBeamType);
        if (!endSupport)
            add.Add(kSectionChange);
    };
    if (Question == kOverhang && Answer == "是") {
        const std::string type = add.AddAndAsk(kBarType);
        if (type == kTop) {
            if (add.AddAndAsk(kIntoSupport) == "是")
                add.Add(kBeamType);
        } else if (IsBottomOrSideSupportBar(type) || type == "中负筋、右负筋" || type == "中负筋、左负筋" ||
                   type == kTorsion) {
            add.Add(kBeamType);
        }
    } else if (Answer == kTop) {
        if (add.AddAndAsk(kIntoSupport) == "是")
            supportAndBeam();
    } else if (IsBottomOrSideSupportBar(Answer)) {
        supportAndBeam();
    } else if (Answer == kTorsion) {
        add.Add(kEndSupport);
        add.Add(kBeamType);
    }
}

void RegisterJCLSteelCondClasses() { kvld::RegisterSteelCond(TCaJCLSteelCond::StaticClassInfo(), "基础梁筋"); }

void UnregisterJCLSteelCondClasses() { kvld::UnregisterSteelCond(TCaJCLSteelCond::StaticClassInfo(), "基础梁筋"); }
