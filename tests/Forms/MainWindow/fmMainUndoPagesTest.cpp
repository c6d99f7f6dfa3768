// The main window over a project kept in the undo pages from its opening on,
// with strict pages in debug builds: choosing a definition in "工程构件",
// drawing it, "撤消" and "重做" and closing write no page between the
// transactions, and the history stays whole for the next step.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/fmAxisNetPages.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Forms/MainWindow/fmRedoUndoListForm.h"
#include "Forms/Settings/fmBluePrint_FloorSetting.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Forms/Sheets/fmBatchRotate.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/kvldComponentSetLayout.h"
#include "Forms/DrawingBoard/RectangleDefinition.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Estimating/kvldEstimating.h"
#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/BoardDialogs/fmDimenProperties.h"
#include "Forms/BoardDialogs/fmRenamePage.h"
#include "Forms/BoardDialogs/fmEditNote.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "Platform/Ui/kvldActionList.h"
#include "Forms/Placement/fmRectangleInputBox.h"
#include "Forms/Placement/fmRoundInputBox.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/FolderFiles.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

namespace {

struct TRecordedWindow : kvld::test::TMainWindowScene {
    TRecordedWindow()
    {
        Undo().ClearAll();
        Undo().SetSuspended(false);
    }
    ~TRecordedWindow() override
    {
        // Closed as the window closes it: its observers first, without a transaction.
        FForm.DetachProjectObservers();
        kvld::AppContext()->CloseDocument();
        Undo().ClearAll();
        Undo().SetSuspended(true);
    }
    static TCaUndoRedoManager& Undo() { return TCaUndoRedoManager::GetInstance(); }

    TCaProject& Open()
    {
        FForm.OpenProjectFolder(SavedProject("工程", {"一层平面"}), "工程");
        FForm.show();
        FForm.FindAction("actFrmComponentSet")->trigger();
        return *FForm.GetProject();
    }

    // One undo step that makes a pillar definition of the current sheet.
    TCaComponentSet* Define(TCaProject& Project, std::string_view Name, std::string_view Kind = "面")
    {
        const kvld::TTransactionScope step(std::string("新建") + std::string(Name));
        TCaComponentSetList* sets = Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompSpec("土建");
        definition->SetCompCategory("柱");
        definition->SetCompSubClass("矩形柱");
        TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
        made->SetDigitizerType(kvld::DigitizerTypeFromText(Kind));
        kvld::test::AddParam(*made, "数字化类型", std::string(Kind));
        definition->AddTemplate(made);
        definition->SetFloorIDPath(Project.GetCurBluePrint()->GetMapToFloor()->GetIDPath());
        sets->Add(definition);
        return definition;
    }

    std::vector<std::string> UndoCaptions()
    {
        const std::vector<std::string>* captions = Undo().GetUndoCaptions(1);
        return captions ? *captions : std::vector<std::string>{};
    }
};

TEST_F(TRecordedWindow, ChoosingAndDrawingADefinitionThenUndoAndRedoKeepTheHistoryWhole)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    TCaProject& project = Open();
    TCaComponentSetList& sets = *project.GetComponentSetList();
    TCaComponentSet* first = Define(project, "KZ1");
    Define(project, "KZ2");
    ASSERT_EQ(UndoCaptions(), (std::vector<std::string>{"新建KZ2", "新建KZ1"}));
    project.NotifyObservers(nullptr);

    // A click on KZ1 in "工程构件" makes it current and starts drawing it;
    // so does the quick-add window's message.
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    ASSERT_EQ(panel.Logic().GetRowCount(), 3);
    const int rowHeight = panel.Logic().Metrics.RowHeight;
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    ASSERT_EQ(sets.GetCurrentComponentSet(), first);
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    board.StopDrawing();
    QApplication::postEvent(&panel, new QEvent(TfrmComponentSet::kQuickAddDrawEvent));
    QCoreApplication::sendPostedEvents(&panel);
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
    EXPECT_EQ(board.GetMediator().GetCurrentComponentSet(), first);

    // "撤消" twice, then "重做" twice: each takes one step, and forgetting
    // the current definition between them leaves the next step possible.
    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(sets.GetCurrentComponentSet(), nullptr);
    EXPECT_EQ(project.GetBluePrintComponentList()->GetCurrentComponent(), nullptr);
    FForm.actUndoExecute();
    EXPECT_EQ(sets.GetCount(), 0);
    EXPECT_TRUE(UndoCaptions().empty());
    FForm.actRedoExecute();
    FForm.actRedoExecute();
    ASSERT_EQ(sets.GetCount(), 2);
    EXPECT_EQ(sets.GetComponentSet(0)->GetName(), "KZ1");
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"新建KZ2", "新建KZ1"}));
    EXPECT_EQ(FNotifier.FMessages.size(), told) << "the store refused a step: " << FNotifier.FMessages.back().FText;

    // The definition chosen again after the redo is drawn again.
    panel.Logic().Refresh();
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    EXPECT_EQ(sets.GetCurrentComponentSet(), sets.GetComponentSet(0));
    EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
}

TEST_F(TRecordedWindow, ARecordedProjectClosesWithoutATransactionAndLeavesNoHistory)
{
    TCaProject& project = Open();
    Define(project, "KZ1");
    ASSERT_FALSE(UndoCaptions().empty());
    kvld::AppContext()->CloseDocument();
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_TRUE(UndoCaptions().empty());
    EXPECT_FALSE(Undo().NonUndoable());
}

// A sheet of floor 1 with a picture, a scale, an axis net and a drawn
// outline, on which the board draws; the set-up itself is no step.
struct TDrawingWindow : TRecordedWindow {
    TCaProject* FProject = nullptr;
    TCaBluePrint* FSheet = nullptr;
    TCaComponentSet* FPillar = nullptr;

    // Set for a project the new-project wizard makes instead of an opened one.
    bool FNewProject = false;

    // "新建" through the window, the wizard answered by a project of one sheet.
    TCaProject& MakeNew()
    {
        FForm.RunNewProjectWizard = [this](TCaDocument& Document) -> std::optional<bool> {
            Document.SetFolder((FDir.Path() / "新工程" / "").string());
            TCaProject& project = *Document.GetProject();
            project.SetName("新工程");
            TCaBluePrintList* list = project.GetBluePrintList();
            auto* sheet = kvld::NewObject<TCaBluePrint>();
            sheet->SetOwner(list);
            list->Add(sheet);
            sheet->SetName("一层平面");
            return false;
        };
        FForm.show();
        FForm.FindAction("actProjectNew")->trigger();
        FForm.GetFloorSettingForm()->hide();
        FForm.FindAction("actFrmComponentSet")->trigger();
        return *FForm.GetProject();
    }

    TCaBluePrint& DrawableSheet()
    {
        FProject = FNewProject ? &MakeNew() : &Open();
        FSheet = FForm.GetCurrentBluePrint();
        const TCaNonUndoableScope setUp;
        FSheet->GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(1));
        kvld::test::LinkToAnAxisNet(*FProject, *FSheet);
        // Linked but not shown: what the board's drawing of the nets writes
        // is no part of these steps.
        FProject->GetAxisNetList()->SetVisible(false);
        FSheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 600, 400).string());
        FSheet->SetHorzScale(1);
        FSheet->SetVertScale(1);
        kvld::test::AddRectShape(*FSheet, "轮廓", 100, 100, 300, 200);
        FForm.GetImageForm()->resize(800, 600);
        return *FSheet;
    }
    // The pillar definition made in one step and chosen in "工程构件", so
    // that a click on the board places it.
    void ChoosePillar()
    {
        FPillar = Define(*FProject, "KZ1", "点");
        FProject->NotifyObservers(nullptr);
        TfrmComponentSet& panel = *FForm.GetComponentSetForm();
        const int rowHeight = panel.Logic().Metrics.RowHeight;
        QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
        ASSERT_EQ(FProject->GetComponentSetList()->GetCurrentComponentSet(), FPillar);
    }
    void ClickAt(double X, double Y)
    {
        TfrmImage& image = *FForm.GetImageForm();
        double x = 0, y = 0;
        ASSERT_TRUE(image.Board().ModelToImage(X, Y, x, y));
        QTest::mouseClick(image.Image, Qt::LeftButton, {}, QPoint(image.Board().ImageToScreenX(x), image.Board().ImageToScreenY(y)));
        QApplication::processEvents();
    }
    // What the window said since Told: a refused step names itself here.
    std::vector<std::string> MessagesSince(std::size_t Told) const
    {
        std::vector<std::string> texts;
        for (std::size_t i = Told; i < FNotifier.FMessages.size(); ++i)
            texts.push_back(FNotifier.FMessages[i].FText);
        return texts;
    }
};

// The board stays in draw mode after a placement; "撤消" stops it, which
// calculates the project after the placement's step was committed.
TEST_F(TDrawingWindow, APillarPlacedByAClickIsUndoneWhileTheBoardStillDrawsAndRedone)
{
    TCaBluePrint& sheet = DrawableSheet();
    {
        // Showing a sheet rebuilt its shapes' snap points in the pages.
        const TCaNonUndoableScope setUp;
        ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    }
    ChoosePillar();
    ASSERT_FALSE(HasFatalFailure());

    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    TCaShapeList& shapes = *sheet.GetShapeList();
    const int before = shapes.GetCount();
    ClickAt(100, 100);
    ASSERT_EQ(shapes.GetCount(), before + 1) << "one click places a pillar";
    ASSERT_EQ(FPillar->GetInstanceCount(), 1);
    const std::vector<std::string> steps = UndoCaptions();
    ASSERT_EQ(steps.size(), 2u);

    ASSERT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);

    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(board.GetMediator().GetDrawMode(), 0);
    EXPECT_EQ(shapes.GetCount(), before);
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>(steps.begin() + 1, steps.end()));
    FForm.actRedoExecute();
    EXPECT_EQ(shapes.GetCount(), before + 1);
    EXPECT_EQ(FPillar->GetInstanceCount(), 1);
    EXPECT_EQ(UndoCaptions(), steps);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// Showing a sheet fills its shapes' snap points, mid points and snap lines:
// caches of a read, kept outside the pages, so nothing is written between
// the steps and undo after it takes its step.
TEST_F(TDrawingWindow, ShowingASheetBetweenStepsKeepsTheHistoryWhole)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    TCaBluePrint& sheet = DrawableSheet();
    Define(*FProject, "KZ1");
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet)) << "shown again";
    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    FForm.actRedoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 1);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "水平校正" and "批量旋转图纸" rewrite the sheet's drawing file: each is one
// step, which "撤消" takes back with the picture from before (the board shows
// it again) and "重做" gives again; the step before them stays. The levelled
// picture is wider, as it holds the turned corners.
TEST_F(TDrawingWindow, LevellingAndTheBatchRotationAreStepsThatGiveThePictureBack)
{
    const kvld::test::TStrictPagesScope strict;
    TCaBluePrint& sheet = DrawableSheet();
    Define(*FProject, "KZ1");
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    const std::filesystem::path file = sheet.GetImageFileName();
    const std::string plain = kvld::test::FileBytes(file);
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    const auto shownWidth = [&board] { return board.GetProxy().GetImageWidth(); };
    ASSERT_EQ(shownWidth(), 600);
    const std::size_t told = FNotifier.FMessages.size();
    // The step just made, Caption, is undone (the plain picture read again),
    // redone and undone once more.
    const auto undoneAndRedone = [&](const char* Caption, const std::function<void()>& Undone) {
        const std::string done = kvld::test::FileBytes(file);
        const double doneWidth = shownWidth();
        ASSERT_NE(done, plain);
        EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{Caption, "新建KZ1"}));
        FForm.actUndoExecute();
        EXPECT_EQ(kvld::test::FileBytes(file), plain);
        EXPECT_EQ(shownWidth(), 600) << "the board read the file again";
        Undone();
        FForm.actRedoExecute();
        EXPECT_EQ(kvld::test::FileBytes(file), done);
        EXPECT_EQ(shownWidth(), doneWidth);
        FForm.actUndoExecute();
    };

    QAction* level = FForm.FindAction("actPicLevel");
    level->setEnabled(true);
    level->trigger();
    QWidget& view = *FForm.GetImageForm()->Image;
    const QPoint centre = view.rect().center();
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-40, -10));
    QTest::mouseMove(&view, centre + QPoint(40, 10));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, 10));
    EXPECT_GT(shownWidth(), 600);
    undoneAndRedone("图纸水平校正", [] {});

    // A quarter turn to the left of every sheet: the outline turns with it.
    auto* outline = dynamic_cast<TCaDigitizerShape*>(sheet.GetShapeList()->GetItem(0));
    ASSERT_NE(outline, nullptr);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    outline->GetRegion(minX, minY, maxX, maxY);
    const float drawnMinX = minX;
    OnNextModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TfrmBatchRotate*>(Modal);
        ASSERT_NE(dialog, nullptr);
        dialog->btnStart->click();
    });
    FForm.actPicRotateBatchExecute();
    EXPECT_EQ(shownWidth(), 400);
    undoneAndRedone("批量旋转图纸", [&] {
        outline->GetRegion(minX, minY, maxX, maxY);
        EXPECT_FLOAT_EQ(minX, drawnMinX) << "the outline turned back with the picture";
    });
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0) << "the step before them undone too";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{"是否保存水平校准后的图纸？\r\n" + file.string()});
}

