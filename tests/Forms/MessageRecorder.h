#pragma once
// Records the message boxes of a test: installs a recording notifier for its
// life and restores the previous one afterwards.
#include "Platform/Core/kvldNotifier.h"

#include <string>
#include <vector>

namespace kvld::test {

class TMessageRecorder {
public:
    TMessageRecorder() : FPrevious(SetNotifier(&FNotifier)) {}
    ~TMessageRecorder() { SetNotifier(FPrevious); }
    TMessageRecorder(const TMessageRecorder&) = delete;
    TMessageRecorder& operator=(const TMessageRecorder&) = delete;

    // The texts shown since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }

private:
    TRecordingNotifier FNotifier;
    INotifier* FPrevious;
};

} // namespace kvld::test
