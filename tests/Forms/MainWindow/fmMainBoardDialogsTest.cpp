// The board's dialogs and tool panels through the real main window: the one
// work-region dialog the work-region command binds, the eccentric-distance
// panel shown while an eccentric definition is drawn, the axis-net prompts of
// the axis-net definition and the sheet panel's "Export To Exel".
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/PlanView/unCaWorkspaceCommand.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"
#include "Forms/AxisNet/fmAxisInfo.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/fmAxisNetInfo.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "support/OrthoAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Platform/Core/kvldNumText.h"
#include "Forms/BoardDialogs/fmArcProperties.h"
#include "Forms/BoardDialogs/fmDimenProperties.h"
#include "Forms/BoardDialogs/fmEditNote.h"
#include "Forms/BoardDialogs/fmLinkImageError.h"
#include "Forms/BoardDialogs/fmRenamePage.h"
#include "Forms/BoardDialogs/fmWorkspaceParam.h"
#include "Forms/DrawingBoard/RectangleDefinition.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Sheets/fmExportDigitizer.h"
#include "Forms/Sheets/fmPages.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldActionList.h"
#include "support/SheetFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QMenu>

#include <algorithm>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TBoardDialogWindow : kvld::test::TMainWindowScene {
    // The work-region and axis-net commands are started by class name.
    TBoardDialogWindow() { RegisterCommandClasses(); }
    ~TBoardDialogWindow() override
    {
        // A running command ends before the commands go.
        Board().GetMediator().SetCurrentCommand(nullptr);
        if (TfrmCreateAxisNet* definition = AxisNetDefinition())
            definition->frmAxisNetImageFrame->Logic().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    TfrmCreateAxisNet* AxisNetDefinition() const { return FForm.findChild<TfrmCreateAxisNet*>("frmCreateAxisNet"); }
    // A project of one sheet whose backdrop is a CAD drawing of one line,
    // shown on the board.
    TCaBluePrint& OpenProjectWithCadSheet()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("画板工程", {"一层平面"}), "画板工程");
        TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
        EXPECT_NE(sheet, nullptr);
        sheet->SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "plan.dxf", 8000, 6000).string());
        Board().ShowBluePrint(sheet);
        EXPECT_TRUE(Board().IsImageLoaded());
        return *sheet;
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    // Answers the next modal dialog with Answer, once it shows.
    template <class TDialog> void WhenModal(std::function<void(TDialog&)> Answer)
    {
        QTimer::singleShot(0, [Answer = std::move(Answer)] {
            auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Answer(*dialog);
        });
    }
};

TEST_F(TBoardDialogWindow, TheWorkRegionDialogIsTheProgramsOneAndTheCommandBindsIt)
{
    TfrmWorkspaceParam* dialog = FForm.GetWorkspaceParamForm();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "设置工作区域属性");
    EXPECT_EQ(dialog->parentWidget(), nullptr) << "made without an owner";
    EXPECT_EQ(kvld::WorkspaceParamDialog(), &dialog->Logic());

    OpenProjectWithCadSheet();
    QAction* start = FForm.FindAction("actNewWorkspace");
    ASSERT_NE(start, nullptr);
    start->setEnabled(true);
    start->trigger();
    auto* command = dynamic_cast<TCaWorkspaceCommand*>(GetCommandList().GetCommand("TCaWorkspaceCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(dialog->Logic().GetCommand(), command);
    // "取消" abandons the run: the command finishes and lets go of the dialog.
    dialog->Logic().ShowDialog();
    dialog->btnCancel->click();
    EXPECT_EQ(dialog->Logic().GetCommand(), nullptr);
    EXPECT_FALSE(dialog->isVisible());
    FForm.actProjectCloseExecute();
}

TEST_F(TBoardDialogWindow, TheEccentricityPanelShowsWhileAnEccentricDefinitionIsDrawn)
{
    TfrmAreaComSetPXInput* panel = FForm.GetAreaPXInputForm();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    OpenProjectWithCadSheet();
    TCaProject& project = *FForm.GetProject();
    TCaComponentSetList& definitions = *project.GetComponentSetList();
    const auto add = [&](const char* Category, const char* SubClass) {
        const TCaNonUndoableScope setUp;
        TCaComponentSet* definition = kvld::test::NewRectangleDefinition(Category, SubClass).release();
        definition->SetOwner(&definitions);
        definitions.Add(definition);
        return definition;
    };
    TCaComponentSet* pillar = add("柱", "框架柱");
    TCaComponentSet* constructPillar = add("柱", "构造柱");

    definitions.SetCurrentComponentSet(pillar);
    ASSERT_TRUE(Board().StartDrawingCurrentSet(true));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle().toStdString(), "设置 KZ1 偏心距");
    EXPECT_EQ(panel->edtLeftPx->text().toStdString(), "200");
    // A distance typed into it is one step of the definition.
    panel->edtLeftPx->setText("150");
    emit panel->edtLeftPx->textEdited(panel->edtLeftPx->text());
    const std::vector<std::string>* captions = TCaUndoRedoManager::GetInstance().GetUndoCaptions(1);
    ASSERT_TRUE(captions && !captions->empty());
    EXPECT_EQ(captions->front(), "修改构件类属性");

    // Closed by the user, it stays away while the same definition is drawn
    // and comes back for the next one it edits; one it does not edit hides it.
    panel->btnClose->click();
    EXPECT_TRUE(panel->IsClosed());
    definitions.SetCurrentComponentSet(constructPillar);
    Board().StartDrawingCurrentSet(true);
    EXPECT_FALSE(panel->isVisible()) << "construct pillars have no eccentric distances";
    definitions.SetCurrentComponentSet(pillar);
    Board().StartDrawingCurrentSet(true);
    EXPECT_TRUE(panel->isVisible());

    FForm.actProjectCloseExecute();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->IsApplicable());
}