// "抓取" cuts a part of the picture out as a sheet of its own in one step
// "裁剪新图纸": "撤消" takes the sheet and its picture away again, and the
// board and the sheet panel show the sheet it was cut from; "重做" gives the sheet back
// under the name the user gave it and shows it.
TEST_F(TDrawingWindow, ACutIsOneStepThatUndoTakesAwayAndRedoGivesBack)
{
    const kvld::test::TStrictPagesScope strict;
    TCaBluePrint& sheet = DrawableSheet();
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    const int before = sheets.GetCount();
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    QListWidget& rows = *FForm.GetPagesForm()->lbList;
    FForm.GetPagesForm()->ShowRows();
    const int rowsBefore = rows.count();
    QAction* cut = FForm.FindAction("actPicCropAsNew");
    cut->setEnabled(true);
    cut->trigger();
    QApplication::processEvents();
    OnNextModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TfrmRenamePage*>(Modal);
        ASSERT_NE(dialog, nullptr);
        dialog->edtPageName->setText("截取平面");
        dialog->btnOK->click();
    });
    QWidget& view = *FForm.GetImageForm()->Image;
    const QPoint centre = view.rect().center();
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(-40, -30));
    QTest::mouseMove(&view, centre + QPoint(40, 30));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, 30));
    ASSERT_EQ(sheets.GetCount(), before + 1);
    TCaBluePrint* made = sheets.GetCurrentBluePrint();
    ASSERT_NE(made, &sheet);
    EXPECT_EQ(made->GetName(), "截取平面");
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>{"裁剪新图纸"});
    const std::filesystem::path file = board.GetProxy().GetSheetFile(*made);
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    const double cutWidth = board.GetProxy().GetImageWidth();
    EXPECT_LT(cutWidth, 600);

    for (int round = 0; round < 2; ++round) {
        FForm.actUndoExecute();
        EXPECT_EQ(sheets.GetCount(), before);
        EXPECT_EQ(FForm.GetCurrentBluePrint(), &sheet);
        EXPECT_EQ(board.GetMediator().GetBluePrint(), &sheet);
        EXPECT_EQ(board.GetProxy().GetImageWidth(), 600) << "the board shows the sheet cut from";
        EXPECT_EQ(rows.count(), rowsBefore);
        EXPECT_FALSE(std::filesystem::exists(file));
        FForm.actRedoExecute();
        EXPECT_EQ(sheets.GetCount(), before + 1);
        EXPECT_EQ(FForm.GetCurrentBluePrint(), made);
        EXPECT_EQ(board.GetMediator().GetBluePrint(), made);
        EXPECT_EQ(board.GetProxy().GetImageWidth(), cutWidth);
        EXPECT_EQ(made->GetName(), "截取平面");
        EXPECT_EQ(rows.count(), rowsBefore + 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }
    EXPECT_EQ(Undo().GetOpenTransactionSerial(1), 0);
}

// Each turn, mirror and inversion of the shown sheet's picture rewrites its
// drawing file in one step: "撤消" gives the file its picture from before and
// the board reads it again, "重做" turns it again. (The plain picture is of
// one colour: a mirror or a half turn writes the same picture again.)
TEST_F(TDrawingWindow, EachTurnMirrorAndInversionOfThePictureIsOneStep)
{
    const kvld::test::TStrictPagesScope strict;
    TCaBluePrint& sheet = DrawableSheet();
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    const std::filesystem::path file = sheet.GetImageFileName();
    const std::string plain = kvld::test::FileBytes(file);
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    const auto shownWidth = [&board] { return board.GetProxy().GetImageWidth(); };
    struct TCase {
        const char* Action;
        const char* Caption;
        double Width;
        bool Changes;
    };
    for (const TCase& c :
         {TCase{"actPicRotateLeft", "图纸左旋转", 400, true}, TCase{"actPicRotateRight", "图纸右旋转", 400, true},
          TCase{"actPicRotate180", "图纸180度旋转", 600, false}, TCase{"actPicFlipHorz", "图纸水平镜像", 600, false},
          TCase{"actPicFlipVert", "图纸垂直镜像", 600, false}, TCase{"actPicInvertBackgroud", "图纸反转", 600, true}}) {
        SCOPED_TRACE(c.Action);
        QAction* action = FForm.FindAction(c.Action);
        ASSERT_NE(action, nullptr);
        action->setEnabled(true);
        action->trigger();
        const std::string done = kvld::test::FileBytes(file);
        EXPECT_EQ(done != plain, c.Changes);
        EXPECT_EQ(shownWidth(), c.Width);
        EXPECT_EQ(UndoCaptions(), std::vector<std::string>{c.Caption});
        FForm.actUndoExecute();
        EXPECT_TRUE(kvld::test::FileBytes(file) == plain);
        EXPECT_EQ(shownWidth(), 600) << "the board read the file again";
        FForm.actRedoExecute();
        EXPECT_TRUE(kvld::test::FileBytes(file) == done);
        EXPECT_EQ(shownWidth(), c.Width);
        FForm.actUndoExecute();
        ASSERT_TRUE(kvld::test::FileBytes(file) == plain);
        Undo().ClearHistory();
    }
}

// A distance typed into the eccentricity panel moves the definition's section
// off its base point in a step "修改构件类属性": "撤消" puts the section back
// where it sat (it lives outside the pages) and "重做" moves it again; a
// turn typed there is given back the same way.
TEST_F(TDrawingWindow, UndoingAnEccentricityStepPutsTheSectionBack)
{
    const kvld::test::TStrictPagesScope strict;
    DrawableSheet();
    TCaComponentSetList& definitions = *FProject->GetComponentSetList();
    TCaComponentSet* pillar = nullptr;
    {
        const TCaNonUndoableScope setUp;
        pillar = kvld::test::NewRectangleDefinition("柱", "框架柱").release();
        pillar->SetOwner(&definitions);
        definitions.Add(pillar);
    }
    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    ASSERT_FALSE(section->InPages());
    Define(*FProject, "KZ2");
    definitions.SetCurrentComponentSet(pillar);
    ASSERT_TRUE(FForm.GetImageForm()->Board().StartDrawingCurrentSet(true));
    TfrmAreaComSetPXInput& panel = *FForm.GetAreaPXInputForm();
    ASSERT_TRUE(panel.isVisible());
    const auto type = [](QLineEdit& Box, const char* Text) {
        Box.setText(Text);
        emit Box.textEdited(Box.text());
    };
    const double offsetX = section->GetOffsetX();
    const double offsetY = section->GetOffsetY();
    const std::size_t told = FNotifier.FMessages.size();
    EXPECT_EQ(panel.edtLeftPx->text().toStdString(), "200");
    type(*panel.edtLeftPx, "150");
    const double movedX = section->GetOffsetX();
    EXPECT_DOUBLE_EQ(movedX, offsetX - 50) << "the outline moves against the base point";
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"修改构件类属性", "新建KZ2"}));
    FForm.actUndoExecute();
    EXPECT_DOUBLE_EQ(section->GetOffsetX(), offsetX);
    EXPECT_DOUBLE_EQ(section->GetOffsetY(), offsetY);
    FForm.actRedoExecute();
    EXPECT_DOUBLE_EQ(section->GetOffsetX(), movedX);

    // Undo and redo forget the current definition: it is chosen again.
    definitions.SetCurrentComponentSet(pillar);
    ASSERT_TRUE(FForm.GetImageForm()->Board().StartDrawingCurrentSet(true));
    EXPECT_EQ(panel.edtLeftPx->text().toStdString(), "150") << "the outline moved again with the offset";
    type(*panel.edtAngle, "30");
    EXPECT_DOUBLE_EQ(section->GetAngle(), 30);
    FForm.actUndoExecute();
    EXPECT_DOUBLE_EQ(section->GetAngle(), 0);
    EXPECT_DOUBLE_EQ(section->GetOffsetX(), movedX) << "the step before it stands";
    FForm.actUndoExecute();
    EXPECT_DOUBLE_EQ(section->GetOffsetX(), offsetX);
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>{"新建KZ2"});
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// Another floor chosen in the board's floor box: its definitions are told and
// calculated in a step of their own, so the history stays whole and "撤消"
// takes that step back with the sheet's chosen floor (a field of the sheet,
// which lives outside the pages), then the one before.
TEST_F(TDrawingWindow, AnotherFloorChosenInTheFloorBoxKeepsTheHistoryWhole)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    TCaBluePrint& sheet = DrawableSheet();
    TCaFloor* second = nullptr;
    {
        const TCaNonUndoableScope setUp;
        second = FProject->GetCompTypeList().GetFloorList().AddNewFloor();
        second->SetFloorNo("2");
        second->SetName("2层");
        sheet.GetMapToFloor()->AddFloor(*second);
    }
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    TCaBaseFloor* const first = sheet.GetFloor();
    ASSERT_NE(first, second);
    Define(*FProject, "KZ1");
    QComboBox& box = *FForm.GetImageForm()->rzcbbCompfloorlist;
    const int index = box.findText("2层");
    ASSERT_GE(index, 0) << "the box lists the sheet's floors";
    const std::size_t told = FNotifier.FMessages.size();
    box.setCurrentIndex(index);
    emit box.activated(index);
    EXPECT_EQ(sheet.GetFloor(), second);
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"选择楼层", "新建KZ1"}));

    FForm.actUndoExecute();
    EXPECT_EQ(UndoCaptions(), std::vector<std::string>{"新建KZ1"});
    EXPECT_EQ(sheet.GetFloor(), first);
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    FForm.actRedoExecute();
    EXPECT_EQ(sheet.GetFloor(), first);
    FForm.actRedoExecute();
    EXPECT_EQ(sheet.GetFloor(), second);
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 1);
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"选择楼层", "新建KZ1"}));
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "图纸属性" of the drawing list renames the selected sheet and the name in
// the lists of the sheets associated with it, in one step: "撤消" gives back
// the old name in both, "恢复" the new one, and the history stays whole.
TEST_F(TDrawingWindow, ASheetRenamedInItsPropertiesComesBackWithUndo)
{
    FForm.OpenProjectFolder(SavedProject("工程", {"一层平面", "二层平面"}), "工程");
    FForm.show();
    FProject = FForm.GetProject();
    ASSERT_NE(FProject, nullptr);
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    TCaBluePrint* const first = sheets.FindByName("一层平面");
    TCaBluePrint* const other = sheets.FindByName("二层平面");
    ASSERT_TRUE(first && other);
    TCaBluePrint& sheet = *first;
    {
        const TCaNonUndoableScope setUp;
        sheet.AddAssociatedName("二层平面");
        other->AddAssociatedName("一层平面");
    }
    Define(*FProject, "KZ1");
    TfrmPages& pages = *FForm.GetPagesForm();
    pages.Logic().RebuildList(true);
    pages.Logic().SetSelectedRow(pages.Logic().GetPageView().IndexOfSheet(&sheet));
    pages.RenameDialog = [](TCaBluePrint&, std::string& Name) {
        Name = "首层平面";
        return true;
    };
    const std::size_t told = FNotifier.FMessages.size();
    pages.actPageProperty->trigger();
    ASSERT_EQ(sheet.GetName(), "首层平面");
    ASSERT_EQ(other->GetAssociatedNameCount(), 1);
    EXPECT_EQ(other->GetAssociatedName(0), "首层平面");
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"图纸属性", "新建KZ1"}));

    FForm.actUndoExecute();
    EXPECT_EQ(sheet.GetName(), "一层平面");
    ASSERT_EQ(other->GetAssociatedNameCount(), 1);
    EXPECT_EQ(other->GetAssociatedName(0), "一层平面");
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 1) << "one step only";
    FForm.actRedoExecute();
    EXPECT_EQ(sheet.GetName(), "首层平面");
    ASSERT_EQ(other->GetAssociatedNameCount(), 1);
    EXPECT_EQ(other->GetAssociatedName(0), "首层平面");
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"图纸属性", "新建KZ1"}));
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "轴网定义" opened between the steps makes the sheet's first net the one the
// definition works on: view state, so nothing is written into the pages and
// undo after it takes its step (and loads the open definition again).
TEST_F(TDrawingWindow, OpeningTheAxisNetDefinitionBetweenStepsKeepsTheHistoryWhole)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    DrawableSheet();
    TCaAxisNetList& nets = *FProject->GetAxisNetList();
    ASSERT_GT(nets.GetCount(), 0);
    Define(*FProject, "KZ1");
    FForm.ActionManager1Update();
    FForm.FindAction("actAxisNetDefine")->trigger();
    EXPECT_EQ(nets.GetCurrentAxisNet(), nets.GetItem(0)) << "the first net is current";
    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    // Forgotten with the pages written back, then the definition, still open
    // beside its sheet list, is loaded again.
    EXPECT_EQ(nets.GetCurrentAxisNet(), nets.GetItem(0)) << "the definition was loaded again";
    FForm.actRedoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 1);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// A net list saved locked: "轴网定义" unlocks it as it opens, between the
