#pragma once
// The progress form of one recognition step, hidden on every way out of the
// scope, exceptions included.
#include "Platform/Core/kvldProgress.h"

#include <string_view>

namespace kvld {

class TShownProgress {
public:
    TShownProgress(std::string_view Text, int Max) { kvld::Progress().ShowProgressMessage(Text, 0, Max); }
    ~TShownProgress() { kvld::Progress().HideProgressMessage(true); }
    TShownProgress(const TShownProgress&) = delete;
    TShownProgress& operator=(const TShownProgress&) = delete;
    void Step() { kvld::Progress().StepProgress(1); }
    void LetMessagesRun() { kvld::Progress().ProcessMessages(); }
};

} // namespace kvld
