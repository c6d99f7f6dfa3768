#pragma once
// What the merge tests share: a merge guide that is never finished, and the
// texts a recording notifier was shown.
#include "BusiModel/Project/unCaMergeProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <string>
#include <vector>

namespace kvld::test {

class TNoGuide : public ICaMergeGuide {
public:
    void LoadProjects(TCaProject*, TCaProject*) override {}
    int ShowModal() override { return 2; }
    int GetConflictChoice() const override { return 0; }
    bool GetMergeManualInput() const override { return false; }
    std::vector<TCaBluePrintMergeItem*> GetSourceItems() const override { return {}; }
};

inline std::vector<std::string> ShownTexts(const TRecordingNotifier& Notifier)
{
    std::vector<std::string> texts;
    for (const auto& message : Notifier.FMessages)
        texts.push_back(message.FText);
    return texts;
}

} // namespace kvld::test
