#pragma once
// A main window over the files of a temporary folder: its working folders and
// recent projects kept there, its messages recorded, and its yes/no/cancel
// questions answered with FAnswer and recorded.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/kvldAreaComSetPXInput.h"
#include "Forms/MainWindow/fmMain.h"
#include "Forms/Navigator/fmCalSetting.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Platform/Ui/kvldKindTabWidget.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "support/OptionsTable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::test {

struct TMainWindowScene : ::testing::Test {
    // What "设置" changes in one test reaches no later window.
    TProgramOptionsKept FOptionsKept;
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
        // The eccentricity panels share one collapsed flag for the whole
        // process, kept as the user last left it; each window starts as a
        // freshly started program does, expanded, whatever an earlier one left.
        kvld::TAreaComSetPXInput::SetPanelCollapsed(false);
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
        // The window's observers hold the project: they let go before it goes.
        FForm.DetachProjectObservers();
        kvld::AppContext()->CloseDocument();
        // A drawing the test left going (a ruler, a scale line) began
        // non-undoable mode, which the window ends when it closes the
        // project: it ends with the project here too.
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        if (store.NonUndoable())
            store.EndNonUndoable();
    }

    // The texts of the messages the window showed, in order.
    std::vector<std::string> Told() const
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }

    // A grid's data rows as the texts of the fields, joined by " ".
    static std::vector<std::string> GridRows(TThunderGrid& Grid, const std::vector<std::string>& Fields)
    {
        std::vector<std::string> rows;
        const int count = Grid.DataProvider() ? Grid.DataProvider()->GetRowCount() : 0;
        for (int r = 0; r < count; ++r) {
            std::string row;
            for (std::size_t f = 0; f < Fields.size(); ++f) {
                std::string text;
                Grid.DataProvider()->GetText(r, Fields[f], text);
                row += (f == 0 ? "" : " ") + text;
            }
            rows.push_back(row);
        }
        return rows;
    }

    // A project of the named sheets, saved into the folder Name and closed;
    // answers the folder.
    std::string SavedProject(const std::string& Name, std::initializer_list<const char*> Sheets)
    {
        const std::string folder = (FDir.Path() / Name / "").string();
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder(folder);
        TCaProject& project = *document.GetProject();
        project.CreateDefaultFloors();
        TCaBluePrintList* list = project.GetBluePrintList();
        for (const char* sheetName : Sheets) {
            auto* sheet = kvld::NewObject<TCaBluePrint>();
            sheet->SetOwner(list);
            list->Add(sheet);
            sheet->SetName(sheetName);
        }
        int result = 1;
        document.Save(result);
        EXPECT_EQ(result, 0);
        kvld::AppContext()->CloseDocument();
        return folder;
    }

    // The index of the grid's column of Field; -1 when none.
    static int ColumnOf(TThunderGrid& Grid, std::string_view Field)
    {
        for (int i = 0; i < Grid.Columns().Count(); ++i)
            if (Grid.Columns().GetColumn(i)->FieldName() == Field)
                return i;
        return -1;
    }

    // The navigator's settings item opened with the tab of Caption active;
    // answers that tab's page.
    QWidget* ShowSettingTab(kvld::TSettingItem Item, std::string_view Caption)
    {
        TfrmNavigator& navigator = *FForm.GetNavigator();
        kvld::TGroupBar& bar = *navigator.RzGroupBar1;
        bar.GroupHeader(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings))->click();
        bar.ClickItem(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Settings), static_cast<int>(Item));
        kvld::TKindTabWidget& tabs = *navigator.frmCalSetting()->PgCCalSet;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabText(i).toStdString() == Caption)
                tabs.setCurrentIndex(i);
        return navigator.SettingPage(Caption);
    }
};

// The undo store records while the test runs; the project is closed while it
// still does, and the store forgets it all afterwards.
struct TRecordingStore {
    TRecordingStore()
    {
        Store().ClearAll();
        Store().SetSuspended(false);
    }
    ~TRecordingStore()
    {
        {
            // Closed as the window closes a project (its running command and
            // observers end first) when a window is there.
            TCaNonUndoableScope closing;
            if (TfrmMain* main = GetMainForm())
                main->CloseProjectViews();
            else
                kvld::AppContext()->CloseDocument();
        }
        if (Store().NonUndoable())
            Store().EndNonUndoable();
        Store().ClearAll();
        Store().SetSuspended(true);
    }
    static TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }
    std::vector<std::string> Captions() const
    {
        const std::vector<std::string>* captions = Store().GetUndoCaptions(1);
        return captions ? *captions : std::vector<std::string>{};
    }
};

} // namespace kvld::test