// steps, in a step of its own; undo takes that step, then the one before,
// and the store refuses neither.
TEST_F(TDrawingWindow, OpeningTheAxisNetDefinitionOnALockedListUnlocksItInAStep)
{
    DrawableSheet();
    TCaAxisNetList& nets = *FProject->GetAxisNetList();
    {
        const TCaNonUndoableScope setUp;
        nets.SetLocked(true);
    }
    Define(*FProject, "KZ1");
    FForm.ActionManager1Update();
    FForm.FindAction("actAxisNetDefine")->trigger();
    EXPECT_FALSE(nets.GetLocked());
    EXPECT_EQ(UndoCaptions(), (std::vector<std::string>{"轴网定义", "新建KZ1"}));
    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_TRUE(nets.GetLocked());
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// The drawing window with the command classes, which the board and
// "轴网定义" start by class name.
struct TCommandsDrawingWindow : TDrawingWindow {
    TCommandsDrawingWindow() { RegisterCommandClasses(); }
    ~TCommandsDrawingWindow() override
    {
        // A running command ends before the commands go.
        FForm.GetImageForm()->Board().GetMediator().SetCurrentCommand(nullptr);
        if (auto* definition = FForm.findChild<TfrmCreateAxisNet*>("frmCreateAxisNet"))
            definition->frmAxisNetImageFrame->Logic().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    std::string RunningCommand()
    {
        TCaBaseCommand* command = FForm.GetImageForm()->Board().GetMediator().GetCurrentCommand();
        if (auto* definition = FForm.findChild<TfrmCreateAxisNet*>("frmCreateAxisNet"); definition && !command)
            command = definition->frmAxisNetImageFrame->Logic().GetMediator().GetCurrentCommand();
        return command ? std::string(command->ClassName()) : std::string();
    }
};

// Views opened between the steps read the model and write none of it: placing
// nets from "轴网定义" syncs the board's net link, "三维模型" lays the nets
// out; the step before each is undone and redone with the history whole.
TEST_F(TCommandsDrawingWindow, ViewsOpenedBetweenTheStepsLeaveTheNextUndoWhole)
{
    const kvld::test::TStrictPagesScope strict;
    DrawableSheet();
    auto& link = dynamic_cast<TCaAxisNetListLink&>(*FSheet->GetAxisNetListLink());
    const struct {
        bool Linked;
        std::vector<const char*> Actions;
    } cases[] = {{true, {"actShow3DModel"}}, {false, {"actAxisNetDefine", "actAxisNetDispose"}}};
    int defined = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Actions.back());
        {
            // Nets are placed on a sheet that has none yet.
            const TCaNonUndoableScope setUp;
            link.SetHasAxisNet(c.Linked);
        }
        Define(*FProject, "KZ" + std::to_string(++defined));
        for (const char* name : c.Actions) {
            FForm.ActionManager1Update();
            QAction* action = FForm.FindAction(name);
            ASSERT_TRUE(action && action->isEnabled()) << name;
            action->trigger();
            QApplication::processEvents();
        }
        if (!c.Linked) {
            EXPECT_EQ(RunningCommand(), "TCaAxisNetDisposeCommand");
        }
        const std::size_t told = FNotifier.FMessages.size();
        FForm.actUndoExecute();
        EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), defined - 1);
        FForm.actRedoExecute();
        EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), defined);
        EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
    }
}

// Esc after a placement ends the drawing and calculates: that calculation
// belongs to the placement's step, so undo gives back the model before it.
TEST_F(TDrawingWindow, EscAfterAPlacementLeavesNothingOutsideTheSteps)
{
    TCaBluePrint& sheet = DrawableSheet();
    ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    ChoosePillar();
    ASSERT_FALSE(HasFatalFailure());
    TCaShapeList& shapes = *sheet.GetShapeList();
    const int before = shapes.GetCount();
    ClickAt(100, 100);
    ASSERT_EQ(shapes.GetCount(), before + 1);
    TfrmImage& image = *FForm.GetImageForm();
    QTest::keyClick(image.Image, Qt::Key_Escape);
    ASSERT_EQ(image.Board().GetMediator().GetDrawMode(), 0) << "Esc leaves the drawing";
    EXPECT_EQ(FPillar->GetInstanceCount(), 1);

    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(shapes.GetCount(), before);
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    FForm.actRedoExecute();
    EXPECT_EQ(shapes.GetCount(), before + 1);
    EXPECT_EQ(FPillar->GetInstanceCount(), 1);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// The sheet list beside "轴网定义" over a blank page: a scale chosen there
// is no step and stays through "撤消" and "重做" of the step before, which
// refresh the list (from the batch list too), as the sheet settings do when
// applied; closing the project empties the list, so no row names a freed
// sheet.
TEST_F(TDrawingWindow, TheSheetListBesideTheAxisNetDefinitionFollowsUndoAndTheProjectsClosing)
{
    TCaBluePrint& sheet = DrawableSheet();
    {
        const TCaNonUndoableScope setUp;
        sheet.IsTempBluePrint = true;
        sheet.SetVertScale(99.6);
        sheet.SetHorzScale(99.6);
    }
    Define(*FProject, "KZ1");
    FForm.ActionManager1Update();
    FForm.FindAction("actAxisNetDefine")->trigger();
    auto* pages = dynamic_cast<TfrmAxisNetPages*>(FForm.findChild<QWidget*>("frmAxisNetPages"));
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(pages->isVisible());
    ASSERT_EQ(pages->lbList->count(), 1);
    EXPECT_EQ(pages->lbList->currentRow(), 0);
    ASSERT_FALSE(pages->pnlScale->isHidden()) << "a blank page shows its scale";
    EXPECT_EQ(pages->cbbScale->currentText().toStdString(), "100");
    const std::size_t told = FNotifier.FMessages.size();
    const std::vector<std::string> before = UndoCaptions();

    emit pages->cbbScale->textActivated(QString::fromUtf8("50"));
    EXPECT_EQ(sheet.GetVertScale(), 50);
    EXPECT_EQ(sheet.GetHorzScale(), 50);
    EXPECT_EQ(UndoCaptions(), before) << "the scale is no step";
    pages->cbbScale->setEditText(QString::fromUtf8("7"));
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    EXPECT_EQ(sheet.GetVertScale(), 50);
    ASSERT_EQ(pages->lbList->count(), 1) << "refreshed after the undo";
    EXPECT_EQ(pages->lbList->currentRow(), 0);
    EXPECT_EQ(pages->cbbScale->currentText().toStdString(), "50") << "the list shows the sheet's scale";
    FForm.actRedoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 1);
    EXPECT_EQ(pages->cbbScale->currentText().toStdString(), "50");
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
    // The batch list under the quick bar's undo button refreshes it too.
    pages->cbbScale->setEditText(QString::fromUtf8("7"));
    FForm.show();
    FForm.actBatchUndoExecute();
    auto* batch = FForm.findChild<TfrmRedoUndoListForm*>();
    ASSERT_NE(batch, nullptr);
    ASSERT_TRUE(batch->isVisible());
    const QRect first = batch->RedoUndoListBox->visualItemRect(batch->RedoUndoListBox->item(0));
    batch->RedoUndoListBoxMouseMove(first.center().y());
    batch->RedoUndoListBoxClick();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    EXPECT_EQ(pages->cbbScale->currentText().toStdString(), "50");
    FForm.actRedoExecute();
    {
        // What the sheet settings apply is shown when they are done.
        const TCaNonUndoableScope applied;
        sheet.SetVertScale(30);
    }
    ASSERT_TRUE(FForm.GetFloorSettingForm()->Logic().OnRefreshAxisNetPages);
    FForm.GetFloorSettingForm()->Logic().OnRefreshAxisNetPages();
    EXPECT_EQ(pages->cbbScale->currentText().toStdString(), "30");

    FForm.actProjectCloseExecute();
    ASSERT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(pages->lbList->count(), 0);
    EXPECT_TRUE(pages->pnlScale->isHidden());
    EXPECT_EQ(pages->GetLogic().GetSheet(), nullptr);
}

// The placed pillar of a click at (100, 100) on the shown sheet.
struct TPlacedPillarWindow : TDrawingWindow {
    TCaDigitizerShape* FPlaced = nullptr;
    void PlacePillar()
    {
        TCaBluePrint& sheet = DrawableSheet();
        {
            const TCaNonUndoableScope setUp;
            ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
        }
        ChoosePillar();
        ASSERT_FALSE(HasFatalFailure());
        TCaShapeList& shapes = *sheet.GetShapeList();
        const int before = shapes.GetCount();
        ClickAt(100, 100);
        ASSERT_EQ(shapes.GetCount(), before + 1);
        FPlaced = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(before));
        ASSERT_NE(FPlaced, nullptr);
        FForm.GetImageForm()->Board().StopDrawing();
    }
};

// "定位构件" between the steps: a hidden definition is shown again in a step
// of its own that "撤消" takes back; a shown one is not written.
TEST_F(TPlacedPillarWindow, LocatingAComponentShowsItsHiddenDefinitionInAStep)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* component = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(component, nullptr);
    {
        const kvld::TTransactionScope step("隐藏");
        FPillar->SetVisible(false);
    }
    const std::size_t told = FNotifier.FMessages.size();
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    const std::vector<std::string> hidden = UndoCaptions();
    ASSERT_EQ(hidden.front(), "隐藏");

    EXPECT_TRUE(board.LocateBluePrintComponent(component));
    EXPECT_TRUE(FPillar->GetVisible());
    std::vector<std::string> located = hidden;
    located.insert(located.begin(), "定位构件");
    EXPECT_EQ(UndoCaptions(), located);
    EXPECT_TRUE(board.LocateBluePrintComponent(component)) << "located again";
    EXPECT_EQ(UndoCaptions(), located) << "a shown definition is not written";

    FForm.actUndoExecute();
    EXPECT_FALSE(FPillar->GetVisible());
    EXPECT_EQ(UndoCaptions(), hidden);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// The board's shape properties end with a calculation between the steps: it
// is a step of its own, so the history stays whole and "撤消" still takes the
// placement back.
TEST_F(TPlacedPillarWindow, TheCalculationAfterTheShapePropertiesKeepsTheHistoryWhole)
{
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    TCaShapeList& shapes = *FSheet->GetShapeList();
    auto* outline = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(0));
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->GetName(), "轮廓") << "a shape without a component: no dialog, only the calculation";
    const int placed = shapes.GetCount();
    auto* component = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(component, nullptr);
    // Asked again each time: a recalculation may make the storey component anew.
    const auto storeyName = [component] {
        TCaComponent* storey = component->GetFirstFloorComponent();
        return storey ? storey->GetName() : std::string("(none)");
    };
    ASSERT_FALSE(component->GetFirstFloorComponent()->InPages()) << "the project's components live outside the pages";
    {
        // The pillar's definition changed, so its quantities are due.
        const kvld::TTransactionScope step("改名");
        FPillar->SetName("KZ2");
        FProject->SetCalculated(false);
        FProject->GetBluePrintComponentList()->SetIsCalculated(false);
    }
    const std::size_t told = FNotifier.FMessages.size();
    FForm.GetImageForm()->Board().ShapePropertiesDialog(outline);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
    EXPECT_TRUE(FProject->GetCalculated());
    ASSERT_FALSE(UndoCaptions().empty());
    EXPECT_EQ(UndoCaptions().front(), "重新计算");
    EXPECT_EQ(storeyName(), "KZ2") << "the rename reached the project's component";

    FForm.actUndoExecute();
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetName(), "KZ1");
    EXPECT_EQ(storeyName(), "KZ1") << "the project's component takes its name back";
    FForm.actRedoExecute();
    EXPECT_EQ(storeyName(), "KZ2");
    while (FForm.GetProject() && shapes.GetCount() == placed && !UndoCaptions().empty())
        FForm.actUndoExecute();
    EXPECT_EQ(shapes.GetCount(), placed - 1) << "the placement taken back";
    EXPECT_EQ(FPillar->GetName(), "KZ1");
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "构件属性" of a placed pillar whose quantities are due: the calculation
// before the dialog belongs to the dialog's unrecorded part, so the store
// refuses no later step.
TEST_F(TPlacedPillarWindow, TheComponentPropertiesOfADuePillarLeaveTheNextUndoWhole)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* component = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(component, nullptr);
    TCaComponent* storey = component->GetFloorComponent(0);
    ASSERT_NE(storey, nullptr);
    {
        const kvld::TTransactionScope step("改名");
        FPillar->SetName("KZ2");
        storey->SetDigCalc(false);
        FProject->SetCalculated(false);
        FProject->GetBluePrintComponentList()->SetIsCalculated(false);
    }
    const std::size_t told = FNotifier.FMessages.size();
    bool shown = false;
    OnNextModal([&shown](QWidget* Modal) {
        shown = true;
        static_cast<QDialog*>(Modal)->reject();
    });
    FForm.GetImageForm()->Board().ShapePropertiesDialog(FPlaced);
    EXPECT_TRUE(shown) << "the dialog was shown";
    EXPECT_TRUE(FProject->GetCalculated());

    const int count = FProject->GetComponentSetList()->GetCount();
    Define(*FProject, "KZ3");
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), count);
    FForm.actRedoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), count + 1);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// A slab B1 on the shown sheet, 180 x 80 about (200, 150), with a hole about
// (200, 145) cut from it, rectangular (100 x 50) or round (radius 25): the
// slab's outline and the hole are two sections of one sheet component. Not a
// step.
struct TSlabHoleWindow : TDrawingWindow {
    TCaDigitizerShape* RoundHole()
    {
        TCaDigitizerShape* hole = RectangularHole();
        if (hole) {
            const TCaNonUndoableScope setUp;
            auto round = kvld::MakeObject<TCaAreaRoundData>();
            round->SetRD(25);
            round->SetCX(200);
            round->SetCY(145);
            dynamic_cast<TCaDigitizerShapeData&>(*hole->GetShapeData()).SetExtendShapeData(std::move(round));
        }
        return hole;
    }
    // The slab B1 drawn through the window: its definition made (a step),
    // chosen in "工程构件", its corners (110..290 x 110..190) clicked and a
    // right click to close it, Esc to end the drawing.
    TCaDigitizerShape* DrawnSlab()
    {
        TCaBluePrint& sheet = DrawableSheet();
        if (!FForm.GetImageForm()->ShowBluePrint(&sheet))
            return nullptr;
        TCaComponentSet* slab = Define(*FProject, "B1");
        {
            const kvld::TTransactionScope step("编辑构件");
            slab->SetCompCategory("板");
            slab->SetCompSubClass("现浇板");
        }
        FProject->NotifyObservers(nullptr);
        TfrmComponentSet& panel = *FForm.GetComponentSetForm();
        const int rowHeight = panel.Logic().Metrics.RowHeight;
        QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
        if (FProject->GetComponentSetList()->GetCurrentComponentSet() != slab)
            return nullptr;
        TCaShapeList& shapes = *sheet.GetShapeList();
        const int before = shapes.GetCount();
        for (const auto& [x, y] : {std::pair{110.0, 110.0}, {290.0, 110.0}, {290.0, 190.0}, {110.0, 190.0}})
            ClickAt(x, y);
        TfrmImage& image = *FForm.GetImageForm();
        double sx = 0, sy = 0;
        image.Board().ModelToImage(200, 150, sx, sy);
        QTest::mouseClick(image.Image, Qt::RightButton, {},
                          QPoint(image.Board().ImageToScreenX(sx), image.Board().ImageToScreenY(sy)));
        QTest::keyClick(image.Image, Qt::Key_Escape);
        return shapes.GetCount() == before + 1 ? dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(before)) : nullptr;
    }
    TCaDigitizerShape* RectangularHole()
    {
        TCaBluePrint& sheet = DrawableSheet();
        const TCaNonUndoableScope setUp;
        if (!FForm.GetImageForm()->ShowBluePrint(&sheet))
            return nullptr;
        TCaComponentSet* slab = Define(*FProject, "B1");
        slab->SetCompCategory("板");
        slab->SetCompSubClass("现浇板");
        auto* component = kvld::NewObject<TCaBluePrintComponent>();
        component->InitFromTemplate(slab->GetCurrentTemplate());
        component->SetComponentSet(slab);
        component->SetOwner(FProject->GetBluePrintComponentList());
        FProject->GetBluePrintComponentList()->Add(component);
        component->SetBluePrintIDPath(sheet.GetIDPath());
        TCaDigitizerShape* hole = nullptr;
        for (const bool added : {true, false}) {
            TCaDigitizerShape* shape = added ? kvld::test::AddRectShape(sheet, "板", 110, 110, 290, 190)
                                             : kvld::test::AddRectShape(sheet, "板洞", 150, 120, 250, 170);
            auto* section = kvld::NewObject<TCaSectionShape>();
            section->SetOwner(component->GetSectionShapeList());
            component->GetSectionShapeList()->Add(section);
            section->LinkRelative(shape);
            section->SetIsAdded(added);
            hole = shape;
        }
        auto size = kvld::MakeObject<TCaAreaRectangData>();
        size->WD = 100;
        size->HD = 50;
        size->CX = 200;
        size->CY = 145;
        dynamic_cast<TCaDigitizerShapeData&>(*hole->GetShapeData()).SetExtendShapeData(std::move(size));
        return hole;
    }
};

// "属性" of a rectangular slab hole on the board: "通用输入框" asks "请输入长和宽"
// with the hole's length along X and its width; the sizes typed give the
// hole its corners about its centre in one step, which "撤消" takes back.
TEST_F(TSlabHoleWindow, ASlabHoleTakesTheSizesTypedIntoItsBoxInOneStep)
{
    TCaDigitizerShape* hole = RectangularHole();
    ASSERT_NE(hole, nullptr);
#ifndef NDEBUG
    ASSERT_TRUE(Undo().StrictPages()) << "a write between transactions faults where it happens";
#endif
    const auto corners = [hole] {
        std::vector<std::pair<double, double>> points;
        TCaPointList& list = *hole->GetPointList();
        for (int i = 0; i < list.GetCount(); ++i)
            points.emplace_back(list.GetPoint(i)->GetX(), list.GetPoint(i)->GetY());
        std::sort(points.begin(), points.end());
        return points;
    };
    const auto made = corners();
    std::vector<std::string> asked;
    OnNextModal([&asked](QWidget* Modal) {
        auto* box = qobject_cast<TfrmRectangleInputBox*>(Modal);
        ASSERT_NE(box, nullptr);
        asked = {box->windowTitle().toStdString(), box->lblPrompt->text().toStdString(),
                 box->edtWidth->text().toStdString(), box->edtHeight->text().toStdString()};
        for (auto [edit, typed] : {std::pair{box->edtWidth, "60"}, std::pair{box->edtHeight, "40"}}) {
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        QTest::mouseClick(box->btnOk, Qt::LeftButton);
    });
    const std::size_t told = FNotifier.FMessages.size();
    FForm.GetImageForm()->Board().ShapePropertiesDialog(hole);
    EXPECT_EQ(asked, (std::vector<std::string>{"请输入长和宽", "请输入长和宽（单位mm）:", "100", "50"}));
    using TCorners = std::vector<std::pair<double, double>>;
    EXPECT_EQ(corners(), (TCorners{{170, 125}, {170, 165}, {230, 125}, {230, 165}}));
    auto& size = dynamic_cast<TCaAreaRectangData&>(
        *dynamic_cast<TCaDigitizerShapeData&>(*hole->GetShapeData()).GetExtendShapeData());
    EXPECT_DOUBLE_EQ(size.WD, 60);
    EXPECT_DOUBLE_EQ(size.HD, 40);
    const std::vector<std::string> steps = UndoCaptions();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "修改板洞大小"), steps.end());
    while (!UndoCaptions().empty() && UndoCaptions().front() != "修改板洞大小")
        FForm.actUndoExecute();
    FForm.actUndoExecute();
    EXPECT_EQ(corners(), made);
    EXPECT_DOUBLE_EQ(size.WD, 100);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "属性" of a round slab hole: "通用输入框" asks "请输入半径" with its radius;
// the radius typed makes it a circle of that radius about its centre in
// one step.
TEST_F(TSlabHoleWindow, ARoundSlabHoleTakesTheRadiusTypedIntoItsBoxInOneStep)
{
    TCaDigitizerShape* hole = RoundHole();
    ASSERT_NE(hole, nullptr);
    std::vector<std::string> asked;
    OnNextModal([&asked](QWidget* Modal) {
        auto* box = qobject_cast<TfrmRoundInputBox*>(Modal);
        ASSERT_NE(box, nullptr);
        asked = {box->windowTitle().toStdString(), box->lblPrompt->text().toStdString(),
                 box->edtText->text().toStdString()};
        box->edtText->selectAll();
        QTest::keyClicks(box->edtText, "30");
        QTest::mouseClick(box->btnOk, Qt::LeftButton);
    });
    const std::size_t told = FNotifier.FMessages.size();
    FForm.GetImageForm()->Board().ShapePropertiesDialog(hole);
    EXPECT_EQ(asked, (std::vector<std::string>{"请输入半径", "请输入半径（单位mm）:", "25"}));
    TCaPointList& points = *hole->GetPointList();
    ASSERT_GE(points.GetCount(), 145);
    for (int i = 0; i < points.GetCount(); ++i)
        EXPECT_NEAR(std::hypot(points.GetPoint(i)->GetX() - 200, points.GetPoint(i)->GetY() - 145), 30, 0.5) << i;
    auto& round = dynamic_cast<TCaAreaRoundData&>(
        *dynamic_cast<TCaDigitizerShapeData&>(*hole->GetShapeData()).GetExtendShapeData());
    EXPECT_DOUBLE_EQ(round.GetRD(), 30);
    const std::vector<std::string> steps = UndoCaptions();
    EXPECT_NE(std::find(steps.begin(), steps.end(), "修改板洞大小"), steps.end());
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "自绘板洞" on the slab drawn through the window: the hole's corners clicked
// and a right click to close it are one step "扣减面积现浇板", which "撤消"
// takes back (the hole leaves the sheet and the slab) and "重做" puts back;
// the slab hears of its opening inside that step. Chosen and left with Esc
// before its first point, and Esc after the hole (the board ready for the
// next), nothing is written outside a step (strict pages) and no step is left.
TEST_F(TSlabHoleWindow, AHoleDrawnOnTheSlabIsOneStepAndACancelledOneNone)
{
    const kvld::test::TStrictPagesScope strict;
    TCaDigitizerShape* slab = DrawnSlab();
    ASSERT_NE(slab, nullptr);
    TfrmImage& image = *FForm.GetImageForm();
    TCaShapeList& shapes = *FSheet->GetShapeList();
    TCaSectionShapeList& sections = *kvld::ComponentOf(slab)->GetSectionShapeList();
    // The slab's drawn holes: its sections not added that have their shape.
    const auto holes = [&] {
        int count = 0;
        for (int i = 0; i < sections.GetCount(); ++i)
            if (auto* section = dynamic_cast<TCaSectionShape*>(sections.GetItem(i)); section && !section->GetIsAdded())
                count += section->GetDrawnShape() ? 1 : 0;
        return count;
    };
    const int drawn = shapes.GetCount();
    const std::size_t told = FNotifier.FMessages.size();
    // The slab clicked and "自绘板洞" chosen: the board's handler of the
    // action, which the menu never offers enabled. The handler takes the
    // current shape with no hit pending on it (the click left "inside").
    const auto chooseOnTheSlab = [&] {
        ClickAt(200, 180);
        ASSERT_EQ(image.Board().GetMediator().GetCurrentShape(), slab);
        image.Board().GetMediator().SetHitKind(0);
        image.Board().BeginSlabHole();
        ASSERT_EQ(image.Board().GetMediator().GetDrawMode(), 9);
    };
    const std::vector<std::string> before = UndoCaptions();
    chooseOnTheSlab();
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(image.Image, Qt::Key_Escape);
    EXPECT_EQ(image.Board().GetMediator().GetDrawMode(), 0);
    EXPECT_EQ(UndoCaptions(), before);
    EXPECT_EQ(shapes.GetCount(), drawn);
    EXPECT_EQ(holes(), 0);

    chooseOnTheSlab();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [x, y] : {std::pair{150.0, 120.0}, {250.0, 120.0}, {250.0, 170.0}, {150.0, 170.0}})
        ClickAt(x, y);
    double sx = 0, sy = 0;
    ASSERT_TRUE(image.Board().ModelToImage(200, 150, sx, sy));
    QTest::mouseClick(image.Image, Qt::RightButton, {},
                      QPoint(image.Board().ImageToScreenX(sx), image.Board().ImageToScreenY(sy)));
    EXPECT_EQ(image.Board().GetMediator().GetDrawMode(), 9) << "ready for the next hole, begun by its first click";
    QTest::keyClick(image.Image, Qt::Key_Escape);
    ASSERT_EQ(holes(), 1);
    EXPECT_EQ(shapes.GetCount(), drawn + 1);
    const std::vector<std::string> after = UndoCaptions();
    ASSERT_EQ(after.size(), before.size() + 1) << ::testing::PrintToString(after);
    EXPECT_EQ(after.front(), "扣减面积现浇板");
    FForm.actUndoExecute();
    EXPECT_EQ(holes(), 0);
    EXPECT_EQ(shapes.GetCount(), drawn);
    EXPECT_EQ(UndoCaptions(), before);
    FForm.actRedoExecute();
    EXPECT_EQ(holes(), 1);
    EXPECT_EQ(shapes.GetCount(), drawn + 1);
    EXPECT_EQ(UndoCaptions(), after);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// A calculated pillar saved and opened again knows its clear height before
// the first calculation, which then finds nothing changed and calls none of
// its quantities stale.
TEST_F(TPlacedPillarWindow, AReopenedPillarKnowsItsClearHeightBeforeTheFirstCalculation)
{
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    const auto pillar = [this]() -> TCaComponent* {
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(
            FForm.GetProject()->GetBluePrintComponentList()->GetItem(0));
        return placed ? placed->GetFloorComponent(0) : nullptr;
    };
    ASSERT_NE(pillar(), nullptr);
    {
        // 3 m high, with no beam or slab on it: the clear height is the whole height.
        const TCaNonUndoableScope setUp;
        for (const auto& [code, expr] : {std::pair{"顶标高", "3000"}, std::pair{"底标高", "0"}})
            pillar()->GetParamList()->AddParam(code, code, etEditBox, pitInput, ptNumber, "", false, expr);
    }
    FForm.FindAction("actPrjReCalc")->trigger();
    ASSERT_TRUE(pillar()->GetIsCalculated());
    const double clear = pillar()->GetPillarClearHeight();
    ASSERT_GT(clear, 0);
    const std::string folder = FProject->GetProjectDir().string();
    FForm.FindAction("actProjectSave")->trigger();
    FForm.actProjectCloseExecute();
    ASSERT_EQ(FForm.GetProject(), nullptr);
    FForm.OpenProjectFolder(folder, "工程");
    ASSERT_NE(FForm.GetProject(), nullptr);
    ASSERT_NE(pillar(), nullptr);
    EXPECT_TRUE(pillar()->GetIsCalculated());
    EXPECT_EQ(pillar()->GetPillarClearHeight(), clear) << "known after opening";
    {
        const kvld::TTransactionScope step("计算");
        FForm.GetProject()->Calculate();
    }
    EXPECT_EQ(pillar()->GetPillarClearHeight(), clear);
}

// The placed pillar on each page backend of the undo store.
struct TPlacedPillarOnBackend : TPlacedPillarWindow, ::testing::WithParamInterface<kvld::TPageRecorderKind> {
    kvld::TPageRecorderKind FFormer = Undo().PageBackend();
    TPlacedPillarOnBackend() { EXPECT_TRUE(Undo().SetPageBackend(GetParam())); }
    ~TPlacedPillarOnBackend() override { Undo().SetPageBackend(FFormer); }
    // "撤消" from the last of States back to the first, each step answering
    // the state before it in State, then "恢复" forward to the last.
    void WalkBackAndForth(const std::vector<std::string>& States, const std::function<std::string()>& State)
    {
        for (std::size_t back = States.size() - 1; back > 0; --back) {
            FForm.actUndoExecute();
            EXPECT_EQ(State(), States[back - 1]) << "撤消 " << back;
        }
        for (std::size_t forth = 1; forth < States.size(); ++forth) {
            FForm.actRedoExecute();
            EXPECT_EQ(State(), States[forth]) << "恢复 " << forth;
        }
    }
    // More undo levels than the store's default for a scope, so that a test
    // of many steps sees the whole history.
    struct TDeepHistory {
        int FWas = Undo().UndoLimit();
        TDeepHistory() { Undo().SetUndoLimit(20); }
        ~TDeepHistory() { Undo().SetUndoLimit(FWas); }
    };

    // "构件表"'s component rows, the project's list with its children and
    // whether each is filed in a summary, and the placed pillar's storey
    // component.
    std::string TableState(kvld::TEstimating& Table)
    {
        std::string text = "行";
        for (int r = 0; r < Table.RowCount(); ++r)
            if (Table.Row(r)->IsComponentRow())
                text += " " + Table.Row(r)->GetName();
        text += " 表";
        TCaComponentList& list = *FForm.GetProject()->GetComponentList();
        for (int i = 0; i < list.GetCount(); ++i) {
            auto* component = dynamic_cast<TCaComponent*>(list.GetItem(i));
            text += " " + component->GetName() + (component->GetCompSummaryObj() ? "(汇总)" : "");
            for (int c = 0; c < component->GetChildCount(); ++c)
                text += "[" + component->GetChild(c)->GetName() + "]";
        }
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
        TCaComponent* storey = placed ? placed->GetFirstFloorComponent() : nullptr;
        return text + " 图元 " + (storey ? storey->GetName() : std::string("(none)"));
    }
    // The placed pillar's storey components get a bill quantity "清单实体"
    // of Expr m3, filed in the project's summaries; set up outside the pages
    // they live out of, so the history stays.
    void FileQuantity(std::string_view Expr)
    {
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
        ASSERT_NE(placed, nullptr);
        ASSERT_GT(placed->GetFloorComponentCount(), 0);
        const kvld::TUndoSuspendScope setUp;
        FProject->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        for (int i = 0; i < placed->GetFloorComponentCount(); ++i) {
            TCaComponent& storey = *placed->GetFloorComponent(i);
            TCaCompParamList* params = storey.GetParamList();
            TCaCompParam* qty = params->Items(params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber,
                                                               kvld::kGroupBillQty, true, Expr));
            qty->SetUnits("m3");
            qty->SetIsChecked(true);
            qty->SetIsDisplay(true);
            params->CalculateParamList();
            storey.UpdateQty();
        }
    }
    // "土建小计"'s rows as "名称 工程量 单位", shown again where "构件表"
    // covered it.
    std::string Subtotal()
    {
        FForm.FindAction("actSubTotal")->trigger();
        TThunderGrid& grid = FForm.GetCompSubtotalForm()->thgSubTotalReport();
        std::string rows;
        for (int r = grid.TitleRows(); r < grid.RowCount(); ++r)
            rows += "|" + grid.GetCellText(1, r) + " " + grid.GetCellText(2, r) + " " + grid.GetCellText(3, r);
        return rows;
    }
    // Clicks the first component row of that name, or of that component.
    static void ClickTableRow(TfrmEstimating& Form, const std::string& Name, const TCaBaseComponent* Component = nullptr)
    {
        kvld::TEstimating& table = Form.Logic();
        for (int r = 0; r < table.RowCount(); ++r)
            if (table.Row(r)->IsComponentRow() &&
                (Component ? table.Row(r)->GetComponent() == Component : table.Row(r)->GetName() == Name)) {
                TThunderGrid& grid = Form.tdgEstimating();
                bool select = true;
                grid.OnSelectCell(&grid, 1, grid.DataRowToGridRow(r), select);
                return;
            }
        ADD_FAILURE() << "no row " << Name;
    }
};

// A definition renamed in "工程构件" is one step: "撤消" gives the old name
// back to the panel, the placed component, its storey component and the
// rows of "构件表", "恢复" the new one, and the history before it stays.
TEST_P(TPlacedPillarOnBackend, ADefinitionRenamedInThePanelComesBackWithUndo)
{
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    kvld::TEstimating& table = FForm.GetEstimatingForm()->Logic();
    const auto names = [&] {
        std::string text;
        for (int i = 0; i < panel.Logic().GetRowCount(); ++i)
            if (panel.Logic().GetRow(i)->GetDataObject() == FPillar)
                text += panel.Logic().GetRow(i)->Name;
        text += "/" + placed->GetName();
        TCaComponent* storey = placed->GetFirstFloorComponent();
        text += "/" + (storey ? storey->GetName() : std::string("(none)"));
        for (int r = 0; r < table.RowCount(); ++r)
            if (table.Row(r)->IsComponentRow())
                text += "/" + table.Row(r)->GetName();
        return text;
    };
    ASSERT_EQ(names(), "KZ1/KZ1/KZ1/KZ1");
    const std::vector<std::string> before = UndoCaptions();
    const std::size_t told = FNotifier.FMessages.size();

    const int rowHeight = panel.Logic().Metrics.RowHeight;
    QTest::mouseDClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, rowHeight + rowHeight / 2));
    ASSERT_TRUE(panel.Editor().isVisible());
    panel.Editor().setText("KZ9");
    QTest::keyClick(&panel.Editor(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(&panel);
    EXPECT_EQ(names(), "KZ9/KZ9/KZ9/KZ9");
    std::vector<std::string> renamed = before;
    renamed.insert(renamed.begin(), "重命名构件类");
    EXPECT_EQ(UndoCaptions(), renamed) << "one step, the history before it kept";

    FForm.actUndoExecute();
    EXPECT_EQ(names(), "KZ1/KZ1/KZ1/KZ1");
    EXPECT_EQ(UndoCaptions(), before);
    FForm.actRedoExecute();
    EXPECT_EQ(names(), "KZ9/KZ9/KZ9/KZ9");
    FForm.actUndoExecute();
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0) << "the placement before the rename is undone too";
    EXPECT_EQ(FPillar->GetName(), "KZ1");
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "新增构件", "粘贴构件" and "新增子构件" of "构件表" are one step each:
// "撤消" gives back the list, its rows and the placed pillar's storey
// component with its summary as they were before, "恢复" the edit, and the
// steps before stay.
TEST_P(TPlacedPillarOnBackend, TheComponentTableAdditionsAreUndoSteps)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    kvld::TEstimating& table = form.Logic();
    const auto state = [&] { return TableState(table); };
    const auto clickRow = [&](const std::string& Name) { ClickTableRow(form, Name); };
    const auto addWithOk = [&](const char* Action) {
        bool shown = false;
        OnNextModal([&shown](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
            ASSERT_NE(dialog, nullptr);
            shown = true;
            dialog->btnOk->click();
        });
        form.Action(Action)->trigger();
        EXPECT_TRUE(shown) << Action;
    };
    const std::size_t told = FNotifier.FMessages.size();
    std::vector<std::string> captions = UndoCaptions();
    std::vector<std::string> states{state()};
    ASSERT_EQ(states.back(), "行 KZ1 表 KZ1 图元 KZ1");
    // Each edit, then "撤消" and "恢复".
    const auto step = [&](const std::function<void()>& Edit, const std::string& Caption) {
        Edit();
        captions.insert(captions.begin(), Caption);
        EXPECT_EQ(UndoCaptions(), captions) << "one step, the history before it kept";
        states.push_back(state());
        EXPECT_NE(states.back(), states[states.size() - 2]) << Caption;
        FForm.actUndoExecute();
        EXPECT_EQ(state(), states[states.size() - 2]) << "撤消 " << Caption;
        FForm.actRedoExecute();
        EXPECT_EQ(state(), states.back()) << "恢复 " << Caption;
    };

    step([&] { addWithOk("AcNewItem"); }, "新增构件");
    step([&] {
        clickRow("KZ1");
        form.Action("actCopy")->trigger();
        form.Action("actPaste")->trigger();
    }, "粘贴构件");
    step([&] {
        clickRow("新构件");
        addWithOk("AcNewSubItem");
    }, "新增子构件");
    EXPECT_NE(states.back().find("新构件[新子构件]"), std::string::npos) << states.back();

    // A dialog closed with 取消 leaves no component and no step.
    OnNextModal([](QWidget* Modal) { static_cast<TfrmEstProperties*>(Modal)->btnCancel->click(); });
    form.Action("AcNewItem")->trigger();
    EXPECT_EQ(state(), states.back());
    EXPECT_EQ(UndoCaptions(), captions);

    for (std::size_t back = states.size() - 1; back > 0; --back)
        FForm.actUndoExecute();
    EXPECT_EQ(state(), states.front());
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0) << "the placement before them is undone too";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "删除" of "构件表" is one step "删除构件": "撤消" gives back the row, the
// project list's entry under its ID and its summary, "恢复" deletes it
// again, and the steps before stay.
TEST_P(TPlacedPillarOnBackend, AComponentDeletedInTheTableComesBackWithUndo)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    kvld::TEstimating& table = form.Logic();
    const std::size_t told = FNotifier.FMessages.size();
    ClickTableRow(form, "KZ1");
    form.Action("actCopy")->trigger();
    form.Action("actPaste")->trigger();
    std::vector<std::string> captions = UndoCaptions();
    ASSERT_FALSE(captions.empty());
    ASSERT_EQ(captions.front(), "粘贴构件");
    const std::string before = TableState(table);
    TCaComponentList& list = *FForm.GetProject()->GetComponentList();
    ASSERT_EQ(list.GetCount(), 2);
    const auto item = [&list](int Index) { return dynamic_cast<TCaComponent*>(list.GetItem(Index)); };
    const std::uint32_t pastedID = item(1)->GetIDValue();

    // The pasted copy, then the pillar's own component, each a step.
    std::vector<std::string> states{before};
    for (int row : {1, 0}) {
        ClickTableRow(form, item(row)->GetName(), item(row));
        // Only the clicked row: the paste left none selected.
        FNotifier.FAnswer = true;
        form.Action("actDeleteItem")->trigger();
        captions.insert(captions.begin(), "删除构件");
        EXPECT_EQ(UndoCaptions(), captions) << "one step, the history before it kept";
        states.push_back(TableState(table));
        EXPECT_NE(states.back(), states[states.size() - 2]);
    }
    EXPECT_EQ(list.GetCount(), 0) << states.back();
    for (std::size_t back = states.size() - 1; back > 0; --back) {
        FForm.actUndoExecute();
        EXPECT_EQ(TableState(table), states[back - 1]) << "撤消 " << back;
    }
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(item(1)->GetIDValue(), pastedID) << "back under its ID";
    for (std::size_t forth = 1; forth < states.size(); ++forth) {
        FForm.actRedoExecute();
        EXPECT_EQ(TableState(table), states[forth]) << "恢复 " << forth;
    }
    FForm.actUndoExecute();
    FForm.actUndoExecute();
    FForm.actUndoExecute();
    EXPECT_EQ(list.GetCount(), 1) << "the paste before them is undone too";
    const std::vector<std::string> asked(2, "是否要删除构件？");
    EXPECT_EQ(MessagesSince(told), asked) << "the store refused a step";
}

// "编辑" of "构件表" is one step "编辑构件": a value confirmed in "构件属性"
// reaches the placed pillar's storey component, "撤消" gives the old value
// back, "恢复" the new one, and the steps before stay; a dialog closed with
// 取消 leaves no step.
TEST_P(TPlacedPillarOnBackend, AComponentEditedInTheTableComesBackWithUndo)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    constexpr std::string_view kCode = "清单实体";
    FileQuantity("0.5*0.5*3");
    ASSERT_FALSE(HasFatalFailure());
    FProject->NotifyObservers(nullptr);
    const std::string filed = Subtotal();
    ASSERT_NE(filed.find("KZ1 0.75 m3"), std::string::npos) << filed;
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    const auto value = [&] {
        TCaComponent* storey = placed->GetFirstFloorComponent();
        TCaCompParam* param = storey ? storey->GetParamList()->FindParamByCode(kCode) : nullptr;
        return param ? param->GetParamExpr() : std::string("(none)");
    };
    ASSERT_EQ(value(), "0.5*0.5*3");
    const std::vector<std::string> before = UndoCaptions();
    ASSERT_FALSE(before.empty());
    const std::size_t told = FNotifier.FMessages.size();
    const auto edit = [&](bool Confirm) {
        ClickTableRow(form, "KZ1");
        bool shown = false;
        OnNextModal([&](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
            ASSERT_NE(dialog, nullptr);
            shown = true;
            TCaCompParam* param = dialog->Logic().Frame().WorkingCopy()->GetParamList()->FindParamByCode(kCode);
            ASSERT_NE(param, nullptr);
            param->SetParamExpr("0.5*0.5*4");
            (Confirm ? dialog->btnOk : dialog->btnCancel)->click();
        });
        form.Action("actEditItem")->trigger();
        EXPECT_TRUE(shown);
    };

    edit(false);
    EXPECT_EQ(value(), "0.5*0.5*3");
    EXPECT_EQ(UndoCaptions(), before) << "取消 leaves no step";
    edit(true);
    const std::string changed = Subtotal();
    EXPECT_EQ(value(), "0.5*0.5*4");
    EXPECT_NE(changed.find("KZ1 1 m3"), std::string::npos) << changed;
    std::vector<std::string> edited = before;
    edited.insert(edited.begin(), "编辑构件");
    EXPECT_EQ(UndoCaptions(), edited) << "one step, the history before it kept";

    FForm.actUndoExecute();
    EXPECT_EQ(value(), "0.5*0.5*3");
    EXPECT_EQ(Subtotal(), filed) << "撤消";
    EXPECT_EQ(UndoCaptions(), before);
    FForm.actRedoExecute();
    EXPECT_EQ(value(), "0.5*0.5*4");
    EXPECT_EQ(Subtotal(), changed) << "恢复";
    FForm.actUndoExecute();
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0) << "the placement before the edit is undone too";
    FForm.actRedoExecute();
    FForm.actRedoExecute();
    EXPECT_EQ(value(), "0.5*0.5*4") << "both steps redone";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "构件属性" of "工程构件" and of the board for the placed component is one
// step "编辑构件" as "编辑" of "构件表" is: "撤消" gives the old value back,
// "恢复" the new one, the steps before stay, and 取消 leaves no step.
TEST_P(TPlacedPillarOnBackend, AComponentEditedFromThePanelOrTheBoardComesBackWithUndo)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    constexpr std::string_view kCode = "清单实体";
    FileQuantity("0.5*0.5*3");
    ASSERT_FALSE(HasFatalFailure());
    FProject->NotifyObservers(nullptr);
    TCaComponent* storey = placed->GetFirstFloorComponent();
    ASSERT_NE(storey, nullptr);
    FProject->GetComponentList()->SetCurrentComponent(storey);
    const auto value = [&] {
        TCaCompParam* param = storey->GetParamList()->FindParamByCode(kCode);
        return param ? param->GetParamExpr() : std::string("(none)");
    };
    // The panel's answer to a double click on the placed component's row
    // (expanding the definition's row to show it would write the pages), and
    // the board's for a click on the placed pillar.
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"工程构件", [&] { EXPECT_NE(panel.ShowComponentProperties(*storey), kvld::TLoadedDialogAnswer::NotLoaded); }},
        {"画板", [&] { FForm.GetImageForm()->Board().ComponentPropertiesDialog(FPlaced); }},
    };
    const std::size_t told = FNotifier.FMessages.size();
    const auto edit = [&](bool Confirm, const std::function<void()>& Open) {
        bool shown = false;
        OnNextModal([&](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
            ASSERT_NE(dialog, nullptr);
            shown = true;
            TCaCompParam* param = dialog->Logic().Frame().WorkingCopy()->GetParamList()->FindParamByCode(kCode);
            ASSERT_NE(param, nullptr);
            param->SetParamExpr("0.5*0.5*4");
            (Confirm ? dialog->btnOk : dialog->btnCancel)->click();
        });
        Open();
        EXPECT_TRUE(shown);
    };

    for (const auto& [where, open] : openers) {
        SCOPED_TRACE(where);
        edit(false, open);
        EXPECT_EQ(value(), "0.5*0.5*3");
        const std::vector<std::string> before = UndoCaptions();
        ASSERT_FALSE(before.empty());
        EXPECT_NE(before.front(), "编辑构件") << "取消 leaves no step";
        edit(true, open);
        EXPECT_EQ(value(), "0.5*0.5*4");
        std::vector<std::string> edited = before;
        edited.insert(edited.begin(), "编辑构件");
        EXPECT_EQ(UndoCaptions(), edited) << "one step, the history before it kept";
        FForm.actUndoExecute();
        EXPECT_EQ(value(), "0.5*0.5*3") << "撤消";
        EXPECT_EQ(UndoCaptions(), before);
        FForm.actRedoExecute();
        EXPECT_EQ(value(), "0.5*0.5*4") << "恢复";
        FForm.actUndoExecute();
    }
    while (!UndoCaptions().empty())
        FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0) << "the placement before the edits is undone too";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "保存" only reads the model: it writes no undo page, the history stays,
// and "撤消" after it takes the placement back with no refusal.
TEST_P(TPlacedPillarOnBackend, SavingKeepsTheHistory)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<std::string> steps = UndoCaptions();
    ASSERT_FALSE(steps.empty());
    const std::size_t told = FNotifier.FMessages.size();
    FForm.FindAction("actProjectSave")->trigger();
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{"工程保存完毕!"});
    EXPECT_EQ(UndoCaptions(), steps);
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    FForm.actRedoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 1);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{"工程保存完毕!"}) << "the store refused a step";
}

// "上移" and "下移" of "构件表" are one step each: "撤消" gives the list its
// order back, with the floor order its next addition relies on, "恢复" the
// moved one; the steps before stay. "恢复" of an addition leaves the list in
// the floor order the addition left it in.
TEST_P(TPlacedPillarOnBackend, MovesInTheComponentTableAreUndoSteps)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    // After the opening, which sets the levels the options file names.
    const TDeepHistory deep;
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    TCaComponentList& list = *FForm.GetProject()->GetComponentList();
    const auto order = [&] {
        std::string text = list.GetFloorOrdered() ? "按楼层" : "未排序";
        for (int i = 0; i < list.GetCount(); ++i)
            text += " " + std::to_string(dynamic_cast<TCaComponent*>(list.GetItem(i))->GetIDValue());
        return text;
    };
    const std::size_t told = FNotifier.FMessages.size();
    // Two components of one kind, each added in a step.
    for (int added = 0; added < 2; ++added) {
        OnNextModal([](QWidget* Modal) { static_cast<TfrmEstProperties*>(Modal)->btnOk->click(); });
        form.Action("AcNewItem")->trigger();
        const std::string made = order();
        FForm.actUndoExecute();
        FForm.actRedoExecute();
        EXPECT_EQ(order(), made) << "恢复 of an addition";
    }
    ASSERT_EQ(list.GetCount(), 3);
    ASSERT_EQ(order().substr(0, order().find(' ')), "按楼层");

    std::vector<std::string> captions = UndoCaptions();
    std::vector<std::string> states{order()};
    auto* second = dynamic_cast<TCaComponent*>(list.GetItem(1));
    for (const auto& [action, caption] : {std::pair{"actMoveUp", "上移构件"}, std::pair{"actMoveDown", "下移构件"}}) {
        ClickTableRow(form, second->GetName(), second);
        form.UpdateActions();
        ASSERT_TRUE(form.Action(action)->isEnabled()) << action;
        form.Action(action)->trigger();
        captions.insert(captions.begin(), caption);
        EXPECT_EQ(UndoCaptions(), captions) << "one step, the history before it kept";
        states.push_back(order());
        EXPECT_NE(states.back(), states[states.size() - 2]) << caption;
    }
    WalkBackAndForth(states, order);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// "标尺属性" of a dimension and "编辑便签" of a note on the board are one step
