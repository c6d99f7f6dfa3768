#pragma once
// The form "自动生成压顶" of the coping generation on walls: only the range,
// the hint and the selection buttons.
#include "Forms/Placement/fmSetRingGirderParam.h"

class TfrmSetTopPressure : public TfrmWallGenerationBase {
    Q_OBJECT

public:
    explicit TfrmSetTopPressure(QWidget* Parent = nullptr);
};
