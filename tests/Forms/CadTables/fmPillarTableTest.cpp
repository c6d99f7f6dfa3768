// "柱表" through the real main window: the editor opened from the ribbon's
// action over a project whose pillar table holds two pillars, its refused
// edits, its actions, and Cancel and OK against the table, the project's
// modified flag and the undo history.
#include "Forms/CadTables/fmPillarTable.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "BusiModel/Project/unCaSingleFloorList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QApplication>

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct PillarTableInMainWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    TCaProject* FProject = nullptr;
    TCaPillarItemList* FTable = nullptr;

    PillarTableInMainWindow() { RegisterCommandClasses(); }
    ~PillarTableInMainWindow() override { UnregisterCommandClasses(); }

    // KZ1 with two layers (the second overriding its hoop bars) and KZ2 with
    // one; one undo step recorded after them; the project unmodified.
    void OpenTable()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("柱表工程", {"一层"}), "柱表工程");
        FProject = FForm.GetProject();
        ASSERT_NE(FProject, nullptr);
        FTable = &FProject->GetCompTypeList().GetPillarItemList();
        GlobalSingleFloorList().RebuildFrom(*FProject->GetBuildingFloorList());
        // The unit-weight table knows the bars the tests type.
        if (TCaSteelProportionList* weights = GetProjectSteelProportionList())
            for (const char* diameter : {"10", "20", "25"})
                if (!weights->HasOrdinaryDiameter(diameter))
                    weights->AddProportion(diameter, "1", "", kOrdinarySteel);
        {
            TCaNonUndoableScope building;
            TCaPillarItem& kz1 = *FTable->EntryAt(FTable->AddPillarNamed("KZ1"));
            kz1.SetSize("500*500");
            FTable->AddFloorRow(kz1);
            kz1.RowAt(FTable->AddFloorRow(kz1))->SetHoopSteel("A10@100");
            TCaPillarItem& kz2 = *FTable->EntryAt(FTable->AddPillarNamed("KZ2"));
            FTable->AddFloorRow(kz2);
        }
        TCaUndoRedoManager& store = FRecording.Store();
        store.BeginTransaction("新增柱", 1);
        FTable->AddPillarNamed("KZ3");
        store.CommitTransaction(1);
        ASSERT_FALSE(FRecording.Captions().empty());
        FProject->SetDirty(false);
        FNotifier.FMessages.clear();
    }
    // Runs "柱表" with Body in place of the modal run; answers the result.
    int RunEditor(const std::function<void(TfrmPillarTable&)>& Body)
    {
        int result = -1;
        FForm.RunPillarTable = [&](TfrmPillarTable& Editor) {
            EXPECT_EQ(Editor.windowTitle().toStdString(), "柱表");
            Body(Editor);
            result = Editor.result();
            return result;
        };
        QAction* action = FForm.FindAction("actPillarSheet");
        EXPECT_NE(action, nullptr);
        if (action) {
            EXPECT_EQ(action->text().toStdString(), "柱表");
            action->setEnabled(true);
            action->trigger();
        }
        QApplication::processEvents();
        return result;
    }
    static Texts Rows(TfrmPillarTable& Editor)
    {
        return GridRows(*Editor.thgPillarTable, {"Index", "DisplayFloorHeight", "HoopSteel"});
    }
    Texts Messages()
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }
    // The confirmations asked since the last call.
    Texts ConfirmationsOf()
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            if (entry.FKind == kvld::TMessageKind::Confirmation)
                texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }
    int LayerCount(std::string_view Name) const
    {
        const TCaPillarItem* pillar = FTable->FindPillarByName(Name);
        return pillar ? pillar->GetCount() : -1;
    }
};

TEST_F(PillarTableInMainWindow, WithoutAProjectTheEditorIsNotShown)
{
    FForm.show();
    bool shown = false;
    EXPECT_EQ(RunEditor([&](TfrmPillarTable&) { shown = true; }), -1);
    EXPECT_FALSE(shown);
    TfrmPillarTable editor(&FForm);
    EXPECT_FALSE(editor.Init(nullptr));
    EXPECT_EQ(editor.View().GetOwnerObject(), nullptr);
}

