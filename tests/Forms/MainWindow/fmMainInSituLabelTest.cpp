// "原位标注" through the real main window: its dock holds the label grid of
// the one beam selected on the current floor (none or two empty it), a
// hidden dock catches up when it shows, a foundation beam swaps its
// through-bar columns, and typed values are upper-cased, checked and stored
// outside the undo history, which they empty; the other-hoop button stores
// the chosen entry the same way.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysisClasses.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Girders/fmGirderInSituLabel.h"
#include "Forms/Girders/fmGirderInSituLabelFrame.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"
#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Open has to run before Beam and Select, because it sets the sheet and storey they work on.
// FRecording lives as long as the fixture, so Open and Beam build inside a TCaNonUndoableScope to
// keep their setup out of the undo history.
struct TInSituLabelWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    // Both pointers are null until Open fills them from the opened project, which the fixture only
    // points into.
    TCaBluePrint* FSheet = nullptr;
    TCaBaseFloor* FStorey = nullptr;

    // The registration lasts exactly as long as one test: the destructor takes back what the
    // constructor registered.
    TInSituLabelWindow() { RegisterGirderSteelAnalysisClasses(); }
    ~TInSituLabelWindow() override { UnregisterGirderSteelAnalysisClasses(); }

    void Open()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("原位", {"一层"}), "原位");
        TCaProject& project = *FForm.GetProject();
        // The scope lasts to the end of Open, so the unit weights and the floor mapping are both
        // written under it.
        TCaNonUndoableScope building;
        // The bar checks accept only diameters of the project's unit weights.
        TCaSteelProportionList* weights = project.GetProjectSettingsMngrs()->GetSteelProportionList();
        // The typed bars draw on this list: a8@100/200 needs 8, 4c20 needs 20 and 6c25 needs 25.
        for (const char* diameter : {"8", "10", "20", "22", "25"})
            weights->AddProportion(diameter, "1", "1", "普通钢筋");
        FSheet = FForm.GetCurrentBluePrint();
        FStorey = project.GetFloorList()->FloorAt(1);
        FSheet->GetMapToFloor()->AddFloor(*FStorey);
        // Beam gives the same ID path to its floor component, so that sheet and component name the
        // same storey.
        FSheet->SetFloorIDPath(FStorey->GetIDPath());
    }
    // A beam of the girder section along y = Y on no support, recalculated:
    // its one span gives it a collective label and a span label.
    TCaBluePrintComponent* Beam(const char* Name, const char* SubClass, double Y)
    {
        TCaBluePrintComponent* beam = nullptr;
        {
            // The inner block ends this scope before RecalculateAll, so the calculation runs
            // outside it.
            TCaNonUndoableScope building;
            const kvld::test::TDrawnKind kind{Name, "梁", SubClass, nullptr, "线式面", "面积", "Area", {},
                                              {{"线宽", "300", "mm"}}};
            beam = kvld::test::AddDrawnKind(*FForm.GetProject(), kind);
            // The girder section holds the notations of the collective label.
            std::unique_ptr<TCaBaseParameterizeShape> section =
                GetParameterizeShapeFactory().CreateShape("TCaRectangleGirderParameterizeShape");
            // Done while the section is still held here; after the move below, the local pointer
            // is empty.
            if (auto* listed = dynamic_cast<TCaListParameterizeShape*>(section.get()))
                listed->InitNewShape();
            beam->SetParameterizeShape(std::move(section));
            beam->GetFloorComponent(0)->SetCompFloorIDPath(FStorey->GetIDPath());
            // The beam is 6000 long. The tests that draw two use Y = 0 and Y = 3000, so the lines
            // run parallel and never meet.
            kvld::test::DrawOnSheet(*FSheet, *beam, kvld::GraphicClassOf<TCaShapeLineArea>(), {{0, Y}, {6000, Y}});
        }
        // EXPECT is used because ASSERT can't return from a method with a result; the beam is
        // handed back even when one of these checks fails.
        EXPECT_EQ(FForm.GetProject()->RecalculateAll(), 0);
        // One collective label plus one for the single span; the tests rely on this order as data
        // rows 0 and 1.
        EXPECT_EQ(beam->GetFloorComponent(0)->GetGirderLableList()->GetCount(), 2);
        return beam;
    }
    void Select(std::initializer_list<TCaBluePrintComponent*> Placed)
    {
        kvld::TImageBoard& board = FForm.GetImageForm()->Board();
        // Clearing first makes the selection exactly the beams passed in, and an empty list leaves
        // nothing selected.
        FSheet->UnselectAllShapes();
        for (TCaBluePrintComponent* placed : Placed)
            board.SelectShapesOfBluePrintComponent(placed);
        // Comes after the loop, so this notification reports the finished selection, not a part of
        // it.
        board.RefreshAndNotify();
    }
    TfrmGirderInSituLabel& Panel() const { return *FForm.GetInSituLabelForm(); }
    TEnhancedThunderGrid& Grid() const { return Panel().Frame().thgInSituLabel(); }
    QDockWidget& Pane() const { return *FForm.GetPane("GirderInSituLabelDock"); }
    Texts Column(const char* Field) const { return GridRows(Grid(), {Field}); }
    // Looks a column up by field name, since its position depends on the kind of beam: TopSteelStr
    // stands at 6 for a foundation beam. Answers -1 when no column has the field.
    int GridColumn(const std::string& Field) const
    {
        for (int c = 0; c < Grid().Columns().Count(); ++c)
            if (Grid().Columns().GetColumn(c)->FieldName() == Field)
                return c;
        return -1;
    }
    // The value typed into the cell's editor and confirmed with Enter.
    void Type(int DataRow, const char* Field, const char* Text)
    {
        Grid().setFocus();
        // DataRow counts labels from 0, so it is converted to the grid's own row numbering first.
        Grid().MoveCurrentCell(GridColumn(Field), Grid().DataRowToGridRow(DataRow), true, true);
        Grid().ShowEditor();
        // A failure here leaves only Type, and the calling test runs on with its next line.
        ASSERT_TRUE(Grid().EditorMode()) << Field;
        TThunderInplaceEdit* editor = Grid().InplaceEditor();
        // With the old text selected, the first key replaces it instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, Text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets queued events run before the caller reads the cells.
        QCoreApplication::processEvents();
    }
    // One beam on the open project, shown alone in the pane.
    TCaBluePrintComponent* ShowOneBeam(const char* Name, const char* SubClass)
    {
        Open();
        TCaBluePrintComponent* beam = Beam(Name, SubClass, 0);
        // The pane is shown before the selection is made, because a hidden one would only mark its
        // refresh as pending.
        Pane().show();
        QCoreApplication::processEvents();
        Select({beam});
        return beam;
    }
    // An undo step that the panel's edits take away.
    TCaUndoRedoManager& StepToUndo(TCaBluePrintComponent& Placed)
    {
        TCaUndoRedoManager& store = FRecording.Store();
        store.BeginTransaction("操作", 1);
        // Changes the width on the label of the beam's one span inside a transaction, which gives
        // CanUndo(1) a step to report.
        Placed.GetFloorComponent(0)->GetGirderLableList()->FindBySpanNo("1")->SetBeamWidth("250");
        store.CommitTransaction(1);
        return store;
    }
    // Answers the texts in the order they were shown, including earlier ones; a test that counts
    // messages clears FNotifier first.
    Texts Messages() const
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        return texts;
    }
};

