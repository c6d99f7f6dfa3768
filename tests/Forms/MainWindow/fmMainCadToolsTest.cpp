// The CAD tools of the drawing board through the real main window. The layer
// and entity visibility commands: started from the board's menu, entities
// picked by clicks on the plan, the right click confirming; the drawing's
// layers and the sheet's layer list stay in step, and the board's restore
// actions take back what was hidden. The copy of a clicked CAD text to the
// clipboard, from the menu and with Ctrl+C held.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowCadSheet.h"
#include "StrictPagesScope.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Project/kvldProjectCadTrans.h"
#include "Forms/BoardDialogs/fmCADTextTrans.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoardActions.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Platform/Core/kvldEncoding.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using TVisibility = std::map<std::string, bool>;

struct TCadLayersWindow : kvld::test::TMainWindowCadSheet {
    // Lines on the layers 墙 (two), 柱 and 轴线, each its own place on the plan.
    static std::string LayeredDrawing()
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        // The drawing's own encoding, as a DXF stores it.
        const std::string wall = kvld::Utf8ToGbk("墙");
        w.Line(wall, 0, 0, 1000, 0);                          // 0
        w.Line(wall, 0, 1000, 1000, 1000);                    // 1
        w.Line(kvld::Utf8ToGbk("柱"), 0, 2000, 1000, 2000);   // 2
        w.Line(kvld::Utf8ToGbk("轴线"), 0, 3000, 1000, 3000); // 3
        // Texts on layer 0: a label, a multi-line text of two pieces, blanks.
        w(0, "TEXT")(8, "0")(10, 2000.0)(20, 0.0)(30, 0.0)(40, 100.0)(1, " KZ1 ");
        w(0, "MTEXT")(8, "0")(10, 2000.0)(20, 1000.0)(30, 0.0)(40, 100.0)(3, "KL1(2) ")(1, "300x600");
        w(0, "TEXT")(8, "0")(10, 2000.0)(20, 2000.0)(30, 0.0)(40, 100.0)(1, "   ");
        // Rebar labels with the grade code of their font.
        w(0, "TEXT")(8, "0")(10, 2000.0)(20, 3000.0)(30, 0.0)(40, 100.0)(1, "4%%13225");
        w(0, "TEXT")(8, "0")(10, 2000.0)(20, 4000.0)(30, 0.0)(40, 100.0)(1, "2%%13220");
        w(0, "ENDSEC")(0, "EOF");
        return w.Text();
    }

    void OpenCadSheet()
    {
        TMainWindowCadSheet::OpenCadSheet(LayeredDrawing());
        ASSERT_EQ(FSheet->GetLayerList().GetCount(), 4) << "the listed layers come from the drawing";
    }
    // A left click on the middle of the line at drawing height Y.
    void ClickLineAt(double Y) { ClickAt(500, Y); }
    std::string Hint() const
    {
        std::string hint;
        if (TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand())
            command->GetHint(hint);
        return hint;
    }
    // The layers but the texts' layer 0.
    TVisibility DrawingLayers() const
    {
        TVisibility shown;
        for (const kvld::cad::TCadLayer& layer : Drawing().GetDocument().Layers)
            if (layer.Name != "0")
                shown[layer.Name] = layer.Visible;
        return shown;
    }
    // The layer 轴线 hidden by a pick on its line, then the second wall line
    // (entity 1) hidden on its own.
    void HideAxisLayerAndOneWallLine()
    {
        Run("actHideSelectedLayer");
        ClickLineAt(3000);
        RightClick();
        Run("actHideCADEntity");
        ClickLineAt(1000);
        RightClick();
    }
    // The board's menu items as it would show them now.
    kvld::TBoardActionStates MenuStates() const
    {
        kvld::TBoardActionStates states;
        Board().UpdatePopupItems(states);
        return states;
    }
    TVisibility ListedLayers() const
    {
        TVisibility shown;
        const TCaLayersItemList& list = FSheet->GetLayerList();
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.GetLayer(i)->GetName() != "0")
                shown[list.GetLayer(i)->GetName()] = list.GetLayer(i)->GetVisible();
        return shown;
    }
};