TEST_F(TBoardDialogWindow, TheNewNetActionsPromptForTheNetAndStartItsCommand)
{
    OpenProjectWithCadSheet();
    FForm.actAxisNetDefineExecute();
    TCaAxisNetList& nets = *FForm.GetProject()->GetAxisNetList();
    ASSERT_EQ(nets.GetCount(), 0);

    std::string caption;
    bool lowerLeftEnabled = true;
    WhenModal<TfrmAxisNetInfo>([&](TfrmAxisNetInfo& Prompt) {
        caption = Prompt.windowTitle().toStdString();
        lowerLeftEnabled = Prompt.chkAuotDispose->isEnabled();
        Prompt.btnCancel->click();
    });
    QAction* ortho = FForm.FindAction("actNewOrthoAxisNet");
    ASSERT_NE(ortho, nullptr);
    // The window's enabling rules are tested on their own; the action may be
    // switched off by them between the steps here.
    ortho->setEnabled(true);
    ortho->trigger();
    EXPECT_EQ(caption, "新建轴网");
    EXPECT_FALSE(lowerLeftEnabled) << "a drawing has no blank lower-left corner";
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->frmAxisNetImageFrame->Logic().GetMediator().GetCurrentCommand(), nullptr) << "cancelled";

    // OK starts the orthogonal net's command with the typed name.
    WhenModal<TfrmAxisNetInfo>([&](TfrmAxisNetInfo& Prompt) {
        Prompt.edtName->setText("主轴网");
        Prompt.btnOk->click();

    });
    ortho->setEnabled(true);
    ortho->trigger();
    auto* command = dynamic_cast<TCaNewAxisNetCommand*>(GetCommandList().GetCommand("TCaNewOrthoAxisNetCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetNetName(), "主轴网");

    // The assistant-axis commands ask the axis number in "轴号编辑".
    std::string numberCaption;
    WhenModal<TfrmAxisInfo>([&](TfrmAxisInfo& Prompt) {
        numberCaption = Prompt.windowTitle().toStdString();
        Prompt.edtName->setText(" 1/A ");
        Prompt.btnOk->click();
    });
    const auto& askNumber = definition->frmAxisNetImageFrame->Logic().AxisNoPrompt;
    ASSERT_TRUE(askNumber);
    std::string number;
    EXPECT_TRUE(askNumber(number));
    EXPECT_EQ(numberCaption, "轴号编辑");
    EXPECT_EQ(number, "1/A");

    // The oblique prompt checks the axis angle before it closes.
    bool keptOpen = false;
    WhenModal<TfrmAxisNetInfoWithAxisAngle>([&](TfrmAxisNetInfoWithAxisAngle& Prompt) {
        Prompt.edtAxisAngle->setText("180");
        Prompt.btnOk->click();
        keptOpen = Prompt.isVisible();
        Prompt.btnCancel->click();
    });
    QAction* hetero = FForm.FindAction("actNewHeteroAxisNet");
    ASSERT_NE(hetero, nullptr);
    hetero->setEnabled(true);
    hetero->trigger();
    EXPECT_TRUE(keptOpen);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "轴线夹角必须为(0, 360)且不等于180的实数。");
    FForm.actProjectCloseExecute();
}