TEST_F(PillarTableInMainWindow, CancelAfterDeletingBringsThePillarsBackWithTheirLayersAndTheFlag)
{
    OpenTable();
    const int result = RunEditor([&](TfrmPillarTable& Editor) {
        TThunderGrid& grid = *Editor.thgPillarTable;
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 1);
        const TCaPillarItem& kz1 = *FTable->EntryAt(0);
        const std::string hoop = kz1.GetHoopSteel();
        EXPECT_EQ(Rows(Editor), (Texts{"1 KZ1 " + hoop, "2 " + kz1.RowAt(0)->GetDisplayFloorHeight() + " " + hoop,
                                       "3 " + kz1.RowAt(1)->GetDisplayFloorHeight() + " A10@100", "4 KZ2 " + hoop,
                                       "5 " + FTable->EntryAt(1)->RowAt(0)->GetDisplayFloorHeight() + " " + hoop,
                                       "6 KZ3 " + hoop}));
        Editor.actDelete->trigger();
        EXPECT_EQ(ConfirmationsOf(), (Texts{"确定删除柱？"}));
        EXPECT_EQ(Rows(Editor).size(), 3u);
        EXPECT_EQ(grid.Row(), 1) << "the current row moves up, not above the first";
        grid.SetRow(3);
        Editor.actDelete->trigger();
        EXPECT_EQ(Rows(Editor).size(), 2u);
        EXPECT_TRUE(FProject->Modified());
        Editor.btnCancel->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(FTable->GetCount(), 3);
    EXPECT_EQ(LayerCount("KZ1"), 2);
    EXPECT_EQ(LayerCount("KZ2"), 1);
    EXPECT_EQ(FTable->FindPillarByName("KZ1")->RowAt(1)->GetHoopSteel(), "A10@100");
    EXPECT_TRUE(FTable->FindPillarByName("KZ1")->RowAt(1)->IsOverridden("HoopSteel"));
    EXPECT_FALSE(FProject->Modified());
    EXPECT_TRUE(FRecording.Captions().empty()) << "the history is emptied";
    EXPECT_FALSE(FRecording.Store().NonUndoable());
}

TEST_F(PillarTableInMainWindow, RefusedEditsShowTheirMessageAndKeepTheOldValue)
{
    OpenTable();
    RunEditor([&](TfrmPillarTable& Editor) {
        TThunderDataProvider& cells = Editor.Provider();
        struct TEdit {
            int Row;
            const char* Value;
            const char* Message;
        };
        const TEdit edits[] = {
            {1, "3~3", "起始楼层标高必须小于终止楼层标高！"},
            {1, "6~3", "起始楼层标高必须小于终止楼层标高！"},
            {1, "0~501", "顶标高不能大于500.00"},
            {1, "", "构件名称或标高不可为空!"},
            {0, "KZ2", "构件名称重复!"},
            {0, "", "构件名称或标高不可为空!"},
        };
        for (const TEdit& e : edits) {
            SCOPED_TRACE(e.Value);
            std::string before;
            cells.GetText(e.Row, "DisplayFloorHeight", before);
            EXPECT_NE(cells.SetEditText(e.Row, "DisplayFloorHeight", e.Value), 0);
            std::string after;
            cells.GetText(e.Row, "DisplayFloorHeight", after);
            EXPECT_EQ(after, before);
            EXPECT_EQ(Messages(), (Texts{e.Message}));
        }
        EXPECT_EQ(cells.SetEditText(0, "DisplayFloorHeight", "KZ9"), 0);
        EXPECT_EQ(cells.SetEditText(1, "DisplayFloorHeight", "0~2.5"), 0);
        EXPECT_EQ(Messages(), Texts{});
        Editor.btnOK->click();
    });
    EXPECT_NE(FTable->FindPillarByName("KZ9"), nullptr) << "OK keeps the edits";
    EXPECT_EQ(FTable->FindPillarByName("KZ9")->RowAt(0)->GetEndElevation(), 2.5);
    EXPECT_TRUE(FRecording.Captions().empty());
}

TEST_F(PillarTableInMainWindow, AllLongBarsLockTheCornerAndSideBarsUntilTheyAreCleared)
{
    OpenTable();
    RunEditor([&](TfrmPillarTable& Editor) {
        TThunderGrid& grid = *Editor.thgPillarTable;
        TThunderDataProvider& cells = Editor.Provider();
        const int corner = ColumnOf(grid, "CornerSteel");
        const int all = ColumnOf(grid, "AllLongSteel");
        ASSERT_EQ(cells.SetEditText(1, "AllLongSteel", "12C20"), 0);
        EXPECT_TRUE(grid.GetCellIsReadOnly(corner, 2));
        EXPECT_TRUE(grid.GetCellIsReadOnly(ColumnOf(grid, "HLongSteel"), 2));
        EXPECT_FALSE(grid.GetCellIsReadOnly(all, 2));
        ASSERT_EQ(cells.SetEditText(1, "AllLongSteel", ""), 0);
        EXPECT_FALSE(grid.GetCellIsReadOnly(corner, 2));
        ASSERT_EQ(cells.SetEditText(1, "CornerSteel", "4C25"), 0);
        EXPECT_TRUE(grid.GetCellIsReadOnly(all, 2));
        EXPECT_FALSE(grid.CanEditCell(ColumnOf(grid, "Floor"), 2));
        EXPECT_FALSE(grid.GetCellIsReadOnly(corner, 1)) << "the pillar row has no bars";
        Editor.btnCancel->click();
    });
    EXPECT_EQ(FTable->EntryAt(0)->RowAt(0)->GetCornerSteel(), "");
}

TEST_F(PillarTableInMainWindow, BarsAreCheckedAndTheHoopButtonTakesTheChoosersLegsAndFigures)
{
    OpenTable();
    RunEditor([&](TfrmPillarTable& Editor) {
        TThunderGrid& grid = *Editor.thgPillarTable;
        TThunderDataProvider& cells = Editor.Provider();
        TCaPillarItem& layer = *FTable->EntryAt(0)->RowAt(0);
        EXPECT_EQ(cells.SetEditText(1, "AllLongSteel", "12C2*0"), 0);
        EXPECT_EQ(layer.GetAllLongSteel(), "12C20") << "stars never reach the all-bars cell";
        const std::string hoop = layer.GetHoopSteel();
        EXPECT_NE(cells.SetEditText(1, "HoopSteel", "A13@100"), 0);
        EXPECT_EQ(Messages(), (Texts{"箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"}));
        EXPECT_EQ(layer.GetHoopSteel(), hoop);
        EXPECT_EQ(cells.SetEditText(1, "Size", "600*600"), 0) << "the size has no bar check";
        EXPECT_EQ(layer.GetSize(), "600*600");

        layer.SetBSide(2);
        layer.SetHSide(3);
        const int legs = ColumnOf(grid, "HoopType");
        TThunderButtonStyle style = tgbsNone;
        grid.OnGetCellButtonStyle(&grid, legs, 2, "HoopType", style);
        EXPECT_EQ(style, tgbsEllipsis);
        std::string shown;
        int b = 0;
        int h = 0;
        Editor.RunHoopChooser = [&](TFrmChooseHoopSteel& Chooser) {
            shown = Chooser.Limbs();
            b = Chooser.GetBSideIndex();
            h = Chooser.GetHSideIndex();
            return static_cast<int>(QDialog::Rejected);
        };
        std::string value = "4*4";
        bool changed = false;
        grid.OnEditButtonClick(&grid, legs, 2, "HoopType", value, changed);
        EXPECT_EQ(shown, "4*4");
        EXPECT_FALSE(changed) << "Cancel changes nothing";
        EXPECT_EQ(layer.GetBSide(), 2);
        Editor.RunHoopChooser = [&](TFrmChooseHoopSteel& Chooser) {
            b = Chooser.GetBSideIndex();
            h = Chooser.GetHSideIndex();
            shown = Chooser.Limbs();
            return static_cast<int>(QDialog::Accepted);
        };
        grid.OnEditButtonClick(&grid, legs, 2, "HoopType", value, changed);
        EXPECT_TRUE(changed);
        EXPECT_EQ(value, shown);
        EXPECT_EQ(layer.GetBSide(), b);
        EXPECT_EQ(layer.GetHSide(), h);
        Editor.btnOK->click();
    });
}

TEST_F(PillarTableInMainWindow, AddingCopyingAndExpandingMoveTheCurrentRow)
{
    OpenTable();
    RunEditor([&](TfrmPillarTable& Editor) {
        TThunderGrid& grid = *Editor.thgPillarTable;
        Editor.actCollapse->trigger();
        EXPECT_EQ(Rows(Editor).size(), 3u);
        Editor.actAddPillar->trigger();
        EXPECT_EQ(Rows(Editor).back(), "4 KZ4 ") << "after the previous pillar's name";
        EXPECT_EQ(grid.Row(), 4);
        Editor.actAddPillarLayer->trigger();
        EXPECT_EQ(grid.Row(), 5) << "the new layer's row";
        EXPECT_EQ(FTable->FindPillarByName("KZ4")->GetHoopType(), "4*4");
        grid.SetRow(1);
        Editor.actCopy->trigger();
        EXPECT_EQ(grid.Row(), static_cast<int>(Rows(Editor).size()));
        Editor.actExpand->trigger();
        EXPECT_EQ(Rows(Editor).size(), 11u);
        grid.SetRow(2);
        Editor.actCopy->trigger();
        EXPECT_EQ(grid.Row(), 4) << "the copied layer follows KZ1's last layer";
        EXPECT_EQ(LayerCount("KZ1"), 3);
        Editor.btnOK->click();
    });
    EXPECT_EQ(FTable->GetCount(), 5);
    EXPECT_EQ(LayerCount("KZ4"), 1);
    EXPECT_EQ(LayerCount("KZ5"), 2) << "KZ1's copy with its layers";
    EXPECT_TRUE(FProject->Modified());
}

} // namespace