const TVisibility kAllShown{{"墙", true}, {"柱", true}, {"轴线", true}};

TEST_F(TCadLayersWindow, ShowingThePickedLayersLeavesExactlyThoseInTheDrawingAndTheList)
{
    OpenCadSheet();
    Run("actDisplaySelectedLaye");
    ASSERT_NE(Board().GetMediator().GetCurrentCommand(), nullptr);
    ClickLineAt(0);
    ClickLineAt(2000);
    // A click on nothing picks nothing.
    ClickLineAt(5000);
    RightClick();
    const TVisibility expected{{"墙", true}, {"柱", true}, {"轴线", false}};
    EXPECT_EQ(DrawingLayers(), expected);
    EXPECT_EQ(ListedLayers(), expected);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr) << "the command ended";
    EXPECT_NE(Board().GetProxy().GetLoader(), nullptr) << "the drawing is drawn again, not dropped";
}

TEST_F(TCadLayersWindow, EachHidingPickIsAGroupAndTheLastGroupComesBackFirst)
{
    OpenCadSheet();
    Run("actHideSelectedLayer");
    ClickLineAt(0);
    RightClick();
    Run("actHideSelectedLayer");
    ClickLineAt(2000);
    RightClick();
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", false}, {"轴线", true}}));
    EXPECT_EQ(ListedLayers(), DrawingLayers());
    EXPECT_EQ(Board().GetMediator().GetHiddenLayerStack().size(), 2u);

    Run("actRestoreLastLayer");
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", true}, {"轴线", true}}));
    EXPECT_EQ(ListedLayers(), DrawingLayers());

    // A right click before any pick ends the command and changes nothing.
    Run("actHideSelectedLayer");
    RightClick();
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_EQ(Board().GetMediator().GetHiddenLayerStack().size(), 1u);
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", true}, {"轴线", true}}));
}

TEST_F(TCadLayersWindow, AllLayersOnAfterAllOffShowsTheListedLayersButNotTheHiddenEntities)
{
    OpenCadSheet();
    HideAxisLayerAndOneWallLine();
    EXPECT_FALSE(Drawing().IsEntityVisible(1));
    EXPECT_TRUE(Drawing().IsEntityVisible(0)) << "the layer of a hidden entity stays on";
    ASSERT_EQ(Board().GetMediator().GetHiddenEntityStack().size(), 1u);

    Run("actHideAllLayer");
    EXPECT_EQ(DrawingLayers(), (TVisibility{{"墙", false}, {"柱", false}, {"轴线", false}}));
    EXPECT_EQ(ListedLayers(), DrawingLayers());

    Run("actDisplayAllLayer");
    EXPECT_EQ(DrawingLayers(), kAllShown);
    EXPECT_EQ(ListedLayers(), kAllShown);
    EXPECT_TRUE(Board().GetMediator().GetHiddenLayerStack().empty());
    EXPECT_FALSE(Drawing().IsEntityVisible(1)) << "hidden entities wait for 图元全开";
    EXPECT_EQ(Board().GetMediator().GetHiddenEntityStack().size(), 1u);

    Run("actDisplayAllCADEntity");
    EXPECT_TRUE(Drawing().IsEntityVisible(1));
}

