#include "BusiModel/LineArea/kvldLineAreaState.h"

#include "BusiModel/LineArea/unCaPlanDrawSettingsIntf.h"
#include "Platform/Core/kvldContextCore.h"

namespace kvld {

class TDefaultPlanDrawSettings final : public ICaPlanDrawSettings {
public:
    double GetOrthoAdjustAngle() override { return 5.0; }
    std::uint8_t GetFillAlpha() override { return 128; }
    int GetGripSize() override { return 4; }
    TNoteDefaults GetNoteDefaults() override { return {}; }
    bool GetScaleNotesWithView() override { return false; }
};

TLineAreaState::TLineAreaState() : FDefaults(std::make_unique<TDefaultPlanDrawSettings>()) {}
TLineAreaState::~TLineAreaState() = default;

TLineAreaState& LineAreaState() { return ContextCore().Part<TLineAreaState>(); }

ICaPlanDrawSettings& PlanDrawSettings()
{
    TLineAreaState& state = LineAreaState();
    return state.FSettings ? *state.FSettings : *state.FDefaults;
}

void SetPlanDrawSettings(ICaPlanDrawSettings* Settings) { LineAreaState().FSettings = Settings; }

} // namespace kvld
