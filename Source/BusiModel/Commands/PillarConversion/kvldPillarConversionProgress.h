#pragma once
// The progress form "正在转化柱信息，请稍候...." of one pillar conversion run:
// five steps with the first taken, hidden however the run ends.
#include "Platform/Core/kvldProgressDisplay.h"

namespace kvld {

class TPillarConversionProgress {
public:
    TPillarConversionProgress()
    {
        ShowProgress("正在转化柱信息，请稍候....", false, true);
        SetProgressMax(5);
        StepProgress(1);
    }
    ~TPillarConversionProgress() { HideProgress(true); }
    TPillarConversionProgress(const TPillarConversionProgress&) = delete;
    TPillarConversionProgress& operator=(const TPillarConversionProgress&) = delete;
};

} // namespace kvld