TEST_F(TCadLayersWindow, ADrawingReadAgainEndsTheGroupsHiddenOnTheEarlierReading)
{
    OpenCadSheet();
    HideAxisLayerAndOneWallLine();
    ASSERT_FALSE(Drawing().IsEntityVisible(1));
    ASSERT_TRUE(MenuStates().IsVisible("actRestoreLastEntity"));

    // The same sheet's drawing read from its file again shows every entity.
    Board().GetProxy().TCaGeneralImageProxy::ReloadImage(FSheet);
    EXPECT_TRUE(Drawing().IsEntityVisible(1));
    const kvld::TBoardActionStates states = MenuStates();
    EXPECT_FALSE(states.IsVisible("actRestoreLastEntity"));
    EXPECT_FALSE(states.IsVisible("actRestoreLastLayer"));
    EXPECT_TRUE(Board().GetMediator().GetHiddenEntityStack().empty());
    EXPECT_TRUE(Board().GetMediator().GetHiddenLayerStack().empty());

    // What is hidden on the new reading comes back as before.
    Run("actHideCADEntity");
    ClickLineAt(2000);
    RightClick();
    ASSERT_FALSE(Drawing().IsEntityVisible(2));
    Run("actRestoreLastEntity");
    EXPECT_TRUE(Drawing().IsEntityVisible(2));
}

TEST_F(TCadLayersWindow, AClickedTextGoesToTheClipboardAndAMoveAwayEndsTheMenuPick)
{
    OpenCadSheet();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setText("旧");
    Run("actPickCADWord");
    ASSERT_NE(Board().GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_EQ(Hint(), "请左键点击要提取的cad文字");

    // Empty space on the drawing and a text of blanks leave the clipboard
    // alone.
    ClickAt(1500, 1500);
    EXPECT_EQ(Hint(), "没有可提取的cad文字");
    ClickAt(2050, 2050);
    EXPECT_EQ(Hint(), "没有可提取的cad文字");
    EXPECT_EQ(clipboard.text().toStdString(), "旧");

    ClickAt(2050, 50);
    EXPECT_EQ(Hint(), "提取cad文字成功！");
    EXPECT_EQ(clipboard.text().toStdString(), "KZ1") << "trimmed";
    ClickAt(2050, 1050);
    EXPECT_EQ(clipboard.text().toStdString(), "KL1(2) 300x600") << "the pieces joined";

    // A move straight sideways keeps the command; one away on both axes ends it.
    const auto [x, y] = Pixel(2050, 1050);
    Board().ImageMouseMove(0, x + 20, y);
    EXPECT_NE(Board().GetMediator().GetCurrentCommand(), nullptr);
    Board().ImageMouseMove(0, x + 20, y + 20);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
}

TEST_F(TCadLayersWindow, CtrlCPicksWhileHeldAndDoesNothingWhileAnotherCommandRuns)
{
    OpenCadSheet();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    int key = 'C';
    Board().ImageKeyDown(key, kvld::kCtrlKey);
    TCaBaseCommand* pick = Board().GetMediator().GetCurrentCommand();
    ASSERT_NE(pick, nullptr);
    ClickAt(2050, 50);
    ClickAt(2050, 1050);
    EXPECT_EQ(clipboard.text().toStdString(), "KL1(2) 300x600");
    // Still held: moving does not end it; letting go of C does, at the next move away.
    const auto [x, y] = Pixel(2050, 1050);
    Board().ImageMouseMove(0, x + 20, y + 20);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), pick);
    key = 'C';
    Board().ImageKeyUp(key, kvld::kCtrlKey);
    Board().ImageMouseMove(0, x + 40, y + 40);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);

    Run("actHideSelectedLayer");
    TCaBaseCommand* running = Board().GetMediator().GetCurrentCommand();
    ASSERT_NE(running, nullptr);
    key = 'C';
    Board().ImageKeyDown(key, kvld::kCtrlKey);
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), running);
    EXPECT_TRUE(Board().GetMediator().EndCurrentCommand());
}