// The ribbon's "轴网编辑" actions run the definition's own handlers: each
// starts its command in the definition's drawing frame.
TEST_F(TBoardDialogWindow, TheAxisNetEditActionsStartTheirCommandsInTheDefinition)
{
    OpenProjectWithCadSheet();
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    kvld::TAxisNetImageFrame& frame = definition->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    const std::pair<const char*, std::string_view> kStarted[] = {
        {"actAxisExtend", "TCaAxisLineExtendCommand"},
        {"actAxisLineClip", "TCaPruneAxisLineCommand"},
        {"actChangeInSertPoint", "TCaChangeAxisNetDisposePointCommand"},
        {"actDelAssAxisNet", "TCaDelAssistantAxisNetCommand"},
    };
    auto* status = FForm.findChild<QLabel*>("ToolStatus");
    ASSERT_NE(status, nullptr);
    for (const auto& [action, command] : kStarted) {
        frame.GetMediator().SetCurrentCommand(nullptr);
        status->clear();
        QAction* run = FForm.FindAction(action);
        ASSERT_NE(run, nullptr) << action;
        // The enabling rules are tested on their own.
        run->setEnabled(true);
        run->trigger();
        TCaBaseCommand* current = frame.GetMediator().GetCurrentCommand();
        ASSERT_NE(current, nullptr) << action;
        EXPECT_EQ(current->ClassName(), command) << action;
        EXPECT_EQ(status->text().toStdString(), "") << action;
    }
    frame.GetMediator().SetCurrentCommand(nullptr);
    FForm.actProjectCloseExecute();
}

// The nets' rotation in "轴网定义" takes edits only while no sheet places
// components on them; the name, while a net is current.
TEST_F(TBoardDialogWindow, TheDefinitionsRotationFieldLocksOnceASheetPlacesComponentsOnTheNets)
{
    TCaBluePrint& sheet = OpenProjectWithCadSheet();
    kvld::test::AddOrthoAxisNet(*FForm.GetProject(), {"3000"}, {"6000"});
    kvld::test::LinkToAnAxisNet(*FForm.GetProject(), sheet);
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    kvld::TAxisNetImageFrame& frame = definition->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    FForm.ActionManager1Update();
    EXPECT_TRUE(definition->edtRotation->isEnabled());
    EXPECT_TRUE(definition->edtName->isEnabled());
    kvld::test::AddRectShape(sheet, "KZ1", 0, 0, 500, 500);
    FForm.ActionManager1Update();
    EXPECT_FALSE(definition->edtRotation->isEnabled());
    EXPECT_TRUE(definition->edtName->isEnabled());
    frame.GetMediator().SetCurrentAxisNet(nullptr);
    FForm.ActionManager1Update();
    EXPECT_FALSE(definition->edtName->isEnabled()) << "no net current";
    FForm.actProjectCloseExecute();
}