// each, "撤消" giving back the look and text they had, "恢复" the new ones; a
// dialog that changes nothing leaves no step.
TEST_P(TPlacedPillarOnBackend, DimensionAndNoteEditsAreUndoSteps)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    // After the opening, which sets the levels the options file names.
    const TDeepHistory deep;
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    TCaImageMediator& mediator = FForm.GetImageForm()->Board().GetMediator();
    const auto trigger = [this](const char* Name) {
        QAction* action = FForm.GetImageForm()->Actions().Find(Name);
        ASSERT_NE(action, nullptr) << Name;
        action->setEnabled(true);
        action->trigger();
    };
    TCaShapeDimension* dimension = nullptr;
    TCaNote* note = nullptr;
    {
        const kvld::TTransactionScope step("标注");
        TCaDrawingShape* shape = mediator.AddDimensionShape(&sheet);
        ASSERT_NE(shape, nullptr);
        dimension = dynamic_cast<TCaShapeDimension*>(shape->GetShapeGraphic());
        ASSERT_NE(dimension, nullptr);
        dimension->SetTextHeight(12);
        mediator.SetCurrentShape(shape);
        note = kvld::NewObject<TCaNote>();
        note->SetOwner(&sheet.GetNoteList());
        sheet.GetNoteList().Add(note);
        note->SetVisible(true);
        note->SetCommaText("旧便签");
        // Laid out as the dialog that confirms a new note lays it out.
        kvld::TBitmap32 measure(1, 1);
        kvld::TBitmapShapeCanvas canvas(measure);
        note->LayOut(canvas);
    }
    const std::size_t told = FNotifier.FMessages.size();
    std::vector<std::string> captions = UndoCaptions();
    const auto look = [&] { return std::to_string(dimension->GetTextHeight()) + " " + note->GetCommaText(); };
    std::vector<std::string> states{look()};
    const auto step = [&](const std::function<void()>& Edit, const std::string& Caption) {
        Edit();
        captions.insert(captions.begin(), Caption);
        EXPECT_EQ(UndoCaptions(), captions) << "one step, the history before it kept";
        states.push_back(look());
    };
    step([&] {
        OnNextModal([](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmDimenProperties*>(Modal);
            ASSERT_NE(dialog, nullptr);
            dialog->btnHeightUp->click();
            dialog->btnOK->click();
        });
        trigger("actProperty");
    }, "标尺属性");
    mediator.SetCurrentShape(nullptr);
    mediator.SetCurrentNote(note);
    step([&] {
        OnNextModal([](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmEditNote*>(Modal);
            ASSERT_NE(dialog, nullptr);
            dialog->mmNoteText->setPlainText("新便签");
            dialog->btnOK->click();
        });
        trigger("actEditNote");
    }, "编辑便签");
    ASSERT_EQ(states.back(), "13 新便签");
    OnNextModal([](QWidget* Modal) { static_cast<TfrmEditNote*>(Modal)->btnOK->click(); });
    trigger("actEditNote");
    EXPECT_EQ(UndoCaptions(), captions) << "an unchanged note leaves no step";

    WalkBackAndForth(states, look);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// The placed pillar's storey component, its quantity filed in the project's
// summaries, deleted in "构件表": its row leaves "土建小计" and comes back
// with "撤消", and leaves again with "恢复".
TEST_P(TPlacedPillarOnBackend, ADeletedComponentsSubtotalComesBackWithUndo)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    FileQuantity("0.5*0.5*3");
    ASSERT_FALSE(HasFatalFailure());
    FProject->NotifyObservers(nullptr);
    const std::string filed = Subtotal();
    ASSERT_NE(filed.find("KZ1 0.75 m3"), std::string::npos) << filed;
    const std::size_t told = FNotifier.FMessages.size();

    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    ClickTableRow(form, "KZ1");
    FNotifier.FAnswer = true;
    form.Action("actDeleteItem")->trigger();
    ASSERT_EQ(UndoCaptions().front(), "删除构件");
    const std::string deleted = Subtotal();
    EXPECT_EQ(deleted.find("KZ1"), std::string::npos) << deleted;

    FForm.actUndoExecute();
    EXPECT_EQ(Subtotal(), filed) << "撤消";
    FForm.actRedoExecute();
    EXPECT_EQ(Subtotal(), deleted) << "恢复";
    FForm.actUndoExecute();
    EXPECT_EQ(Subtotal(), filed) << "撤消 again";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{"是否要删除构件？"}) << "the store refused a step";
}

// A wall deleted in "构件表" takes the component related to it along in its
// step "删除构件": "撤消" gives back both and the wall's list of it, "恢复"
// takes both out again.
TEST_P(TPlacedPillarOnBackend, ADeletedWallsRelatedComponentComesBackWithUndo)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    kvld::TEstimating& table = form.Logic();
    ClickTableRow(form, "KZ1");
    form.Action("actCopy")->trigger();
    form.Action("actPaste")->trigger();
    form.Action("actPaste")->trigger();
    TCaComponentList& list = *FForm.GetProject()->GetComponentList();
    ASSERT_EQ(list.GetCount(), 3);
    auto* wall = dynamic_cast<TCaComponent*>(list.GetItem(1));
    auto* lintel = dynamic_cast<TCaComponent*>(list.GetItem(2));
    std::vector<std::string> related;
    {
        // Project components, outside the pages.
        const kvld::TUndoSuspendScope setUp;
        wall->SetName("Q1");
        wall->SetCompCategory("墙");
        wall->SetCompSubClass("混凝土墙");
        lintel->SetName("GL1");
        related = {lintel->GetIDPath()};
        wall->SetRelatedCompList(related);
    }
    // The rows show the new names.
    table.RebuildList();
    // The project's list and the storey component; the rows' grouping of
    // the hand-set kinds is no part of the step.
    const auto state = [&] {
        const std::string text = TableState(table);
        return text.substr(text.find(" 表 "));
    };
    const std::string before = state();
    ASSERT_EQ(before, " 表 KZ1 Q1 GL1 图元 KZ1");
    std::vector<std::string> captions = UndoCaptions();
    const std::size_t told = FNotifier.FMessages.size();

    ClickTableRow(form, "Q1");
    FNotifier.FAnswer = true;
    form.Action("actDeleteItem")->trigger();
    captions.insert(captions.begin(), "删除构件");
    EXPECT_EQ(UndoCaptions(), captions) << "one step, the history before it kept";
    const std::string deleted = state();
    EXPECT_EQ(list.GetCount(), 1) << deleted;

    FForm.actUndoExecute();
    EXPECT_EQ(state(), before) << "撤消";
    EXPECT_EQ(wall->GetRelatedCompList(), related);
    FForm.actRedoExecute();
    EXPECT_EQ(state(), deleted) << "恢复";
    FForm.actUndoExecute();
    EXPECT_EQ(state(), before) << "撤消 again";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{"是否要删除构件？"}) << "the store refused a step";
}