TEST_F(TCadLayersWindow, AGradeCodeOfAClickedLabelIsTranslatedInEveryTextOfTheDrawing)
{
    kvld::InstallCADTextTransView();
    OpenCadSheet();
    Run("actCADTextTrans");
    ASSERT_NE(Board().GetMediator().GetCurrentCommand(), nullptr);
    auto* window = QApplication::activeWindow() ? FForm.findChild<TfrmCADTextTrans*>() : nullptr;
    if (!window)
        for (QWidget* widget : QApplication::topLevelWidgets())
            if ((window = qobject_cast<TfrmCADTextTrans*>(widget)))
                break;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "转换钢筋级别符号");
    EXPECT_FALSE(window->btnChange->isEnabled());

    ClickAt(2050, 3050);
    EXPECT_EQ(window->edtSteel->text().toStdString(), "4%%13225");
    EXPECT_EQ(window->edtSteelOld->text().toStdString(), "%%132");
    EXPECT_EQ(window->cbbSteelNew->currentText().toStdString(), "C HRB400");
    ASSERT_TRUE(window->btnChange->isEnabled());
    window->btnChange->click();
    std::vector<std::string> labels;
    for (const kvld::cad::TCadEntity& entity : Drawing().GetDocument().Entities)
        if (entity.Kind == kvld::cad::TCadEntityKind::Text && entity.Text.find('2') != std::string::npos)
            labels.push_back(entity.Text);
    EXPECT_EQ(labels, (std::vector<std::string>{"KL1(2) 300x600", "4C25", "2C20"}));
    EXPECT_NE(Board().GetProxy().GetLoader(), nullptr) << "the drawing is drawn again, not dropped";
    const TCaCADTransList* pairs = kvld::GetProjectTransList();
    ASSERT_NE(pairs, nullptr);
    ASSERT_EQ(pairs->GetCount(), 1);
    EXPECT_EQ(pairs->GetRow(0)->GetSrcStr(), "%%132");
    EXPECT_EQ(pairs->GetRow(0)->GetDstStr(), "C");

    // "结束" closes the window and ends the command.
    window->btnCancel->click();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
}

// The sheet's layer list, made as the project opens, is view state: hiding
// and showing layers between the undo steps writes no undo page (strict
// pages fault on such a write), leaves no step and keeps the history, whose
// "撤消" then takes the step before back with no refusal.
TEST_F(TCadLayersWindow, LayerChangesNeitherEnterNorBreakTheHistory)
{
    const kvld::test::TRecordingStore recording;
    // The sheet's drawing shown as opening a project shows it, in an
    // unrecorded change.
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    TMainWindowCadSheet::OpenCadSheet(LayeredDrawing(), [&store] { store.BeginNonUndoable(); });
    store.ClearHistory();
    store.EndNonUndoable();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(FSheet->GetLayerList().GetCount(), 4);
    EXPECT_FALSE(FSheet->GetLayerList().GetLayer(0)->InPages());
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    {
        const kvld::TTransactionScope step("新建KZ1");
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(&sets);
        definition->SetName("KZ1");
        sets.Add(definition);
    }
    const std::vector<std::string> steps = recording.Captions();
    ASSERT_EQ(steps, std::vector<std::string>{"新建KZ1"});

    const kvld::test::TStrictPagesScope strict;
    FNotifier.FMessages.clear();
    Run("actHideAllLayer");
    EXPECT_EQ(ListedLayers(), (TVisibility{{"墙", false}, {"柱", false}, {"轴线", false}}));
    Run("actDisplayAllLayer");
    Run("actHideSelectedLayer");
    ClickLineAt(3000);
    RightClick();
    Run("actRestoreLastLayer");
    EXPECT_EQ(ListedLayers(), kAllShown);
    EXPECT_EQ(recording.Captions(), steps) << "no step of their own, the history kept";
    FForm.actUndoExecute();
    EXPECT_EQ(sets.GetCount(), 0);
    EXPECT_EQ(Told(), std::vector<std::string>{}) << "the store refused the step";
}

TEST_F(TCadLayersWindow, APickOnAPictureSheetIsRefused)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("图片工程", {"一层平面"}), "图片工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
    ASSERT_TRUE(Board().ShowBluePrint(sheet));
    FNotifier.FMessages.clear();
    Run("actDisplaySelectedLaye");
    Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, 100, 100);
    Board().ImageMouseUp(kvld::kLeftButton, 0, 100, 100);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "此操作只针对CAD图纸!");
    // Esc on the board ends it.
    EXPECT_TRUE(Board().GetMediator().EndCurrentCommand());
}

} // namespace
