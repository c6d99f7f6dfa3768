#pragma once
// A main window over the files of a temporary folder: its working folders and
// recent projects kept there, its messages recorded, and its yes/no/cancel
// questions answered with FAnswer and recorded.
#include "BusiModel/Project/kvldAppContext.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvld::test {

struct TMainWindowScene : ::testing::Test {
    TTempFolder FDir;
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    TCaHistoryPrj FHistory{&FReader};
    TfrmMain FForm{nullptr, FDir.Path() / "Log"};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    std::vector<std::string> FQuestions;
    int FAnswer = kvld::mrNo;

    TMainWindowScene()
    {
        FForm.SetupMainWindow(&FReader, &FHistory);
        FForm.SetProjectWorkDirReader(&FReader);
        FForm.AskYesNoCancel = [this](std::string_view Text) {
            FQuestions.emplace_back(Text);
            return FAnswer;
        };
        FPrevious = kvld::SetNotifier(&FNotifier);
    }
    ~TMainWindowScene() override
    {
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
};

} // namespace kvld::test
