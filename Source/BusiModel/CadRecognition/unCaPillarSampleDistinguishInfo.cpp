#include "BusiModel/CadRecognition/unCaPillarSampleDistinguishInfo.h"

#include "Platform/Core/kvldProps.h"

namespace {

using TInfo = TCaPrimaryPillarSteelInfo;

const kvld::TPropInfo kPrimaryPillarSteelInfoProps[] = {
    kvld::Prop<&TInfo::GetPillarName, &TInfo::SetPillarName>("PillarName"),
    kvld::Prop<&TInfo::GetPillarBLength, &TInfo::SetPillarBLength>("PillarBLength"),
    kvld::Prop<&TInfo::GetPillarHLength, &TInfo::SetPillarHLength>("PillarHLength"),
    kvld::Prop<&TInfo::GetAllLongSteelInfo, &TInfo::SetAllLongSteelInfo>("AllLongSteelInfo"),
    kvld::Prop<&TInfo::GetFilletSteelInfo, &TInfo::SetFilletSteelInfo>("FilletSteelInfo"),
    kvld::Prop<&TInfo::GetBSideSteelInfo, &TInfo::SetBSideSteelInfo>("BSideSteelInfo"),
    kvld::Prop<&TInfo::GetHSideSteelInfo, &TInfo::SetHSideSteelInfo>("HSideSteelInfo"),
    kvld::Prop<&TInfo::GetStirrupInfo, &TInfo::SetStirrupInfo>("StirrupInfo"),
    kvld::Prop<&TInfo::GetChecked, &TInfo::SetChecked>("Checked"),
    kvld::Prop<&TInfo::GetSteelLimps, &TInfo::SetSteelLimps>("SteelLimps"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaPrimaryPillarSteelInfo, TCaBaseItem, kvld::NewModelObject<TCaPrimaryPillarSteelInfo>,
                  kPrimaryPillarSteelInfoProps)
KVLD_DEFINE_CLASS(TCaPrimaryPillarSteelInfoList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaPrimaryPillarSteelInfoList>, {})
