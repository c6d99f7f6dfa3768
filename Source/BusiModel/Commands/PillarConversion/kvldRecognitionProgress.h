#pragma once
// The progress form ("正在识别异型柱..." unless told) for the length of one recognition
// run, hidden however the run ends.
#include "Platform/Core/kvldProgressDisplay.h"

#include <string_view>

namespace kvld {

class TRecognitionProgress {
public:
    static constexpr std::string_view kText = "正在识别异型柱...";

    explicit TRecognitionProgress(int Maximum, std::string_view Text = kText)
    {
        ShowProgress(Text, false, true);
        SetProgressMax(Maximum);
    }
    ~TRecognitionProgress() { HideProgress(true); }
    TRecognitionProgress(const TRecognitionProgress&) = delete;
    TRecognitionProgress& operator=(const TRecognitionProgress&) = delete;
    void Step() { StepProgress(1); }
};

} // namespace kvld
