#pragma once
// The document's project with storeys 0, 1 and 2 and three sheets: "1" and "2"
// mapped to their floors and "X" mapped to none; a sheet panel over it whose
// board and main window are a recording host.
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"

#include "BusiModel/Project/kvldSheetFloors.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "Forms/Sheets/kvldSheetPanel.h"
#include "Forms/Sheets/kvldSheetPanelHost.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace kvld::test {

struct TRecordingSheetHost : ISheetPanelHost {
    bool ShowBluePrint(TCaBluePrint* Sheet) override
    {
        Shown.push_back(Sheet);
        if (WhileShowing)
            WhileShowing();
        return Accept;
    }
    void ShowBackground(bool Visible) override { Background = Visible; }
    void SetFloorFilter(const std::string& FloorFilter) override { FloorBox = FloorFilter; }
    void FillFloorBox() override { ++FloorBoxFills; }
    void FinishDrawing() override { ++Finished; }
    bool IsSheetLoading() const override { return Loading; }
    void SetSheetLoading(bool Value) override
    {
        Loading = Value;
        LoadingSeen = LoadingSeen || Value;
    }
    void EnableForms(bool Enabled) override { FormsEnabled.push_back(Enabled); }
    void SheetShown(TCaBluePrint* Sheet) override { Told.push_back(Sheet); }
    void ShowFloorStatus() override { ++FloorStatus; }
    void ResetPillarRecognition() override { ++PillarResets; }
    void RefreshAxisNetPanel() override { ++AxisNetRefreshes; }

    std::vector<TCaBluePrint*> Shown;
    std::vector<TCaBluePrint*> Told;
    std::vector<bool> FormsEnabled;
    std::function<void()> WhileShowing;
    std::string FloorBox;
    bool Accept = true;
    bool Background = true;
    bool Loading = false;
    bool LoadingSeen = false;
    int Finished = 0;
    int FloorBoxFills = 0;
    int FloorStatus = 0;
    int PillarResets = 0;
    int AxisNetRefreshes = 0;
};

class SheetPanelScene : public PlanMediatorScene {
protected:
    explicit SheetPanelScene(TSheetPanel::TKind Kind = TSheetPanel::TKind::Pages)
        : FPanel(Kind), FOldNotifier(SetNotifier(&FNotifier))
    {
        FProject.CreateDefaultFloors();
        TCaBuildingFloorList& storeys = *FProject.GetBuildingFloorList();
        auto storey = MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetFloorNo("2");
        storey->SetHeight(3000);
        storeys.Add(storey.release());
        TCaCommFloorMediator::SyncFloors(&FProject);
        FSheet2 = AddFloorSheet(FProject, "2");
        FOther = AddFloorSheet(FProject, "");
        FOther->SetName("X");
        for (TCaBluePrint* sheet : {FSheet, FSheet2})
            AddFloorsInSheetRange(FProject, *sheet);
        FPanel.SetHost(&FHost);
        FPanel.FillFloorCombo();
    }
    ~SheetPanelScene() override { SetNotifier(FOldNotifier); }

    // The document is saved into the test's own folder.
    void SaveIntoFolder() { AppContext()->GetDocument()->SetFolder(FFolder.Path().string() + "/"); }
    // Two shapes of "Q1" and one of "B1" on sheet 1.
    TCaComponentSet* AddWallsAndSlab()
    {
        TCaComponentSet* wall = AddDefinition("Q1", "墙", "砼墙");
        TCaComponentSet* slab = AddDefinition("B1", "板", "现浇板");
        AddShape(wall, 0, 0, 10, 10);
        AddShape(wall, 20, 0, 30, 10);
        AddShape(slab, 0, 20, 10, 30);
        return wall;
    }
    std::vector<std::string> RowTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < FPanel.GetRowCount(); ++i)
            texts.push_back(FPanel.GetRowText(i));
        return texts;
    }
    TCaBluePrint* Current() const { return FProject.GetBluePrintList()->GetCurrentBluePrint(); }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    TTempFolder FFolder;
    TCaBluePrint* FSheet2 = nullptr;
    TCaBluePrint* FOther = nullptr;
    TRecordingSheetHost FHost;
    TSheetPanel FPanel;
    TRecordingNotifier FNotifier;
    INotifier* FOldNotifier;
};

} // namespace kvld::test