// A typed cell of the spacing grid in "轴网定义" changes the net; a refused
// one says why and shows its old text again.
TEST_F(TBoardDialogWindow, TheDefinitionsGridTakesTypedAxisNumbersAndSpacings)
{
    TCaBluePrint& sheet = OpenProjectWithCadSheet();
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FForm.GetProject(), {"3000"}, {"6000"});
    kvld::test::LinkToAnAxisNet(*FForm.GetProject(), sheet);
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    TThunderGrid* grid = definition->thgAxisProperties;
    ASSERT_EQ(definition->GridRowCount(), 2);
    ASSERT_EQ(definition->CurrentNet(), net);
    EXPECT_TRUE(grid->Options().Contains(goEditing));
    const auto type = [grid](int Row, int Column, const char* Text) {
        grid->SetEditText(Column, grid->DataRowToGridRow(Row), Text);
        QCoreApplication::processEvents();
    };
    const auto shown = [definition](int Row, int Column) {
        return definition->GridText(Row, Column == 0 ? "AxisNo" : "AxisInterExpr");
    };
    TCaAxisList& bays = net->GetDownAxisList();
    const auto axis = [&bays](int Index) { return dynamic_cast<TCaBaseAxis*>(bays.GetItem(Index)); };

    type(0, 1, "3600");
    EXPECT_DOUBLE_EQ(axis(1)->GetAxisInterVal(), 3600);
    EXPECT_EQ(shown(0, 1), "3600");
    type(1, 0, "B");
    EXPECT_EQ(axis(1)->GetAxisNo(), "B");

    FNotifier.FMessages.clear();
    type(0, 1, "0");
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "表达式值应不为空或大于0！");
    EXPECT_DOUBLE_EQ(axis(1)->GetAxisInterVal(), 3600);
    EXPECT_EQ(shown(0, 1), "3600") << "the old text back";

    // An empty side shows one blank row: a number typed there makes the
    // side's first axis, a spacing its first two (numbered clear of the
    // depth B at 6000 on the opposite side).
    struct TCase {
        int Side;
        int Column;
        const char* Text;
        std::vector<std::string> Axes;
    };
    for (const TCase& c : {TCase{2, 0, "1", {"1:0"}}, TCase{3, 1, "4500", {"A:0", "C:4500"}}}) {
        definition->pgAxisType->setCurrentIndex(c.Side);
        QCoreApplication::processEvents();
        ASSERT_EQ(net->GetAxisList(c.Side)->GetCount(), 0) << c.Side;
        ASSERT_EQ(definition->GridRowCount(), 1) << c.Side;
        type(0, c.Column, c.Text);
        std::vector<std::string> axes;
        TCaAxisList& side = *net->GetAxisList(c.Side);
        for (int i = 0; i < side.GetCount(); ++i)
            if (auto* made = dynamic_cast<TCaBaseAxis*>(side.GetItem(i)))
                axes.push_back(made->GetAxisNo() + ":" + kvld::FloatToStr(made->GetAxisInterVal()));
        EXPECT_EQ(axes, c.Axes) << c.Side;
        EXPECT_EQ(definition->GridRowCount(), static_cast<int>(c.Axes.size())) << c.Side;
    }
    FForm.actProjectCloseExecute();
}

TEST_F(TBoardDialogWindow, TheDimensionAndNoteDialogsOpenFromTheBoardAndApply)
{
    TCaBluePrint& sheet = OpenProjectWithCadSheet();
    TCaImageMediator& mediator = Board().GetMediator();
    const auto trigger = [this](const char* Name) {
        QAction* action = FForm.GetImageForm()->Actions().Find(Name);
        ASSERT_NE(action, nullptr) << Name;
        action->setEnabled(true);
        action->trigger();
    };

    TCaDrawingShape* dimension = mediator.AddDimensionShape(&sheet);
    ASSERT_NE(dimension, nullptr);
    auto* graphic = dynamic_cast<TCaShapeDimension*>(dimension->GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);
    graphic->SetTextHeight(12);
    mediator.SetCurrentShape(dimension);
    std::string title;
    std::string shownHeight;
    WhenModal<TfrmDimenProperties>([&](TfrmDimenProperties& Dialog) {
        title = Dialog.windowTitle().toStdString();
        shownHeight = Dialog.edtTextHeight->text().toStdString();
        Dialog.btnHeightUp->click();
        Dialog.btnOK->click();
    });
    trigger("actProperty");
    EXPECT_EQ(title, "标尺属性");
    EXPECT_EQ(shownHeight, "12");
    EXPECT_EQ(graphic->GetTextHeight(), 13);

    auto* note = kvld::NewObject<TCaNote>();
    note->SetOwner(&sheet.GetNoteList());
    sheet.GetNoteList().Add(note);
    note->SetVisible(true);
    note->SetCommaText("旧便签");
    mediator.SetCurrentShape(nullptr);
    mediator.SetCurrentNote(note);
    bool editable = false;
    WhenModal<TfrmEditNote>([&](TfrmEditNote& Dialog) {
        title = Dialog.windowTitle().toStdString();
        editable = !Dialog.mmNoteText->isReadOnly();
        Dialog.mmNoteText->setPlainText("新便签\n第二行");
        Dialog.btnOK->click();
    });
    trigger("actEditNote");
    EXPECT_EQ(title, "编辑便签");
    EXPECT_TRUE(editable);
    EXPECT_EQ(note->GetCommaText(), "新便签,第二行");
    FForm.actProjectCloseExecute();
}

