#include "BusiModel/SteelCalcKinds/unCaJCLCompHangSteel.h"

#include "BusiModel/Steel/kvldSteelKindRegistration.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"

#include <span>

KVLD_DEFINE_CLASS(TCaJCLCompHangSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompHangSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompUStructSteel, TCaBaseJCLCompSteel, kvld::NewModelObject<TCaJCLCompUStructSteel>, {})

TCaJCLCompHangSteel::TCaJCLCompHangSteel() : THangingBarOf("基础工程", "基础梁") {}

TCaJCLCompUStructSteel::TCaJCLCompUStructSteel()
{
    SetCompSubClass("基础梁");
    SetCompSteelType("U形构造封边筋");
}

// ---- Registration ---------------------------------------------------------------------------

namespace {

std::span<const kvld::TFactorySteelKindRow> JCLBarItemKinds()
{
    TCaBaseCompSteelFactory& factory = TCaJCLCompSteelFactory::GetInstance();
    static const kvld::TFactorySteelKindRow kKinds[] = {
        {factory, TCaJCLCompHoopSteel::StaticClassInfo(), "箍筋"},
        {factory, TCaJCLCompHangSteel::StaticClassInfo(), "吊筋"},
        {factory, TCaJCLCompUStructSteel::StaticClassInfo(), "U形构造封边筋"},
        {factory, TCaJCLCompStretchSteel::StaticClassInfo(), "拉筋"},
        {factory, TCaJCLAdditionalHoopSteel::StaticClassInfo(), "附加箍筋"},
    };
    return kKinds;
}

} // namespace

void RegisterJCLBarItemClasses() { kvld::RegisterFactorySteelKinds(JCLBarItemKinds()); }

void UnregisterJCLBarItemClasses() { kvld::UnregisterFactorySteelKinds(JCLBarItemKinds()); }
