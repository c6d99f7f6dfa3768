#pragma once
// The drawing splitter's tests: the two-part drawing in a temporary folder,
// the splitter's CAD image of it, recorders for messages and progress, and a
// name prompt that answers from a script (none = Cancel).
#include "BusiModel/BluePrint/SplitDrawing.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "Forms/SheetSplitter/kvldSplitSave.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kvld::test {

struct SplitterScene : ::testing::Test {
    TTempFolder Folder;
    std::filesystem::path Drawing = Folder.Write("plan.dxf", SplitDrawing());
    TCaCadImage Image;
    TRecordingNotifier Notifier;
    TRecordingProgress Progress;
    INotifier* PreviousNotifier = nullptr;
    IProgress* PreviousProgress = nullptr;

    // The answers of the name prompt, and the values it was offered.
    std::deque<std::optional<std::string>> Answers;
    std::vector<std::string> Offered;
    TSplitNameQuery Query = [this](std::string_view Caption, std::string_view Prompt, std::string& Value) {
        EXPECT_EQ(Caption, "提示");
        EXPECT_EQ(Prompt, "请输入要保存的图纸名称：");
        Offered.push_back(Value);
        if (Answers.empty() || !Answers.front()) {
            if (!Answers.empty())
                Answers.pop_front();
            return false;
        }
        Value = *Answers.front();
        Answers.pop_front();
        return true;
    };

    void SetUp() override
    {
        ASSERT_TRUE(Image.LoadFromFile(Drawing));
        PreviousNotifier = SetNotifier(&Notifier);
        PreviousProgress = SetProgress(&Progress);
        LastSplitPieceName().clear();
    }
    void TearDown() override
    {
        SetNotifier(PreviousNotifier);
        SetProgress(PreviousProgress);
        LastSplitPieceName().clear();
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& m : Notifier.FMessages)
            texts.push_back(m.FText);
        return texts;
    }
    bool ProgressHidden() const { return !Progress.FState.View().FVisible; }
    // The folder text as the splitter keeps it.
    std::string FolderText(const std::filesystem::path& Path) const { return Path.string() + "\\"; }
};

} // namespace kvld::test