TEST_F(TBoardDialogWindow, TheArcPointDialogOpensForTheSelectedArcVertexAndRefusesNoSegments)
{
    TCaBluePrint& sheet = OpenProjectWithCadSheet();
    TCaImageMediator& mediator = Board().GetMediator();
    const kvld::test::TDrawnKind kind{"B1", "板", "现浇板", nullptr, "面", "面积", "Area", {}};
    TCaBluePrintComponent* slab = kvld::test::AddDrawnKind(*FForm.GetProject(), kind);
    TCaDigitizerShape* shape = kvld::test::DrawOnSheet(sheet, *slab, kvld::GraphicClassOf<TCaShapeArea>(),
                                                       {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    auto* vertex = dynamic_cast<TCaDigitizerPoint*>(shape->GetPointList()->GetPoint(1));
    ASSERT_NE(vertex, nullptr);
    {
        const TCaNonUndoableScope setUp;
        vertex->SetArc(true);
        vertex->SetSelected(true);
        shape->SetSelected(true);
        shape->BeginDraw();
    }
    mediator.SetCurrentShape(shape);
    ASSERT_TRUE(mediator.IsArcPointSelected(shape));

    std::string title;
    bool keptOpen = false;
    WhenModal<TfrmArcProperties>([&](TfrmArcProperties& Dialog) {
        title = Dialog.windowTitle().toStdString();
        EXPECT_TRUE(Dialog.rbSegments->isChecked());
        EXPECT_EQ(Dialog.seSegments->value(), 50);
        Dialog.seSegments->setValue(0);
        Dialog.btnOK->click();
        keptOpen = Dialog.isVisible();
        Dialog.seSegments->setValue(8);
        Dialog.btnOK->click();
    });
    // Both arc entries stand in the board's popup menu; the menu shows each
    // when its state rules allow.
    const QList<QAction*> items = FForm.GetImageForm()->popMenuImage->actions();
    const auto item = [&items](const char* Caption) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](QAction* Entry) { return Entry->text() == QString::fromUtf8(Caption); });
        return found == items.end() ? nullptr : *found;
    };
    QAction* toggle = item("弧形点");
    QAction* properties = item("弧形点属性");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(toggle, FForm.GetImageForm()->Actions().Find("actArcPoint"));
    properties->setEnabled(true);
    properties->setVisible(true);
    properties->trigger();
    EXPECT_EQ(title, "弧形点属性");
    EXPECT_TRUE(keptOpen);
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "线段个数错误，不能设置该弧行点属性！");
    EXPECT_EQ(vertex->GetSN(), 8);
    EXPECT_EQ(vertex->GetPAS(), 0);
    {
        const TCaNonUndoableScope tearDown;
        shape->EndDraw();
    }
    FForm.actProjectCloseExecute();
}

// A drag on the board's view, in view pixels about its centre.
void DragOnView(QWidget& View, QPoint From, QPoint To)
{
    const QPoint centre = View.rect().center();
    QTest::mousePress(&View, Qt::LeftButton, Qt::NoModifier, centre + From);
    QTest::mouseMove(&View, centre + To);
    QTest::mouseRelease(&View, Qt::LeftButton, Qt::NoModifier, centre + To);
}