TEST_F(TInSituLabelWindow, TheDockShowsTheLabelsOfTheOneSelectedBeam)
{
    Open();
    TCaBluePrintComponent* first = Beam("KL1", "框架梁", 0);
    TCaBluePrintComponent* second = Beam("KL2", "框架梁", 3000);
    ASSERT_EQ(Pane().widget(), &Panel());
    EXPECT_EQ(Panel().windowTitle().toStdString(), "原位标注");
    Pane().show();
    QCoreApplication::processEvents();

    Select({first});
    // The collective label comes first, then the span.
    EXPECT_EQ(Column("DisplayName"), (Texts{"集中", "第1跨"}));
    EXPECT_EQ(Column("Index"), (Texts{"1", "2"}));
    EXPECT_EQ(Grid().Columns().GetColumn(2)->Title().Caption(), "面筋");
    EXPECT_EQ(Grid().Groups().Items(0)->DisplayName(), "上部钢筋");
    Select({first, second});
    EXPECT_TRUE(Column("DisplayName").empty());
    Select({});
    EXPECT_TRUE(Column("DisplayName").empty());

    // A change heard while the dock is hidden waits for the next show.
    Pane().hide();
    QCoreApplication::processEvents();
    Select({second});
    // The grid was already empty from the selection before, so the pending flag is what shows that
    // the change was heard.
    EXPECT_TRUE(Panel().IsRefreshPending());
    EXPECT_TRUE(Column("DisplayName").empty());
    Pane().show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Panel().IsRefreshPending());
    EXPECT_EQ(Column("DisplayName").size(), 2u);

    // Closing the project both empties the grid and disables the panel.
    FForm.actProjectCloseExecute();
    EXPECT_TRUE(Column("DisplayName").empty());
    EXPECT_FALSE(Panel().isEnabled());
}