// Folding and unfolding a definition's row of "工程构件" between the steps
// writes nothing the history holds: "撤消" and "恢复" of the placement after
// it are taken, and the row keeps the state the user left it in.
TEST_P(TPlacedPillarOnBackend, FoldingADefinitionsRowKeepsTheHistoryWhole)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    if (!panel.Logic().GetShowComponents())
        panel.Logic().ToggleComponents();
    panel.Logic().Refresh();
    const int rows = panel.Logic().GetRowCount();
    ASSERT_EQ(rows, 3) << "sub-class, definition and placed component";
    const int rowHeight = panel.Logic().Metrics.RowHeight;
    const QPoint glyph(panel.Logic().Metrics.LevelIndent + 2, rowHeight + rowHeight / 2);
    const std::size_t told = FNotifier.FMessages.size();

    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, glyph);
    panel.Logic().Refresh();
    ASSERT_EQ(panel.Logic().GetRowCount(), rows - 1) << "folded";
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    FForm.actRedoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 1);
    panel.Logic().Refresh();
    EXPECT_EQ(panel.Logic().GetRowCount(), rows - 1) << "still folded";
    QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, glyph);
    panel.Logic().Refresh();
    EXPECT_EQ(panel.Logic().GetRowCount(), rows) << "unfolded";
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// The eye and the colour swatch of "工程构件" change the definition, which
// the project saves, in a step "修改构件类属性" each: "撤消" takes it back,
// "恢复" gives it again. The eye of the sub-class row hides every definition
// under it in one step.
TEST_P(TPlacedPillarOnBackend, TheEyeAndTheSwatchOfADefinitionAreOneStepEach)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    panel.Logic().Refresh();
    const int rowHeight = panel.Logic().Metrics.RowHeight;
    const auto clickOn = [&](int Row, kvld::TBand kvld::TRowLayout::*Band) {
        const kvld::TRowLayout layout =
            kvld::LayoutRow(*panel.Logic().GetRow(Row), panel.List().width(), panel.Logic().Metrics);
        const kvld::TBand band = layout.*Band;
        ASSERT_FALSE(band.Empty());
        QTest::mouseClick(&panel.List(), Qt::LeftButton, {},
                          QPoint((band.Left + band.Right) / 2, Row * rowHeight + rowHeight / 2));
        panel.Logic().Refresh();
    };
    const std::vector<std::string> before = UndoCaptions();
    const auto oneStepMore = [&] {
        std::vector<std::string> captions = before;
        captions.insert(captions.begin(), "修改构件类属性");
        return captions;
    };
    const std::size_t told = FNotifier.FMessages.size();
    ASSERT_TRUE(FPillar->GetVisible());

    clickOn(1, &kvld::TRowLayout::Visibility);
    EXPECT_FALSE(FPillar->GetVisible());
    EXPECT_EQ(UndoCaptions(), oneStepMore());
    FForm.actUndoExecute();
    EXPECT_TRUE(FPillar->GetVisible());
    FForm.actRedoExecute();
    EXPECT_FALSE(FPillar->GetVisible());
    FForm.actUndoExecute();
    EXPECT_EQ(UndoCaptions(), before);

    const std::uint32_t colour = FPillar->GetColor();
    const std::uint32_t chosen = colour == 0x0000FF ? 0x00FF00 : 0x0000FF;
    panel.OnChooseColour = [chosen](std::uint32_t) { return std::optional<std::uint32_t>(chosen); };
    clickOn(1, &kvld::TRowLayout::Swatch);
    EXPECT_EQ(FPillar->GetColor(), chosen);
    EXPECT_EQ(UndoCaptions(), oneStepMore());
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetColor(), colour);
    FForm.actRedoExecute();
    EXPECT_EQ(FPillar->GetColor(), chosen);
    FForm.actUndoExecute();
    // A dialog cancelled leaves no step.
    panel.OnChooseColour = [](std::uint32_t) { return std::optional<std::uint32_t>(); };
    clickOn(1, &kvld::TRowLayout::Swatch);
    EXPECT_EQ(UndoCaptions(), before);
    panel.OnChooseColour = nullptr;

    clickOn(0, &kvld::TRowLayout::Visibility);
    EXPECT_FALSE(FPillar->GetVisible());
    EXPECT_EQ(UndoCaptions(), oneStepMore());
    FForm.actUndoExecute();
    EXPECT_TRUE(FPillar->GetVisible());
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// A label centred on its pillar follows the pillar moved in a step at the
// next drawing, which lays it out between the steps without writing the
// pages: it is shown and hit where it is laid out, and "撤消" and "恢复" of
// the move are taken, the label following again.
TEST_P(TPlacedPillarOnBackend, ALabelCentredOnItsMovedShapeKeepsTheHistoryWhole)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    TCaImageMediator& mediator = FForm.GetImageForm()->Board().GetMediator();
    TCaLabel* label = nullptr;
    {
        const kvld::TTransactionScope step("显示标签");
        mediator.ShowShapeLabel(FPlaced, true);
        label = dynamic_cast<TCaLabel*>(FPlaced->GetLabel());
        ASSERT_NE(label, nullptr);
        label->SetAutoCenter(true);
    }
    const auto paint = [this] { FForm.GetImageForm()->Image->repaint(); };
    // The label's centre against its pillar's, in whole millimetres.
    const auto offCentre = [&] {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        FPlaced->GetShapeGraphic()->GetUniqueRegion(x1, y1, x2, y2);
        const kvld::TNoteBox box = label->GetRect();
        return std::lround(std::hypot((box.Left + box.Right - x1 - x2) / 2, (box.Top + box.Bottom - y1 - y2) / 2));
    };
    paint();
    // Centred as its text is, beside its margin.
    const long centred = offCentre();
    ASSERT_LT(centred, 10);
    const std::size_t told = FNotifier.FMessages.size();
    {
        const kvld::TTransactionScope step("移动");
        FPlaced->MoveBy(40, 30);
    }
    paint();
    EXPECT_EQ(offCentre(), centred) << "followed";
    const kvld::TNoteBox box = label->GetRect();
    EXPECT_TRUE(label->HitTestBody((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2, 1)) << "hit where shown";
    FForm.actUndoExecute();
    paint();
    EXPECT_EQ(offCentre(), centred) << "撤消";
    FForm.actRedoExecute();
    paint();
    EXPECT_EQ(offCentre(), centred) << "恢复";
    FForm.actUndoExecute();
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// A size typed into the floating "参数图" of "构件参数" over the current
// definition is one step "修改参数图": "撤消" gives the old size back, "恢复"
// the typed one, and the steps before stay.
TEST_P(TPlacedPillarOnBackend, ASizeTypedIntoTheFloatingPictureIsOneStep)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    TCaRectangleParameterizeShape* section = nullptr;
    {
        const kvld::TTransactionScope step("截面");
        auto made = kvld::MakeObject<TCaRectangleParameterizeShape>();
        made->InitNewShape();
        section = made.get();
        FPillar->SetParameterizeShape(std::move(made));
    }
    ASSERT_EQ(FPillar->GetParameterizeShape(), section);
    FForm.FindAction("actFrmCompSetProp")->trigger();
    FProject->NotifyObservers(nullptr);
    kvld::TSketchMap& map = FForm.GetCompSetPropForm()->frmPropEditor().framSketchMap().Logic();
    map.SetShape(section, false);
    map.SetPictureSize(300, 300);
    map.SetImageSize(600, 400);
    map.SetEditSize(80, 20);
    TCaParameterizeShapeParam& b = *section->GetShapeParamList()->FindParamByCode("b");
    const std::vector<std::string> states{b.GetParamExpr(), "650"};
    ASSERT_NE(states[0], states[1]);
    std::vector<std::string> captions = UndoCaptions();
    const std::size_t told = FNotifier.FMessages.size();

    // A click on the note of "b", the size typed, Enter.
    const TCaPointList& note = *section->GetDrawingList()->GetDrawing(12)->GetPointList();
    const double x = (note.GetPoint(0)->GetX() + note.GetPoint(1)->GetX()) / 2;
    const double y = (note.GetPoint(0)->GetY() + note.GetPoint(1)->GetY()) / 2;
    map.imgExampleMouseDown(static_cast<int>(x * map.GetScale() + map.GetOffsetX()),
                            static_cast<int>(y * map.GetScale() + map.GetOffsetY()));
    ASSERT_EQ(map.GetEditParam(), &b);
    map.SetEditText(states[1]);
    map.edtParamKeyDown(kvld::TSketchMap::kEnterKey);
    ASSERT_EQ(b.GetParamExpr(), states[1]);
    captions.insert(captions.begin(), "修改参数图");
    EXPECT_EQ(UndoCaptions(), captions) << "one step, the history before it kept";

    WalkBackAndForth(states, [&] { return b.GetParamExpr(); });
    FForm.actUndoExecute();
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetParameterizeShape(), nullptr) << "the step before";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// The placed pillar's storey component with a sub-component, deleted in
// "构件表": the deletion clears their links to the placed pillar, and "撤消"
// gives them back with the placed pillar's list of it; "恢复" clears them
// again.
TEST_P(TPlacedPillarOnBackend, UndoingADeletionGivesTheLinksToThePlacedComponentBack)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(FPlaced->GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    TCaComponent* storey = placed->GetFirstFloorComponent();
    ASSERT_NE(storey, nullptr);
    FForm.FindAction("actEstimatingForm")->trigger();
    TfrmEstimating& form = *FForm.GetEstimatingForm();
    ClickTableRow(form, "KZ1", storey);
    OnNextModal([](QWidget* Modal) { static_cast<TfrmEstProperties*>(Modal)->btnOk->click(); });
    form.Action("AcNewSubItem")->trigger();
    ASSERT_EQ(storey->GetChildCount(), 1);
    auto* sub = dynamic_cast<TCaComponent*>(storey->GetChild(0));
    ASSERT_NE(sub, nullptr);
    // Each one's path to the placed pillar, and the pillar's first storey component.
    const auto links = [&] {
        TCaComponent* first = placed->GetFirstFloorComponent();
        return storey->GetBluePrintComponentIDPath() + "|" + sub->GetBluePrintComponentIDPath() + "|" +
               (first ? first->GetName() : std::string("(none)"));
    };
    const std::string linked = links();
    ASSERT_EQ(linked.substr(0, linked.find('|')), placed->GetIDPath());
    const std::size_t told = FNotifier.FMessages.size();

    ClickTableRow(form, "KZ1", storey);
    FNotifier.FAnswer = true;
    form.Action("actDeleteItem")->trigger();
    ASSERT_EQ(UndoCaptions().front(), "删除构件");
    const std::string deleted = links();
    EXPECT_EQ(deleted, "||(none)");
    FForm.actUndoExecute();
    EXPECT_EQ(links(), linked) << "撤消";
    FForm.actRedoExecute();
    EXPECT_EQ(links(), deleted) << "恢复";
    FForm.actUndoExecute();
    EXPECT_EQ(links(), linked) << "撤消 again";
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{"是否要删除构件？"}) << "the store refused a step";
}

// Choosing a definition of each drawing kind in "工程构件" starts its drawing
// on the board between the steps, writing nothing the history holds: the
// step that made it is undone and redone.
TEST_P(TPlacedPillarOnBackend, StartingToDrawADefinitionOfAnyKindKeepsTheHistoryWhole)
{
    const kvld::test::TStrictPagesScope strict;
    PlacePillar();
    ASSERT_FALSE(HasFatalFailure());
    TfrmComponentSet& panel = *FForm.GetComponentSetForm();
    TCaComponentSetList& sets = *FProject->GetComponentSetList();
    kvld::TImageBoard& board = FForm.GetImageForm()->Board();
    const std::size_t told = FNotifier.FMessages.size();
    int made = 0;
    for (const char* kind : {"点", "线", "面"}) {
        SCOPED_TRACE(kind);
        TCaComponentSet* definition = Define(*FProject, "G" + std::to_string(++made), kind);
        FProject->NotifyObservers(nullptr);
        panel.Logic().Refresh();
        int row = -1;
        for (int i = 0; i < panel.Logic().GetRowCount(); ++i)
            if (panel.Logic().GetRow(i)->GetDataObject() == definition)
                row = i;
        ASSERT_GE(row, 0);
        const int rowHeight = panel.Logic().Metrics.RowHeight;
        QTest::mouseClick(&panel.List(), Qt::LeftButton, {}, QPoint(40, row * rowHeight + rowHeight / 2));
        ASSERT_EQ(sets.GetCurrentComponentSet(), definition);
        EXPECT_EQ(board.GetMediator().GetDrawMode(), kvld::kLibraryDrawingMode);
        const int count = sets.GetCount();
        FForm.actUndoExecute();
        EXPECT_EQ(sets.GetCount(), count - 1);
        FForm.actRedoExecute();
        EXPECT_EQ(sets.GetCount(), count);
    }
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
}

// A sheet of the new project's floor 1 on each page backend of the undo store.
struct TNewProjectOnBackend : TDrawingWindow, ::testing::WithParamInterface<kvld::TPageRecorderKind> {
    kvld::TPageRecorderKind FFormer = Undo().PageBackend();
    TNewProjectOnBackend()
    {
        EXPECT_TRUE(Undo().SetPageBackend(GetParam()));
        FNewProject = true;
    }
    ~TNewProjectOnBackend() override { Undo().SetPageBackend(FFormer); }
};

// The default floors of a new project are kept as an opened project's floors
// are: "1层" renamed, its height changed and a floor inserted before it in
// "楼层设置", then a pillar drawn on it; "撤消" and "重做" take the pillar's
// steps with no refusal and no write outside the steps, and leave the floors
// as "楼层设置" made them.
TEST_P(TNewProjectOnBackend, APillarDrawnOnANewProjectsEditedDefaultFloorIsUndoneAndRedone)
{
    TCaBluePrint& sheet = DrawableSheet();
    const auto storeys = [this] {
        std::string text;
        for (TCaBaseFloor* floor : FProject->GetBuildingFloorList()->Floors())
            text += floor->GetFloorNo() + " " + floor->GetName() + " " + std::to_string(floor->GetHeight()) + "|";
        return text;
    };
    ASSERT_EQ(storeys(), "0 基础层 3000.000000|1 1层 3000.000000|");
    FForm.FindAction("actBluePrintSetting")->trigger();
    TfrmBluePrint_FloorSetting& frame = *FForm.GetFloorSettingFrame();
    TThunderGrid& grid = frame.thgFloorHeight();
    grid.SetEditText(ColumnOf(grid, "Name"), 1, "首层");
    grid.SetEditText(ColumnOf(grid, "Height"), 1, "3600");
    frame.actInsertBuildingFloor->trigger();
    FForm.GetFloorSettingForm()->btnOK1->click();
    const std::string edited = storeys();
    EXPECT_NE(edited.find("首层 3600"), std::string::npos) << edited;
    EXPECT_EQ(std::count(edited.begin(), edited.end(), '|'), 3) << edited;
    FForm.GetFloorSettingForm()->hide();
    {
        // The apply gave the sheet the floors its grid showed, which was
        // filled before the set-up linked it.
        const TCaNonUndoableScope setUp;
        sheet.GetMapToFloor()->AddFloor(*FProject->GetFloorList()->FloorAt(1));
        ASSERT_TRUE(FForm.GetImageForm()->ShowBluePrint(&sheet));
    }
    const kvld::test::TStrictPagesScope strict;
    ChoosePillar();
    ASSERT_FALSE(HasFatalFailure());
    TCaShapeList& shapes = *sheet.GetShapeList();
    const int before = shapes.GetCount();
    ClickAt(100, 100);
    ASSERT_EQ(FPillar->GetInstanceCount(), 1);
    const std::vector<std::string> steps = UndoCaptions();

    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(shapes.GetCount(), before);
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    FForm.actUndoExecute();
    EXPECT_EQ(FProject->GetComponentSetList()->GetCount(), 0);
    FForm.actRedoExecute();
    FForm.actRedoExecute();
    EXPECT_EQ(shapes.GetCount(), before + 1);
    EXPECT_EQ(FPillar->GetInstanceCount(), 1);
    EXPECT_EQ(UndoCaptions(), steps);
    EXPECT_EQ(MessagesSince(told), std::vector<std::string>{}) << "the store refused a step";
    FForm.actUndoExecute();
    EXPECT_EQ(FPillar->GetInstanceCount(), 0);
    EXPECT_EQ(storeys(), edited);
}

std::string BackendName(const ::testing::TestParamInfo<kvld::TPageRecorderKind>& Info)
{
    return Info.param == kvld::TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
}

INSTANTIATE_TEST_SUITE_P(Backends, TNewProjectOnBackend,
                         ::testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

INSTANTIATE_TEST_SUITE_P(Backends, TPlacedPillarOnBackend,
                         ::testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

} // namespace