TEST_F(TBoardDialogWindow, LevellingAsksToSaveAndCroppingMakesANamedSheet)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("截图工程", {"一层平面"}), "截图工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
    Board().ShowBluePrint(sheet);
    ASSERT_TRUE(Board().IsImageLoaded());
    QWidget& view = *FForm.GetImageForm()->Image;
    const auto run = [this](const char* Name) {
        QAction* action = FForm.FindAction(Name);
        ASSERT_NE(action, nullptr) << Name;
        action->setEnabled(true);
        action->trigger();
    };

    // A line released on the row it was pressed on levels nothing.
    FNotifier.FMessages.clear();
    run("actPicLevel");
    DragOnView(view, {-40, 0}, {40, 0});
    EXPECT_TRUE(FNotifier.FMessages.empty());
    run("actPicLevel");
    DragOnView(view, {-40, -10}, {40, 10});
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "是否保存水平校准后的图纸？\r\n" + sheet->GetImageFileName());

    // A raster cut becomes a sheet of its own, which "图纸属性" names; its
    // picture file takes the name too.
    TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
    const int before = sheets.GetCount();
    // The drawing is read again before the rectangle is dragged.
    run("actPicCropAsNew");
    QApplication::processEvents();
    std::string title;
    bool paperShown = true;
    WhenModal<TfrmRenamePage>([&](TfrmRenamePage& Dialog) {
        title = Dialog.windowTitle().toStdString();
        paperShown = Dialog.pnlPaper->isVisible();
        Dialog.edtPageName->setText(" 截取平面 ");
        Dialog.btnOK->click();
    });
    DragOnView(view, {-40, -30}, {40, 30});
    EXPECT_EQ(title, "图纸属性");
    EXPECT_FALSE(paperShown) << "a raster cut keeps its own size";
    ASSERT_EQ(sheets.GetCount(), before + 1);
    auto* cut = dynamic_cast<TCaBluePrint*>(sheets.GetItem(before));
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->GetName(), "截取平面");
    EXPECT_EQ(std::filesystem::path(cut->GetImageFileName()).stem().string(), "截取平面");

    // A CAD cut asks the new sheet's name and paper first.
    sheet->SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "plan.dxf", 8000, 6000).string());
    sheets.SetCurrentBluePrintID(sheet->GetID());
    Board().ShowBluePrint(sheet);
    run("actPicCropAsNew");
    QApplication::processEvents();
    paperShown = false;
    WhenModal<TfrmRenamePage>([&](TfrmRenamePage& Dialog) {
        paperShown = Dialog.pnlPaper->isVisible();
        Dialog.edtPageName->setText("CAD截图");
        Dialog.cbPrintMode->setCurrentIndex(1);
        Dialog.btnOK->click();
    });
    DragOnView(view, {-40, -30}, {40, 30});
    EXPECT_TRUE(paperShown);
    ASSERT_EQ(sheets.GetCount(), before + 2);
    EXPECT_EQ(dynamic_cast<TCaBluePrint*>(sheets.GetItem(before + 1))->GetName(), "CAD截图");
    FForm.actProjectCloseExecute();
}

TEST_F(TBoardDialogWindow, TheSheetPanelsExportToExelShowsTheExportDialog)
{
    TfrmPages* pages = FForm.GetPagesForm();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->ExportToCSVAction->text().toStdString(), "Export To Exel");
    std::string title;
    WhenModal<TfrmExportDigitizer>([&](TfrmExportDigitizer& Dialog) {
        title = Dialog.windowTitle().toStdString();
        Dialog.btnCancel->click();
    });
    pages->ExportToCSVAction->trigger();
    EXPECT_EQ(title, "Export Digitizer Items");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

// A sheet that fails to load is reported by a modal box on the board; the box
// must take clicks even when it was disabled along with the board during a load,
// or the whole program waits on a box nobody can close.
TEST_F(TBoardDialogWindow, TheLoadErrorBoxOfAFlatDrawingTakesClicks)
{
    TCaBluePrint& sheet = OpenProjectWithCadSheet();
    TFrmLinkImageError& box = *FForm.GetImageForm()->FrmLinkImageError;
    box.setEnabled(false);
    std::string shownText;
    bool enabledWhileShown = false;
    QTimer::singleShot(0, &box, [&] {
        enabledWhileShown = QApplication::activeModalWidget() == &box && box.isEnabled();
        shownText = box.findChild<QLabel*>()->text().toStdString();
        box.accept();
    });
    // A drawing of no height cannot be shown.
    sheet.SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "flat.dxf", 8000, 0).string());
    Board().ShowBluePrint(&sheet);
    EXPECT_TRUE(enabledWhileShown);
    EXPECT_EQ(shownText, "无法加载图纸《一层平面》！请重启软件再次尝试此操作。如问题仍存在请点击查看");
    EXPECT_TRUE(FForm.isEnabled());
}

// The axis-net definition's view reports a drawing it cannot load in the same box,
// shown modally and taking its click.
TEST_F(TBoardDialogWindow, TheAxisNetViewShowsTheLoadErrorOfAFlatDrawing)
{
    TCaBluePrint& sheet = OpenProjectWithCadSheet();
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    std::string shownText;
    QTimer::singleShot(0, definition, [&] {
        auto* box = dynamic_cast<TFrmLinkImageError*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isEnabled());
        shownText = box->findChild<QLabel*>()->text().toStdString();
        box->accept();
    });
    sheet.SetImageFileName(kvld::test::WriteDrawing(FDir.Path(), "flat.dxf", 8000, 0).string());
    definition->frmAxisNetImageFrame->Logic().LoadSheet(&sheet);
    EXPECT_EQ(shownText, "无法加载图纸《一层平面》！请重启软件再次尝试此操作。如问题仍存在请点击查看");
}