TEST_F(TInSituLabelWindow, AFoundationBeamSwapsItsThroughBarColumns)
{
    ShowOneBeam("JL1", "基础梁");
    // The bottom through bars take the place that the column titled 面筋 has for a frame beam, and
    // the top bars move to column 6.
    EXPECT_EQ(Grid().Columns().GetColumn(2)->FieldName(), "DownSteel");
    EXPECT_EQ(Grid().Columns().GetColumn(2)->Title().Caption(), "下通长筋");
    EXPECT_EQ(Grid().Columns().GetColumn(6)->FieldName(), "TopSteelStr");
    EXPECT_EQ(Grid().Columns().GetColumn(6)->Title().Caption(), "上部钢筋");
    EXPECT_EQ(Grid().Groups().Items(0)->DisplayName(), "下部钢筋");

    // The span's third column is checked by the in-situ layouts.
    FNotifier.FMessages.clear();
    // The seven rows do add up to 7 bars, yet the layout is refused: one message of several lines
    // appears and the cell stays empty.
    Type(1, "TopSteelStr", "7c25 1/1/1/1/1/1/1");
    ASSERT_EQ(Messages().size(), 1u) << ::testing::PrintToString(Messages());
    EXPECT_NE(Messages().front().find('\r'), std::string::npos);
    EXPECT_EQ(Column("TopSteelStr")[1], "");
    // Two rows of 2 and 4 make the 6 bars, so this one is accepted and its c is stored as C.
    Type(1, "TopSteelStr", "6c25 2/4");
    EXPECT_EQ(Column("TopSteelStr")[1], "6C25 2/4");
}

TEST_F(TInSituLabelWindow, TypedValuesAreCheckedAndStoredOutsideTheUndoHistory)
{
    TCaUndoRedoManager& store = StepToUndo(*ShowOneBeam("KL1", "框架梁"));
    ASSERT_TRUE(store.CanUndo(1));

    Type(0, "TopSteelStr", "4c20");
    EXPECT_EQ(Column("TopSteelStr")[0], "4C20");
    // The stored edit has emptied the history, and the store's non-undoable state is off again
    // afterwards.
    EXPECT_FALSE(store.CanUndo(1));
    EXPECT_FALSE(store.NonUndoable());

    // Hoop text and limb count follow each other: the (2) typed here fills SteelLimbs with 2, and
    // typing 4 there rewrites the text to end in (4).
    Type(1, "HoopSteel", "a8@100/200(2)");
    EXPECT_EQ(Column("SteelLimbs")[1], "2");
    Type(1, "SteelLimbs", "4");
    EXPECT_EQ(Column("HoopSteel")[1], "A8@100/200(4)");

    FNotifier.FMessages.clear();
    // 12 lies outside 1 to 10, so the cell keeps 4 and one message is shown; a refused value must
    // also leave the non-undoable state off.
    Type(1, "SteelLimbs", "12");
    EXPECT_EQ(Messages(), Texts{"请输入[1,10]之间的整数！"});
    EXPECT_EQ(Column("SteelLimbs")[1], "4");
    EXPECT_FALSE(store.NonUndoable());
}

TEST_F(TInSituLabelWindow, TheOtherHoopButtonStoresTheChosenEntryOutsideTheUndoHistory)
{
    TCaUndoRedoManager& store = StepToUndo(*ShowOneBeam("KL1", "框架梁"));
    TfrmGirderInSituLabelFrame& frame = Panel().Frame();
    Texts asked;
    std::optional<std::string> answer;
    // The handler reads answer by reference, so setting it later changes what the next press gets.
    // Empty stands for a cancelled choice.
    frame.ChooseOtherHoops = [&](std::string_view Category, std::string_view SubClass) {
        asked = {std::string(Category), std::string(SubClass)};
        return answer;
    };
    const auto press = [&](int DataRow) {
        std::string text;
        bool handled = false;
        // Calls the grid's button handler directly with the converted row, so no editor has to be
        // open.
        Grid().OnEditButtonClick(&Grid(), GridColumn("OtherHoopSteel"), Grid().DataRowToGridRow(DataRow),
                                 "OtherHoopSteel", text, handled);
        QCoreApplication::processEvents();
    };
    // Reads the span's label itself, not the text the grid shows.
    const auto stored = [&] { return frame.Logic().LabelAt(1)->GetOtherHoopSteel(); };

    press(1);
    EXPECT_EQ(asked, (Texts{"梁", "框架梁"}));
    EXPECT_EQ(stored(), "") << "a cancelled choice stores nothing";
    // Nothing was stored, so the step from StepToUndo is still there.
    EXPECT_TRUE(store.CanUndo(1));

    answer = "3,5";
    press(1);
    EXPECT_EQ(stored(), "3,5");
    EXPECT_FALSE(store.CanUndo(1)) << "the choice empties the history like a typed value";
    EXPECT_FALSE(store.NonUndoable());
}

} // namespace
