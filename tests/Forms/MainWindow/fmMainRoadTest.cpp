// A new user's road through the real main window, by the ribbon, the dialogs,
// the panes and the board: a project made with the wizard from a CAD plan,
// its drawing sheet shown on the board, the project closed and opened again
// from "最近打开", the window naming the open project all along; then the
// take-off on it: an axis net, pillars, beams, walls with a door and a slab
// drawn on the board, "重新计算", the figures read in "土建汇总" and in
// "构件图元工程量计算", and the same figures after saving and reopening.
#include "Forms/MainWindow/fmMain.h"
#include "Forms/MainWindow/fmSelectDeductionHeight.h"

#include "EstPropertiesStep.h"
#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaChangeLeftRightLableCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByGirderCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeByLineCommand.h"
#include "BusiModel/Commands/SlabSteel/unCaDisposeSupportSteelBySingleBoardCommand.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParamDrawingNote.h"
#include "BusiModel/Params/unCaParameterizeShapeIntf.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaMarkRect.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ParamShapes/unCaSectionSteelParamsIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"

#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryItemIntf.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldNumText.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/BoardDialogs/fmBoardSteelDistConfirmForm.h"
#include "Forms/BoardDialogs/fmBoardSteelXYDispose.h"
#include "Forms/BoardDialogs/fmFilpCopyConfirmForm.h"
#include "Forms/BoardDialogs/fmWallDistConfirmForm.h"
#include "Forms/BoardDialogs/fmWorkspaceParam.h"
#include "BusiModel/Commands/CadRecognition/unCaWallDistinguishCommand.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Forms/AxisNet/fmAxisNetInfo.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "Forms/CadTables/fmAddPillarSheetComp.h"
#include "Forms/ComponentSet/fmComponentSet.h"
#include "Forms/ComponentSet/fmFastAddCompSet.h"
#include "Forms/ComponentSet/fmSelCompSetView.h"
#include "Forms/ComponentSet/fmSelectSysComp.h"
#include "Forms/ComponentSet/fmShowAllSections.h"
#include "Forms/ComponentSet/kvldComponentSet.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/Estimating/kvldEstimating.h"
#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/fmLocateSubsection.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "Platform/Ui/kvldGroupBar.h"
#include "Forms/Placement/fmAutoGenBoardBearingSteel.h"
#include "Forms/Placement/fmRectangleInputBox.h"
#include "BusiModel/Commands/SlabSteel/kvldBoardSteelXYChoice.h"
#include "Forms/Project/fmNewProject.h"
#include "Forms/Properties/fmCompSetPropShow.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Settings/fmBluePrint_FloorSetting.h"
#include "Forms/Settings/fmPrjBluePrintSetting.h"
#include "Forms/Settings/fmDefParam.h"
#include "Forms/Settings/fmPrjUnits.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Forms/ShapeEditor/kvldSketchMap.h"
#include "Forms/Sheets/fmPages.h"
#include "Forms/Sheets/unCaBluePrintPageView.h"
#include "Forms/Summaries/fmCalcExpr.h"
#include "Forms/Summaries/fmCalcExprFrame.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Summaries/fmDeductionListFrame.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"
#include "Forms/Summaries/fmOverlapCheck.h"
#include "Forms/Summaries/fmPrjQDDE.h"
#include "Forms/Summaries/fmPrjQuantity.h"
#include "Forms/Summaries/fmReportPreview.h"
#include "Forms/Summaries/fmExportRpt.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"
#include "Forms/Summaries/fmSteelPrjQuantity.h"
#include "Forms/Summaries/fmSteelSubtotal.h"
#include "Forms/Summaries/fmSteelSummaryList.h"
#include "Forms/Summaries/kvldSpreadsheetExports.h"
#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Platform/Graphics/kvldReportFile.h"
#include "BusiModel/Reports/unCaReportDataAdapters.h"
#include "BusiModel/Reports/unCaPrintTreeView.h"
#include "BusiModel/Reports/unCaSummaryTreeViewLQ.h"
#include "Forms/Common/fmRadio.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/Girders/fmGirderLabelInput.h"
#include "Forms/View3D/fm3DViewer.h"
#include "Forms/View3D/unCa3DObjectRenderManager.h"
#include "BusiModel/View3D/kvldScene3D.h"
#include "BusiModel/View3D/kvldRenderClasses.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/kvldReportPreviewWidget.h"
#include "Platform/Ui/kvldReportPrinter.h"
#include "support/EnvVar.h"
#include "support/GuideShot.h"
#include "support/HoopLimbsDatabase.h"
#include "support/ProgramDataScope.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;
using TShape = std::vector<GPointF>;

struct TUserRoad : kvld::test::TMainWindowScene {
    // What the wizard and the program write for the user stays in the test's folder.
    kvld::test::TEnvVar FData{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    fs::path FLibraryRoot = kvld::LibraryRootFolder();

    TUserRoad()
    {
        // A bill and a quota library installed beside the program, a working
        // folder, and the plan the user brings.
        FDir.Write("lib/清单定额库/清单库/国标/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=2013清单库\r\n"));
        FDir.Write("lib/清单定额库/定额库/省/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=省定额库\r\n"));
        kvld::SetLibraryRootFolder(FDir.Path() / "lib");
        FReader.GetWorkDirs() = {(FDir.Path() / "work" / "").string()};
        // The plan of the first storey, a CAD drawing in millimetres: the
        // outline of the site, 10 m square.
        fs::create_directories(FDir.Path() / "plans");
        kvld::cad::test::TDxfWriter plan;
        plan(0, "SECTION")(2, "ENTITIES");
        plan.Line("0", -2000, -2000, 8000, -2000);
        plan.Line("0", 8000, -2000, 8000, 8000);
        plan.Line("0", 8000, 8000, -2000, 8000);
        plan.Line("0", -2000, 8000, -2000, -2000);
        plan(0, "ENDSEC")(0, "EOF");
        std::ofstream(FDir.Path() / "plans" / "一层平面.dxf", std::ios::binary) << plan.Text();
        FForm.InstallProjectRoads();
        // The drawing commands, registered as the program's start registers them.
        RegisterCommandClasses();
    }
    ~TUserRoad() override
    {
        // A running command ends before the commands go.
        if (TfrmImage* board = FForm.GetImageForm())
            board->Board().GetMediator().SetCurrentCommand(nullptr);
        if (TfrmCreateAxisNet* definition = AxisNetDefinition())
            definition->frmAxisNetImageFrame->Logic().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
        kvld::SetLibraryRootFolder(FLibraryRoot);
    }

    static void Click(QPushButton* Button) { QTest::mouseClick(Button, Qt::LeftButton); }
    // Chinese comes through the input method, as the user's typing does.
    static void TypeChinese(QWidget* Edit, const char* Text)
    {
        QInputMethodEvent typed;
        typed.setCommitString(QString::fromUtf8(Text));
        QCoreApplication::sendEvent(Edit, &typed);
    }
    // As the user finds it: the ribbon's enabling rules have run since the last step.
    void Trigger(const char* Action)
    {
        FForm.ActionManager1Update();
        QAction* action = FForm.FindAction(Action);
        ASSERT_NE(action, nullptr) << Action;
        EXPECT_TRUE(action->isEnabled()) << Action;
        action->trigger();
    }

    // The wizard, page by page: a name, the survey as it comes, the plan
    // ticked among the folder's drawings, its scale as it comes, "完成".
    void RunWizard(const char* Name, std::vector<TfrmNewProject::TPage>& Seen)
    {
        OnNextModal([this, Name, &Seen](QWidget* Modal) {
            auto* wizard = qobject_cast<TfrmNewProject*>(Modal);
            ASSERT_NE(wizard, nullptr);
            EXPECT_EQ(wizard->windowTitle().toStdString(), "新建工程向导");
            EXPECT_EQ(wizard->cbbResvLenQDLib->currentText().toStdString(), "2013清单库");
            TypeChinese(wizard->JobName, Name);
            // The project being made has no figures out of date to tell of.
            FForm.ActionManager1Update();
            EXPECT_EQ(FForm.findChild<QLabel*>("FiguresStatus")->text().toStdString(), "");
            kvld::test::GuideShot(*wizard, "01-wizard");
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            wizard->edtBrowseFolder->setEditText(QString::fromStdString((FDir.Path() / "plans").string()));
            Click(wizard->btnSelectAll);
            kvld::test::GuideShot(*wizard, "02-wizard-drawings");
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            Click(wizard->btnNext);
            Seen.push_back(wizard->ActivePage());
            Click(wizard->btnFinish);
        });
        Trigger("actProjectNew");
    }
    // "最近打开" drops down and its only entry, the project, is chosen.
    void ReopenFromRecentProjects(const std::string& MainFile)
    {
        auto* recent = FForm.findChild<QMenu*>("RecentProjects");
        ASSERT_NE(recent, nullptr);
        EXPECT_EQ(recent->title().toStdString(), "最近打开");
        recent->popup(QPoint(0, 0));
        ASSERT_EQ(recent->actions().size(), 1);
        QAction* entry = recent->actions().front();
        EXPECT_EQ(entry->text().toStdString(), "教学楼");
        EXPECT_EQ(entry->toolTip().toStdString(), MainFile);
        entry->trigger();
        recent->hide();
        ASSERT_NE(FForm.GetProject(), nullptr);
    }
    // The wizard's project "教学楼", saved, closed and opened again from the
    // recent projects; answers its main file.
    std::string NewProjectReopened()
    {
        std::vector<TfrmNewProject::TPage> seen;
        RunWizard("教学楼", seen);
        const std::string mainFile = (FDir.Path() / "work" / "教学楼" / kMainFileName).string();
        Trigger("actProjectSave");
        Trigger("actProjectClose");
        ReopenFromRecentProjects(mainFile);
        return mainFile;
    }

    // The wizard's project reopened, its axis net drawn, its drawing on the
    // first storey, the board in the work area with the whole sheet in view;
    // the project's main file into MainFile, if given.
    void ReadyToDraw(std::string* MainFile = nullptr)
    {
        const std::string mainFile = NewProjectReopened();
        if (MainFile)
            *MainFile = mainFile;
        ASSERT_FALSE(HasFatalFailure());
        DrawAxisNet();
        ASSERT_EQ(Crossings().size(), 4u);
        LinkSheetToTheFirstStorey();
        ASSERT_FALSE(HasFatalFailure());
        BackToTheBoard();
        Trigger("actPicZoomtoFit");
    }

    Texts SheetNames() const
    {
        Texts names;
        TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
        for (int i = 0; i < sheets.GetCount(); ++i)
            names.push_back(sheets.EntryAt(i)->GetName());
        return names;
    }
    Texts StoreyNames() const
    {
        Texts names;
        TCaBuildingFloorList& storeys = FForm.GetProject()->GetCompTypeList().GetBuildingFloorList();
        for (int i = 0; i < storeys.GetCount(); ++i)
            names.push_back(storeys.FloorAt(i)->GetName());
        return names;
    }
    std::string Caption() const { return FForm.windowTitle().toStdString(); }
    // What the status bar says of the last action.
    std::string StatusText() const
    {
        auto* status = FForm.findChild<QLabel*>("ToolStatus");
        return status ? status->text().toStdString() : "?";
    }
    Texts Messages() const
    {
        Texts shown;
        for (const auto& message : FNotifier.FMessages)
            shown.push_back(message.FText);
        return shown;
    }

    // ---- the take-off ------------------------------------------------------

    TfrmCreateAxisNet* AxisNetDefinition() const { return FForm.findChild<TfrmCreateAxisNet*>("frmCreateAxisNet"); }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    QWidget* View() const { return FForm.GetImageForm()->Image; }

    // "轴网定义", "正交轴网" with the name the prompt offers, a click on the
    // drawing where the net is to start, then one bay of 6000 on "下开间" and
    // one depth of 6000 on "左进深", typed into the entry box and added.
    void DrawAxisNet()
    {
        Trigger("actAxisNetDefine");
        TfrmCreateAxisNet* definition = AxisNetDefinition();
        ASSERT_NE(definition, nullptr);
        ASSERT_TRUE(definition->isVisible());
        EXPECT_EQ(Navigator().OpenGroupIndex(), TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::AxisNets));
        EXPECT_EQ(StatusText(), "") << "nothing it does is missing";
        OnNextModal([](QWidget* Modal) {
            auto* prompt = qobject_cast<TfrmAxisNetInfo*>(Modal);
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->edtName->text().toStdString(), "轴网1");
            Click(prompt->btnOk);
        });
        Trigger("actNewOrthoAxisNet");
        ClickWhereTheNetStarts(*definition);
        ASSERT_FALSE(HasFatalFailure());
        AddSixMetres({0, 1});
    }
    // In the open "轴网定义", one interval of 6000 typed and added on each
    // side given, in order: 0 "下开间" (a bay), 1 "左进深" (a depth).
    void AddSixMetres(std::initializer_list<int> Sides)
    {
        TfrmCreateAxisNet& definition = *AxisNetDefinition();
        for (const int side : Sides) {
            definition.pgAxisType->setCurrentIndex(side);
            definition.edtInterVal->setText("6000");
            Click(definition.btnAdd);
        }
        kvld::test::GuideShot(FForm, "03-axis-net");
    }
    // The frame, laid out in its pane and done reading the drawing, shows
    // its upper left part: the click at the image point (4500, 8500), inside
    // the outline, places the first net there.
    void ClickWhereTheNetStarts(TfrmCreateAxisNet& Definition)
    {
        kvld::TAxisNetImageFrame& frame = Definition.frmAxisNetImageFrame->Logic();
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
        QCoreApplication::processEvents();
        const TCaImagePoint origin = frame.ScreenToImage(0, 0);
        const TCaImagePoint step = frame.ScreenToImage(100, 100);
        const QPoint start(static_cast<int>((4500 - origin.X) * 100 / (step.X - origin.X)),
                           static_cast<int>((8500 - origin.Y) * 100 / (step.Y - origin.Y)));
        ASSERT_TRUE(Definition.frmAxisNetImageFrame->Image->rect().contains(start));
        QTest::mouseClick(Definition.frmAxisNetImageFrame->Image, Qt::LeftButton, {}, start);
        ASSERT_EQ(FForm.GetProject()->GetAxisNetList()->GetCount(), 1);
    }
    // "轴网定义", "示例轴网" (it asks for no name) and a click where the net
    // starts: the shipped example's four bays of 3600 and depths 6000, 2400,
    // 6000, read from the program data folder.
    void ChooseExampleAxisNet()
    {
        const kvld::test::TProgramDataScope shipped(KVLD_RESOURCES);
        Trigger("actAxisNetDefine");
        TfrmCreateAxisNet* definition = AxisNetDefinition();
        ASSERT_NE(definition, nullptr);
        ASSERT_TRUE(definition->isVisible());
        Trigger("actNewTempAxisNet");
        ClickWhereTheNetStarts(*definition);
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<GPointF> crossings = Crossings();
        ASSERT_FALSE(crossings.empty());
        std::set<long> bays;
        std::set<long> depths;
        for (const GPointF& crossing : crossings) {
            bays.insert(std::lround(crossing.X - crossings.front().X));
            depths.insert(std::lround(crossing.Y - crossings.front().Y));
        }
        ASSERT_EQ(bays, (std::set<long>{0, 3600, 7200, 10800, 14400}));
        ASSERT_EQ(depths, (std::set<long>{-14400, -8400, -6000, 0}));
    }
    // The crossings of the first net, in the sheet's millimetres.
    std::vector<GPointF> Crossings() const
    {
        std::vector<GPointF> points;
        TCaAxisNetList& nets = *FForm.GetProject()->GetAxisNetList();
        auto* net = nets.GetCount() > 0 ? dynamic_cast<TCaBaseAxisNet*>(nets.GetItem(0)) : nullptr;
        for (int i = 0; net && i < net->GetIntersections().GetCount(); ++i) {
            TCaInterSectAxisPoint* crossing = net->GetIntersections().GetPoint(i);
            points.push_back({crossing->GetX(), crossing->GetY()});
        }
        return points;
    }
    // The view pixel of a point given from crossing 1/A (mm; axis B lies at
    // -6000 as the net counts its depths).
    QPoint ScreenOf(GPointF Point) const
    {
        const std::vector<GPointF> crossings = Crossings();
        const GPointF base = crossings.empty() ? GPointF{0, 0} : crossings.front();
        double x = 0;
        double y = 0;
        Board().ModelToImage(base.X + Point.X, base.Y + Point.Y, x, y);
        return {Board().ImageToScreenX(x), Board().ImageToScreenY(y)};
    }
    // Whether the board shows a dark pixel at the point or next to it.
    bool DarkAt(GPointF Point) const
    {
        const QImage shown = View()->grab().toImage();
        const QPoint at = ScreenOf(Point);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (shown.valid(at.x() + dx, at.y() + dy) && shown.pixelColor(at.x() + dx, at.y() + dy).lightness() < 80)
                    return true;
        return false;
    }
    // "工程构件" in the navigator: the board back in the work area, the
    // definitions beside it.
    // A recording progress shown while the test runs.
    struct TProgressShown {
        kvld::IProgress* FPrevious;
        ~TProgressShown() { kvld::SetProgress(FPrevious); }
    };
    // The recalculations of closing "轴网定义": its progress form counts to 5.
    static long DefinitionRecalculations(const kvld::TRecordingProgress& Progress)
    {
        return std::count_if(Progress.FCalls.begin(), Progress.FCalls.end(), [](const auto& Entry) {
            return Entry.FCall == kvld::TRecordingProgress::TCall::ShowProgressMessage &&
                   Entry.FText == "正在计算工程，请稍候...." && Entry.FMaximum == 5;
        });
    }
    // "工程单位" switched to another unit with OK, the messages cleared
    // before: the unit it had.
    std::string AnotherProjectUnit()
    {
        FNotifier.FMessages.clear();
        std::string unit = FForm.GetProject()->GetUnitsText();
        OnNextModal([&unit](QWidget* Modal) {
            auto* units = qobject_cast<TfrmPrjUnits*>(Modal);
            ASSERT_NE(units, nullptr);
            units->cmbUnits->setCurrentIndex(units->cmbUnits->findText(QString::fromStdString(unit)) == 0 ? 1 : 0);
            Click(units->btnOk);
        });
        Trigger("actPrjUnits");
        return unit;
    }
    // A new project reopened, its axis net drawn, the sheet on storey "0"
    // and shown on the board.
    void BoardOfTheFoundationStorey()
    {
        FForm.show();
        NewProjectReopened();
        ASSERT_FALSE(HasFatalFailure());
        DrawAxisNet();
        ASSERT_FALSE(HasFatalFailure());
        LinkSheetToStorey("0");
        ASSERT_FALSE(HasFatalFailure());
        BackToTheBoard();
    }
    void BackToTheBoard()
    {
        ClickGroup(kvld::TNavigatorGroup::Components);
        EXPECT_TRUE(View()->isVisible());
    }
    kvld::TGroupBar& Navigator() const { return *FForm.GetNavigator()->RzGroupBar1; }
    // A click on the header of the navigator's group.
    void ClickGroup(kvld::TNavigatorGroup Group)
    {
        QTest::mouseClick(Navigator().GroupHeader(TfrmNavigator::GroupIndex(Group)), Qt::LeftButton);
    }
    // A click on a grid's cell and the text typed: a grid that opens no
    // editor on the click opens it with the first key; what the editor holds
    // is selected and typed over; Return stores it.
    static void TypeIntoCell(TThunderGrid& Grid, int Col, int Row, const std::string& Text)
    {
        ASSERT_FALSE(Text.empty());
        // The user's click activates the window it lands in, also when a
        // tool panel of the board came up meanwhile (drawing a pillar shows
        // "偏心距设置"): what is pending is done first.
        QCoreApplication::processEvents();
        Grid.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Grid.window()));
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(Col, Row).center());
        ASSERT_EQ(Grid.Col(), Col);
        ASSERT_EQ(Grid.Row(), Row);
        const auto editing = [&Grid] { return Grid.GetInplaceEditor() && Grid.GetInplaceEditor()->hasFocus(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return Grid.hasFocus() || editing(); }, 2000));
        if (!Grid.GetInplaceEditor() || !Grid.GetInplaceEditor()->isVisible()) {
            QTest::keyClicks(&Grid, QString::fromStdString(Text.substr(0, 1)));
            QCoreApplication::processEvents();
        }
        QWidget* editor = Grid.GetInplaceEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromStdString(Text));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    static int ColumnOf(TThunderGrid& Grid, std::string_view Field)
    {
        for (int i = 0; i < Grid.Columns().Count(); ++i)
            if (Grid.Columns().GetColumn(i)->FieldName() == Field)
                return i;
        return -1;
    }
    // A wizard's sheet belongs to no floor: "楼层设置" (shown after the
    // project opened, else from the ribbon) gives the drawing floor 1, "确定".
    // The bill database the build ships, installed where the project looks
    // for the library it names by the code the wizard offers.
    void InstallShippedBillLibrary()
    {
        const fs::path shipped =
            fs::path(KVLD_BUILD_RESOURCES) / "清单定额库" / "清单库" / KVLD_BILL_LIBRARY_FOLDER / "清单数据库.FDB";
        ASSERT_TRUE(fs::is_regular_file(shipped));
        // The project keeps the library's CODE ("2013清单库"), found in the
        // folder "国标" whose Default.INI names it.
        const fs::path library = FDir.Path() / "lib" / "清单定额库" / "清单库" / "国标";
        fs::create_directories(library);
        fs::copy_file(shipped, library / "清单数据库.FDB");
    }
    // "楼层设置" with the sheets "一层平面" and "基础平面" (a storey added
    // first, if asked): the plan's "楼层" typed as Storeys, the foundation's 0.
    void PlanOnStoreysFoundationOn0(const char* Storeys, bool AddStorey)
    {
        TfrmPrjBluePrintSetting& window = *FForm.GetFloorSettingForm();
        if (!window.isVisible())
            Trigger("actBluePrintSetting");
        ASSERT_TRUE(window.isVisible());
        TfrmBluePrint_FloorSetting& frame = *FForm.GetFloorSettingFrame();
        if (AddStorey)
            frame.actAddBuildingFloor->trigger();
        auto* pages = frame.findChild<QTabWidget*>("pgcBluePrint_FloorSetting");
        ASSERT_NE(pages, nullptr);
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
        TThunderGrid& drawings = frame.thgBluePrintFiles();
        for (int row = 1; row <= 2; ++row) {
            const bool plan = drawings.GetCellText(ColumnOf(drawings, "Name"), row) == "一层平面";
            TypeIntoCell(drawings, ColumnOf(drawings, "BluePrintFloorName"), row, plan ? Storeys : "0");
            ASSERT_FALSE(HasFatalFailure());
        }
        Click(window.btnOKAndQuit);
    }
    // The sheet "基础平面" shown and given the net ("轴网定义", "布置轴网", a
    // click where it starts), then the footing DJ1 of "长方体" 1200 x 1200 x
    // 500 with C12@150 both ways defined: into Footing.
    void FootingOnTheFoundationPlan(TCaComponentSet*& Footing)
    {
        ShowSheet("基础平面");
        ASSERT_FALSE(HasFatalFailure());
        Trigger("actAxisNetDefine");
        Trigger("actAxisNetDispose");
        ClickWhereTheNetStarts(*AxisNetDefinition());
        ASSERT_FALSE(HasFatalFailure());
        BackToTheBoard();
        Trigger("actPicZoomtoFit");
        ChooseSectionWhenAsked("长方体");
        Footing = AddDefinition("独立基础", "DJ1");
        TypeIntoSectionPicture({{"a", "1200"}, {"b", "1200"}, {"h", "500"}});
        ASSERT_FALSE(HasFatalFailure());
        TypeIntoParam("横向受力筋", "C12@150");
        TypeIntoParam("纵向受力筋", "C12@150");
    }
    void LinkSheetToTheFirstStorey() { LinkSheetToStorey("1"); }
    // The plan's "楼层" typed as the storey's number in "图纸楼层设置".
    void LinkSheetToStorey(const char* FloorNo)
    {
        TfrmPrjBluePrintSetting& window = *FForm.GetFloorSettingForm();
        if (!window.isVisible())
            Trigger("actBluePrintSetting");
        ASSERT_TRUE(window.isVisible());
        TfrmBluePrint_FloorSetting& frame = *FForm.GetFloorSettingFrame();
        auto* pages = frame.findChild<QTabWidget*>("pgcBluePrint_FloorSetting");
        ASSERT_NE(pages, nullptr);
        kvld::test::GuideShot(window, "04-floors");
        ASSERT_EQ(pages->tabText(1).toStdString(), "图纸楼层设置");
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
        TThunderGrid& drawings = frame.thgBluePrintFiles();
        ASSERT_TRUE(drawings.isVisible());
        const int nameColumn = ColumnOf(drawings, "Name");
        ASSERT_EQ(drawings.GetCellText(nameColumn, 1), "一层平面");
        TypeIntoCell(drawings, ColumnOf(drawings, "BluePrintFloorName"), 1, FloorNo);
        ASSERT_FALSE(HasFatalFailure());
        kvld::test::GuideShot(window, "05-floor-drawings");
        Click(window.btnOKAndQuit);
        EXPECT_FALSE(window.isVisible());
    }
    // "增加" in "工程构件" opens "添加工程构件类": the kind clicked in its
    // library, "新建" dropped and its entry for the kind chosen, "关闭". The
    // new definition is current and shows in "构件参数" while nothing is
    // selected on the board: the name typed into its "构件名称".
    TCaComponentSet* AddDefinition(std::string_view Kind, std::string_view Name)
    {
        BackToTheBoard();
        TfrmComponentSet& panel = *FForm.GetComponentSetForm();
        auto* tools = panel.findChild<QToolBar*>();
        if (!tools)
            return nullptr;
        QWidget* add = tools->widgetForAction(&panel.actAdd());
        EXPECT_NE(add, nullptr);
        if (!add)
            return nullptr;
        QTest::mouseClick(add, Qt::LeftButton);
        TfrmFastAddCompSet& quickAdd = *FForm.GetFastAddForm();
        EXPECT_TRUE(quickAdd.isVisible());
        TfrmSelCompSetView& picker = quickAdd.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = picker.FindSetNode(Kind);
        EXPECT_NE(node, nullptr) << Kind;
        if (!node)
            return nullptr;
        QTreeWidget& tree = picker.tvStoreView();
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        QTest::mouseClick(&quickAdd.btnNewCompSet(), Qt::LeftButton);
        QMenu& menu = quickAdd.pmNewCompSet();
        EXPECT_TRUE(menu.isVisible());
        QAction* entry = nullptr;
        for (QAction* action : menu.actions())
            if (!entry && action->isEnabled() && action->text().startsWith("新建"))
                entry = action;
        EXPECT_NE(entry, nullptr) << Kind;
        if (!entry)
            return nullptr;
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
        TCaComponentSet* made = quickAdd.Logic().GetCurrentSet();
        EXPECT_NE(made, nullptr) << Kind;
        Click(&quickAdd.btnOk());
        EXPECT_FALSE(quickAdd.isVisible());
        if (!made)
            return nullptr;
        EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCurrentComponentSet(), made);

        // The parameters in their own pane, right of the board, where the
        // test window leaves them room.
        TfrmCompSetPropShow& properties = *FForm.GetCompSetPropForm();
        if (!FForm.GetPane("CompSetPropDock")->isVisible())
            Trigger("actFrmCompSetProp");
        EXPECT_TRUE(properties.isVisible());
        EXPECT_EQ(properties.Logic().Editor().GetBoundDefinition(), made);
        TypeIntoParam("构件名称", Name);
        EXPECT_EQ(made->GetName(), Name);
        return made;
    }
    // The text typed into the first row of the code in the shown "构件参数"
    // (a wall's attribute "墙体厚度" comes before its drawing's).
    void TypeIntoParam(std::string_view Code, std::string_view Text)
    {
        const int row = ParamRow(Code);
        EXPECT_GE(row, 0) << Code;
        if (row >= 0)
            TypeIntoCell(FForm.GetCompSetPropForm()->frmPropEditor().thgParamList(), 1, row + 1, std::string(Text));
    }
    // The choice of the drop-down list of the first row of the code in the
    // shown "构件参数": the cell clicked, its list dropped down (Alt+Down), the
    // item clicked, Return.
    void ChooseInParam(std::string_view Code, std::string_view Choice)
    {
        const int row = ParamRow(Code);
        ASSERT_GE(row, 0) << Code;
        TThunderGrid& grid = FForm.GetCompSetPropForm()->frmPropEditor().thgParamList();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, row + 1).center());
        grid.ShowEditor();
        TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
        ASSERT_TRUE(editor && editor->isVisible()) << Code;
        ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownList) << Code;
        QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(editor->PopupVisible()) << Code;
        const QList<QListWidgetItem*> items =
            editor->ListPopup()->findItems(QString::fromUtf8(Choice.data(), static_cast<int>(Choice.size())), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << Choice;
        editor->ListPopup()->setCurrentItem(items.front());
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The storey component of the pillar placed at the point, if any.
    TCaComponent* PillarAt(GPointF Point) const
    {
        const GPointF base = Crossings().front();
        for (TCaDigitizerShape* shape : PlacedOfKind("砼柱")) {
            // The middle of the pillar's outline.
            const TCaPointList& outline = *shape->GetPointList();
            const double x = (outline.GetPoint(0)->GetX() + outline.GetPoint(2)->GetX()) / 2;
            const double y = (outline.GetPoint(0)->GetY() + outline.GetPoint(2)->GetY()) / 2;
            if (outline.GetCount() == 4 && std::abs(x - base.X - Point.X) < 1 && std::abs(y - base.Y - Point.Y) < 1)
                return kvld::ComponentOf(shape) ? kvld::ComponentOf(shape)->GetFloorComponent(0) : nullptr;
        }
        return nullptr;
    }
    // The data row of the first parameter of the code in "构件参数"; -1 without one.
    int ParamRow(std::string_view Code) const
    {
        kvld::TPropEditorFrame& editor = FForm.GetCompSetPropForm()->Logic().Editor();
        for (int r = 0; r < editor.Provider().GetRowCount(); ++r)
            if (auto* param = dynamic_cast<TCaCompParam*>(editor.GetRowObject(r)); param && param->GetCode() == Code)
                return r;
        return -1;
    }
    // The definition clicked in "工程构件", each shape clicked on the board
    // through its points (a line or an outline ended with a right click,
    // also a beam that ended by itself at its second point: for a placed
    // shape the board's menu stays closed), then Esc.
    void Place(TCaComponentSet* Definition, const std::vector<TShape>& Shapes)
    {
        ChooseDefinition(Definition);
        ASSERT_FALSE(HasFatalFailure());
        QMenu& menu = *FForm.GetImageForm()->popMenuImage;
        for (const TShape& shape : Shapes) {
            const std::size_t before = kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()).size();
            for (const GPointF& point : shape)
                QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(point));
            if (shape.size() > 1) {
                QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf(shape.back()));
                if (kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()).size() > before) {
                    EXPECT_FALSE(menu.isVisible()) << Definition->GetName();
                }
                // A refused start leaves the board waiting: the right click
                // offers its menu, which the user puts away.
                menu.hide();
            }
        }
        QTest::keyClick(View(), Qt::Key_Escape);
    }
    // The definition clicked in "工程构件": its drawing starts. The click
    // lands on its row as the list shows it, scrolled or not.
    void ChooseDefinition(TCaComponentSet* Definition)
    {
        ASSERT_NE(Definition, nullptr);
        TfrmComponentSet& form = *FForm.GetComponentSetForm();
        kvld::TComponentSetPanel& panel = form.Logic();
        int row = -1;
        for (int i = 0; i < panel.GetRowCount(); ++i)
            if (panel.GetRow(i)->GetDataObject() == Definition)
                row = i;
        ASSERT_GE(row, 0) << Definition->GetName();
        const int height = panel.Metrics.RowHeight;
        QTest::mouseClick(&form.List(), Qt::LeftButton, {}, QPoint(40, (row - panel.GetTopIndex()) * height + height / 2));
        ASSERT_EQ(FForm.GetProject()->GetComponentSetList()->GetCurrentComponentSet(), Definition);
    }
    // "参数图列表" asks for the section of the definition being made: the
    // picture of the name clicked, "确定".
    void ChooseSectionWhenAsked(std::string_view Name)
    {
        OnNextModal([Name](QWidget* Modal) {
            auto* sections = dynamic_cast<TfrmShowAllSections*>(Modal);
            ASSERT_NE(sections, nullptr);
            const auto& shapes = sections->Logic().GetShapes();
            const auto found = std::find_if(shapes.begin(), shapes.end(),
                                            [Name](const auto* Shape) { return Shape->GetName() == Name; });
            ASSERT_NE(found, shapes.end());
            QTest::mouseClick(sections->vctrcnvwrgrd1->widget(), Qt::LeftButton, {},
                              sections->vctrcnvwrgrd1->CellRect(static_cast<int>(found - shapes.begin())).center());
            ASSERT_EQ(sections->GetSelectedShape(), *found);
            QTest::mouseClick(sections->bitBtnOK, Qt::LeftButton);
        });
    }
    // Sizes of the current definition's section typed into its "参数图": with
    // "显示参数图" on in "构件参数", a click on a value floats the picture;
    // each size's note clicked, the size typed, Return.
    void TypeIntoSectionPicture(const std::vector<std::pair<std::string, std::string>>& Sizes)
    {
        TfrmCompSetPropShow& panel = *FForm.GetCompSetPropForm();
        TfrmPropEditor& editor = panel.frmPropEditor();
        const bool autoShow = TfrmCompSetPropShow::AutoShowPicture();
        if (!autoShow)
            panel.actShowPic().trigger();
        TThunderGrid& grid = editor.thgParamList();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, 1).center());
        QApplication::processEvents();
        const auto restore = qScopeGuard([&panel, autoShow] {
            if (TfrmCompSetPropShow::AutoShowPicture() != autoShow)
                panel.actShowPic().trigger();
        });
        ASSERT_TRUE(editor.IsPictureShown());
        TframSketchMap& picture = editor.framSketchMap();
        TCaListParameterizeShape* shape = picture.Logic().GetShape();
        ASSERT_NE(shape, nullptr);
        auto* image = picture.findChild<QWidget*>("imgExample");
        ASSERT_NE(image, nullptr);
        for (const auto& [code, size] : Sizes) {
            SCOPED_TRACE(code);
            const TCaParamDrawingList& drawings = *shape->GetDrawingList();
            const TCaBaseParamDrawing* note = nullptr;
            for (int i = 0; i < drawings.GetCount() && !note; ++i)
                if (const TCaBaseParamDrawing* drawing = drawings.GetDrawing(i);
                    drawing->Is<TCaParamDrawingNote>() && drawing->GetText() == code)
                    note = drawing;
            ASSERT_NE(note, nullptr);
            const TCaPointList& box = *note->GetPointList();
            const double x = (box.GetPoint(0)->GetX() + box.GetPoint(1)->GetX()) / 2;
            const double y = (box.GetPoint(0)->GetY() + box.GetPoint(1)->GetY()) / 2;
            const kvld::TSketchMap& map = picture.Logic();
            QTest::mouseClick(image, Qt::LeftButton, {},
                              QPoint(static_cast<int>(x * map.GetScale() + map.GetOffsetX()),
                                     static_cast<int>(y * map.GetScale() + map.GetOffsetY())));
            ASSERT_TRUE(picture.edtParam->isVisible());
            picture.edtParam->selectAll();
            QTest::keyClicks(picture.edtParam, QString::fromStdString(size));
            QTest::keyClick(picture.edtParam, Qt::Key_Return);
            EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode(code)->GetParamExpr(), size);
        }
    }
    // The shapes of the sub-class placed on the current sheet.
    std::vector<TCaDigitizerShape*> PlacedOfKind(std::string_view SubClass) const
    {
        std::vector<TCaDigitizerShape*> found;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()))
            if (shape->GetCompSubClass() == SubClass)
                found.push_back(shape);
        return found;
    }
    // The bar's support runs along axis A from 1/A to 2/A.
    void ExpectAlongAxisA(TCaDigitizerShape& Bar) const
    {
        const GPointF base = Crossings().front();
        ASSERT_EQ(Bar.GetPointList()->GetCount(), 2);
        EXPECT_NEAR(Bar.GetPointList()->GetPoint(0)->GetX(), base.X, 1e-6);
        EXPECT_NEAR(Bar.GetPointList()->GetLast()->GetX(), base.X + 6000, 1e-6);
    }
    // A new "框架梁" KL1 of 2C25 top and 4C22 bottom through bars and
    // A8@100/200(2) hoops of 2 legs; nullptr (and a failure) when its section
    // holds no bars.
    TCaComponentSet* BeamKL1WithBars()
    {
        TCaComponentSet* beam = AddDefinition("框架梁", "KL1");
        auto* section = beam ? dynamic_cast<TCaListParameterizeShape*>(beam->GetParameterizeShape()) : nullptr;
        EXPECT_NE(section, nullptr);
        if (!section)
            return nullptr;
        const kvld::TTransactionScope typing("编辑构件");
        for (const auto& [code, notation] : {std::pair{"上部通长筋", "2C25"}, {"下部通长筋", "4C22"}, {"箍筋", "A8@100/200(2)"}, {"肢数", "2"}})
            section->GetSteelParamList()->SetParamExprByCode(code, notation);
        return beam;
    }
    // The building: pillars at the four crossings of the room from 1/A to
    // 2/B (a bay wide, a depth deep), beams on the four axes, walls on axes A
    // and 1, the door in the middle of the wall on axis A, the slab over the
    // room. The pillars' bar notations, if given, are typed into the new
    // KZ1's "构件参数" before it is placed.
    using TNotations = std::vector<std::pair<std::string_view, std::string_view>>;
    void DrawBuilding(double Bay = 6000, double Depth = 6000, const TNotations& PillarBars = {})
    {
        const GPointF a1{0, 0};
        const GPointF a2{Bay, 0};
        const GPointF b2{Bay, -Depth};
        const GPointF b1{0, -Depth};
        TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
        for (const auto& [code, notation] : PillarBars)
            TypeIntoParam(code, notation);
        Place(pillar, {{a1}, {a2}, {b2}, {b1}});
        Place(AddDefinition("框架梁", "KL1"), {{a1, a2}, {a2, b2}, {b2, b1}, {b1, a1}});
        Place(AddDefinition("砖墙", "Q1"), {{a1, a2}, {b1, a1}});
        Place(AddDefinition("门", "M1"), {{{Bay / 2, 0}}});
        Place(AddDefinition("现浇板", "B1"), {{a1, a2, b2, b1}});
    }
    // The one-storey frame of 3 x 2 bays of 6 m from crossing 1/A: the twelve
    // crossings (1/A, 1/B, 1/C, 2/A, ... 4/C), the seventeen spans, one per
    // bay on each axis (along A, B and C three each, across on 1 to 4 two
    // each), and the six bays' outlines.
    struct TFrame {
        std::vector<TShape> FCrossings;
        std::vector<TShape> FSpans;
        std::vector<TShape> FBays;
    };
    static TFrame FrameOfThreeByTwoBays()
    {
        TFrame frame;
        for (int i = 0; i <= 3; ++i)
            for (int j = 0; j <= 2; ++j) {
                const GPointF at{6000.0 * i, -6000.0 * j};
                frame.FCrossings.push_back({at});
                if (i < 3)
                    frame.FSpans.push_back({at, {at.X + 6000, at.Y}});
                if (j < 2)
                    frame.FSpans.push_back({at, {at.X, at.Y - 6000}});
                if (i < 3 && j < 2)
                    frame.FBays.push_back({at, {at.X + 6000, at.Y}, {at.X + 6000, at.Y - 6000}, {at.X, at.Y - 6000}});
            }
        return frame;
    }
    // The net of 3 x 2 bays reaches beyond the plan: the view zoomed out
    // until it shows.
    void ZoomOutToTheFrame()
    {
        const auto outOfView = [this] {
            const QPoint far = ScreenOf({18000, -12000});
            return far.y() < 10 || far.x() > View()->width() - 10;
        };
        for (int step = 0; step < 8 && outOfView(); ++step)
            Board().ZoomOutStep();

    }
    // The beam definition's section typed 300 x 600.
    void TypeBeamSection(TCaComponentSet* Beam)
    {
        ASSERT_NE(Beam, nullptr);
        auto* section = dynamic_cast<TCaListParameterizeShape*>(Beam->GetParameterizeShape());
        ASSERT_NE(section, nullptr);
        const kvld::TTransactionScope typing("编辑构件");
        for (const auto& [code, size] : {std::pair{"b", "300"}, {"h", "600"}}) {
            ASSERT_NE(section->GetShapeParamList()->FindParamByCode(code), nullptr) << code;
            section->GetShapeParamList()->SetParamExprByCode(code, size);
        }
    }
    // The board shown, pillars KZ1 placed at 1/A and 2/A, the one at 2/A
    // clicked: picked.
    void TwoPillarsTheSecondPicked()
    {
        FForm.show();
        ReadyToDraw();
        ASSERT_FALSE(HasFatalFailure());
        Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
        ASSERT_EQ(PlacedCounts().at("KZ1"), 2);
        ASSERT_EQ(StoreyComponents("KZ1"), 2);
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({6000, 0}));
        ASSERT_EQ(FForm.GetCurrentBluePrint()->GetAllSelected().size(), 1u);
    }
    std::map<std::string, int> PlacedCounts() const
    {
        std::map<std::string, int> counts;
        TCaBluePrintComponentList& placed = *FForm.GetProject()->GetBluePrintComponentList();
        for (int i = 0; i < placed.GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed.GetItem(i)))
                ++counts[component->GetName()];
        return counts;
    }

    // The report kinds, registered as the program's start registers them, for
    // a test's lifetime.
    struct TReportAdapters {
        TReportAdapters() { RegisterReportDataAdapterClasses(); }
        ~TReportAdapters() { UnregisterReportDataAdapterClasses(); }
        TReportAdapters(const TReportAdapters&) = delete;
        TReportAdapters& operator=(const TReportAdapters&) = delete;
    };
    // "汇总报表" and, in the preview it shows, the entry of its print list
    // opened by a double click: the texts of its pages, none when the
    // preview or the entry is missing; Then runs in the preview after that.
    Texts SummaryEntryTexts(const std::string& Entry, const std::function<void(TfrmReportPreview&)>& Then = {})
    {
        Texts texts;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<TfrmReportPreview*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            shown = true;
            const Texts entries = preview->Entries();
            if (const auto found = std::find(entries.begin(), entries.end(), Entry); found != entries.end()) {
                QListWidgetItem* item = preview->clbPrnList->item(static_cast<int>(found - entries.begin()));
                preview->clbPrnList->setCurrentItem(item);
                emit preview->clbPrnList->itemDoubleClicked(item);
                for (const kvld::TReportPage& page : preview->Preview->Report().FPages)
                    for (const kvld::TReportPrimitive& primitive : page.FItems)
                        texts.push_back(primitive.FText);
                if (Then)
                    Then(*preview);
            }
            preview->accept();
        });
        Trigger("actSummaryReport");
        EXPECT_TRUE(shown);
        return texts;
    }
    // The drawing setting "CalcSteel" as the program reads it without a
    // settings file, as it was afterwards.
    struct TCalcSteelOn {
        bool FWas = std::exchange(GetDrawSetting().CalcSteel, true);
        ~TCalcSteelOn() { GetDrawSetting().CalcSteel = FWas; }
        TCalcSteelOn() = default;
        TCalcSteelOn(const TCalcSteelOn&) = delete;
        TCalcSteelOn& operator=(const TCalcSteelOn&) = delete;
    };
    // The undo store recording from the start, with room for a road's steps
    // (also in the options a new or opened project applies); all as they
    // were afterwards.
    struct TRecordedSteps {
        kvld::test::TRecordingStore FRecording;
        TCaUndoRedoManager& FStore = kvld::test::TRecordingStore::Store();
        int FLimit = FStore.UndoLimit();
        kvld::test::TTempFolder FOptions;
        TRecordedSteps()
        {
            FStore.SetUndoLimit(20);
            kvld::LoadProgramOptionsFile(FOptions.Write(
                "RUMBOX2009.stb",
                kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><RUMBOX2009><SYSDEF><FIELD>"
                                "<字段 NAME=\"PropName\"/><字段 NAME=\"Value\"/></FIELD><DATA>"
                                "<数据 PropName=\"UndoRedo\" Value=\"是\"/><数据 PropName=\"UndoRedoCount\" "
                                "Value=\"20\"/></DATA></SYSDEF></RUMBOX2009>")));
        }
        ~TRecordedSteps()
        {
            kvld::LoadProgramOptionsFile(kvld::ProgramOptionsFilePath());
            FStore.SetUndoLimit(FLimit);
        }
        TRecordedSteps(const TRecordedSteps&) = delete;
        TRecordedSteps& operator=(const TRecordedSteps&) = delete;
    };
    // The messages shown besides the command's question and the
    // recalculation's: a step the store refused says so.
    Texts MessagesBesides(std::string_view Question) const
    {
        Texts others;
        for (const std::string& text : Messages())
            if (text != Question && text != "该操作将全部重新计算工程，确定吗？" && text != "工程已全部重新计算！")
                others.push_back(text);
        return others;
    }
    // The project's storey components of a definition's name: what the
    // summaries count.
    int StoreyComponents(std::string_view Name) const
    {
        TCaComponentList& components = *FForm.GetProject()->GetComponentList();
        int count = 0;
        for (int i = 0; i < components.GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaComponent*>(components.GetItem(i)); component && component->GetName() == Name)
                ++count;
        return count;
    }

    // "土建汇总" chosen in the navigator's "工程结果": its secondary summaries
    // and their definitions with what each sums.
    Texts CivilSummary()
    {
        ClickGroup(kvld::TNavigatorGroup::Results);
        QListWidget* results = Navigator().ItemList(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::Results));
        QListWidgetItem* item = results->item(1);
        EXPECT_EQ(item->text().toStdString(), "土建汇总");
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(item).center());
        TfrmFarCompSummaryList& summary = *FForm.GetFarCompSummaryList();
        EXPECT_TRUE(summary.isVisible());
        return GridRows(summary.thgCompSummaryList(), {"DisplayName", "FilterQty"});
    }
    // The pillar at crossing 2/A clicked on the board, "查工程量" (which
    // shows its pane, or hides it when shown): its instance's bill quantities.
    Texts PillarQuantities() { return QuantitiesAt({6000, 0}); }
    // What lies at Point clicked on the board, "查工程量": its instance's
    // bill quantities.
    Texts QuantitiesAt(GPointF Point)
    {
        BackToTheBoard();
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(Point));
        TfrmPrjQuantity& panel = *FForm.GetPrjQuantityForm();
        if (!panel.isVisible())
            Trigger("actPrjQuantity");
        EXPECT_TRUE(panel.isVisible());
        return GridRows(panel.frmDeductionListFrame().thgPrjQuantity(), {"Code", "TotalValue"});
    }
    // "工程清单定额": each bill item's code and quantity.
    std::map<std::string, std::string> BillList()
    {
        Trigger("actFrmPrjQDDE");
        std::map<std::string, std::string> bills;
        for (const std::string& row : GridRows(FForm.GetPrjQDDEForm()->thgPrjQDDE(), {"DispCode", "Qty"}))
            if (const auto space = row.find(' '); space != std::string::npos && row.rfind("01", 0) == 0)
                bills[row.substr(0, space)] = row.substr(space + 1);
        return bills;
    }
    // The bill nodes a report of the group Number lists, wherever they hang,
    // summed by code; the nodes above them (floors, locations) with their
    // totals into Above.
    std::map<std::string, std::string> ReportBills(TCaSummaryTreeBaseView&& View, int Number, Texts& Above)
    {
        kvld::TReportGroupLists& lists = *kvld::ReportGroupLists();
        View.SetExpandList(lists.FExpands[static_cast<std::size_t>(Number - 1)].get());
        View.SetLevels(&lists.FLevels[static_cast<std::size_t>(Number - 1)]);
        View.SetOwnerObject(FForm.GetProject());
        View.DataBind();
        std::map<std::string, double> sums;
        std::function<void(TCaSummaryBaseViewItem&)> walk = [&](TCaSummaryBaseViewItem& Node) {
            for (int i = 0; i < Node.ChildCount(); ++i) {
                TCaSummaryBaseViewItem& child = *Node.GetChild(i);
                if (!child.GetIsBinded())
                    continue;
                if (child.GetCode() == "清单") {
                    sums[child.GetName()] += kvld::StrToFloat(child.TotalQtyOfBind());
                    continue;
                }
                Above.push_back(child.GetName() + " " + child.TotalQtyOfBind());
                walk(child);
            }
        };
        walk(View.GetRoot());
        std::map<std::string, std::string> texts;
        for (const auto& [code, sum] : sums)
            texts[code] = kvld::FloatToStr(sum);
        return texts;
    }
    // The shown report exported from the preview: the format's row in the
    // export dialog, "导出当前显示的报表", the folder typed; the guide's shot
    // of the dialog, if named.
    static void ExportShownReport(TfrmReportPreview& Preview, int Format, const fs::path& Folder,
                                  const char* Shot = nullptr)
    {
        QTimer::singleShot(0, [Folder, Format, Shot] {
            auto* dialog = qobject_cast<TfrmExportRpt*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->lvExportList->setCurrentRow(Format);
            if (Shot)
                kvld::test::GuideShot(*dialog, Shot);
            QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
            if (const auto scopes = dialog->rgOptions->findChildren<QRadioButton*>(); !scopes.empty())
                scopes.front()->click();
            dialog->cbPath->setEditText(QString::fromStdString(Folder.string() + "/"));
            QTest::mouseClick(dialog->btnNext, Qt::LeftButton);
        });
        Preview.actExport->trigger();
    }
    // The main window's picture, when the road's pictures are asked for
    // (KVLD_ROAD_SCREENSHOTS names their folder).
    void RoadShot(const char* Name)
    {
        // What the last steps changed is laid out first (the status line's words).
        QCoreApplication::processEvents();
        if (const char* folder = std::getenv("KVLD_ROAD_SCREENSHOTS"))
            FForm.grab().save(QString::fromStdString(std::string(folder) + "/" + Name + ".png"));
    }
    // A click on the sheet's name in the sheet panel: the sheet is shown.
    void ShowSheet(std::string_view Name)
    {
        TfrmPages& pages = *FForm.GetPagesForm();
        int row = -1;
        for (int i = 0; i < pages.Logic().GetRowCount(); ++i)
            if (pages.Logic().GetRowText(i) == Name)
                row = i;
        ASSERT_GE(row, 0) << Name;
        const kvld::TSheetPanel::TRowPaint paint = pages.Logic().DescribeRow(row, 0, pages.lbList->viewport()->width());
        const QRect rect = pages.lbList->visualItemRect(pages.lbList->item(row));
        QTest::mouseClick(pages.lbList->viewport(), Qt::LeftButton, {},
                          QPoint((paint.TextLeft + paint.TextRight) / 2, rect.center().y()));
        ASSERT_EQ(FForm.GetCurrentBluePrint()->GetName(), Name);
    }
};

TEST_F(TUserRoad, ANewProjectFromTheWizardIsClosedAndOpenedAgainFromTheRecentProjects)
{
    FForm.show();
    const std::string programName = QGuiApplication::applicationDisplayName().toStdString();
    EXPECT_EQ(Caption(), programName);

    std::vector<TfrmNewProject::TPage> seen;
    RunWizard("教学楼", seen);
    EXPECT_EQ(seen, (std::vector<TfrmNewProject::TPage>{TfrmNewProject::wpPrjSurvey, TfrmNewProject::wpSelectFiles,
                                                       TfrmNewProject::wpBluePrintScaleSetting,
                                                       TfrmNewProject::wpReady}));
    ASSERT_NE(FForm.GetProject(), nullptr);
    const fs::path folder = FDir.Path() / "work" / "教学楼";
    const std::string mainFile = (folder / kMainFileName).string();
    EXPECT_TRUE(fs::is_regular_file(mainFile)) << "the wizard's project is saved at once";
    EXPECT_EQ(FForm.GetProject()->GetName(), "教学楼");
    EXPECT_EQ(SheetNames(), Texts{"一层平面"});
    EXPECT_EQ(StoreyNames(), (Texts{"基础层", "1层"}));
    ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr) << "the plan is on the board";
    EXPECT_EQ(FForm.GetCurrentBluePrint()->GetName(), "一层平面");
    EXPECT_EQ(Caption(), programName + " - 教学楼 - " + mainFile);

    Trigger("actProjectSave");
    Trigger("actProjectClose");
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_EQ(Caption(), programName);
    EXPECT_TRUE(FQuestions.empty()) << "nothing was left unsaved";

    // "最近打开" lists the project by its folder's name; choosing it opens it.
    ReopenFromRecentProjects(mainFile);
    EXPECT_EQ(FForm.GetProject()->GetName(), "教学楼");
    EXPECT_EQ(SheetNames(), Texts{"一层平面"});
    EXPECT_EQ(StoreyNames(), (Texts{"基础层", "1层"}));
    EXPECT_EQ(Caption(), programName + " - 教学楼 - " + mainFile);
    EXPECT_EQ(Messages(), Texts{"工程保存完毕!"}) << "the save's word, and no complaint";
}

// Return on the wizard's last page, after "下一步>" was clicked there, is "完成":
// the hidden button's focus went to "取消", so Return threw the project away.
TEST_F(TUserRoad, ReturnOnTheWizardsLastPageFinishesIt)
{
    FForm.show();
    bool ready = false;
    OnNextModal([&ready](QWidget* Modal) {
        auto* wizard = qobject_cast<TfrmNewProject*>(Modal);
        ASSERT_NE(wizard, nullptr);
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
        TypeChinese(wizard->JobName, "教学楼");
        for (int page = 0; page < 4; ++page)
            Click(wizard->btnNext);
        ready = wizard->ActivePage() == TfrmNewProject::wpReady;
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, wizard->btnFinish);
        QTest::keyClick(focused ? focused : wizard, Qt::Key_Return);
        if (wizard->isVisible())
            wizard->reject();
    });
    Trigger("actProjectNew");
    EXPECT_TRUE(ready);
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_TRUE(fs::is_regular_file(FDir.Path() / "work" / "教学楼" / kMainFileName));
}

// The pillar's eccentricity panel "设置 KZ1 偏心距" shows its header's two
// buttons (collapse and close, not blank) and the angle with its own unit
// sign "。", not "mm"; collapsing leaves the header alone and flips the sign.
TEST_F(TUserRoad, ThePillarsEccentricityPanelShowsItsHeaderButtonsAndTheAnglesUnit)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    ChooseDefinition(AddDefinition("砼柱", "KZ1"));
    ASSERT_FALSE(HasFatalFailure());
    auto* panel = FForm.findChild<TfrmAreaComSetPXInput*>("frmAreaComSetPXInput");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle().toStdString(), "设置 KZ1 偏心距");
    std::map<int, std::string> unitsByRow;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        if (label->x() == panel->edtAngle->x() + 74)
            unitsByRow[label->y()] = label->text().toStdString();
    EXPECT_EQ(unitsByRow[panel->edtAngle->y() + 3], "。");
    EXPECT_EQ(unitsByRow[panel->edtLeftPx->y() + 3], "mm");
    EXPECT_EQ(panel->btnClose->text().toStdString(), "×");
    const QString expanded = panel->btnCollapse->text();
    EXPECT_FALSE(expanded.isEmpty());
    const int height = panel->height();
    QTest::mouseClick(panel->btnCollapse, Qt::LeftButton);
    EXPECT_LT(panel->height(), height);
    EXPECT_NE(panel->btnCollapse->text(), expanded);
    EXPECT_FALSE(panel->btnCollapse->text().isEmpty());
    QTest::mouseClick(panel->btnCollapse, Qt::LeftButton);
    EXPECT_EQ(panel->height(), height);
    QTest::keyClick(View(), Qt::Key_Escape);
}

// A folder typed into "目录：" and Return: the wizard stays on its drawings
// page (no page button takes the key, "<上一步" went back before), and lists
// the folder's drawing.
TEST_F(TUserRoad, ReturnInTheWizardsFolderBoxStaysOnThePage)
{
    FForm.show();
    bool stayed = false;
    OnNextModal([this, &stayed](QWidget* Modal) {
        auto* wizard = qobject_cast<TfrmNewProject*>(Modal);
        ASSERT_NE(wizard, nullptr);
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
        TypeChinese(wizard->JobName, "教学楼");
        Click(wizard->btnNext);
        Click(wizard->btnNext);
        ASSERT_EQ(wizard->ActivePage(), TfrmNewProject::wpSelectFiles);
        QLineEdit* folder = wizard->edtBrowseFolder->lineEdit();
        ASSERT_NE(folder, nullptr);
        folder->setFocus();
        folder->clear();
        QTest::keyClicks(folder, QString::fromStdString((FDir.Path() / "plans").string()));
        QTest::keyClick(folder, Qt::Key_Return);
        stayed = wizard->ActivePage() == TfrmNewProject::wpSelectFiles && wizard->isVisible();
        EXPECT_EQ(wizard->tvFiles->topLevelItemCount(), 1);
        wizard->reject();
    });
    Trigger("actProjectNew");
    EXPECT_TRUE(stayed);
}

// Hand working, from the shipped library's sets (构件库13.xml) as drawn, on
// the first storey, 3000 high ([层高] = 3000 mm); axes 1-2 and A-B 6000 apart:
// - KZ1, 砼柱 made from "新建矩形砼柱", the shipped rectangle 400 x 400, one
//   click at each of the four crossings: 清单实体 [参数图.断面面积]*[层高]/1000 =
//   160000 mm2 read as 0.16 m2 x 3 m = 0.48 m3 each, 1.92 m3 in all; 清单模板
//   [参数图.断面周长]*[层高]/1000 = 1.6 m x 3 m = 4.8 m2 each, less the faces
//   where the beams (below) meet it, which the shipped 2013 formwork rule
//   takes off a pillar: two beams of 400 x 400 at each pillar, 2 x 0.4 x 0.4
//   = 0.32; the slab lies in the beams' height and, the beams being as wide
//   as the pillar, meets it only at a corner: 4.48 m2 each, 17.92 in all.
//   The row names the section: "400mm X 400mm".
// - KL1, 框架梁 made from the first "新建" entry, the shipped beam rectangle
//   400 x 400, whose rules read its section (截面宽度 [参数图!宽] = 400,
//   截面高度 and 梁高 [参数图!高] = 400; 顶标高 the storey's top, 3000, and
//   底标高 [顶标高]-[梁高] = 2600): line areas drawn axis to axis on the four
//   axes, as wide as the section (线宽 [参数图!宽] = 400). The shipped break rule has frame beams
//   broken by the pillars: each pillar takes 200 off each end, 梁长 = 6 - 0.4
//   = 5.6 m; 清单实体 5.6 x 0.4 x 0.4 = 0.896, 0.9 m3 each to two decimals, 3.6
//   in all; 清单模板 [梁长]*([截面宽度]+2*[截面高度]) = 5.6 x 1.2 = 6.72 m2
//   each, less the strip of the inner face that the slab's edge covers
//   (the shipped 2013 formwork rule takes a slab's contact off a beam),
//   5.6 x 0.12 = 0.672: 6.048, 6.05 m2 each, 24.2 in all. Its row names the
//   section it reads.
// - Q1, 砖墙 240 on axes A and 1, line areas from crossing to crossing (the
//   first point of a line area must snap, and a crossing does): broken by
//   the pillars, [墙净长] = 6 - 0.4 = 5.6 m; the beam on top takes its 400
//   off the height (墙高扣减值); 砖墙清单实体
//   [墙净长]*[墙体厚度]*([层高]-[墙高扣减值]) = 5.6 x 0.24 x 2.6 = 3.4944,
//   3.49 m3 each. The door hung in the wall on axis A takes its opening
//   times the wall's thickness out of it (the shipped 2013 bill rule takes
//   an opening over 0.3 m2 out of a brick wall), 1.89 x 0.24 = 0.4536, 0.45
//   to two decimals: 3.49 - 0.45 = 3.04 there, 3.49 + 3.04 = 6.53 in all.
//   Their scaffolding, inner walls: none, as 墙净高 3 - 0.4 = 2.6 m is not
//   above the project's 脚手架起算高度 of 3.6 m (the shipped calculation
//   settings): 0 for the bill (清单脚手架) and the inner quota scaffolding
//   (定额脚手架); an inner wall's outer scaffolding is not listed.
// - M1, 门 made from "新建矩形门", the shipped door rectangle 900 x 2100,
//   clicked on the wall on axis A, in which it hangs: 洞口面积 follows the
//   section, 清单门面积 = 0.9 x 2.1 = 1.89 m2.
// - B1, 现浇板 120 over the room through the four crossings, at the
//   storey's top (2880..3000): the shipped dig-hole rules let the pillars
//   and beams dig into it, each pillar its quarter inside the room (0.2 x
//   0.2 = 0.04 m2), each beam the half of its width inside between the
//   pillars (5.6 x 0.2 = 1.12 m2): 36 - 4 x 0.04 - 4 x 1.12 = 31.36 m2,
//   which its rules read: 31.36 x 0.12 = 3.7632, 清单实体 3.76 m3. The 2013
//   bill rule keeps a pillar of 0.3 m2 or less (0.16 here) in the slab, but
//   only what the slab lost to the pillar itself: the quarters lie wholly
//   under the beams, as wide as the pillars, so nothing comes back.
//   清单模板 31.36 m2.
// The pillars keep their gross volumes: nothing cuts a pillar here.
const Texts kCivilSummary = {
    "砼柱 清单模板:17.92m2 / 清单实体:1.92m3",
    "KZ1(C30 , 400mm X 400mm) 清单模板:17.92m2 / 清单实体:1.92m3",
    "框架梁 清单模板:24.2m2 / 清单实体:3.6m3",
    "KL1(C30 , 400mm X 400mm) 清单模板:24.2m2 / 清单实体:3.6m3",
    "砖墙 砖墙清单实体:6.53m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
    "Q1(MU10 , 240mm) 砖墙清单实体:6.53m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
    "门 清单门面积:1.89m2",
    "M1 清单门面积:1.89m2",
    "现浇板 清单模板:31.36m2 / 清单实体:3.76m3",
    "B1(C30) 清单模板:31.36m2 / 清单实体:3.76m3",
};
// The pillar at 2/A, its bill quantities (the library's pillar has no bill
// quantity of its own beside them).
const Texts kPillarQuantities = {"清单工程量 0", "清单实体 0.48", "清单模板 4.48"};

TEST_F(TUserRoad, ATakeOffOnTheReopenedProjectGivesTheSameFiguresAfterSavingAndReopening)
{
    FForm.show();
    const std::string mainFile = NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());

    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Crossings().size(), 4u);
    LinkSheetToTheFirstStorey();
    EXPECT_EQ(FForm.GetCurrentBluePrint()->GetFloor()->GetName(), "1层");
    // Back to the drawing, the whole sheet in view: the net shows on it.
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    EXPECT_TRUE(DarkAt({3000, 0})) << "axis A";
    EXPECT_TRUE(DarkAt({0, -3000})) << "axis 1";
    EXPECT_FALSE(DarkAt({3000, -3000})) << "inside the room";
    DrawBuilding();
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 1}, {"KL1", 4}, {"KZ1", 4}, {"M1", 1}, {"Q1", 2}}));
    EXPECT_EQ(Board().GetMediator().GetDrawMode(), 0) << "Esc leaves the drawing";

    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), kCivilSummary);
    EXPECT_EQ(PillarQuantities(), kPillarQuantities);
    EXPECT_EQ(PlacedCounts().at("KZ1"), 4) << "the click selected, it placed nothing";

    // "构件参数" follows the board: the pillar clicked, then what lies on axis B.
    // (The pane shows since the definitions were named in it.)
    TfrmCompSetPropShow& properties = *FForm.GetCompSetPropForm();
    ASSERT_TRUE(properties.isVisible());
    TCaComponent* bound = properties.Logic().Editor().GetBoundComponent();
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->GetName(), "KZ1");
    EXPECT_EQ(properties.Logic().GetCaption(), "构件参数");
    // (Beam and slab edge lie on the same line: the board picks one of them.)
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, -6000}));
    const std::vector<TCaBaseShape*> picked = FForm.GetCurrentBluePrint()->GetAllSelected();
    ASSERT_EQ(picked.size(), 1u);
    auto* pickedShape = dynamic_cast<TCaDigitizerShape*>(picked.front());
    auto* pickedComponent = pickedShape ? dynamic_cast<TCaBaseItem*>(pickedShape->GetPrjComponent()) : nullptr;
    ASSERT_NE(pickedComponent, nullptr);
    bound = properties.Logic().Editor().GetBoundComponent();
    ASSERT_NE(bound, nullptr);
    EXPECT_NE(bound->GetName(), "KZ1");
    EXPECT_EQ(bound->GetName(), pickedComponent->GetName());

    Trigger("actProjectSave");
    Trigger("actProjectClose");
    EXPECT_EQ(FForm.GetProject(), nullptr);
    ReopenFromRecentProjects(mainFile);
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 1}, {"KL1", 4}, {"KZ1", 4}, {"M1", 1}, {"Q1", 2}}));
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    EXPECT_EQ(CivilSummary(), kCivilSummary) << "as saved";
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), kCivilSummary) << "recalculated";
    EXPECT_EQ(PillarQuantities(), kPillarQuantities);
}

// The room of the test above, recalculated; then "轴网定义" opened and its
// net given one more bay on "下开间", as another sheet's recognised net
// changes the project's nets, and closed: closing works every placed
// component out again. The figures keep their deductions, also saved and
// reopened: before, the pillars' formwork read 4 x 4.8 = 19.2 m2 with the
// beams' faces left in, and the walls 6.98 m3 with the door's 0.45 left in,
// until "重新计算".
TEST_F(TUserRoad, ClosingTheChangedAxisNetDefinitionKeepsTheDeductionsThroughSavingAndReopening)
{
    FForm.show();
    const std::string mainFile = NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    LinkSheetToTheFirstStorey();
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    DrawBuilding();
    Trigger("actPrjReCalc");
    ASSERT_EQ(CivilSummary(), kCivilSummary);

    Trigger("actAxisNetDefine");
    AddSixMetres({0});
    BackToTheBoard();
    EXPECT_EQ(CivilSummary(), kCivilSummary) << "the definition closed";

    Trigger("actProjectSave");
    Trigger("actProjectClose");
    ReopenFromRecentProjects(mainFile);
    BackToTheBoard();
    EXPECT_EQ(CivilSummary(), kCivilSummary) << "as saved";
}

// A wall is a line area: its first point must lie on a point the board
// snaps to. A start inside the room is refused with the board's word and
// places nothing; the same wall started on an axis crossing is placed.
TEST_F(TUserRoad, AWallStartsOnlyOnAPointTheBoardSnapsTo)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* walls = AddDefinition("砖墙", "Q1");
    FNotifier.FMessages.clear();
    Place(walls, {{{3000, -3000}, {5000, -3000}}});
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().front(), "请在可捕捉吸附的点上布置起点");
    EXPECT_EQ(PlacedCounts().count("Q1"), 0u);
    FNotifier.FMessages.clear();
    Place(walls, {{{0, 0}, {6000, 0}}});
    EXPECT_EQ(Messages(), Texts{});
    EXPECT_EQ(PlacedCounts().at("Q1"), 1);
}

// "重新计算" frees the summaries that became empty while the progress form
// lets the windows paint: a shown "土建汇总" lets go of its rows before, and
// lists them again after.
TEST_F(TUserRoad, ARecalculationEmptiesTheShownCivilSummaryBeforeItReplacesItsRows)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}});
    Place(AddDefinition("砖墙", "Q1"), {{{0, -6000}, {6000, -6000}}});
    Trigger("actPrjReCalc");
    // One pillar of 400 x 400: 0.16 x 3 = 0.48 m3 and 1.6 x 3 = 4.8 m2; a
    // wall 240 thick on axis B, clear of it: 6 x 0.24 x 3 = 4.32 m3, an
    // inner wall 3 m high, not scaffolded (脚手架起算高度 3.6 m).
    const Texts rows{"砼柱 清单模板:4.8m2 / 清单实体:0.48m3", "KZ1(C30 , 400mm X 400mm) 清单模板:4.8m2 / 清单实体:0.48m3",
                     "砖墙 砖墙清单实体:4.32m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
                     "Q1(MU10 , 240mm) 砖墙清单实体:4.32m3 / 清单脚手架:0m2 / 定额脚手架:0m2"};
    EXPECT_EQ(CivilSummary(), rows);
    TfrmFarCompSummaryList& summary = *FForm.GetFarCompSummaryList();
    summary.Logic().SelectRow(3);

    FForm.ClearQuantityPanels();
    EXPECT_EQ(summary.thgCompSummaryList().DataProvider()->GetRowCount(), 0);
    EXPECT_EQ(summary.thgComp().DataProvider()->GetRowCount(), 0);
    EXPECT_EQ(summary.Logic().GetCurSummary(), nullptr);
    EXPECT_EQ(summary.Logic().GetProject(), FForm.GetProject()) << "the project stays bound";

    Trigger("actPrjReCalc");
    ASSERT_TRUE(summary.isVisible());
    EXPECT_EQ(GridRows(summary.thgCompSummaryList(), {"DisplayName", "FilterQty"}), rows);
    EXPECT_EQ(summary.Logic().GetSelectedRow(), 3) << "the row chosen before";
}

// "土建小计" shown in the board's pane lets go of its rows before
// "重新计算" frees the summaries they show, and lists them again after, the
// project and the chosen row kept, also when recalculated twice. (No bill
// item ships, so "工程清单/定额" has no rows here: its window is only shown
// through the recalculations, its rows' release is tested with its logic.)
TEST_F(TUserRoad, ARecalculationEmptiesTheShownSubtotalBeforeItReplacesItsRows)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}});
    Place(AddDefinition("现浇板", "B1"), {{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}});
    Trigger("actPrjReCalc");
    const auto rowCount = [](TThunderGrid& Grid) {
        return Grid.DataProvider() ? Grid.DataProvider()->GetRowCount() : 0;
    };

    Trigger("actSubTotal");
    TfrmCompSubtotal& subtotal = *FForm.GetCompSubtotalForm();
    ASSERT_TRUE(subtotal.isVisible());
    const int rows = rowCount(subtotal.thgSubTotalReport());
    ASSERT_GT(rows, 1);
    // The second row clicked: its components listed below.
    TThunderGrid& tree = subtotal.thgSubTotalReport();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.CellRect(1, tree.DataRowToGridRow(1)).center());
    ASSERT_EQ(subtotal.Logic().SelectedRow(), 1);
    const int components = rowCount(subtotal.thgComp());
    ASSERT_GT(components, 0);
    FForm.ClearQuantityPanels();
    EXPECT_EQ(rowCount(subtotal.thgSubTotalReport()), 0);
    EXPECT_EQ(rowCount(subtotal.thgComp()), 0);
    EXPECT_EQ(subtotal.Logic().SelectedNode(), nullptr);
    EXPECT_EQ(subtotal.Logic().GetProject(), FForm.GetProject()) << "the project stays bound";
    for (int pass = 0; pass < 2; ++pass) {
        Trigger("actPrjReCalc");
        QCoreApplication::processEvents();
        EXPECT_EQ(rowCount(subtotal.thgSubTotalReport()), rows);
        EXPECT_EQ(subtotal.Logic().SelectedRow(), 1) << "the row chosen before";
        EXPECT_EQ(rowCount(subtotal.thgComp()), components);
    }

    Trigger("actFrmPrjQDDE");
    TfrmPrjQDDE& items = *FForm.GetPrjQDDEForm();
    ASSERT_TRUE(items.isVisible());
    for (int pass = 0; pass < 2; ++pass)
        Trigger("actPrjReCalc");
    EXPECT_EQ(items.Logic().GetProject(), FForm.GetProject());
}

// "土建小计" over the recalculated building (its figures are worked above
// kCivilSummary): the window opens on "清单实体", the bill entity every
// concrete kind of the library names its volume by, so the pillars', beams'
// and slab's volumes stand together on the first storey; the brick walls
// keep the system's own name for theirs and show it when "砖墙清单实体" is
// chosen; the door's opening is under "清单门面积".
TEST_F(TUserRoad, TheCivilSubtotalShowsTheConcreteVolumesTogetherUnderTheBillEntity)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    DrawBuilding();
    Trigger("actPrjReCalc");
    Trigger("actSubTotal");
    TfrmCompSubtotal& subtotal = *FForm.GetCompSubtotalForm();
    ASSERT_TRUE(subtotal.isVisible());
    QComboBox& quantities = subtotal.cbCaclResult();
    EXPECT_EQ(quantities.currentText().toStdString(), "清单实体");
    // Each row as the grid shows it: "序号 显示名称 工程量 单位".
    const auto rows = [&subtotal] {
        TThunderGrid& grid = subtotal.thgSubTotalReport();
        Texts shown;
        for (int r = grid.TitleRows(); r < grid.RowCount(); ++r)
            shown.push_back(grid.GetCellText(0, r) + " " + grid.GetCellText(1, r) + " " + grid.GetCellText(2, r) + " " +
                            grid.GetCellText(3, r));
        return shown;
    };
    EXPECT_EQ(rows(), (Texts{"1 1层  ", "1.1 KZ1(C30 , 400mm X 400mm) 1.92 m3", "1.2 KL1(C30 , 400mm X 400mm) 3.6 m3",
                             "1.3 Q1(MU10 , 240mm)  ", "1.4 M1  ", "1.5 B1(C30) 3.76 m3"}));

    for (const auto& [name, shown] :
         {std::pair{"砖墙清单实体", Texts{"1 1层  ", "1.1 KZ1(C30 , 400mm X 400mm)  ", "1.2 KL1(C30 , 400mm X 400mm)  ",
                                          "1.3 Q1(MU10 , 240mm) 6.53 m3", "1.4 M1  ", "1.5 B1(C30)  "}},
          {"清单门面积", Texts{"1 1层  ", "1.1 KZ1(C30 , 400mm X 400mm)  ", "1.2 KL1(C30 , 400mm X 400mm)  ",
                               "1.3 Q1(MU10 , 240mm)  ", "1.4 M1 1.89 m2", "1.5 B1(C30)  "}}}) {
        const int index = quantities.findText(QString::fromUtf8(name));
        ASSERT_GE(index, 0) << name;
        quantities.setCurrentIndex(index);
        emit quantities.activated(index);
        EXPECT_EQ(rows(), shown) << name;
    }
    Trigger("actProjectClose");
    EXPECT_EQ(FForm.GetProject(), nullptr);
}

// The axis-net definition shares the drawing the project's picture cache
// keeps, and keeps showing it after the board comes back. "关闭工程" with
// "土建小计" in the board's pane lets it go; a document freed behind the
// windows' backs (as this fixture's end frees it before the window, with
// "土建小计" still showing and the definition next in the pane) leaves the
// frame nothing to read: fitting the frame then read the freed drawing.
TEST_F(TUserRoad, TheSubtotalLeftShowingLetsTheDrawingOfTheClosedProjectGo)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    kvld::TAxisNetImageFrame& frame = AxisNetDefinition()->frmAxisNetImageFrame->Logic();
    EXPECT_TRUE(frame.IsImageShown());
    Trigger("actSubTotal");
    ASSERT_TRUE(FForm.GetCompSubtotalForm()->isVisible());
    Trigger("actProjectClose");
    EXPECT_EQ(FForm.GetProject(), nullptr);
    EXPECT_FALSE(frame.IsImageShown());

    ReopenFromRecentProjects((FDir.Path() / "work" / "教学楼" / kMainFileName).string());
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actAxisNetDefine");
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    BackToTheBoard();
    Trigger("actSubTotal");
    ASSERT_TRUE(FForm.GetCompSubtotalForm()->isVisible());
    EXPECT_TRUE(frame.IsImageShown());

    kvld::AppContext()->CloseDocument();
    EXPECT_FALSE(frame.IsImageShown());
    EXPECT_EQ(frame.GetProxy().GetImage(), nullptr);
    EXPECT_EQ(frame.GetProxy().GetLoader(), nullptr);
    EXPECT_FALSE(frame.GetProxy().IsCadImage());
    // Nor are the freed project's sheet and net list kept.
    EXPECT_EQ(frame.GetSheet(), nullptr);
    EXPECT_EQ(frame.GetAxisNetList(), nullptr);
    frame.ApplyZoomLimits();
    frame.ViewResized();
    frame.FitWholeDrawing();

    // The project opened next is shown without a look at the freed one, and
    // its whole calculation is followed by the vertical deduction.
    ReopenFromRecentProjects((FDir.Path() / "work" / "教学楼" / kMainFileName).string());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(FForm.GetProject(), nullptr);
    EXPECT_TRUE(FForm.GetProject()->OnAfterBluePrintCalc);
    Trigger("actAxisNetDefine");
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    ASSERT_NE(frame.GetSheet(), nullptr);
    EXPECT_EQ(frame.GetSheet()->GetRoot(), FForm.GetProject());
    EXPECT_EQ(frame.GetAxisNetList(), FForm.GetProject()->GetAxisNetList());
    BackToTheBoard();
}

// An assistant axis begun in "轴网定义" while the document is freed behind
// the windows: the next input ends the command without finishing it on the
// freed sheet and nets, Esc and "停止" find nothing to end, and the project
// opened next starts the command afresh.
TEST_F(TUserRoad, ACommandBegunInTheAxisNetDefinitionEndsWithTheFreedDocument)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actAxisNetDefine");
    kvld::TAxisNetImageFrame& frame = AxisNetDefinition()->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    ASSERT_TRUE(frame.StartNewAssistantAxisNet("辅轴"));
    frame.MouseDown(TCaMouseButton::Left, 0, 100, 100);
    frame.MouseUp(TCaMouseButton::Left, 0, 100, 100);
    ASSERT_NE(frame.GetMediator().GetCurrentCommand(), nullptr);

    kvld::AppContext()->CloseDocument();
    frame.MouseMove(0, 120, 120);
    EXPECT_EQ(frame.GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_EQ(frame.GetMediator().GetBluePrint(), nullptr);
    EXPECT_EQ(frame.GetMediator().GetAxisNetList(), nullptr);
    frame.KeyDown(kvld::kKeyEscape, 0);
    frame.StopCommand();
    EXPECT_FALSE(frame.GetPopupItems().Stop);

    ReopenFromRecentProjects((FDir.Path() / "work" / "教学楼" / kMainFileName).string());
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actAxisNetDefine");
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    ASSERT_TRUE(frame.StartNewAssistantAxisNet("辅轴"));
    EXPECT_EQ(frame.GetMediator().GetBluePrint(), frame.GetSheet());
    frame.StopCommand();
    EXPECT_EQ(frame.GetMediator().GetCurrentCommand(), nullptr);
    BackToTheBoard();
}

// "工程量计算书" over a drawn and recalculated floor: the non-modal window
// shows the six result columns, lists the chosen row's components, finds a
// pillar on the board after making itself small at the board's corner, lets
// go of its rows while a recalculation replaces the summaries, and leaves with
// the project.
TEST_F(TUserRoad, TheCalculationSheetShowsTheRecalculatedFloorAndFindsItsPillarOnTheBoard)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}});
    Trigger("actPrjReCalc");

    Trigger("actCalcExpr");
    TfrmCalcExpr& sheet = *FForm.GetCalcExprForm();
    ASSERT_TRUE(sheet.isVisible());
    EXPECT_TRUE(sheet.isWindow());
    EXPECT_EQ(sheet.windowTitle().toStdString(), "工程量计算书");
    TThunderGrid& tree = sheet.thgSubTotalReport();
    const Texts defaults{"清单实体", "定额实体", "定额模板", "定额超高模板", "定额单排脚手架", "定额双排脚手架"};
    Texts captions;
    for (int i = 0; i < tree.Columns().Count(); ++i)
        if (tree.Columns().GetColumn(i)->Visible())
            captions.push_back(tree.Columns().GetColumn(i)->Title().Caption());
    Texts expected{"序号", "构件信息"};
    expected.insert(expected.end(), defaults.begin(), defaults.end());
    EXPECT_EQ(captions, expected);
    const Texts rows = GridRows(tree, {"Index", "Name"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], "1.1 KZ1");

    bool select = true;
    tree.OnSelectCell(&tree, 1, tree.DataRowToGridRow(1), select);
    TThunderGrid& comp = sheet.thgComp();
    ASSERT_EQ(comp.DataProvider()->GetRowCount(), 1);
    const int locate = comp.Columns().Count() - 1;
    EXPECT_EQ(comp.Columns().GetColumn(locate)->FieldName(), "ConvLocate");
    // Only the pillar's locate cell carries the locate mark.
    EXPECT_FALSE(comp.GetCellImage(locate, comp.TitleRows()).isNull());
    EXPECT_TRUE(comp.GetCellImage(locate - 1, comp.TitleRows()).isNull());
    EXPECT_TRUE(comp.GetCellImage(locate, comp.TitleRows() + 1).isNull()) << "a row without a component";
    // The pillar's own results are offered for the custom display.
    const Texts& results = sheet.Logic().ResultNames().Items;
    EXPECT_NE(std::find(results.begin(), results.end(), "清单实体"), results.end());

    // A click on the mark locates the pillar.
    QTest::mouseClick(comp.viewport(), Qt::LeftButton, {}, comp.CellRect(locate, comp.TitleRows()).center());
    EXPECT_TRUE(sheet.IsShrunk());
    EXPECT_EQ(sheet.size(), QSize(400, 200));
    // The board's origin: the sums of the Left and Top of its parent controls.
    QPoint origin;
    for (const QWidget* parent = FForm.GetImageForm()->parentWidget(); parent; parent = parent->parentWidget())
        origin += parent->pos();
    EXPECT_EQ(sheet.pos(), origin);
    const Texts said = Messages();
    EXPECT_EQ(std::count(said.begin(), said.end(), "该构件找不到对应的图形！"), 0) << "the pillar was found";

    FForm.ClearQuantityPanels();
    EXPECT_EQ(tree.DataProvider()->GetRowCount(), 0);
    EXPECT_EQ(comp.DataProvider()->GetRowCount(), 0);
    Trigger("actPrjReCalc");
    EXPECT_EQ(GridRows(tree, {"Index", "Name"}), rows);

    Trigger("actProjectClose");
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.Logic().GetProject(), nullptr);
}

// "工程构件" chosen in the navigator while "工程量计算书" is shown: the sheet
// shrinks to make room for the component page.
TEST_F(TUserRoad, TheComponentPageOfTheNavigatorShrinksAShownCalculationSheet)
{
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    ClickGroup(kvld::TNavigatorGroup::Results);
    Trigger("actCalcExpr");
    TfrmCalcExpr& sheet = *FForm.GetCalcExprForm();
    ASSERT_TRUE(sheet.isVisible());
    EXPECT_FALSE(sheet.IsShrunk());
    BackToTheBoard();
    EXPECT_TRUE(sheet.IsShrunk());
    EXPECT_EQ(sheet.size(), QSize(400, 200));
}

// Two pillars drawn over each other and "重新计算": "重叠检查" names the pair
// once, its mark finds the first pillar on the board, and once the second is
// moved away "刷新" finds nothing.
TEST_F(TUserRoad, TwoPillarsOnOneSpotShowInTheOverlapCheckAfterTheRecalculation)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
    Place(AddDefinition("砼柱", "KZ2"), {{{0, 0}}});
    ASSERT_EQ(PlacedCounts(), (std::map<std::string, int>{{"KZ1", 2}, {"KZ2", 1}}));
    Trigger("actPrjReCalc");

    Trigger("actOverlapCheck");
    TFrmOverlapCheck& window = *FForm.GetOverlapCheckForm();
    ASSERT_TRUE(window.isVisible());
    TThunderGrid& grid = window.thgOverlap();
    EXPECT_EQ(GridRows(grid, {"Index", "ProbDesc", "BluePrintName", "FloorName"}),
              Texts{"1 KZ1与KZ2重叠 一层平面 1"});
    EXPECT_TRUE(window.Action("actExportExcel")->isEnabled());

    FNotifier.FMessages.clear();
    const int locate = grid.Columns().Count() - 1;
    ASSERT_FALSE(grid.GetCellImage(locate, grid.TitleRows()).isNull());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(locate, grid.TitleRows()).center());
    EXPECT_TRUE(Messages().empty()) << "the first pillar was found";
    const std::vector<TCaBaseShape*> selected = FForm.GetCurrentBluePrint()->GetAllSelected();
    ASSERT_EQ(selected.size(), 1u);
    auto* found = dynamic_cast<TCaDigitizerShape*>(selected.front());
    ASSERT_NE(found, nullptr);
    auto* component = dynamic_cast<TCaBluePrintComponent*>(found->GetPrjComponent());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetName(), "KZ1");

    const std::vector<TCaDigitizerShape*> pillars = PlacedOfKind("砼柱");
    const auto second = std::find_if(pillars.begin(), pillars.end(), [](TCaDigitizerShape* Shape) {
        auto* drawn = dynamic_cast<TCaBluePrintComponent*>(Shape->GetPrjComponent());
        return drawn && drawn->GetName() == "KZ2";
    });
    ASSERT_NE(second, pillars.end());
    {
        const kvld::TTransactionScope moving("移动");
        (*second)->MoveBy(0, -3000);
    }
    Trigger("actPrjReCalc");
    window.Action("actRefresh")->trigger();
    EXPECT_EQ(grid.DataProvider()->GetRowCount(), 0);

    // Back on the same spot the pair is found again; once the first pillar is
    // deleted from the board its finding's mark says it is gone.
    {
        const kvld::TTransactionScope moving("移动");
        (*second)->MoveBy(0, 3000);
    }
    Trigger("actPrjReCalc");
    window.Action("actRefresh")->trigger();
    ASSERT_EQ(grid.DataProvider()->GetRowCount(), 1);
    const QPoint mark = grid.CellRect(locate, grid.TitleRows()).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, mark);
    ASSERT_EQ(FForm.GetCurrentBluePrint()->GetAllSelected().size(), 1u);
    QTest::keyClick(View(), Qt::Key_Delete);
    ASSERT_EQ(PlacedCounts(), (std::map<std::string, int>{{"KZ1", 1}, {"KZ2", 1}}));
    FNotifier.FMessages.clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, mark);
    EXPECT_EQ(Messages(), Texts{"该构件找不到对应的图形！"});
}

// A pillar clicked on the board and Delete pressed: its shape goes in one
// step that holds everything the deletion writes (the views' refresh too),
// and "撤消" brings it back.
TEST_F(TUserRoad, APillarClickedOnTheBoardGoesWithDeleteAndComesBackWithUndo)
{
    // The undo store records from the start, as in the program.
    kvld::test::TRecordingStore recording;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
    ASSERT_EQ(PlacedCounts().at("KZ1"), 2);
    TCaShapeList& shapes = *FForm.GetCurrentBluePrint()->GetShapeList();
    const int drawn = shapes.GetCount();
    FNotifier.FMessages.clear();
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({6000, 0}));
    ASSERT_EQ(FForm.GetCurrentBluePrint()->GetAllSelected().size(), 1u);
    // The deletion writes nothing outside its step.
    QTest::keyClick(View(), Qt::Key_Delete);
    EXPECT_EQ(Messages(), Texts{"是否删除选中的构件？"});
    EXPECT_EQ(shapes.GetCount(), drawn - 1);
    ASSERT_FALSE(recording.Captions().empty());
    EXPECT_EQ(recording.Captions().front(), "删除选择对象");

    Trigger("actUndo");
    EXPECT_EQ(shapes.GetCount(), drawn);
    Trigger("actPrjReCalc");
    // Both pillars again, 2 x 0.48 m3 and 2 x 4.8 m2.
    EXPECT_EQ(CivilSummary(), (Texts{"砼柱 清单模板:9.6m2 / 清单实体:0.96m3",
                                     "KZ1(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"}));
}

// Two pillars placed, one deleted: "重新计算" counts what the sheet holds
// after Delete, "撤消" and "重做", and nothing once the placements are undone
// too; the board paints every state, and a pillar brought back finds its
// component. None of these steps, nor the recalculations, writes the undo
// pages outside a step. A recalculation that
// rewrites the model is a step of its own, which "撤消" takes back first.
TEST_F(TUserRoad, WhatDeleteUndoAndRedoLeaveOnTheSheetIsWhatTheSummaryCounts)
{
    const TRecordedSteps recorded;
    TwoPillarsTheSecondPicked();
    ASSERT_FALSE(HasFatalFailure());
    TCaShapeList& shapes = *FForm.GetCurrentBluePrint()->GetShapeList();
    const int drawn = shapes.GetCount();
    FNotifier.FMessages.clear();

    const Texts one{"砼柱 清单模板:4.8m2 / 清单实体:0.48m3", "KZ1(C30 , 400mm X 400mm) 清单模板:4.8m2 / 清单实体:0.48m3"};
    const Texts two{"砼柱 清单模板:9.6m2 / 清单实体:0.96m3", "KZ1(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"};
    const auto recalculated = [this] {
        Trigger("actPrjReCalc");
        return CivilSummary();
    };
    // "撤消" and "重做" as the user reaches them, from the board.
    const auto step = [this](const char* Action, int Times) {
        BackToTheBoard();
        for (int i = 0; i < Times; ++i)
            Trigger(Action);
    };
    const auto painted = [this] {
        QCoreApplication::processEvents();
        return !View()->grab().toImage().isNull();
    };
    QTest::keyClick(View(), Qt::Key_Delete);
    ASSERT_EQ(shapes.GetCount(), drawn - 1);
    EXPECT_EQ(StoreyComponents("KZ1"), 1) << "the deletion takes the storey component out in its step";
    EXPECT_EQ(recalculated(), one);
    EXPECT_TRUE(painted());

    // The recalculation, then the deletion.
    step("actUndo", 2);
    ASSERT_EQ(shapes.GetCount(), drawn);
    EXPECT_EQ(StoreyComponents("KZ1"), 2);
    EXPECT_TRUE(painted());
    for (int i = 0; i < shapes.GetCount(); ++i) {
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i))) {
            EXPECT_NE(shape->GetPrjComponent(), nullptr) << "shape " << i;
        }
    }
    step("actRedo", 1);
    EXPECT_EQ(shapes.GetCount(), drawn - 1);
    EXPECT_EQ(StoreyComponents("KZ1"), 1);
    EXPECT_TRUE(painted());
    step("actRedo", 1);
    EXPECT_EQ(CivilSummary(), one) << "the recalculation redone";
    step("actUndo", 2);
    EXPECT_EQ(recalculated(), two);

    // That recalculation, and both placements: nothing is left to count.
    step("actUndo", 3);
    EXPECT_EQ(PlacedCounts().count("KZ1"), 0u);
    EXPECT_EQ(StoreyComponents("KZ1"), 0);
    EXPECT_TRUE(painted());
    EXPECT_EQ(recalculated(), Texts{});
    EXPECT_EQ(MessagesBesides("是否删除选中的构件？"), Texts{}) << "the store refused a step";
}

// The board's "复制" of both pillars, "粘贴" at a clicked point: the copies
// stand there with the lower left corner of the selection at the click,
// in one step "粘贴" that "重新计算" counts and "撤消" takes back; then the
// pillar at 2/A dragged with the left button held moves by the drag in one
// step "移动图元", and the summary still counts two pillars.
TEST_F(TUserRoad, TwoPillarsCopiedArePastedAtAClickAndOneIsDraggedEachInOneStep)
{
    const TRecordedSteps recorded;
    TCaUndoRedoManager& store = recorded.FStore;
    TwoPillarsTheSecondPicked();
    ASSERT_FALSE(HasFatalFailure());
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    FNotifier.FMessages.clear();
    const auto boardAction = [this](std::string_view Name) {
        QAction* action = FForm.GetImageForm()->Actions().Find(Name);
        ASSERT_NE(action, nullptr) << Name;
        action->setEnabled(true);
        action->trigger();
        QCoreApplication::processEvents();
    };
    const auto recalculated = [this] {
        Trigger("actPrjReCalc");
        return CivilSummary();
    };
    const auto modelAt = [this](QPoint At) {
        const kvld::TImagePoint image = Board().ScreenToImage(At.x(), At.y());
        GPointF model;
        Board().ImageToModel(image.X, image.Y, model.X, model.Y);
        return model;
    };
    const auto moveTo = [this](QPoint At, Qt::MouseButtons Buttons) {
        QMouseEvent move(QEvent::MouseMove, QPointF(At), View()->mapToGlobal(QPointF(At)), Qt::NoButton, Buttons,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(View(), &move);
    };
    // Where the pillars of the sheet stand: the middles of their outlines
    // (400 mm square), lowest X first.
    const auto pillarPoints = [&sheet] {
        std::vector<GPointF> points;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(sheet)) {
            TCaPointList& outline = *shape->GetPointList();
            if (shape->GetCompSubClass() != "砼柱" || outline.GetCount() == 0)
                continue;
            GPointF low = outline.GetPoint(0)->GetGPointF();
            GPointF high = low;
            for (int i = 1; i < outline.GetCount(); ++i) {
                const GPointF p = outline.GetPoint(i)->GetGPointF();
                low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
                high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
            }
            points.push_back({(low.X + high.X) / 2, (low.Y + high.Y) / 2});
        }
        std::sort(points.begin(), points.end(), [](GPointF A, GPointF B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
        return points;
    };
    const Texts two{"砼柱 清单模板:9.6m2 / 清单实体:0.96m3", "KZ1(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"};
    const Texts four{"砼柱 清单模板:19.2m2 / 清单实体:1.92m3", "KZ1(C30 , 400mm X 400mm) 清单模板:19.2m2 / 清单实体:1.92m3"};

    BackToTheBoard();
    boardAction("actSelectAll");
    ASSERT_EQ(sheet.GetSelectedShapes().size(), 2u);
    boardAction("actCopy");
    EXPECT_TRUE(sheet.GetAllSelected().empty()) << "the copy leaves nothing selected";
    EXPECT_EQ(PlacedCounts().at("KZ1"), 2) << "a copy places nothing";
    boardAction("actPaste");
    EXPECT_EQ(Board().GetMediator().GetDrawMode(), 21);
    const QPoint click = ScreenOf({0, -3000});
    const GPointF at = modelAt(click);
    moveTo(click, Qt::NoButton);
    QTest::mouseClick(View(), Qt::LeftButton, {}, click);
    EXPECT_EQ(Board().GetMediator().GetDrawMode(), 0) << "the click ends the paste mode";
    EXPECT_EQ(PlacedCounts().at("KZ1"), 4);
    EXPECT_EQ(StoreyComponents("KZ1"), 4) << "the summaries count the copies";
    ASSERT_NE(store.GetUndoCaptions(1), nullptr);
    ASSERT_FALSE(store.GetUndoCaptions(1)->empty());
    EXPECT_EQ(store.GetUndoCaptions(1)->front(), "粘贴");
    const GPointF a1 = Crossings().front();
    const std::vector<GPointF> pasted = pillarPoints();
    ASSERT_EQ(pasted.size(), 4u);
    EXPECT_NEAR(pasted[0].X, a1.X, 1e-6);
    EXPECT_NEAR(pasted[1].X, at.X + 200, 1e-6) << "the selection's lower left corner goes to the click";
    EXPECT_NEAR(pasted[1].Y, at.Y + 200, 1e-6);
    EXPECT_NEAR(pasted[3].X, at.X + 6200, 1e-6);
    EXPECT_NEAR(pasted[3].Y, at.Y + 200, 1e-6);
    EXPECT_EQ(recalculated(), four);

    // The recalculation, then the paste.
    BackToTheBoard();
    Trigger("actUndo");
    Trigger("actUndo");
    EXPECT_EQ(PlacedCounts().at("KZ1"), 2);
    EXPECT_EQ(StoreyComponents("KZ1"), 2);
    EXPECT_EQ(recalculated(), two);

    // The drag-move: the pillar at 2/A clicked, then pressed and dragged.
    // The clicks select outside any step, as every selection does; the drag
    // writes only inside its step.
    BackToTheBoard();
    const QPoint from = ScreenOf({6000, 0});
    const QPoint to = ScreenOf({6000, -2000});
    QTest::mouseClick(View(), Qt::LeftButton, {}, from);
    ASSERT_EQ(sheet.GetSelectedShapes().size(), 1u);
    boardAction("actMove");
    EXPECT_TRUE(Board().DragMoveArmed) << "a pillar clicked may be moved";
    QTest::mousePress(View(), Qt::LeftButton, {}, from);
    moveTo(to, Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
    EXPECT_FALSE(Board().DragMoveArmed) << "the release disarms the drag-move";
    EXPECT_EQ(store.GetUndoCaptions(1)->front(), "移动图元");
    const GPointF start = modelAt(from);
    const GPointF end = modelAt(to);
    const std::vector<GPointF> moved = pillarPoints();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NEAR(moved[0].X, a1.X, 1e-6) << "the pillar not selected stays";
    EXPECT_NEAR(moved[1].X, a1.X + 6000 + end.X - start.X, 1e-6);
    EXPECT_NEAR(moved[1].Y, a1.Y + end.Y - start.Y, 1e-6);
    EXPECT_LT(moved[1].Y, a1.Y - 1000);
    EXPECT_EQ(recalculated(), two);

    // A drag away and back to where it started records no step and moves
    // nothing.
    BackToTheBoard();
    const std::vector<std::string> steps = *store.GetUndoCaptions(1);
    QTest::mousePress(View(), Qt::LeftButton, {}, to);
    moveTo(from, Qt::LeftButton);
    moveTo(to, Qt::LeftButton);
    QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
    EXPECT_EQ(*store.GetUndoCaptions(1), steps);
    EXPECT_EQ(pillarPoints(), moved);
    EXPECT_EQ(MessagesBesides(""), Texts{}) << "the store refused a step";
}

// "镜像复制" of the pillar at 2/A about axis 1, answered "是" in "询问":
// the source leaves the sheet and the summary in the mirror's step, so
// "重新计算" counts the pillar kept and the mirrored one; "撤消" brings the
// source back with its figures, "重做" takes it out again.
TEST_F(TUserRoad, AMirrorThatDeletesItsSourceCountsWhatTheSheetShowsThroughUndoAndRedo)
{
    const TRecordedSteps recorded;
    TwoPillarsTheSecondPicked();
    ASSERT_FALSE(HasFatalFailure());
    TCaShapeList& shapes = *FForm.GetCurrentBluePrint()->GetShapeList();
    const int drawn = shapes.GetCount();
    FNotifier.FMessages.clear();

    const Texts two{"砼柱 清单模板:9.6m2 / 清单实体:0.96m3", "KZ1(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"};
    // The board's painting brings its actions up to date with the selection.
    View()->grab();
    Trigger("actFlipCopyObjects");
    OnNextModal([](QWidget* Modal) {
        auto* question = qobject_cast<TTfrmFilpCopyConfirmForm*>(Modal);
        ASSERT_NE(question, nullptr);
        Click(question->btnYes);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({0, 0}));
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({0, -6000}));
    QTest::keyClick(View(), Qt::Key_Escape);
    ASSERT_EQ(shapes.GetCount(), drawn) << "the copy in, the source out";
    EXPECT_EQ(StoreyComponents("KZ1"), 2) << "the source's storey component left in the step";
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), two);

    // The recalculation, then the mirror: the source back, the copy gone.
    BackToTheBoard();
    Trigger("actUndo");
    Trigger("actUndo");
    EXPECT_EQ(shapes.GetCount(), drawn);
    EXPECT_EQ(StoreyComponents("KZ1"), 2);
    for (int i = 0; i < shapes.GetCount(); ++i) {
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i))) {
            EXPECT_NE(shape->GetPrjComponent(), nullptr) << "shape " << i;
        }
    }
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), two);
    BackToTheBoard();
    Trigger("actUndo");
    Trigger("actRedo");
    EXPECT_EQ(StoreyComponents("KZ1"), 2);
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), two);
    EXPECT_EQ(MessagesBesides(""), Texts{}) << "the store refused a step";
}

// "删除图形" on a definition's row of the sheet list "图纸": both pillars
// leave the sheet with their storey components in one step that holds its
// recalculation, so "重新计算" counts nothing; "撤消" (the recalculation,
// then the deletion) brings back both pillars and their figures. Strict
// pages from the deletion on.
TEST_F(TUserRoad, TheSheetListsDeleteShapesTakesADefinitionsPillarsOutOfTheSummaryInOneStep)
{
    const TRecordedSteps recorded;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* pillars = AddDefinition("砼柱", "KZ1");
    Place(pillars, {{{0, 0}}, {{6000, 0}}});
    ASSERT_EQ(StoreyComponents("KZ1"), 2);

    TfrmPages& pages = *FForm.GetPagesForm();
    pages.actExpandAll->trigger();
    kvld::TSheetPanel& list = pages.Logic();
    int row = -1;
    for (int i = 0; i < list.GetRowCount(); ++i)
        if (auto* item = dynamic_cast<TCaComponentSetPageViewItem*>(list.GetRow(i)); item && item->GetComponentSet() == pillars)
            row = i;
    ASSERT_GE(row, 0) << "the definition under its sheet";
    EXPECT_EQ(list.GetRowText(row), "2");
    // A click on the row's name.
    const kvld::TSheetPanel::TRowPaint paint = list.DescribeRow(row, 0, pages.lbList->viewport()->width());
    const QRect rect = pages.lbList->visualItemRect(pages.lbList->item(row));
    QTest::mouseClick(pages.lbList->viewport(), Qt::LeftButton, {}, QPoint((paint.TextLeft + paint.TextRight) / 2, rect.center().y()));
    ASSERT_EQ(list.GetSelectedRow(), row);
    pages.UpdateActions();
    ASSERT_TRUE(pages.actDeleteSection->isEnabled());

    FNotifier.FMessages.clear();
    pages.actDeleteSection->trigger();
    EXPECT_EQ(Messages(), Texts{"是否确定删除当前图纸上该构件类别的所有图形？"});
    EXPECT_EQ(PlacedCounts().count("KZ1"), 0u);
    EXPECT_EQ(StoreyComponents("KZ1"), 0);
    EXPECT_EQ(recorded.FRecording.Captions().front(), "删除图形");
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), Texts{});

    BackToTheBoard();
    Trigger("actUndo");
    Trigger("actUndo");
    EXPECT_EQ(PlacedCounts().at("KZ1"), 2);
    EXPECT_EQ(StoreyComponents("KZ1"), 2);
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), (Texts{"砼柱 清单模板:9.6m2 / 清单实体:0.96m3",
                                     "KZ1(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"}));
    EXPECT_EQ(MessagesBesides("是否确定删除当前图纸上该构件类别的所有图形？"), Texts{}) << "the store refused a step";
}

// "删除图纸" on the sheet's row of "图纸": the sheet goes with its
// definitions, their placed components and those components' storey
// components, so "重新计算" counts nothing (it crashed on the storey
// components of freed placed components before).
TEST_F(TUserRoad, ADeletedSheetTakesItsPillarsOutOfTheSummary)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
    ASSERT_EQ(StoreyComponents("KZ1"), 2);
    TfrmPages& pages = *FForm.GetPagesForm();
    kvld::TSheetPanel& list = pages.Logic();
    int row = -1;
    for (int i = 0; i < list.GetRowCount() && row < 0; ++i)
        if (list.GetRow(i) && !dynamic_cast<TCaComponentSetPageViewItem*>(list.GetRow(i)))
            row = i;
    ASSERT_GE(row, 0) << "the sheet's row";
    ASSERT_EQ(list.GetRowText(row), "一层平面");
    list.SetSelectedRow(row);
    pages.UpdateActions();
    ASSERT_TRUE(pages.actPageDelete->isEnabled());
    FNotifier.FMessages.clear();
    pages.actPageDelete->trigger();
    ASSERT_EQ(Messages().front(), "是否确定删除当前图纸？\r\n一层平面\r\n所有该图纸下面的图形元件都将一起被删除且不可恢复！");
    EXPECT_EQ(PlacedCounts().count("KZ1"), 0u);
    EXPECT_EQ(StoreyComponents("KZ1"), 0);
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), Texts{});
}

// A definition drawn with, saved, and the project closed and opened again:
// "工程构件" lists the definition on the reopened sheet (the first sheet
// became current after the panel was bound), and a pillar placed with it is
// counted beside the one drawn before (its kind of digitizing read back).
TEST_F(TUserRoad, TheReopenedProjectListsItsDefinitionsAndDrawsWithThem)
{
    FForm.show();
    const std::string mainFile = (FDir.Path() / "work" / "教学楼" / kMainFileName).string();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}});
    ASSERT_EQ(PlacedCounts().at("KZ1"), 1);
    Trigger("actProjectSave");
    Trigger("actProjectClose");
    ReopenFromRecentProjects(mainFile);
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    Trigger("actPicZoomtoFit");

    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 1);
    TCaComponentSet* pillar = sets.GetComponentSet(0);
    ASSERT_EQ(pillar->GetName(), "KZ1");
    const kvld::TComponentSetPanel& panel = FForm.GetComponentSetForm()->Logic();
    Texts listed;
    for (int i = 0; i < panel.GetRowCount(); ++i)
        listed.push_back(panel.GetRow(i)->Name);
    EXPECT_EQ(listed, (Texts{"砼柱", "KZ1"}));
    Place(pillar, {{{6000, 0}}});
    EXPECT_EQ(PlacedCounts().at("KZ1"), 2);
    Trigger("actPrjReCalc");
    EXPECT_EQ(CivilSummary(), (Texts{"砼柱 清单模板:9.6m2 / 清单实体:0.96m3",
                                     "KZ1(C30 , 400mm X 400mm) 清单模板:9.6m2 / 清单实体:0.96m3"}));
}

// A beam on three pillars broken at the middle one with "梁打断" from the
// ribbon: the break is one step that keeps the history; "撤消" gives back the
// one beam with its two spans and three supports, "重做" the two beams of one
// span each between two supports; the project's storey components and
// "土建汇总" follow each state, after a recalculation too, and the broken
// beams are kept through saving and reopening; nothing writes the undo pages
// outside a step.
TEST_F(TUserRoad, ABeamBrokenAtAPillarIsOneStepThatUndoAndRedoTakeBackAndGiveAgain)
{
    const TRecordedSteps recorded;
    const kvld::test::TRecordingStore& recording = recorded.FRecording;
    FForm.show();
    const std::string mainFile = (FDir.Path() / "work" / "教学楼" / kMainFileName).string();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    // The beam first: the middle pillar snaps to its midpoint.
    Place(AddDefinition("框架梁", "KL1"), {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{3000, 0}}, {{6000, 0}}});
    ASSERT_EQ(PlacedCounts().at("KZ1"), 3);
    ASSERT_EQ(PlacedCounts().at("KL1"), 1);
    // Each beam's ends (mm from 1/A), its spans on the sheet's floor and
    // where its supports lie, from the left.
    const auto beams = [this] {
        std::vector<std::string> found;
        TCaShapeList& shapes = *FForm.GetCurrentBluePrint()->GetShapeList();
        const GPointF base = Crossings().front();
        const auto at = [&base](double X) { return std::to_string(std::lround(X - base.X)); };
        for (int i = 0; i < shapes.GetCount(); ++i) {
            auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i));
            if (!shape || shape->GetCompSubClass() != "框架梁")
                continue;
            TCaPointList& points = *shape->GetPointList();
            std::string text = at(points.GetPoint(0)->GetX()) + "-" + at(points.GetPoint(1)->GetX());
            TCaFloorMultiPolygonItem* item = shape->GetFloorMultiPolygonList()->GetCurrentItem();
            text += " spans " + std::to_string(item ? item->GetSpanList()->GetCount() : -1) + " supports";
            std::vector<double> supports;
            for (int k = 0; item && k < item->GetUpHoldList()->GetCount(); ++k)
                supports.push_back(item->GetUpHoldList()->GetSeat(k)->GetPoint()->GetX());
            std::sort(supports.begin(), supports.end());
            for (double x : supports)
                text += " " + at(x);
            found.push_back(text);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto recalculated = [this] {
        Trigger("actPrjReCalc");
        return CivilSummary();
    };
    // The beam clicked between the pillars, "梁打断", the middle support
    // clicked and the break confirmed with a right click.
    const auto breakAtTheMiddlePillar = [this] {
        BackToTheBoard();
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({1500, 0}));
        Trigger("actBreakGirder");
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, 0}));
        QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf({3000, 0}));
    };
    const auto steps = [&recording] { return recording.Captions().size(); };
    const auto step = [this](const char* Action, int Times) {
        BackToTheBoard();
        for (int i = 0; i < Times; ++i)
            Trigger(Action);
    };
    const Texts whole{"0-6000 spans 2 supports 0 3000 6000"};
    const Texts broken{"0-3000 spans 1 supports 0 3000", "3000-6000 spans 1 supports 3000 6000"};
    // The beam, 400 x 400, loses 200 to each end pillar and 400 to the
    // middle one: 5.2 m long, 5.2 x 1.2 = 6.24 m2, whole or in two pieces of
    // 2.6 m; three pillars of 0.48 m3 and 4.8 m2 of 清单模板 each, less the
    // beam's face where it meets them (the shipped 2013 formwork rule), 0.4 x
    // 0.4 = 0.16 on each end pillar and twice on the middle one: 14.4 - 4 x
    // 0.16 = 13.76 m2.
    const Texts counted{"框架梁 清单模板:6.24m2 / 清单实体:0.84m3",
                        "KL1(C30 , 400mm X 400mm) 清单模板:6.24m2 / 清单实体:0.84m3",
                        "砼柱 清单模板:13.76m2 / 清单实体:1.44m3",
                        "KZ1(C30 , 400mm X 400mm) 清单模板:13.76m2 / 清单实体:1.44m3"};
    EXPECT_EQ(recalculated(), counted);
    EXPECT_EQ(beams(), whole);
    FNotifier.FMessages.clear();

    const std::size_t stepsBefore = steps();
    breakAtTheMiddlePillar();
    EXPECT_EQ(Messages(), Texts{"是否在指定位置打断？"});
    EXPECT_EQ(steps(), stepsBefore + 1) << "one step, the history kept";
    EXPECT_EQ(PlacedCounts().at("KL1"), 2);
    EXPECT_EQ(StoreyComponents("KL1"), 2) << "the source's storey component left with it";
    EXPECT_EQ(beams(), broken);
    EXPECT_EQ(recalculated(), counted);
    EXPECT_EQ(beams(), broken) << "recalculated";

    // The recalculation, then the break.
    step("actUndo", 2);
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(PlacedCounts().at("KL1"), 1);
    EXPECT_EQ(StoreyComponents("KL1"), 1);
    EXPECT_EQ(beams(), whole);
    step("actRedo", 2);
    EXPECT_EQ(PlacedCounts().at("KL1"), 2);
    EXPECT_EQ(StoreyComponents("KL1"), 2);
    EXPECT_EQ(beams(), broken);
    // The redone recalculation counts the pieces the redone break gave back.
    EXPECT_EQ(CivilSummary(), counted) << "the break and its recalculation redone";
    EXPECT_EQ(recalculated(), counted);
    EXPECT_EQ(beams(), broken) << "redone and recalculated";
    // That recalculation undone and redone: the summary counts the pieces
    // without another recalculation.
    step("actUndo", 1);
    step("actRedo", 1);
    EXPECT_EQ(CivilSummary(), counted) << "the recalculation redone";
    EXPECT_EQ(beams(), broken) << "the recalculation redone";
    // Undone past that recalculation, the recalculation and the break: the
    // whole beam recalculates as before.
    step("actUndo", 3);
    EXPECT_EQ(StoreyComponents("KL1"), 1);
    EXPECT_EQ(recalculated(), counted);
    EXPECT_EQ(beams(), whole) << "undone and recalculated";

    breakAtTheMiddlePillar();
    EXPECT_EQ(beams(), broken) << "broken again";
    EXPECT_EQ(MessagesBesides("是否在指定位置打断？"), Texts{}) << "the store refused a step";

    Trigger("actProjectSave");
    Trigger("actProjectClose");
    ReopenFromRecentProjects(mainFile);
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    EXPECT_EQ(PlacedCounts().at("KL1"), 2);
    EXPECT_EQ(StoreyComponents("KL1"), 2);
    EXPECT_EQ(beams(), broken) << "reopened";
    EXPECT_EQ(recalculated(), counted);
    EXPECT_EQ(beams(), broken) << "reopened and recalculated";
}

// A beam on three pillars, cut by the calculation at the middle one into two
// spans, each a segment of its storey component. "构件表", its row, "编辑",
// the second segment's value typed and "确定": one step "编辑构件" that keeps
// the history; the beam keeps its spans, supports and span labels, the
// segment its value. "撤消" gives the old value back on the same spans,
// "恢复" the new one.
TEST_F(TUserRoad, ASegmentEditedInTheComponentTableIsOneStepThatKeepsTheSpans)
{
    const TRecordedSteps recorded;
    const kvld::test::TRecordingStore& recording = recorded.FRecording;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    // The shipped kind as it stands: its section reads "[构件!板厚]", which the
    // beam answers from "板厚1"/"板厚2", so "确定" finds no erroneous formula.
    Place(AddDefinition("框架梁", "KL1"), {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{3000, 0}}, {{6000, 0}}});
    Trigger("actPrjReCalc");
    const std::vector<TCaDigitizerShape*> drawn = PlacedOfKind("框架梁");
    ASSERT_EQ(drawn.size(), 1u);
    TCaDigitizerShape& beam = *drawn.front();
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(beam.GetPrjComponent());
    ASSERT_NE(placed, nullptr);
    TCaComponent* storey = placed->GetFirstFloorComponent();
    ASSERT_NE(storey, nullptr);
    ASSERT_EQ(storey->GetChildCount(), 2) << "one segment per span";
    constexpr std::string_view kCode = "砼强度等级";
    const auto segmentValue = [&](int Index) {
        auto* segment = dynamic_cast<TCaComponent*>(storey->GetChild(Index));
        TCaCompParam* param = segment ? segment->GetParamList()->FindParamByCode(kCode) : nullptr;
        return param ? param->GetParamExpr() : std::string("(none)");
    };
    // The beam's spans and supports on the sheet's floor (mm from 1/A) and
    // the span numbers of its storey component's in-situ labels.
    const auto spans = [&] {
        const GPointF base = Crossings().front();
        const auto at = [&base](double X) { return std::to_string(std::lround(X - base.X)); };
        std::string text = "spans";
        TCaFloorMultiPolygonItem* item = beam.GetFloorMultiPolygonList()->GetCurrentItem();
        for (int i = 0; item && i < item->GetSpanList()->GetCount(); ++i) {
            TCaPrjCompSpan* span = item->GetSpanList()->GetSpan(i);
            text += " " + at(span->GetStartPoint()->GetX()) + "-" + at(span->GetEndPoint()->GetX());
        }
        std::vector<double> supports;
        for (int k = 0; item && k < item->GetUpHoldList()->GetCount(); ++k)
            supports.push_back(item->GetUpHoldList()->GetSeat(k)->GetPoint()->GetX());
        std::sort(supports.begin(), supports.end());
        text += " supports";
        for (double x : supports)
            text += " " + at(x);
        text += " labels";
        TCaGirderLableList* labels = placed->GetFirstFloorComponent()->GetGirderLableList();
        for (int i = 0; labels && i < labels->GetCount(); ++i)
            if (labels->GetLable(i)->GetIsIn_SituLabel())
                text += " " + labels->GetLable(i)->GetSpanNo();
        return text;
    };
    const std::string cut = spans();
    ASSERT_EQ(cut.substr(0, cut.find(" labels")), "spans 0-3000 3000-6000 supports 0 3000 6000");
    const std::string before = segmentValue(1);
    ASSERT_NE(before, "(none)");
    ASSERT_NE(before, "C35");
    ASSERT_EQ(segmentValue(0), before);

    Trigger("actEstimatingForm");
    TfrmEstimating& table = *FForm.GetEstimatingForm();
    kvld::TEstimating& rows = table.Logic();
    int row = 0;
    while (row < rows.RowCount() && !(rows.Row(row)->IsComponentRow() && rows.Row(row)->GetComponent() == storey))
        ++row;
    ASSERT_LT(row, rows.RowCount()) << "the beam's row";
    TThunderGrid& grid = table.tdgEstimating();
    bool select = true;
    grid.OnSelectCell(&grid, 1, grid.DataRowToGridRow(row), select);
    table.UpdateActions();
    FNotifier.FMessages.clear();
    const std::size_t stepsBefore = recording.Captions().size();
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        TCaComponentCopy* copy = kvld::test::EstPropertiesCopy(Modal, shown);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->GetChildCount(), 2);
        auto* segment = dynamic_cast<TCaComponent*>(copy->GetChild(1));
        TCaCompParam* param = segment ? segment->GetParamList()->FindParamByCode(kCode) : nullptr;
        ASSERT_NE(param, nullptr);
        param->SetParamExpr("C35");
        static_cast<TfrmEstProperties*>(Modal)->btnOk->click();
    }, 2000); // the dialog of a cut beam takes a while to open
    table.Action("actEditItem")->trigger();
    ASSERT_TRUE(shown);
    EXPECT_EQ(recording.Captions().size(), stepsBefore + 1) << "one step, the history kept";
    EXPECT_EQ(recording.Captions().front(), "编辑构件");
    ASSERT_EQ(PlacedOfKind("框架梁"), drawn) << "the beam is not cut into beams of its own";
    EXPECT_EQ(spans(), cut);
    EXPECT_EQ(segmentValue(1), "C35");
    EXPECT_EQ(segmentValue(0), before);

    FForm.actUndoExecute();
    EXPECT_EQ(recording.Captions().size(), stepsBefore);
    EXPECT_EQ(segmentValue(1), before) << "撤消";
    EXPECT_EQ(spans(), cut) << "撤消";
    FForm.actRedoExecute();
    EXPECT_EQ(segmentValue(1), "C35") << "恢复";
    EXPECT_EQ(spans(), cut) << "恢复";
    EXPECT_EQ(Messages(), Texts{}) << "the store refused a step";
}

// A shipped 框架梁 drawn along the edge of a shipped 现浇板 (板厚 120):
// "重新计算" writes the slab's thickness into the beam's "板厚1"/"板厚2", and
// the section's "断面面积(扣板)" is the plain section less the slab's part.
TEST_F(TUserRoad, ABeamAlongASlabLosesTheSlabsPartOfItsSectionAfterTheRecalculation)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("框架梁", "KL1"), {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("现浇板", "B1"), {{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}});
    const std::vector<TCaDigitizerShape*> drawn = PlacedOfKind("框架梁");
    ASSERT_EQ(drawn.size(), 1u);
    const auto storey = [&] {
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(drawn.front()->GetPrjComponent());
        return placed ? placed->GetFirstFloorComponent() : nullptr;
    };
    const auto number = [](TCaComponent& Component, std::string_view Code) {
        TCaCompParam* param = Component.GetParamList()->FindParamByCode(Code);
        return param ? kvld::StrToFloatDef(param->GetParamResult(), -1) : -1;
    };
    const auto section = [](TCaComponent& Component, std::string_view Code) {
        auto* shape = dynamic_cast<ICaParameterizeShape*>(Component.GetParameterizeShape());
        std::string text;
        if (shape && shape->GetShapeResultList())
            shape->GetShapeResultList()->GetParamResultByCode(Code, text);
        return kvld::StrToFloatDef(text, -1);
    };
    Trigger("actPrjReCalc");
    TCaComponent* beam = storey();
    ASSERT_NE(beam, nullptr);
    TCaComponent& piece = beam->GetChildCount() > 0 ? *dynamic_cast<TCaComponent*>(beam->GetChild(0)) : *beam;
    EXPECT_EQ(number(piece, "板厚1") + number(piece, "板厚2"), 120) << "one face borders the slab";
    EXPECT_EQ(piece.GetParamList()->FindParamByCode("梁板关系")->GetParamResult(), "非单梁");
    const double plain = section(piece, "断面面积");
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(section(piece, "断面面积(扣板)"), plain - number(piece, "截面宽度") * 120, 1e-6);
}

// Two pillars and a beam between them drawn on the board, "重新计算",
// "三维模型" while pillars are being placed at axis crossings: the placing
// command ends, and the beam's span, which the calculation made, shows as a
// closed solid between the pillars.
TEST_F(TUserRoad, ADrawnBeamShowsInThe3DViewAsTheSolidOfItsCalculatedSpan)
{
    // What the program's start-up registers.
    kvld::RegisterRenderClasses();
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* pillars = AddDefinition("砼柱", "KZ1");
    Place(pillars, {{{0, 0}}, {{6000, 0}}});
    Place(AddDefinition("框架梁", "KL1"), {{{0, 0}, {6000, 0}}});
    const std::vector<TCaDigitizerShape*> drawn = PlacedOfKind("框架梁");
    ASSERT_EQ(drawn.size(), 1u);
    Trigger("actPrjReCalc");
    TCaFloorMultiPolygonItem* item = drawn.front()->GetFloorMultiPolygonList()->GetCurrentItem();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->GetSpanList()->GetCount(), 1) << "the calculation gives the drawn beam its span";
    ChooseDefinition(pillars);
    Trigger("actSelAxisNetPoint");
    ASSERT_NE(Board().GetMediator().GetCurrentCommand(), nullptr) << "a pillar is being placed";

    Trigger("actShow3DModel");
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr) << "the placing ends";
    Tfrm3DViewer& viewer = *FForm.Get3DRenderManager()->GetViewerForm();
    ASSERT_TRUE(viewer.isVisible());
    EXPECT_TRUE(FForm.Get3DRenderManager()->GetErrors().empty());
    // Scene units are 100 mm: a pillar its outline grown by 2 mm, 4.04 x
    // 4.04, and 10 mm more than the storey's 30 high; the beam 4 x 4 along
    // its span's line, pillar centre to pillar centre, 60.
    std::vector<long> volumes;
    const auto solids = [&volumes](const auto& Self, const kvld::TSceneNode& Node) -> void {
        if (Node.GetKind() == kvld::TSceneNodeKind::Mesh && !Node.Mesh.IsEmpty())
            volumes.push_back(std::lround(kvld::GetMeshVolume(Node.Mesh)));
        for (int i = 0; i < Node.GetChildCount(); ++i)
            Self(Self, Node.GetChild(i));
    };
    solids(solids, viewer.Container());
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<long>{491, 491, 960}));
}

// "轴网定义" is closed when another page takes the work area. The new net
// drawn in it recalculates the project once, under "正在计算工程，请稍候....";
// opened and closed again without a change nothing is recalculated; a move
// of the first net made in it ends, on closing, as a move of the sheet's axis
// origin, the net back at its insertion offset and where it was moved to on
// the drawing, and one recalculation.
TEST_F(TUserRoad, ClosingTheAxisNetDefinitionKeepsTheFirstNetInPlaceAndRecalculatesOnlyAfterAChange)
{
    kvld::TRecordingProgress progress;
    const TProgressShown shown{kvld::SetProgress(&progress)};
    const auto recalculations = [&progress] { return DefinitionRecalculations(progress); };
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(recalculations(), 1) << "the new net";
    progress.FCalls.clear();

    Trigger("actAxisNetDefine");
    BackToTheBoard();
    EXPECT_EQ(recalculations(), 0) << "nothing changed";

    Trigger("actAxisNetDefine");
    TCaAxisNetList& nets = *FForm.GetProject()->GetAxisNetList();
    TCaBaseAxisNet& first = *nets.EntryAt(0);
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    auto& link = dynamic_cast<TCaAxisNetListLink&>(*sheet.GetAxisNetListLink());
    const GPointF offset{first.GetDX(), first.GetDY()};
    const GPointF origin{link.GetRefX(), link.GetRefY()};
    const std::vector<GPointF> crossings = Crossings();
    {
        // As the frame's drag of the selected nets moves it.
        const kvld::TTransactionScope step("移动轴网");
        nets.UnselectAll();
        first.SetSelected(true);
        nets.MoveSelectedBy(500, 0);
    }
    const double moved = first.GetDX() - offset.X;
    ASSERT_NE(moved, 0);
    BackToTheBoard();
    EXPECT_EQ(first.GetDX(), offset.X);
    EXPECT_EQ(first.GetDY(), offset.Y);
    // The net stays where it was moved to on the drawing.
    EXPECT_DOUBLE_EQ(link.GetRefX(), origin.X + moved / sheet.GetHorzScale());
    EXPECT_EQ(link.GetRefY(), origin.Y);
    EXPECT_EQ(Crossings(), crossings);
    EXPECT_EQ(recalculations(), 1) << "the net had moved";
}

// A move of the first net in "轴网定义", undone and redone there: the steps
// reload the definition beside its sheet list, and closing it still compares
// the nets with what they were when it opened, so the net stays in place and
// the project is recalculated.
TEST_F(TUserRoad, AMoveUndoneAndRedoneInTheAxisNetDefinitionIsStillKeptInPlaceOnClosing)
{
    const TRecordedSteps recorded;
    kvld::TRecordingProgress progress;
    const TProgressShown shown{kvld::SetProgress(&progress)};
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actAxisNetDefine");
    TCaAxisNetList& nets = *FForm.GetProject()->GetAxisNetList();
    TCaBaseAxisNet& first = *nets.EntryAt(0);
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    auto& link = dynamic_cast<TCaAxisNetListLink&>(*sheet.GetAxisNetListLink());
    const double offset = first.GetDX();
    const double origin = link.GetRefX();
    {
        const kvld::TTransactionScope step("移动轴网");
        nets.UnselectAll();
        first.SetSelected(true);
        nets.MoveSelectedBy(500, 0);
    }
    const double moved = first.GetDX() - offset;
    ASSERT_NE(moved, 0);
    FForm.actUndoExecute();
    EXPECT_EQ(first.GetDX(), offset);
    FForm.actRedoExecute();
    ASSERT_EQ(first.GetDX(), offset + moved);
    progress.FCalls.clear();
    BackToTheBoard();
    EXPECT_EQ(first.GetDX(), offset);
    EXPECT_DOUBLE_EQ(link.GetRefX(), origin + moved / sheet.GetHorzScale());
    EXPECT_EQ(DefinitionRecalculations(progress), 1) << "the net had moved";
}

// The new-net handlers of "轴网定义", from the ribbon: "斜交轴网" asks
// "新建轴网" with the axis angle and the next free name, and its net is
// drawn with a click; "圆弧轴网" asks without the angle, and cancelling it
// draws nothing. The sheet is a drawing, not a blank page: the box
// "轴网起点设置在左下角" is not offered.
TEST_F(TUserRoad, TheNewNetHandlersAskForTheNetBeforeItIsDrawn)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actAxisNetDefine");
    TfrmCreateAxisNet& definition = *AxisNetDefinition();
    TCaAxisNetList& nets = *FForm.GetProject()->GetAxisNetList();
    std::vector<std::string> asked;
    OnNextModal([&asked](QWidget* Modal) {
        auto* prompt = qobject_cast<TfrmAxisNetInfoWithAxisAngle*>(Modal);
        ASSERT_NE(prompt, nullptr) << "with the axis angle";
        asked.push_back(prompt->windowTitle().toStdString() + " " + prompt->edtName->text().toStdString());
        EXPECT_FALSE(prompt->chkAuotDispose->isEnabled());
        Click(prompt->btnOk);
    });
    Trigger("actNewHeteroAxisNet");
    EXPECT_EQ(asked, Texts{"新建轴网 轴网2"});
    QWidget* image = definition.frmAxisNetImageFrame->Image;
    QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
    EXPECT_EQ(nets.GetCount(), 2);

    OnNextModal([&asked](QWidget* Modal) {
        auto* prompt = qobject_cast<TfrmAxisNetInfo*>(Modal);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(qobject_cast<TfrmAxisNetInfoWithAxisAngle*>(Modal), nullptr) << "no axis angle";
        asked.push_back(prompt->windowTitle().toStdString() + " " + prompt->edtName->text().toStdString());
        Click(prompt->btnCancel);
    });
    Trigger("actNewArcAxisNet");
    EXPECT_EQ(asked, (Texts{"新建轴网 轴网2", "新建轴网 轴网3"}));
    QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
    EXPECT_EQ(nets.GetCount(), 2) << "cancelled";
}

// "精确移动" in the frame of "轴网定义": after the base point is pressed on
// a crossing, the frame paints the net where the pointer would move it.
TEST_F(TUserRoad, TheExactMoveInTheAxisNetDefinitionPaintsTheNetWhereItWouldGo)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actAxisNetDefine");
    TfrmCreateAxisNet& definition = *AxisNetDefinition();
    kvld::TAxisNetImageFrame& frame = definition.frmAxisNetImageFrame->Logic();
    QWidget* image = definition.frmAxisNetImageFrame->Image;
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    // The whole net in view, with room around it.
    frame.FitView();
    frame.StepZoom(false);
    QCoreApplication::processEvents();
    auto& link = dynamic_cast<TCaAxisNetListLink&>(*FForm.GetCurrentBluePrint()->GetAxisNetListLink());
    // The frame's pixel of a crossing.
    const auto pixelOf = [&](const GPointF& Crossing) {
        const TCaAxisImageProxy& proxy = frame.GetProxy();
        return QPoint(static_cast<int>(std::lround(proxy.ImageToScreenXF(link.ModelToImageX(Crossing.X)))),
                      static_cast<int>(std::lround(proxy.ImageToScreenYF(link.ModelToImageY(Crossing.Y)))));
    };
    const std::vector<GPointF> crossings = Crossings();
    ASSERT_EQ(crossings.size(), 4u);
    const QPoint travel(-40, -30);
    for (const GPointF& crossing : crossings)
        ASSERT_TRUE(image->rect().contains(pixelOf(crossing) + travel));
    // The crossings other than the base whose pixels, shifted by the
    // travel, differ between the two pictures.
    const auto changedShifted = [&](const QImage& Before, const QImage& After) {
        int count = 0;
        for (std::size_t i = 1; i < crossings.size(); ++i) {
            const QPoint at = pixelOf(crossings[i]) + travel;
            bool changed = false;
            // Four pixels around: the net's far axes are dashed and a gap may
            // fall on the crossing; where the fixed net lies under the
            // cross-hair, the inverting hair turns its black back to white.
            for (int dx = -4; dx <= 4; ++dx)
                for (int dy = -4; dy <= 4; ++dy)
                    changed = changed || Before.pixel(at.x() + dx, at.y() + dy) != After.pixel(at.x() + dx, at.y() + dy);
            count += changed ? 1 : 0;
        }
        return count;
    };

    ASSERT_TRUE(frame.StartExactMove());
    const QPoint base = pixelOf(crossings.front());
    QTest::mouseClick(image, Qt::LeftButton, {}, base);
    QCoreApplication::processEvents();
    const QImage before = image->grab().toImage();
    QTest::mouseMove(image, base + travel);
    QCoreApplication::processEvents();
    EXPECT_EQ(changedShifted(before, image->grab().toImage()), 3) << "the net follows the pointer";
    frame.StopCommand();
}

// The XY direction of "询问" asks "智能布置" from inside the board's click:
// a typed top notation, the Y box following it, and the project's net as
// reference lay one bar each way through the click, in a definition made for
// the notation.
TEST_F(TUserRoad, TheXYDirectionLaysTheTopBarsBothWaysThroughTheClick)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("现浇板", "B1"), {{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}});
    TCaComponentSet* bars = AddDefinition("板受力筋", "SLJ1");
    ASSERT_NE(bars, nullptr);
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    bool shown = false;
    OnNextModal([&shown](QWidget* Modal) {
        auto* ask = qobject_cast<TfrmBoardSteelDistConfirmForm*>(Modal);
        ASSERT_NE(ask, nullptr);
        ask->RbNet->click();
        OnNextModal([&shown](QWidget* Inner) {
            auto* xy = qobject_cast<TfrmBoardSteelXYDispose*>(Inner);
            ASSERT_NE(xy, nullptr);
            shown = true;
            EXPECT_EQ(xy->windowTitle().toStdString(), "智能布置");
            xy->cbbTopX->setEditText("A8-150");
            EXPECT_EQ(xy->cbbTopY->currentText().toStdString(), "A8-150");
            ASSERT_GT(xy->cbbAxis->count(), 0);
            xy->chkSelectAxisNet->setChecked(true);
            Click(xy->btnOk);
        });
        Click(ask->btnYes);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({2000, -3000}));
    EXPECT_TRUE(shown);
    std::vector<TCaDigitizerShape*> placed;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()))
        if (shape->GetCompSubClass() == "板受力筋")
            placed.push_back(shape);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NE(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(*placed[0]),
              TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(*placed[1]));
    TCaComponentSet* made = FForm.GetProject()->GetComponentSetList()->GetCurrentComponentSet();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(kvld::SetSteelText(*made, "钢筋信息"), "A8@150");
    EXPECT_EQ(kvld::SetSteelText(*made, "类别"), "面筋");
}

// Slab main bars over the drawn slab: a "板受力筋" definition chosen in
// "工程构件" starts its command on the board; a click inside the slab asks
// "询问", and "垂直" with "是(&Y)" lays one bar of the definition whose
// outline is the slab's and whose range line crosses the slab through the
// click; "重新计算" sums it in "土建汇总" beside the slab.
TEST_F(TUserRoad, ASlabMainBarDefinitionLaysItsBarAcrossTheSlabClicked)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("现浇板", "B1"), {{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}});
    ASSERT_EQ(PlacedCounts().at("B1"), 1);
    TCaComponentSet* bars = AddDefinition("板受力筋", "SLJ1");
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->GetCurCommandName(), "TCaDisposeSupportSteelBySingleBoardCommand");
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    auto* command =
        dynamic_cast<TCaDisposeSupportSteelBySingleBoardCommand*>(Board().GetMediator().GetCurrentCommand());
    ASSERT_NE(command, nullptr) << "the definition's drawing starts its command";
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, "按鼠标左键选择需要布筋的板，按右键或ESC退出");

    bool asked = false;
    OnNextModal([&asked](QWidget* Modal) {
        auto* ask = qobject_cast<TfrmBoardSteelDistConfirmForm*>(Modal);
        ASSERT_NE(ask, nullptr);
        asked = true;
        EXPECT_EQ(ask->windowTitle().toStdString(), "询问");
        EXPECT_EQ(ask->Label1->text().toStdString(), "是否自动生成板受力筋构件？");
        EXPECT_TRUE(ask->rbHori->isChecked());
        ask->rbVert->click();
        Click(ask->btnYes);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({2000, -3000}));
    EXPECT_TRUE(asked);
    ASSERT_EQ(PlacedCounts().count("SLJ1"), 1u);
    EXPECT_EQ(PlacedCounts().at("SLJ1"), 1);
    EXPECT_EQ(command->GetMode(), 1);
    TCaDigitizerShape* bar = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()))
        if (shape->GetCompSubClass() == "板受力筋")
            bar = shape;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPointList()->GetCount(), 4);
    EXPECT_FALSE(TCaDisposeSupportSteelBySingleBoardCommand::IsHorizontalBar(*bar));
    auto* line = dynamic_cast<TCaShapeSteelLine*>(bar->GetShapeGraphic());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetBarPoints()->GetCount(), 2);
    // Through the clicked pixel (a pixel is some 12 mm here), from edge to edge.
    const GPointF base = Crossings().front();
    const TCaPoint* from = line->GetBarPoints()->GetPoint(0);
    const TCaPoint* to = line->GetBarPoints()->GetLast();
    EXPECT_NEAR(from->GetX(), base.X + 2000, 25);
    EXPECT_NEAR(to->GetX(), from->GetX(), 1e-6);
    EXPECT_NEAR(from->GetY(), base.Y, 1e-6);
    EXPECT_NEAR(to->GetY(), base.Y - 6000, 1e-6);
    QTest::keyClick(View(), Qt::Key_Escape);

    Trigger("actPrjReCalc");
    const Texts summary = CivilSummary();
    // The kind's rules sum nothing of a bar: its rows carry no quantities.
    EXPECT_EQ(summary, (Texts{"现浇板 清单模板:36m2 / 清单实体:4.32m3", "B1(C30) 清单模板:36m2 / 清单实体:4.32m3", "板受力筋 ",
                              "SLJ1 "}));
}

// A slab's main bars measured by "重新计算": four "框架梁" KL1 of the kind's
// section 400 x 400 on the axes round the bay (0, 0) - (6000, -6000), the
// slab B1 over it and a "板受力筋" SLJ1 of the shipped section (B12@200,
// 面筋) laid "垂直" by a click in the slab. Hand working (the new project's
// steel settings: first bar s/2 from the support, count 向上取整+1, top bars
// anchored straight when they can, else ha - bhc + 15d; the anchorage table's
// 29d for HRB335 in C30 without seismic grade; B12 0.888 kg/m):
// - The bars lie between the beams' inner faces, x and y 200..5800: each
//   runs 5600 inside the slab; across, (5600 - 200) / 200 = 27, +1 = 28.
// - la = 29 x 12 = 348 fits in ha - 20 = 380: each end anchors straight,
//   5600 + 2 x 348 = 6296 mm, 6.296 x 0.888 = 5.590848 -> 5.59 kg, picture
//   0001 (no bend, no hook).
TEST_F(TUserRoad, ARecalculationMeasuresTheSlabsMainBarsBetweenItsBeams)
{
    const TCalcSteelOn calcSteel;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<GPointF> corners{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}};
    TCaComponentSet* beams = AddDefinition("框架梁", "KL1");
    for (std::size_t i = 0; i < corners.size(); ++i)
        Place(beams, {{corners[i], corners[(i + 1) % corners.size()]}});
    Place(AddDefinition("现浇板", "B1"), {corners});
    ASSERT_EQ(PlacedCounts().at("KL1"), 4);
    ASSERT_EQ(PlacedCounts().at("B1"), 1);
    TCaComponentSet* bars = AddDefinition("板受力筋", "SLJ1");
    ASSERT_NE(bars, nullptr);
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    OnNextModal([](QWidget* Modal) {
        auto* ask = qobject_cast<TfrmBoardSteelDistConfirmForm*>(Modal);
        ASSERT_NE(ask, nullptr);
        ask->rbVert->click();
        Click(ask->btnYes);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({2000, -3000}));
    QTest::keyClick(View(), Qt::Key_Escape);
    TCaDigitizerShape* bar = nullptr;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()))
        if (shape->GetCompSubClass() == "板受力筋")
            bar = shape;
    ASSERT_NE(bar, nullptr);

    Trigger("actPrjReCalc");
    TCaComponent* laid = kvld::ComponentOf(bar) ? kvld::ComponentOf(bar)->GetFloorComponent(0) : nullptr;
    ASSERT_NE(laid, nullptr);
    auto* steel = dynamic_cast<TCaSteel*>(laid->GetCaSteel()->GetSteelItem());
    ASSERT_NE(steel, nullptr);
    std::vector<std::string> rows;
    for (int i = 0; i < steel->GetCompSteelList()->GetCount(); ++i) {
        TCaBaseCompSteel& item = *steel->GetCompSteelList()->Items(i);
        rows.push_back(item.GetCompSteelType() + " " + item.GetSteelLevel() + item.GetSteelDiameter() + " " +
                       kvld::FloatToStr(item.GetSteelLength()) + " " + kvld::FloatToStr(item.GetSteelWeight()) + " " +
                       item.GetSteelPicNum());
    }
    EXPECT_EQ(rows, std::vector<std::string>(28, "面筋 B12 6296 5.59 0001"));
}

// Negative slab bars along a drawn support: a "板负筋" definition chosen in
// "工程构件" starts its line command; two clicks on the axis crossings 1/A and
// 2/A and a click below the axis lay one bar whose left leg ("左标注" 900)
// reaches down to the click and whose right leg (1200) reaches up; "撤消"
// takes the whole bar back in one step.
TEST_F(TUserRoad, ANegativeBarDefinitionLaysItsBarAcrossTheDrawnSupport)
{
    const TRecordedSteps recorded;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* bars = AddDefinition("板负筋", "FJ1");
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->GetCurCommandName(), "TCaDisposeByLineCommand");
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    auto* command = dynamic_cast<TCaDisposeByLineCommand*>(Board().GetMediator().GetCurrentCommand());
    ASSERT_NE(command, nullptr) << "the definition's drawing starts its command";
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, "请选择基点");
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({0, 0}));
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({6000, 0}));
    command->GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键确定左方向");
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, -1000}));
    const std::vector<TCaDigitizerShape*> placed = PlacedOfKind("板负筋");
    ASSERT_EQ(placed.size(), 1u);
    const GPointF base = Crossings().front();
    TCaDigitizerShape& bar = *placed.front();
    ExpectAlongAxisA(bar);
    auto* line = dynamic_cast<TCaShapeSteelLine*>(bar.GetShapeGraphic());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->GetBarPoints()->GetCount(), 2);
    const TCaPoint* left = line->GetBarPoints()->GetPoint(0);
    const TCaPoint* right = line->GetBarPoints()->GetLast();
    // Through the foot of the clicked pixel (a pixel is some 12 mm here).
    EXPECT_NEAR(left->GetX(), base.X + 3000, 25);
    EXPECT_NEAR(right->GetX(), left->GetX(), 1e-6);
    EXPECT_NEAR(left->GetY(), base.Y - 900, 1e-6);
    EXPECT_NEAR(right->GetY(), base.Y + 1200, 1e-6);
    // Ready for the next bar until a right click.
    EXPECT_EQ(command->GetPoints().GetCount(), 0);
    QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf({3000, -1000}));
    EXPECT_EQ(command->GetState(), 3);

    BackToTheBoard();
    Trigger("actUndo");
    EXPECT_TRUE(PlacedOfKind("板负筋").empty()) << "the bar is one step";
}


// Negative slab bars on a beam and their labels swapped: with a "板负筋"
// definition chosen, "按梁布置" (the board's beam placement) takes the beam
// on axis A clicked and a click below it; the bar runs along the beam, its
// left leg (900) down to the click. "交换左右标注" then swaps the labels of
// the bar clicked: 1200 down, 900 up; a swap clears the undo history.
TEST_F(TUserRoad, ANegativeBarLaidOnABeamSwapsItsLabelsOnAClick)
{
    const TRecordedSteps recorded;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("框架梁", "KL1"), {{{0, 0}, {6000, 0}}});
    TCaComponentSet* bars = AddDefinition("板负筋", "FJ1");
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actDisposeByGirder");
    auto* girder = dynamic_cast<TCaDisposeByGirderCommand*>(Board().GetMediator().GetCurrentCommand());
    ASSERT_NE(girder, nullptr);
    std::string hint;
    girder->GetHint(hint);
    EXPECT_EQ(hint, "请选择梁");
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, 0}));
    ASSERT_NE(girder->GetBeam(), nullptr) << "the beam is picked";
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, -1000}));
    const std::vector<TCaDigitizerShape*> placed = PlacedOfKind("板负筋");
    ASSERT_EQ(placed.size(), 1u);
    const GPointF base = Crossings().front();
    TCaDigitizerShape& bar = *placed.front();
    ExpectAlongAxisA(bar);
    auto* line = dynamic_cast<TCaShapeSteelLine*>(bar.GetShapeGraphic());
    ASSERT_NE(line, nullptr);
    const auto legs = [line, base] {
        TCaDigitizerPointList* range = line->GetBarPoints();
        return range->GetCount() == 2 ? std::pair{range->GetPoint(0)->GetY() - base.Y, range->GetLast()->GetY() - base.Y}
                                      : std::pair{0.0, 0.0};
    };
    EXPECT_EQ(legs(), (std::pair{-900.0, 1200.0}));
    QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf({3000, -1000}));

    Trigger("actChangeLeftRightLable");
    auto* swap = dynamic_cast<TCaChangeLeftRightLableCommand*>(Board().GetMediator().GetCurrentCommand());
    ASSERT_NE(swap, nullptr);
    swap->GetHint(hint);
    EXPECT_EQ(hint, "请点击要交换标注的板负筋");
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({1500, 0}));
    EXPECT_EQ(swap->GetBar(), &bar);
    EXPECT_EQ(line->GetSteelParamText("左标注"), "1200");
    EXPECT_EQ(line->GetSteelParamText("右标注"), "900");
    EXPECT_EQ(legs(), (std::pair{-1200.0, 900.0}));
    QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf({1500, -2000}));

    // The swap is no step to take back: the history is gone with it.
    BackToTheBoard();
    FForm.ActionManager1Update();
    EXPECT_FALSE(FForm.FindAction("actUndo")->isEnabled());
}

// Negative slab bars laid automatically: with a slab over the room and a
// "板负筋" definition chosen, "自动布置" shows its dialog "自动布置板负筋";
// "当前图纸" and "确定" lay one bar at the middle of each of the slab's four
// edges, and "撤消" takes all four back in one step.
TEST_F(TUserRoad, AutomaticNegativeBarsTakeTheMiddlesOfTheSlabEdges)
{
    const TRecordedSteps recorded;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("现浇板", "B1"), {{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}});
    TCaComponentSet* bars = AddDefinition("板负筋", "FJ1");
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    kvld::InstallAutoGenBoardBearingSteelDialog();
    std::string caption;
    OnNextModal([&caption](QWidget* Modal) {
        auto* dialog = qobject_cast<TfrmAutoGenBoardBearingSteel*>(Modal);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle().toStdString();
        QTest::mouseClick(dialog->chkCurBluePrint, Qt::LeftButton);
        Click(dialog->btnOK);
    });
    Trigger("actDisposeBoardBearingSteelByAuto");
    kvld::SetAutoBoardBearingSteelDialog({});
    EXPECT_EQ(caption, "自动布置板负筋");
    const std::vector<TCaDigitizerShape*> placed = PlacedOfKind("板负筋");
    ASSERT_EQ(placed.size(), 4u);
    for (TCaDigitizerShape* bar : placed) {
        TCaPointList& support = *bar->GetPointList();
        ASSERT_EQ(support.GetCount(), 2);
        EXPECT_NEAR(std::hypot(support.GetLast()->GetX() - support.GetPoint(0)->GetX(),
                               support.GetLast()->GetY() - support.GetPoint(0)->GetY()),
                    6000, 1e-6);
        TCaDigitizerPointList& range = *dynamic_cast<TCaShapeSteelLine&>(*bar->GetShapeGraphic()).GetBarPoints();
        ASSERT_EQ(range.GetCount(), 2);
        // The range line crosses the support at its middle.
        const double midX = (support.GetPoint(0)->GetX() + support.GetLast()->GetX()) / 2;
        const double midY = (support.GetPoint(0)->GetY() + support.GetLast()->GetY()) / 2;
        const bool alongX = std::fabs(support.GetPoint(0)->GetY() - support.GetLast()->GetY()) < 1e-6;
        EXPECT_NEAR(alongX ? range.GetPoint(0)->GetX() : range.GetPoint(0)->GetY(), alongX ? midX : midY, 1e-6);
    }

    BackToTheBoard();
    Trigger("actUndo");
    EXPECT_TRUE(PlacedOfKind("板负筋").empty()) << "the run is one step";
}

// Negative slab bars laid automatically and measured by "重新计算": two
// slabs B1 side by side over (0, 0) - (3000, -6000) and (3000, 0) - (6000,
// -6000), a "框架梁" KL1 of the kind's section 400 x 400 between them on x =
// 3000 (from corner to corner of the slabs), and a "板负筋" FJ1 of the shipped section (B12@250) with both labels
// typed 1000 in "构件参数"; "自动布置" with "按梁布置" alone on "当前图纸" lays
// one bar at the middle of the beam. Hand working (the new project's steel
// settings: 板中间支座负筋标注是否含支座 是, 负筋根数计算方式 向上取整+1, 起始受力钢筋、
// 负筋距支座边距离 s/2, 负筋/跨板受力筋在板内的弯折长度 板厚-保护层; the library slab
// 120 thick with a cover of 15; B12 0.888 kg/m):
// - The labels include the support: the range runs from x = 2000 to 4000
//   across the beam, each bar 2000 long over it; both ends lie in a slab and
//   in no beam, so each bends down 120 - 15 = 105: 2000 + 2 x 105 = 2210 mm,
//   2.21 x 0.888 = 1.96248 -> 1.96 kg, picture 2001.
// - Along the beam's 6000 the bars start s/2 from the slab's edges: (6000 -
//   250) / 250 = 23, +1 = 24 bars.
// - Distribution bars A8@250 (分布钢筋配置 for 101~150, 分布钢筋根数计算方式 向下取整+1)
//   on each side of the beam, x 2000..2800 and 3200..4000: (800 - 125) / 250
//   = 2.7 -> 2 + 1 = 3 each; along Y they meet no other bar, so each starts
//   125 in from both slab edges: 6000 - 2 x 125 = 5750 mm, 5.75 x 0.395 =
//   2.27125 -> 2.27 kg.
TEST_F(TUserRoad, AutomaticNegativeBarsOnABeamBetweenTwoSlabsBendAtBothFreeEnds)
{
    const TCalcSteelOn calcSteel;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    // The slabs first: the beam starts on a point the board snaps to, their
    // corners.
    Place(AddDefinition("现浇板", "B1"),
          {{{0, 0}, {3000, 0}, {3000, -6000}, {0, -6000}}, {{3000, 0}, {6000, 0}, {6000, -6000}, {3000, -6000}}});
    Place(AddDefinition("框架梁", "KL1"), {{{3000, 0}, {3000, -6000}}});
    ASSERT_EQ(PlacedCounts().at("KL1"), 1);
    ASSERT_EQ(PlacedCounts().at("B1"), 2);
    TCaComponentSet* bars = AddDefinition("板负筋", "FJ1");
    ASSERT_NE(bars, nullptr);
    TypeIntoParam("左标注", "1000");
    TypeIntoParam("右标注", "1000");
    EXPECT_EQ(kvld::SetSteelText(*bars, "左标注"), "1000");
    EXPECT_EQ(kvld::SetSteelText(*bars, "右标注"), "1000");
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    kvld::InstallAutoGenBoardBearingSteelDialog();
    OnNextModal([](QWidget* Modal) {
        auto* dialog = qobject_cast<TfrmAutoGenBoardBearingSteel*>(Modal);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->chkBoxByBoard, Qt::LeftButton);
        QTest::mouseClick(dialog->chkCurBluePrint, Qt::LeftButton);
        Click(dialog->btnOK);
    });
    Trigger("actDisposeBoardBearingSteelByAuto");
    kvld::SetAutoBoardBearingSteelDialog({});
    const std::vector<TCaDigitizerShape*> placed = PlacedOfKind("板负筋");
    ASSERT_EQ(placed.size(), 1u);
    BackToTheBoard();

    Trigger("actPrjReCalc");
    TCaComponent* laid = kvld::ComponentOf(placed.front()) ? kvld::ComponentOf(placed.front())->GetFloorComponent(0) : nullptr;
    ASSERT_NE(laid, nullptr);
    auto* steel = dynamic_cast<TCaSteel*>(laid->GetCaSteel()->GetSteelItem());
    ASSERT_NE(steel, nullptr);
    std::map<std::string, int> rows;
    for (int i = 0; i < steel->GetCompSteelList()->GetCount(); ++i) {
        TCaBaseCompSteel& item = *steel->GetCompSteelList()->Items(i);
        ++rows[item.GetCompSteelType() + " " + item.GetSteelLevel() + item.GetSteelDiameter() + " " +
               kvld::FloatToStr(item.GetSteelLength()) + " " + kvld::FloatToStr(item.GetSteelWeight()) + " " +
               item.GetSteelPicNum()];
    }
    EXPECT_EQ(rows, (std::map<std::string, int>{{"负筋 B12 2210 1.96 2001", 24}, {"分布钢筋 A8 5750 2.27 0001", 6}}));
}

} // namespace

// The main board has read the wizard's plan into the project's CAD buffer;
// "轴网定义" takes it from there and shows it whole with the nets (it painted
// nothing but its background: the first net went wherever a blind click put
// it, and the axes being added could not be seen; then it showed the corner
// that the board's remembered view, made for the board's larger window, gave).
TEST_F(TUserRoad, TheAxisNetDefinitionShowsTheWizardsPlanAndTheNetDrawnOnIt)
{
    FForm.show();
    std::vector<TfrmNewProject::TPage> seen;
    RunWizard("教学楼", seen);
    ASSERT_NE(FForm.GetCurrentBluePrint(), nullptr);
    Trigger("actAxisNetDefine");
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    kvld::TAxisNetImageFrame& frame = definition->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    QCoreApplication::processEvents();
    // The whole plan is in view, not the corner the board's remembered view
    // gave it.
    const QSize view = definition->frmAxisNetImageFrame->Image->size();
    const TCaImagePoint topLeft = frame.ScreenToImage(0, 0);
    const TCaImagePoint bottomRight = frame.ScreenToImage(view.width(), view.height());
    EXPECT_LE(topLeft.X, 0);
    EXPECT_LE(topLeft.Y, 0);
    EXPECT_GE(bottomRight.X, frame.GetProxy().GetImageWidth());
    EXPECT_GE(bottomRight.Y, frame.GetProxy().GetImageHeight());

    // The navigation pictures over the CAD plan each show one sign and name
    // themselves in full in their hints (they showed the hint's first
    // character: "向" four times).
    const TfrmAxisNetImageFrame& panel = *definition->frmAxisNetImageFrame;
    const struct {
        QToolButton* Button;
        const char* Hint;
        const char* Sign;
    } buttons[] = {{panel.rzGoogleBtnAdd, "放大", "+"},       {panel.rzGoogleBtnDec, "缩小", "−"},
                   {panel.rzGoogleBtnUp, "向上平移", "↑"},    {panel.rzGooglebtnDown, "向下平移", "↓"},
                   {panel.rzGoogleBtnLeft, "向左平移", "←"},  {panel.rzGoogleBtnRight, "向右平移", "→"},
                   {panel.rzGoogleBtnHand, "平移", "✥"}};
    for (const auto& entry : buttons) {
        EXPECT_TRUE(entry.Button->isVisible()) << entry.Hint;
        EXPECT_EQ(entry.Button->toolTip().toStdString(), entry.Hint);
        EXPECT_EQ(entry.Button->text().toStdString(), entry.Sign);
        EXPECT_LT(entry.Button->fontMetrics().horizontalAdvance(entry.Button->text()), entry.Button->width())
            << entry.Hint;
    }

    // White for the page, dark for the axes and their numbers.
    const auto count = [definition](auto Counted) {
        const QImage shown = definition->frmAxisNetImageFrame->Image->grab().toImage();
        long pixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                pixels += Counted(shown.pixelColor(x, y));
        return pixels;
    };
    const QSize size = definition->frmAxisNetImageFrame->Image->size();
    EXPECT_GT(count([](QColor Pixel) { return Pixel == Qt::white; }), static_cast<long>(size.width()) * size.height() / 10)
        << "the plan's white page is in view";
    const auto dark = [](QColor Pixel) { return Pixel.lightness() < 80; };
    const long before = count(dark);
    DrawAxisNet();
    ASSERT_EQ(Crossings().size(), 4u);
    QCoreApplication::processEvents();
    EXPECT_GT(count(dark), before + 200) << "the net's axes are drawn";
}

// Six definitions make twelve rows in "工程构件", which all fit in the panel;
// the window, the last row, clicked to be drawn: the list stays scrolled to
// its top (it scrolled the window to the fourth line from the top, leaving
// only the doors and windows in view and no scroll bar to get the others
// back: the pillars, beams, slab and walls seemed gone).
TEST_F(TUserRoad, ChoosingTheLastDefinitionLeavesNoRowsOutOfReach)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* window = nullptr;
    for (const auto& [kind, name] : {std::pair{"砼柱", "KZ1"}, {"框架梁", "KL1"}, {"现浇板", "B1"}, {"砖墙", "Q1"},
                                     {"门", "M1"}, {"窗", "C1"}})
        window = AddDefinition(kind, name);
    ASSERT_NE(window, nullptr);
    const kvld::TComponentSetPanel& panel = FForm.GetComponentSetForm()->Logic();
    ASSERT_EQ(panel.GetRowCount(), 12);
    ASSERT_GE(panel.VisibleLines, 12) << "the panel shows every row";
    ChooseDefinition(window);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.GetTopIndex(), 0);
    QTest::keyClick(View(), Qt::Key_Escape);
}

// With automatic calculation on, a concrete wall Q1 drawn along axis A
// (6000 long, the library's 200 thick, the storey's 3000 high) and a door M1
// (the shipped rectangle 900 x 2100) hung in it; then 墙体厚度 typed as 300
// in "构件参数". The edit alone works everything out again, the wall's lines
// for the door included:
// - the door's side formwork follows the wall: (0.9 + 2 x 2.1) x 0.3 = 1.53
//   m2 (1.02 at 200);
// - the wall's 清单实体 6 x 0.3 x 3 = 5.4 less the opening over 1.0 m2 times
//   the new thickness, 1.89 x 0.3 = 0.567: 4.833 -> 4.83 m3 (at the old
//   thickness's line, 5.4 - 0.378 = 5.02);
// - its 清单模板 both faces 2 x 6 x 3 = 36, less the opening on both faces,
//   2 x 1.89 = 3.78, plus the door's side formwork: 36 - 3.78 + 1.53 =
//   33.75 m2 (33.24 with the old side formwork).
TEST_F(TUserRoad, WithAutomaticCalculationAWallMadeThickerGivesTheDoorInItAndItsOwnLinesTheNewThickness)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    struct TAutoCalc {
        TAutoCalc() { kvld::SetAutoCalcEnabled(true); }
        ~TAutoCalc() { kvld::SetAutoCalcEnabled(false); }
    } const autoCalc;
    TCaComponentSet* walls = AddDefinition("砼墙", "Q1");
    Place(walls, {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("门", "M1"), {{{3000, 0}}});
    ASSERT_EQ(PlacedOfKind("砼墙").size(), 1u);
    ASSERT_EQ(PlacedOfKind("门").size(), 1u);
    TCaComponent& wall = *kvld::ComponentOf(PlacedOfKind("砼墙").front())->GetFloorComponent(0);
    TCaComponent& door = *kvld::ComponentOf(PlacedOfKind("门").front())->GetFloorComponent(0);
    EXPECT_NEAR(door.GetParamValue("洞侧壁模板"), 1.02, 1e-9);

    ChooseDefinition(walls);
    ASSERT_FALSE(HasFatalFailure());
    QTest::keyClick(View(), Qt::Key_Escape);
    ASSERT_EQ(FForm.GetCompSetPropForm()->Logic().Editor().GetBoundDefinition(), walls);
    TypeIntoParam("墙体厚度", "300");

    EXPECT_NEAR(wall.GetParamValue("墙体厚度"), 300, 1e-9);
    EXPECT_NEAR(door.GetParamValue("洞侧壁模板"), 1.53, 1e-9);
    EXPECT_NEAR(wall.GetParamValue("清单实体"), 4.83, 1e-9);
    EXPECT_NEAR(wall.GetParamValue("清单模板"), 33.75, 1e-9);
}

// Footings drawn on the foundation storey: the plan linked to "基础层"
// (storey 0, 3000 high under the first storey at 0, so from -3000 to 0),
// the library's definitions with the first section offered, as it comes
// (the footing's the cube "长方体" 400 x 400 x 400, the strip's the
// rectangle "矩形条基" 400 wide and 400 deep; the figures read the
// sections), one recalculation and the bills filled from the shipped bill
// database:
// - 独立基础 at 1/A and 2/A: each 0.4 x 0.4 x 0.4 = 0.064 -> 0.06 m3,
//   formwork 2 x (0.4 + 0.4) x 0.4 = 0.64 m2; at the top of its storey,
//   -3000 + 3000 = 0, down by its height to -400;
// - 砼条基 along axis B (y = -6000) from 1/B to 2/B, its plan as wide as its
//   section: 基础长度 its plan over its width, 2.4 m2 / 400 = 6 m; 6 x 0.4 x
//   0.4 = 0.96 m3, formwork 2 x 6 x 0.4 = 4.8 m2; from -400 up to 0;
// - the bills: 010501003 独立基础 2 x 0.06 = 0.12 m3, 010501002 带形基础
//   0.96 m3.
TEST_F(TUserRoad, FootingsOnTheFoundationStoreyTakeTheirVolumesFormworkAndElevations)
{
    InstallShippedBillLibrary();
    ASSERT_FALSE(HasFatalFailure());
    BoardOfTheFoundationStorey();
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actPicZoomtoFit");
    ASSERT_EQ(FForm.GetCurrentBluePrint()->GetFloorName(), "0");
    // "参数图列表" asks for the footing's section: the first offered, "长方体", "确定".
    OnNextModal([](QWidget* Modal) {
        auto* sections = dynamic_cast<TfrmShowAllSections*>(Modal);
        ASSERT_NE(sections, nullptr);
        ASSERT_FALSE(sections->Logic().GetShapes().empty());
        QTest::mouseClick(sections->vctrcnvwrgrd1->widget(), Qt::LeftButton, {},
                          sections->vctrcnvwrgrd1->CellRect(0).center());
        QTest::mouseClick(sections->bitBtnOK, Qt::LeftButton);
    });
    Place(AddDefinition("独立基础", "DJ1"), {{{0, 0}}, {{6000, 0}}});
    Place(AddDefinition("砼条基", "TJ1"), {{{0, -6000}, {6000, -6000}}});
    ASSERT_EQ(PlacedOfKind("独立基础").size(), 2u);
    ASSERT_EQ(PlacedOfKind("砼条基").size(), 1u);
    Trigger("actPrjReCalc");

    struct TCase {
        const char* FKind;
        double FVolume, FFormwork, FBottom;
    };
    for (const TCase& c : {TCase{"独立基础", 0.06, 0.64, -400}, TCase{"砼条基", 0.96, 4.8, -400}}) {
        SCOPED_TRACE(c.FKind);
        for (TCaDigitizerShape* shape : PlacedOfKind(c.FKind)) {
            TCaComponent& footing = *kvld::ComponentOf(shape)->GetFloorComponent(0);
            EXPECT_NEAR(footing.GetParamValue("清单实体"), c.FVolume, 1e-9);
            EXPECT_NEAR(footing.GetParamValue("清单模板"), c.FFormwork, 1e-9);
            EXPECT_NEAR(footing.GetParamValue("顶标高"), 0, 1e-9);
            EXPECT_NEAR(footing.GetParamValue("底标高"), c.FBottom, 1e-9);
        }
    }
    TCaQDDEItemList& bills = *FForm.GetProject()->GetQDDEItemList();
    for (const auto& [code, volume] : {std::pair{"010501003", 0.12}, {"010501002", 0.96}}) {
        SCOPED_TRACE(code);
        const int index = bills.IndexOfCode(code);
        ASSERT_GE(index, 0);
        auto* bill = dynamic_cast<TCaListing*>(bills.GetItem(index));
        ASSERT_NE(bill, nullptr);
        EXPECT_NEAR(bill->GetQty(), volume, 1e-9);
    }
}

// A 砼条基 takes its plan width from its section; the definition TJ2 has
// none (the board offers strips only with one: here it is taken away, as a
// definition of a project kept without one has none), so its strip along
// axis A has no plan and no quantities. "重新计算" says so once it has
// ended, in one warning after "工程已全部重新计算！", naming TJ2 and not TJ1,
// whose strip along axis B keeps its section and its 0.96 m3.
// The recalculation that another unit in "工程单位" asks for writes the model
// only inside a step, so the next "撤消" finds the history whole.
TEST_F(TUserRoad, TheRecalculationOfAnotherProjectUnitKeepsTheHistoryWhole)
{
    const kvld::test::TRecordingStore recording;
    BoardOfTheFoundationStorey();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼条基", "TJ1"), {{{0, -6000}, {6000, -6000}}});
    ASSERT_EQ(PlacedOfKind("砼条基").size(), 1u);

    const kvld::test::TStrictPagesScope strict;
    const std::string unit = AnotherProjectUnit();
    ASSERT_NE(FForm.GetProject()->GetUnitsText(), unit);
    EXPECT_EQ(Messages(), (Texts{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}));
    ASSERT_FALSE(recording.Captions().empty());

    FNotifier.FMessages.clear();
    Trigger("actUndo");
    EXPECT_TRUE(PlacedOfKind("砼条基").empty());
    EXPECT_TRUE(Messages().empty()) << "no step refused";
}

TEST_F(TUserRoad, AStripFootingWithoutASectionIsNamedOnceTheRecalculationHasEnded)
{
    BoardOfTheFoundationStorey();
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actPicZoomtoFit");
    Place(AddDefinition("砼条基", "TJ1"), {{{0, -6000}, {6000, -6000}}});
    TCaComponentSet* bare = AddDefinition("砼条基", "TJ2");
    ASSERT_NE(bare, nullptr);
    {
        const kvld::TTransactionScope step("删除参数图");
        bare->SetParameterizeShape(nullptr);
    }
    Place(bare, {{{0, 0}, {6000, 0}}});
    ASSERT_EQ(PlacedOfKind("砼条基").size(), 2u);
    FNotifier.FMessages.clear();
    Trigger("actPrjReCalc");

    const auto instance = [](TCaDigitizerShape* Shape) -> TCaComponent& {
        return *kvld::ComponentOf(Shape)->GetFloorComponent(0);
    };
    for (TCaDigitizerShape* shape : PlacedOfKind("砼条基")) {
        const bool sectioned = instance(shape).GetName() == "TJ1";
        SCOPED_TRACE(instance(shape).GetName());
        EXPECT_NEAR(instance(shape).GetParamValue("清单实体"), sectioned ? 0.96 : 0, 1e-9);
    }
    ASSERT_EQ(FNotifier.FMessages.size(), 3u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(FNotifier.FMessages[1].FText, "工程已全部重新计算！");
    const auto& warning = FNotifier.FMessages[2];
    EXPECT_EQ(warning.FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(warning.FText, "计算时发现以下问题：\r\n构件[TJ2]：线宽为0，平面图形没有面积，工程量为0，请给构件截面或线宽");

    // Another unit in "工程单位" recalculates what changed; that calculation
    // rebuilds no outline and finds nothing, and the list of the earlier one
    // is not shown again.
    const std::string unit = AnotherProjectUnit();
    EXPECT_NE(FForm.GetProject()->GetUnitsText(), unit);
    EXPECT_EQ(Messages(), (Texts{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}));

    // "实时计算" switched on in "设置" recalculates the whole project once
    // the user agrees, and the list follows that calculation.
    FNotifier.FMessages.clear();
    OnNextModal([](QWidget* Modal) {
        auto* settings = qobject_cast<TfrmDefParam*>(Modal);
        ASSERT_NE(settings, nullptr);
        kvld::TDefParam& options = settings->Logic();
        int row = 0;
        while (row < options.GetRowCount(0) && options.GetKey(0, row) != "AutoCalc")
            ++row;
        ASSERT_LT(row, options.GetRowCount(0));
        EXPECT_TRUE(options.SetValue(0, row, "是", true));
        Click(settings->btnOK);
    });
    Trigger("actSetting");
    kvld::SetAutoCalcEnabled(false);
    ASSERT_EQ(FNotifier.FMessages.size(), 2u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(FNotifier.FMessages[0].FText, "切换为实时计算，是否要重新计算工程？");
    EXPECT_EQ(FNotifier.FMessages[1].FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(FNotifier.FMessages[1].FText, "计算时发现以下问题：\r\n构件[TJ2]：线宽为0，平面图形没有面积，工程量为0，请给构件截面或线宽");
}

// The bill library as the build ships it: the placed pillars, beams, walls,
// door and slab fill their bills from the database ("自动套用清单"), which
// looks up each bill's work contents, characteristics and measurement rule
// by its code; none of those lookups brings up a box.
TEST_F(TUserRoad, ATakeOffOverTheShippedBillLibraryFillsItsBillsWithoutADatabaseBox)
{
    InstallShippedBillLibrary();
    ASSERT_FALSE(HasFatalFailure());
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    FNotifier.FMessages.clear();
    DrawBuilding();
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 1}, {"KL1", 4}, {"KZ1", 4}, {"M1", 1}, {"Q1", 2}}));
    Trigger("actPrjReCalc");
    TCaQDDEItemList& bills = *FForm.GetProject()->GetQDDEItemList();
    ASSERT_GE(bills.IndexOfCode("010502001"), 0) << "矩形柱 filled from the library";
    EXPECT_EQ(MessagesBesides(""), Texts{});
}

// With the options the program ships ("撤销重做" on), the store records from
// the new project on: pillars drawn on the board are a step, and the ribbon's
// own refresh enables "撤消" and "批量撤消", which take the drawing back.
TEST_F(TUserRoad, WithTheShippedOptionsTheDrawingIsAStepThatUndoTakesBack)
{
    const kvld::test::TRecordingStore recording;
    TCaUndoRedoManager& store = kvld::test::TRecordingStore::Store();
    // As the program starts: the store suspended until the options say otherwise.
    store.SetSuspended(true);
    kvld::LoadProgramOptionsFile(fs::path(KVLD_RESOURCES) / "系统数据" / "RUMBOX2009.stb");
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(store.Suspended());
    TCaShapeList& shapes = *FForm.GetCurrentBluePrint()->GetShapeList();
    const int before = shapes.GetCount();
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
    ASSERT_EQ(shapes.GetCount(), before + 2);
    QAction* undo = FForm.FindAction("actUndo");
    QAction* batchUndo = FForm.FindAction("actBatchUndo");
    ASSERT_TRUE(undo && batchUndo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return undo->isEnabled() && batchUndo->isEnabled(); }, 2000));
    undo->trigger();
    EXPECT_EQ(shapes.GetCount(), before + 1);
}

// A drawing saved and opened again: painting the board, a click that picks
// a pillar and Esc write nothing between the steps (the sheet a shape lies
// on and the definition its component names are found while only reading,
// caches outside the pages), so the placement that follows is one step that
// "撤消" takes back and "恢复" gives again, and the store refuses nothing.
TEST_F(TUserRoad, AReopenedDrawingIsPaintedAndPickedWithoutWritingBetweenTheSteps)
{
    const TRecordedSteps recorded;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
    Trigger("actProjectSave");
    Trigger("actProjectClose");
    ReopenFromRecentProjects((FDir.Path() / "work" / "教学楼" / kMainFileName).string());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(PlacedCounts().at("KZ1"), 2);
    FNotifier.FMessages.clear();

    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    QCoreApplication::processEvents();
    EXPECT_FALSE(View()->grab().toImage().isNull());
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({6000, 0}));
    EXPECT_EQ(FForm.GetCurrentBluePrint()->GetAllSelected().size(), 1u);
    QTest::keyClick(View(), Qt::Key_Escape);
    TCaComponentSetList& definitions = *FForm.GetProject()->GetComponentSetList();
    TCaComponentSet* pillars = nullptr;
    for (int i = 0; i < definitions.GetCount() && !pillars; ++i)
        if (auto* definition = dynamic_cast<TCaComponentSet*>(definitions.GetItem(i)); definition && definition->GetName() == "KZ1")
            pillars = definition;
    ASSERT_NE(pillars, nullptr);
    Place(pillars, {{{6000, -6000}}});
    EXPECT_EQ(PlacedCounts().at("KZ1"), 3);
    BackToTheBoard();
    Trigger("actUndo");
    EXPECT_EQ(PlacedCounts().at("KZ1"), 2);
    Trigger("actRedo");
    EXPECT_EQ(PlacedCounts().at("KZ1"), 3);
    // Each shape given back finds its component again.
    TCaShapeList& shapes = *FForm.GetCurrentBluePrint()->GetShapeList();
    for (int i = 0; i < shapes.GetCount(); ++i) {
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(shapes.GetItem(i))) {
            EXPECT_NE(shape->GetPrjComponent(), nullptr) << "shape " << i;
        }
    }
    EXPECT_EQ(Messages(), Texts{}) << "the store refused a step";
}

// A beam drawn as the user draws it: the pointer moves to each point, the
// right button ends the line there, as the window system delivers it (press,
// the context-menu request, release). The line is placed and drawing goes
// on; the board's menu stays closed. A beam ends by itself at its second
// point, so the right click that follows confirms the beam already placed;
// a second right click, the board waiting for a first point, opens the menu
// with "停止". Its first point alone, a right click leaves drawing as it was.
TEST_F(TUserRoad, ARightClickEndsTheBeamBeingDrawnInsteadOfOpeningTheMenu)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    ChooseDefinition(AddDefinition("框架梁", "KL1"));
    ASSERT_FALSE(HasFatalFailure());
    QMenu& menu = *FForm.GetImageForm()->popMenuImage;
    const auto rightClick = [this](GPointF Point) {
        const QPoint at = ScreenOf(Point);
        QTest::mousePress(View(), Qt::RightButton, {}, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, View()->mapToGlobal(at));
        QCoreApplication::sendEvent(View(), &request);
        QTest::mouseRelease(View(), Qt::RightButton, {}, at);
    };
    const auto leftClick = [this](GPointF Point) {
        QTest::mouseMove(View(), ScreenOf(Point));
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(Point));
    };
    leftClick({0, 0});
    leftClick({6000, 0});
    QTest::mouseMove(View(), ScreenOf({6000, 0}));
    rightClick({6000, 0});
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(PlacedOfKind("框架梁").size(), 1u);
    EXPECT_TRUE(Board().GetMediator().IsDrawing()) << "drawing goes on with the next beam";
    rightClick({6000, 0});
    EXPECT_TRUE(menu.isVisible()) << "a right click of its own opens the menu";
    EXPECT_TRUE(FForm.GetImageForm()->Actions().Find("actStop")->isVisible());
    menu.hide();
    EXPECT_TRUE(Board().GetMediator().IsDrawing());

    leftClick({0, -6000});
    leftClick({6000, -6000});
    // The next beam's first point, at a crossing (a beam starts on one).
    leftClick({0, 0});
    rightClick({0, 0});
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(PlacedOfKind("框架梁").size(), 2u);
    EXPECT_TRUE(Board().GetMediator().IsDrawing());
    menu.hide();
    QTest::keyClick(View(), Qt::Key_Escape);
}

// A door placed on a wall is drawn as its opening: a rectangle of the door's
// width along the wall and the wall's thickness across it, not a point mark.
TEST_F(TUserRoad, ADoorPlacedOnAWallShowsAsItsOpeningAcrossTheWall)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼墙", "Q1"), {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("门", "M1"), {{{3000, 0}}});
    ASSERT_EQ(PlacedOfKind("门").size(), 1u);
    TCaDigitizerShape& door = *PlacedOfKind("门").front();
    auto* graphic = dynamic_cast<TCaShapePoint*>(door.GetShapeGraphic());
    ASSERT_NE(graphic, nullptr);
    const double thickness = kvld::ComponentOf(PlacedOfKind("砼墙").front())->GetFloorComponent(0)->GetParamValue("墙体厚度");
    EXPECT_NEAR(graphic->GetDoorWindowWidth(), thickness, 1e-9);
    EXPECT_GT(graphic->GetDoorWindowLength(), 0);
    TArrayGPointF outline;
    ASSERT_TRUE(graphic->GetDoorWindowOutline(outline));
    ASSERT_EQ(outline.size(), 4u);
    const GPointF base = Crossings().front();
    double minY = outline[0].Y, maxY = outline[0].Y, minX = outline[0].X, maxX = outline[0].X;
    for (const GPointF& corner : outline) {
        minX = std::min(minX, corner.X), maxX = std::max(maxX, corner.X);
        minY = std::min(minY, corner.Y), maxY = std::max(maxY, corner.Y);
    }
    EXPECT_NEAR(maxX - minX, graphic->GetDoorWindowLength(), 1e-6);
    EXPECT_NEAR(maxY - minY, thickness, 1e-6);
    EXPECT_NEAR((minX + maxX) / 2 - base.X, 3000, 1e-6);
}

// "新建门窗表" of "添加工程构件类" for the shipped 连窗门 and 飘窗: the form
// "从门窗表添加构件类" lists the project's definition of the picked kind
// with its section's two sizes (LM1 made with the shipped section
// "连窗门(窗在左)" chosen in "参数图列表", b 1500 x h 2100; PC1 has no
// section: 0 x 0); OK on LM1, which already lies
// on the sheet's storey, makes nothing and says so. A 圆形门 is no kind of
// the door and window table: it is not offered one.
TEST_F(TUserRoad, TheDoorWindowTableOffersTheShippedDoorWithWindowAndBayWindow)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    ChooseSectionWhenAsked("连窗门(窗在左)");
    TCaComponentSet* doorWithWindow = AddDefinition("连窗门", "LM1");
    ASSERT_NE(doorWithWindow, nullptr);
    ASSERT_NE(doorWithWindow->GetParameterizeShape(), nullptr);
    EXPECT_EQ(doorWithWindow->GetParameterizeShape()->GetName(), "连窗门(窗在左)");
    ASSERT_NE(AddDefinition("飘窗", "PC1"), nullptr);
    const std::size_t sets = FForm.GetProject()->GetComponentSetList()->GetCount();

    TfrmFastAddCompSet& quickAdd = *FForm.GetFastAddForm();
    const auto tableEntry = [&](std::string_view Kind) -> QAction* {
        TfrmSelCompSetView& picker = quickAdd.Picker().frmSelCompSetView();
        QTreeWidgetItem* node = picker.FindSetNode(Kind);
        EXPECT_NE(node, nullptr) << Kind;
        if (!node)
            return nullptr;
        picker.tvStoreView().scrollToItem(node);
        QTest::mouseClick(picker.tvStoreView().viewport(), Qt::LeftButton, {},
                          picker.tvStoreView().visualItemRect(node).center());
        for (QAction* action : quickAdd.pmNewCompSet().actions())
            if (action->text().startsWith("新建门窗表"))
                return action;
        return nullptr;
    };
    BackToTheBoard();
    FForm.GetComponentSetForm()->actAdd().trigger();
    ASSERT_TRUE(quickAdd.isVisible());
    for (const auto& [kind, row, confirm] :
         {std::tuple{"连窗门", "LM1 1500 2100", true}, std::tuple{"飘窗", "PC1 0 0", false}}) {
        SCOPED_TRACE(kind);
        QAction* entry = tableEntry(kind);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text().toStdString(), std::string("新建门窗表") + kind);
        Texts listed;
        const bool confirmed = confirm;
        OnNextModal([&listed, confirmed](QWidget* Modal) {
            auto* table = dynamic_cast<TfrmAddPillarSheetComp*>(Modal);
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->windowTitle().toStdString(), "从门窗表添加构件类");
            listed = GridRows(*table->thgCompList, {"Name", "Width", "Height"});
            if (confirmed)
                QTest::mouseClick(table->btnOK, Qt::LeftButton);
            else
                table->reject();
        });
        entry->trigger();
        EXPECT_EQ(listed, Texts{row});
    }
    EXPECT_EQ(Messages().back(), "当前图纸已存在 LM1，上述构件类不重复生成！");
    EXPECT_EQ(FForm.GetProject()->GetComponentSetList()->GetCount(), sets);
    EXPECT_EQ(tableEntry("圆形门"), nullptr);
    Click(&quickAdd.btnOk());
}

// Deleting "A" from the depths renames no axis: B stays, and the depth added
// after it takes the next free number, C.
TEST_F(TUserRoad, AfterTheFirstDepthIsDeletedTheDepthsReadBAndTheAddedC)
{
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    TfrmCreateAxisNet* definition = AxisNetDefinition();
    TThunderGrid* grid = definition->thgAxisProperties;
    definition->pgAxisType->setCurrentIndex(1);
    const auto numbers = [definition] {
        Texts shown;
        for (int row = 0; row < definition->GridRowCount(); ++row)
            shown.push_back(definition->GridText(row, "AxisNo"));
        return shown;
    };
    ASSERT_EQ(numbers(), (Texts{"A", "B"}));
    definition->SetGridCurrentRow(1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, grid->DataRowToGridRow(0)).center());
    ASSERT_EQ(definition->GridCurrentRow(), 0);
    QToolButton* remove = nullptr;
    for (auto* button : definition->findChildren<QToolButton*>())
        if (button->defaultAction() == definition->actDelAxis)
            remove = button;
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(numbers(), (Texts{"B"}));
    definition->edtInterVal->setText("6000");
    Click(definition->btnAdd);
    EXPECT_EQ(numbers(), (Texts{"B", "C"}));
    auto* net = dynamic_cast<TCaBaseAxisNet*>(FForm.GetProject()->GetAxisNetList()->GetItem(0));
    ASSERT_NE(net, nullptr);
    TCaAxisList* depths = net->GetAxisList(1);
    ASSERT_EQ(depths->GetCount(), 2);
    EXPECT_EQ(dynamic_cast<TCaBaseAxis*>(depths->GetItem(0))->GetAxisNo(), "B");
    EXPECT_EQ(dynamic_cast<TCaBaseAxis*>(depths->GetItem(1))->GetAxisNo(), "C");
    EXPECT_DOUBLE_EQ(depths->GetTotalLength(), 6000);
}

// A window, a door with a window and a hole placed one by one in a wall on
// the board: the window and the door are drawn as their opening across the
// wall (a hole is no door or window: it keeps its point mark), and after
// each "重新计算" the wall's masonry is less by the opening's area (as the
// summary counts it) times the wall's thickness.
TEST_F(TUserRoad, OpeningsInAWallAreDrawnAcrossItAndTakenOutOfItsMasonry)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砖墙", "Q1"), {{{0, 0}, {6000, 0}}});
    const double thickness = kvld::ComponentOf(PlacedOfKind("砖墙").front())->GetFloorComponent(0)->GetParamValue("墙体厚度");
    ASSERT_DOUBLE_EQ(thickness, 240);
    // The wall's masonry in m3 as "查工程量" shows it, clicked away from the openings.
    const auto masonry = [this] {
        for (const std::string& row : QuantitiesAt({500, 0}))
            if (row.starts_with("砖墙清单实体 "))
                return kvld::StrToFloat(row.substr(std::string_view("砖墙清单实体 ").size()));
        ADD_FAILURE() << "no masonry";
        return 0.0;
    };
    Trigger("actPrjReCalc");
    double before = masonry();
    EXPECT_DOUBLE_EQ(before, 4.32) << "6 m x 3 m x 240 mm";
    ChooseSectionWhenAsked("连窗门(窗在左)");
    TCaComponentSet* doorWithWindow = AddDefinition("连窗门", "LM1");
    TCaComponentSet* window = AddDefinition("窗", "C1");
    TCaComponentSet* hole = AddDefinition("洞", "D1");
    struct TCase {
        TCaComponentSet* Definition;
        double X;
        double Length; // along the wall on the board; 0: no outline
        const char* AreaRow;
        double Area; // m2
    };
    for (const TCase& step : {TCase{window, 1200, 1200, "C1 清单窗面积:1.44m2", 1.44},
                              TCase{doorWithWindow, 3000, 1500, "LM1 清单门面积:2.61m2", 2.61},
                              TCase{hole, 4800, 0, "D1 清单墙洞面积:1.44m2", 1.44}}) {
        ASSERT_NE(step.Definition, nullptr);
        SCOPED_TRACE(step.Definition->GetName());
        Place(step.Definition, {{{step.X, 0}}});
        const std::vector<TCaDigitizerShape*> placed = PlacedOfKind(step.Definition->GetCompSubClass());
        ASSERT_EQ(placed.size(), 1u);
        auto* graphic = dynamic_cast<TCaShapePoint*>(placed.front()->GetShapeGraphic());
        ASSERT_NE(graphic, nullptr);
        TArrayGPointF outline;
        EXPECT_EQ(graphic->GetDoorWindowOutline(outline), step.Length > 0);
        if (step.Length > 0) {
            EXPECT_DOUBLE_EQ(graphic->GetDoorWindowWidth(), thickness);
            EXPECT_DOUBLE_EQ(graphic->GetDoorWindowLength(), step.Length);
        }
        Trigger("actPrjReCalc");
        const Texts summary = CivilSummary();
        EXPECT_NE(std::find(summary.begin(), summary.end(), step.AreaRow), summary.end());
        const double after = masonry();
        // Both figures are shown to two decimals.
        EXPECT_NEAR(before - after, step.Area * thickness / 1000, 0.01);
        before = after;
    }
    EXPECT_DOUBLE_EQ(before, 2.99);
}

// The road from the first click to the print: the wizard's project, the
// shipped "示例轴网" chosen in "轴网定义", the building drawn in its first room
// (1-2 3600, A-B 6000) and recalculated, then printed. "汇总报表" shows the
// preview over the shipped templates, a double click on "【工程量】工程量"
// fills it from the project, and the preview's "打印" sends it to the printer
// (here a PDF file).
// Hand working as for the 6 m room above, the lengths along axis A now
// 3.6 - 0.4 = 3.2 m between the pillars:
// - each KZ1 unchanged, 0.48 m3 and 4.48 m2;
// - KL1 on axes 1 and 2: 0.9 m3 and 6.72 m2 each less the strip the slab's
//   edge covers on the inner face, 5.6 x 0.12 = 0.672: 6.048, 6.05 m2; on A
//   and B: 3.2 x 0.4 x 0.4 = 0.512, 0.51 m3, and 3.2 x 1.2 = 3.84 less
//   3.2 x 0.12 = 0.384: 3.456, 3.46 m2 each;
// - Q1 on axis 1: 3.49 m3; on axis A: 3.2 x 0.24 x 2.6 = 1.9968, 2.00 to two
//   decimals, less the door's 0.45: 1.55 m3; neither is scaffolded, being no
//   higher than the project's 脚手架起算高度 of 3.6 m;
// - B1: 3.6 x 6 = 21.6 less the pillars' quarters 4 x 0.04 and the beams'
//   halves 2 x 3.2 x 0.2 and 2 x 5.6 x 0.2: 17.92 m2; 17.92 x 0.12 = 2.1504,
//   2.15 m3 (the quarters lie under the beams: nothing comes back).
TEST_F(TUserRoad, ADrawnAndRecalculatedBuildingIsPrintedInTheQuantityReport)
{
    fs::copy(fs::path(KVLD_BUILD_RESOURCES) / "报表", FDir.Path() / "lib" / "报表", fs::copy_options::recursive);
    const TReportAdapters adapters;
    kvld::TPdfReportPrinter printer{FDir.Path()};
    FForm.ReportPrinter = &printer;
    FForm.ReportPrintPause = 0;
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    ChooseExampleAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    LinkSheetToTheFirstStorey();
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    DrawBuilding(3600, 6000);
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 1}, {"KL1", 4}, {"KZ1", 4}, {"M1", 1}, {"Q1", 2}}));
    Trigger("actPrjReCalc");
    ASSERT_EQ(QuantitiesAt({3600, 0}), kPillarQuantities);

    bool shown = false;
    Texts texts;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TfrmReportPreview*>(QApplication::activeModalWidget());
        if (!preview)
            return;
        shown = true;
        const std::vector<std::string> entries = preview->Entries();
        const auto quantity = std::find(entries.begin(), entries.end(), "【工程量】工程量");
        if (quantity != entries.end()) {
            QListWidgetItem* item = preview->clbPrnList->item(static_cast<int>(quantity - entries.begin()));
            QTest::mouseDClick(preview->clbPrnList->viewport(), Qt::LeftButton, {},
                               preview->clbPrnList->visualItemRect(item).center());
            for (const kvld::TReportPage& page : preview->Preview->Report().FPages)
                for (const kvld::TReportPrimitive& primitive : page.FItems)
                    texts.push_back(primitive.FText);
            // The print options: Enter takes "打印当前预览的报表".
            QTimer::singleShot(0, [] {
                if (auto* options = qobject_cast<TfrmRadio*>(QApplication::activeModalWidget()))
                    QTest::keyClick(options, Qt::Key_Return);
            });
            preview->actPrint->trigger();
        }
        preview->accept();
    });
    Trigger("actSummaryReport");
    ASSERT_TRUE(shown);
    for (const char* text : {"工程量表", "KZ1", "KL1", "Q1", "B1", "M1"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // Each instance's row with the figures "构件图元工程量计算" shows.
    for (const auto& [row, count] : std::vector<std::pair<const char*, long>>{
             {"清单工程量:0/定额工程量:0/清单实体:0.48m3/清单模板:4.48m2", 4},
             {"清单工程量:0/定额工程量:0/清单实体:0.9m3/清单模板:6.05m2", 2},
             {"清单工程量:0/定额工程量:0/清单实体:0.51m3/清单模板:3.46m2", 2},
             {"清单工程量:0/定额工程量:0/砖墙清单实体:3.49m3/清单脚手架:0m2/定额脚手架:0m2/定额外脚手架:0m2", 1},
             {"清单工程量:0/定额工程量:0/砖墙清单实体:1.55m3/清单脚手架:0m2/定额脚手架:0m2/定额外脚手架:0m2", 1},
             {"清单工程量:0/定额工程量:0/清单门面积:1.89m2", 1},
             {"清单工程量:0/定额工程量:0/清单实体:2.15m3/清单模板:17.92m2", 1}})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), row), count) << row << " among " << [&] {
            std::string shown;
            for (const std::string& text : texts)
                if (text.find("工程量:") != std::string::npos)
                    shown += "\n" + text;
            return shown;
        }();
    // "单位" names the units of the quantities each row lists, each once: the
    // eleven rows of volume and area (pillars, beams, walls, the slab), the
    // door's area.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "m3/m2"), 11);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "m2"), 1);
    ASSERT_EQ(printer.FPrinted.size(), 1u);
    std::ifstream pdf(printer.FPrinted[0], std::ios::binary);
    std::string head(4, '\0');
    pdf.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    FForm.ReportPrinter = nullptr;
}


// A frame of two bays of 6 m by one depth of 6 m: the beams along axes A and
// B drawn over both bays and recalculated before the pillars under their
// middles come (so the second "重新计算" breaks each into two spans, made as
// copies of the line), a brick wall along A with a door, a slab in each bay.
// Each bill item of the reports by bill and quota, by bill, by floor and by
// location has the quantity "工程清单定额" shows: a span is counted in its
// line, not once more beside it (before, 矩形梁 read 9.9 m3 in the reports).
// - 010503002001 矩形梁: the library's KL1 is 400 × 400; each of the seven
//   spans runs 6 - 0.4 = 5.6 m between the pillars' faces, 0.4 × 0.4 × 5.6
//   = 0.896 m3, shown 0.9 per span: the lines along A and B 1.8 each, the
//   three across 0.9 each, 2 × 1.8 + 3 × 0.9 = 6.3 m3;
// - 011702006001 its formwork, both sides and the bottom of each span,
//   3 × 0.4 × 5.6 = 6.72 m2, less 0.12 × 5.6 = 0.672 for each face a
//   slab's edge covers: the six spans round the outside have one such face,
//   6.048 shown 6.05, the span across the middle two, 5.376 shown 5.38;
//   each span's figure rounded before the bill sums it, 6 × 6.05 + 5.38 =
//   41.68 m2.
// The floor and the location reports hold m3 and m2: their floors and
// locations show no total, their bill items do.
TEST_F(TUserRoad, EveryBillReportGivesEachBillItemTheQuantityOfTheProjectsBillList)
{
    InstallShippedBillLibrary();
    ASSERT_FALSE(HasFatalFailure());
    const TReportAdapters adapters;
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    AddSixMetres({0});
    ASSERT_EQ(Crossings().size(), 6u);
    LinkSheetToTheFirstStorey();
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
    Place(pillar, {{{0, 0}}, {{12000, 0}}, {{0, -6000}}, {{12000, -6000}}});
    Place(AddDefinition("框架梁", "KL1"), {{{0, 0}, {12000, 0}},
                                           {{0, -6000}, {12000, -6000}},
                                           {{0, 0}, {0, -6000}},
                                           {{6000, 0}, {6000, -6000}},
                                           {{12000, 0}, {12000, -6000}}});
    Trigger("actPrjReCalc");
    Place(pillar, {{{6000, 0}}, {{6000, -6000}}});
    Place(AddDefinition("砖墙", "Q1"), {{{0, 0}, {12000, 0}}});
    Place(AddDefinition("门", "M1"), {{{3000, 0}}});
    Place(AddDefinition("现浇板", "B1"),
          {{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000}}, {{6000, 0}, {12000, 0}, {12000, -6000}, {6000, -6000}}});
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 2}, {"KL1", 5}, {"KZ1", 6}, {"M1", 1}, {"Q1", 1}}));
    Trigger("actPrjReCalc");

    const std::map<std::string, std::string> billList = BillList();
    EXPECT_EQ(billList.at("010503002001"), "6.3");
    EXPECT_EQ(billList.at("011702006001"), "41.68");

    TCaProject& project = *FForm.GetProject();
    Texts above;
    EXPECT_EQ(ReportBills(TCaSummaryTreeViewLQ(), 1, above), billList) << "清单定额项目汇总表";
    EXPECT_EQ(ReportBills(TCaSummaryTreeViewListing(), 2, above), billList) << "清单项目汇总表";
    EXPECT_TRUE(above.empty());
    EXPECT_EQ(ReportBills(TCaSummaryTreeViewFloor(), 4, above), billList) << "楼层汇总表";
    EXPECT_EQ(above, Texts{"1层 "});
    above.clear();
    EXPECT_EQ(ReportBills(TCaSummaryTreeViewLocate(), 5, above), billList) << "位置汇总表";
    EXPECT_EQ(above, (Texts{"- ", "其它位置 "}));

    // "工程量表" prints a row per beam line, its spans in the line's row: the
    // lines' 清单实体 add up to the bill's 6.3 m3.
    TCaPrintTreeView printed;
    printed.SetOwnerObject(&project);
    printed.DataBind();
    Texts beamRows;
    double beams = 0;
    for (int i = 0; i < printed.GetRowCount(); ++i)
        if (auto* row = dynamic_cast<TCaPrintViewItem*>(printed.GetRowObject(i)); row && row->GetName() == "KL1") {
            const std::string qty = row->GetQty();
            const std::string_view key = "清单实体:";
            const auto at = qty.find(key);
            ASSERT_NE(at, std::string::npos) << qty;
            const std::string entry = qty.substr(at, qty.find('/', at) - at);
            beamRows.push_back(entry);
            beams += kvld::StrToFloatDef(entry.substr(key.size(), entry.size() - key.size() - 2), -100);
        }
    EXPECT_EQ(beamRows, (Texts{"清单实体:0.9m3", "清单实体:0.9m3", "清单实体:0.9m3", "清单实体:1.8m3", "清单实体:1.8m3"}));
    EXPECT_NEAR(beams, 6.3, 1e-9);
}

// A one-storey frame of 3 x 2 bays of 6 m: twelve 砼柱 KZ1 400 x 400 at the
// crossings, seventeen spans of 框架梁 KL1 300 x 600 (one per bay on each
// axis, the section typed into the definition), and a 现浇板 B1 (板厚 120)
// in each of the six bays, drawn over the axes. The shipped 2013 bill rules
// count no formwork where members touch: a slab's edge on a beam takes the
// slab's thickness off the face it covers. Each figure is rounded to two
// decimals per component before a summary adds it.
// - Each span runs 6000 - 400 = 5600 between the pillars' faces; its bill
//   formwork, the bottom and both sides, 5.6 x (0.3 + 2 x 0.6) = 8.4 m2,
//   17 x 8.4 = 142.8 m2 without the slabs.
// - The slabs cover one face of each of the 10 spans on the outer axes (A
//   and C three each, 1 and 4 two each) and both faces of the 7 inner spans
//   (B three, 2 and 3 two each), each face losing 0.12 x 5.6 = 0.672 m2: an
//   outer span 7.728, shown 7.73, an inner one 7.056, shown 7.06;
//   10 x 7.73 + 7 x 7.06 = 126.72 m2 (unrounded 142.8 - 24 x 0.672 =
//   126.672). The volume is untouched, 0.3 x 0.6 x 5.6 = 1.008, shown 1.01
//   per span, 17.17 m3.
// - Each slab loses the beams' halves inside the bay, 150 wide: 5.7 x 5.7 =
//   32.49 m2, and the pillars' corners that stand out of the beams into it,
//   4 x 0.05 x 0.05 = 0.01: 32.48 m2 of bottom formwork, 6 x 32.48 = 194.88
//   m2. The bill rule keeps a pillar of 0.3 m2 or less in a slab's volume,
//   but only the part of it the slab itself lost, the four corners, not the
//   quarters the beams had taken: 32.48 x 0.12 + 0.01 x 0.12 = 3.8988, shown
//   3.9, 6 x 3.9 = 23.4 m3 (unrounded 23.3928; the whole quarters added back
//   gave 3.92 a slab, 23.52).
TEST_F(TUserRoad, ASlabsEdgeOnABeamTakesTheSlabsThicknessOffTheBeamsSideFormwork)
{
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    AddSixMetres({0, 0, 1});
    ASSERT_EQ(Crossings().size(), 12u);
    LinkSheetToTheFirstStorey();
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    ZoomOutToTheFrame();
    const TFrame frame = FrameOfThreeByTwoBays();
    Place(AddDefinition("砼柱", "KZ1"), frame.FCrossings);
    TCaComponentSet* beam = AddDefinition("框架梁", "KL1");
    TypeBeamSection(beam);
    ASSERT_FALSE(HasFatalFailure());
    Place(beam, frame.FSpans);
    Place(AddDefinition("现浇板", "B1"), frame.FBays);
    ASSERT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 6}, {"KL1", 17}, {"KZ1", 12}}));
    Trigger("actPrjReCalc");

    const Texts summary = CivilSummary();
    for (const char* row : {"框架梁 清单模板:126.72m2 / 清单实体:17.17m3", "现浇板 清单模板:194.88m2 / 清单实体:23.4m3"})
        EXPECT_NE(std::find(summary.begin(), summary.end(), row), summary.end())
            << row << " among " << ::testing::PrintToString(summary);
    // A span on the outer axis A, "查工程量" on its outer half, off the slab.
    EXPECT_EQ(QuantitiesAt({3000, 100}), (Texts{"清单工程量 0", "清单实体 1.01", "清单模板 7.73"}));
}

// The status line says while the figures do not follow the drawing: the
// building recalculated, nothing; a pillar placed afterwards (without
// automatic calculation a change is calculated only lightly, no deductions
// worked out) "工程已修改，工程量需重新计算"; "重新计算" again, nothing.
// Before printing or exporting the preview asks (ReportPreview tests).
// The state goes with the project: saved out of date, it reopens out of
// date; saved recalculated, up to date.
TEST_F(TUserRoad, TheStatusLineSaysWhileTheFiguresAreOutOfDate)
{
    FForm.show();
    std::string mainFile;
    ReadyToDraw(&mainFile);
    ASSERT_FALSE(HasFatalFailure());
    const auto figuresStatus = [this] {
        FForm.ActionManager1Update();
        auto* label = FForm.findChild<QLabel*>("FiguresStatus");
        return label ? label->text().toStdString() : "?";
    };
    DrawBuilding();
    Trigger("actPrjReCalc");
    // Reading leaves them as they are: a pillar clicked, its quantities, the summary.
    EXPECT_EQ(PillarQuantities(), kPillarQuantities);
    EXPECT_EQ(CivilSummary(), kCivilSummary);
    EXPECT_EQ(figuresStatus(), "");
    Place(AddDefinition("砼柱", "KZ2"), {{{3000, -3000}}});
    ASSERT_EQ(PlacedCounts().at("KZ2"), 1);
    EXPECT_EQ(figuresStatus(), "工程已修改，工程量需重新计算");
    const auto saveAndReopen = [&] {
        Trigger("actProjectSave");
        Trigger("actProjectClose");
        EXPECT_EQ(figuresStatus(), "");
        ReopenFromRecentProjects(mainFile);
        BackToTheBoard();
    };
    saveAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(PlacedCounts().at("KZ2"), 1);
    EXPECT_EQ(figuresStatus(), "工程已修改，工程量需重新计算") << "saved out of date";
    RoadShot("reopened-out-of-date");
    Trigger("actPrjReCalc");
    EXPECT_EQ(figuresStatus(), "");
    saveAndReopen();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(figuresStatus(), "") << "saved recalculated";
}

// A 框架梁 KL1 drawn from (0, 0) to (6000, 0) over three 砼柱 KZ1 at 0, 3000
// and 6000, its section's through bars and hoops typed (2C25 on top, 4C22
// below, A8@100/200 over 肢数 2): "重新计算" breaks it at the middle column
// into two spans, gives it the collective label with those notations and a
// label per span, and lays its bars: the two top and four bottom through
// bars, which run from the first span over both, and each span's hoops.
TEST_F(TUserRoad, ARecalculatedBeamOverThreeColumnsHasALabelPerSpanAndLaysItsBars)
{
    const TCalcSteelOn calcSteel;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* beam = BeamKL1WithBars();
    ASSERT_NE(beam, nullptr);
    Place(beam, {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{3000, 0}}, {{6000, 0}}});
    ASSERT_EQ(PlacedOfKind("框架梁").size(), 1u);
    TCaComponent& storey =
        *dynamic_cast<TCaBluePrintComponent*>(PlacedOfKind("框架梁").front()->GetPrjComponent())->GetFloorComponent(0);

    Trigger("actPrjReCalc");
    TCaGirderLableList& labels = *storey.GetGirderLableList();
    std::vector<std::string> rows;
    for (int i = 0; i < labels.GetCount(); ++i) {
        const TCaGirderLable& label = *labels.GetLable(i);
        rows.push_back(label.GetSpanNo() + " " + label.GetDisplayName() + " " + label.GetTopSteel() + " " +
                       label.GetDownSteel() + " " + label.GetHoopSteel());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"集中 集中 2C25 4C22 A8@100/200(2)", "1 第1跨   ", "2 第2跨   "}));
    auto* steel = dynamic_cast<TCaSteel*>(storey.GetCaSteel()->GetSteelItem());
    ASSERT_NE(steel, nullptr);
    std::map<std::string, int> bars;
    for (int i = 0; i < steel->GetCompSteelList()->GetCount(); ++i) {
        TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(i);
        EXPECT_GT(bar.GetSteelLength(), 0) << bar.GetCode();
        ++bars[bar.GetCode() + " " + bar.GetSteelLevel() + bar.GetSteelDiameter()];
    }
    EXPECT_EQ(bars, (std::map<std::string, int>{{"第1跨.面筋 C25", 2},
                                                {"第1跨.底筋 C22", 4},
                                                {"第1跨.箍筋 A8", 1},
                                                {"第2跨.箍筋 A8", 1}}));
}

// The bill-and-quota summary of the drawn building over the shipped bill
// library, shown by "汇总报表", then exported from the preview to a
// spreadsheet in the report's own layout and to a report file, which reads
// back page for page as the report reader opens it.
TEST_F(TUserRoad, TheDrawnBuildingsBillSummaryPrintsItsQuantitiesAndIsExported)
{
    InstallShippedBillLibrary();
    ASSERT_FALSE(HasFatalFailure());
    fs::copy(fs::path(KVLD_BUILD_RESOURCES) / "报表", FDir.Path() / "lib" / "报表", fs::copy_options::recursive);
    // The spreadsheet layouts the build makes, in the library root as installed.
    fs::create_directories(FDir.Path() / "lib" / "系统数据");
    fs::copy_file(fs::path(KVLD_BUILD_RESOURCES) / "系统数据" / "ReportFormsExcelData.FDB",
                  FDir.Path() / "lib" / "系统数据" / "ReportFormsExcelData.FDB");
    const TReportAdapters adapters;
    std::vector<std::string> opened;
    const kvld::TSpreadsheetExports oldExports = kvld::SpreadsheetExports();
    kvld::SpreadsheetExports() = kvld::ProgramSpreadsheetExports([&](const std::string& File) {
        opened.push_back(File);
        return true;
    });
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    DrawBuilding();
    Trigger("actPrjReCalc");
    FNotifier.FMessages.clear();

    const fs::path out = FDir.Path() / "out";
    fs::create_directories(out / "fast");
    int pages = 0;
    const Texts texts = SummaryEntryTexts("【清单定额项目汇总表】清单定额项目汇总表", [&](TfrmReportPreview& Preview) {
        pages = Preview.Preview->Report().PageCount();
        ExportShownReport(Preview, 1, out);
        ExportShownReport(Preview, 2, out);
        ExportShownReport(Preview, 0, out / "fast");
    });
    kvld::SpreadsheetExports() = oldExports;
    ASSERT_FALSE(texts.empty());
    std::string all;
    for (const std::string& text : texts)
        all += text + "|";
    // The pillars' bill 010502001001 (矩形柱) and its concrete, 4 x 0.48 m3,
    // and the formwork of the same pillars, 17.92 m2.
    for (const char* text : {"清单定额项目汇总表", "010502001001", "矩形柱", "m3", "1.92", "011702002001", "17.92",
                             "第1页 共1页"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " in " << all;
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "0"), texts.end()) << "no row of quantity 0: " << all;

    const fs::path book = out / "清单定额项目汇总表.xlsx";
    ASSERT_TRUE(fs::exists(book)) << (FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText);
    EXPECT_EQ(opened, std::vector<std::string>{book.string()});
    const kvld::TXlsxBook written = kvld::ReadXlsxBook(book);
    std::string cells;
    for (const auto& [at, cell] : written.Sheets.at(0).Cells)
        cells += cell.Text() + "|";
    EXPECT_NE(cells.find("|010502001001|"), std::string::npos) << cells;
    // The fast export fills the summary's own spreadsheet layout.
    std::string said;
    for (const auto& message : FNotifier.FMessages)
        said += message.FText + "|";
    for (const auto& written : fs::recursive_directory_iterator(out))
        said += written.path().string() + "|";
    ASSERT_TRUE(fs::exists(out / "fast" / "清单定额项目汇总表.xlsx")) << said;
    const kvld::TXlsxBook fast = kvld::ReadXlsxBook(out / "fast" / "清单定额项目汇总表.xlsx");
    std::string fastCells;
    for (const auto& [at, cell] : fast.Sheets.at(0).Cells)
        fastCells += cell.Text() + "|";
    for (const char* text : {"|010502001001|", "|矩形柱|", "|1.92|"})
        EXPECT_NE(fastCells.find(text), std::string::npos) << text << " in " << fastCells;
    const fs::path file = out / "清单定额项目汇总表.vrx";
    ASSERT_TRUE(fs::exists(file));
    const kvld::TPreparedReport saved = kvld::ReadReportFile(file);
    ASSERT_EQ(saved.PageCount(), pages);
    Texts reread;
    for (const kvld::TReportPage& page : saved.FPages)
        for (const kvld::TReportPrimitive& primitive : page.FItems)
            reread.push_back(primitive.FText);
    EXPECT_EQ(reread, texts);
}

// The drawn building's pillars with their bars typed into "构件参数" (the
// library's pillar comes with no notation, and a pillar without one lays no
// bar), "重新计算" with steel calculation on: "钢筋明细表", shown by
// "汇总报表", prints the pillars' bars, weighed by the new project's own unit
// weights.
TEST_F(TUserRoad, TheDrawnBuildingsSteelListPrintsThePillarsCalculatedBars)
{
    const TCalcSteelOn calcSteel;
    InstallShippedBillLibrary();
    ASSERT_FALSE(HasFatalFailure());
    fs::copy(fs::path(KVLD_BUILD_RESOURCES) / "报表", FDir.Path() / "lib" / "报表", fs::copy_options::recursive);
    const TReportAdapters adapters;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    DrawBuilding(6000, 6000, {{"角筋", "4B22"}, {"B边一侧中部筋", "3B20"}, {"H边一侧中部筋", "3B20"}, {"箍筋", "A8@100/200"}});
    Trigger("actPrjReCalc");
    FNotifier.FMessages.clear();

    const Texts texts = SummaryEntryTexts("【钢筋明细表】钢筋明细表");
    std::string all;
    for (const std::string& text : texts)
        all += text + "|";
    // The rows, each from its floor "1层" to the next row or the page's foot
    // "第1页 共1页", begin with 楼层, 构件名称, 构件数量 and 筋号 and end in 根数,
    // 单长, 总长 and 总重; each bar's number is its kind's name and a number.
    std::map<std::string, int> counts;
    std::size_t row = 0;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        if (texts[at] != "1层" && !texts[at].starts_with("第"))
            continue;
        if (row > 0 && at - row >= 8) {
            const std::string number = texts[row + 3];
            const double length = std::stod(texts[at - 2]);
            const double weight = std::stod(texts[at - 1]);
            // The new project's unit weights in kg/m of 22, 20 and 8 mm.
            const double unit = number.starts_with("角筋") ? 2.98 : number.starts_with("箍筋") ? 0.395 : 2.47;
            EXPECT_GT(weight, 0) << number << " in " << all;
            // The four pillars are alike, so they merge into one component
            // of 构件数量 4: no bar lacks the figure its likes have.
            EXPECT_EQ(texts[row + 2], "4") << number << " in " << all;
            EXPECT_NEAR(weight, length * unit, 0.0005) << number << " in " << all;
            counts[number.substr(0, number.find_first_of("0123456789"))] += std::stoi(texts[at - 4]);
        }
        row = at;
    }
    // Four pillars, each with 4 corner bars, 2 x 3 bars on each side and its
    // hoops.
    EXPECT_EQ(counts["角筋"], 16) << all;
    EXPECT_EQ(counts["B边纵筋"], 24) << all;
    EXPECT_EQ(counts["H边纵筋"], 24) << all;
    EXPECT_GT(counts["箍筋"], 0) << all;
    // A middle pillar's top bars take the node 柱顶纵筋节点, whose formula
    // names the stagger of a bar joined high: 0 for a bar joined low.
    for (const char* text : {"钢筋明细表", "工程名称：教学楼", "3000-867-0-20+12×22", "2.377", "2.353"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text << " in " << all;
}

// The drawn building's pillars stand on the lowest storey with no footing
// drawn under them: their dowels (角部插筋, B边插筋, H边插筋) have nothing to
// anchor in. "重新计算" with steel calculation on says which bars it left
// out, once per pillar and bar, after its own word.
TEST_F(TUserRoad, APillarWithoutAFoundationNamesTheDowelsTheRecalculationLeftOut)
{
    const TCalcSteelOn calcSteel;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    DrawBuilding(6000, 6000, {{"角筋", "4B22"}, {"B边一侧中部筋", "3B20"}, {"H边一侧中部筋", "3B20"}, {"箍筋", "A8@100/200"}});
    FNotifier.FMessages.clear();
    Trigger("actPrjReCalc");
    ASSERT_EQ(FNotifier.FMessages.size(), 3u) << ::testing::PrintToString(Messages());
    EXPECT_EQ(FNotifier.FMessages[1].FText, "工程已全部重新计算！");
    EXPECT_EQ(FNotifier.FMessages[2].FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(FNotifier.FMessages[2].FText, "计算时发现以下问题：\r\n"
                                            "构件[KZ1]：柱下没有基础，插筋“角部插筋 B22”未计算\r\n"
                                            "构件[KZ1]：柱下没有基础，插筋“B边插筋 B20”未计算\r\n"
                                            "构件[KZ1]：柱下没有基础，插筋“H边插筋 B20”未计算");
}

// "重新计算" over a model an earlier calculation laid the bars of: pillars
// placed under a calculated beam since split it into two spans, and the
// recalculation lays the hoops of both; the dowels the pillars cannot anchor
// (no foundation under them) are named by each recalculation, the second
// as the first. The same as the program calculates as the user draws, where
// the pillars' edit lays the beam's new span at once.
struct TUserRoadRecalculatedAgain : TUserRoad, ::testing::WithParamInterface<bool> {
    const bool FAutoCalc = kvld::AutoCalcEnabled();
    ~TUserRoadRecalculatedAgain() override { kvld::SetAutoCalcEnabled(FAutoCalc); }
    // The bars of the beam's storey component, counted by code, grade and size.
    static std::map<std::string, int> BarsOf(TCaComponent& Beam)
    {
        std::map<std::string, int> bars;
        auto* steel = dynamic_cast<TCaSteel*>(Beam.GetCaSteel()->GetSteelItem());
        for (int i = 0; steel && i < steel->GetCompSteelList()->GetCount(); ++i) {
            TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(i);
            ++bars[bar.GetCode() + " " + bar.GetSteelLevel() + bar.GetSteelDiameter()];
        }
        return bars;
    }
};

TEST_P(TUserRoadRecalculatedAgain, PillarsPlacedUnderACalculatedBeamGiveItsSpansTheirBarsAndEveryRecalculationNamesTheDowels)
{
    const TCalcSteelOn calcSteel;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    // As the user's options set it for the open project.
    kvld::SetAutoCalcEnabled(GetParam());
    TCaComponentSet* beam = BeamKL1WithBars();
    ASSERT_NE(beam, nullptr);
    Place(beam, {{{0, 0}, {6000, 0}}});
    ASSERT_EQ(PlacedOfKind("框架梁").size(), 1u);
    TCaComponent& storey =
        *dynamic_cast<TCaBluePrintComponent*>(PlacedOfKind("框架梁").front()->GetPrjComponent())->GetFloorComponent(0);
    Trigger("actPrjReCalc");
    ASSERT_EQ(BarsOf(storey), (std::map<std::string, int>{{"第1跨.面筋 C25", 2}, {"第1跨.底筋 C22", 4}, {"第1跨.箍筋 A8", 1}}));

    TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
    for (const auto& [code, notation] : TNotations{{"角筋", "4B22"}, {"B边一侧中部筋", "3B20"}, {"H边一侧中部筋", "3B20"}})
        TypeIntoParam(code, notation);
    Place(pillar, {{{0, 0}}, {{3000, 0}}, {{6000, 0}}});
    const std::map<std::string, int> twoSpans{
        {"第1跨.面筋 C25", 2}, {"第1跨.底筋 C22", 4}, {"第1跨.箍筋 A8", 1}, {"第2跨.箍筋 A8", 1}};
    if (GetParam()) {
        EXPECT_EQ(BarsOf(storey), twoSpans) << "laid as the pillars were placed";
    }
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("重新计算 " + std::to_string(run));
        FNotifier.FMessages.clear();
        Trigger("actPrjReCalc");
        EXPECT_EQ(BarsOf(storey), twoSpans);
        ASSERT_EQ(FNotifier.FMessages.size(), 3u) << ::testing::PrintToString(Messages());
        EXPECT_EQ(FNotifier.FMessages[1].FText, "工程已全部重新计算！");
        EXPECT_EQ(FNotifier.FMessages[2].FText, "计算时发现以下问题：\r\n"
                                                "构件[KZ1]：柱下没有基础，插筋“角部插筋 B22”未计算\r\n"
                                                "构件[KZ1]：柱下没有基础，插筋“B边插筋 B20”未计算\r\n"
                                                "构件[KZ1]：柱下没有基础，插筋“H边插筋 B20”未计算");
    }
}

INSTANTIATE_TEST_SUITE_P(, TUserRoadRecalculatedAgain, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& Info) {
                             return Info.param ? "AsTheUserDraws" : "OnRecalculation";
                         });

// "原位标注" from the ribbon on a beam of two spans: the label input starts on
// the board and the store stops recording; a click on the beam offers the
// span's labels, a click on its bottom bars shows them in the floating
// window; in its grid the hoops typed make the limbs row editable, whose
// button opens "选择箍筋" on the layouts of four limbs, and the layout picked
// is the span's. Esc ends the input and the store records again.
TEST_F(TUserRoad, TheLabelInputsLimbsButtonPicksTheSpansHoopLayout)
{
    kvld::test::TFbTestFolder database;
    const std::string picture = kvld::test::JpegLiteral(8, 6);
    kvld::test::CreateHoopLimbsDatabase(database.Path() / "HoopSteelLimbs.FDB",
                                        "INSERT INTO \"BorHImage\" VALUES ('B0401', " + picture + ");"
                                        "INSERT INTO \"BorHImage\" VALUES ('B0402', " + picture + ");");
    ASSERT_FALSE(HasFatalFailure());
    TCaHoopSteelLimbsDBReader::GetInstance().Open(database.Path() / "HoopSteelLimbs.FDB");
    const struct TWindowInstalled {
        TWindowInstalled() { kvld::InstallGirderLabelInputView(); }
        ~TWindowInstalled()
        {
            TCaGirderLabelInputCommand::SetViewFactory(nullptr);
            TCaHoopSteelLimbsDBReader::GetInstance().Open(fs::path());
        }
    } installed;
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* beam = AddDefinition("框架梁", "KL1");
    Place(beam, {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{3000, 0}}, {{6000, 0}}});
    // The recalculation gives the beam a label per span.
    Trigger("actPrjReCalc");
    ChooseDefinition(beam);
    QTest::keyClick(View(), Qt::Key_Escape);
    BackToTheBoard();

    Trigger("actGirderInSituLabel");
    auto* command = dynamic_cast<TCaGirderLabelInputCommand*>(Board().GetMediator().GetCurrentCommand());
    ASSERT_NE(command, nullptr) << "the label input runs on the board";
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    EXPECT_TRUE(store.NonUndoable());
    auto* window = View()->findChild<TfrmGirderLabelInput*>();
    ASSERT_NE(window, nullptr) << "the window floats over the drawing";

    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({1500, 0}));
    // The board paints the span's labels, then the command shows the window.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        View()->repaint();
        QCoreApplication::processEvents();
        return window->isVisible();
    }, 2000));
    ASSERT_NE(command->GetSpan(), nullptr) << "the first span";
    ASSERT_EQ(kvld::GetSpanLabelRects().size(), 4u);
    EXPECT_TRUE(window->isVisible());
    const std::string spanNo = std::to_string(kvld::StrToIntDef(command->GetSpan()->GetID(), -1) + 1);
    EXPECT_EQ(window->lblTitle->text().toStdString(), spanNo + "跨.左支座钢筋");
    // Enter moves through the mid-span and right support bars to the bottom bars.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_EQ(window->lblTitle->text().toStdString(), spanNo + "跨.下部钢筋");
    ASSERT_FALSE(window->btnDropDown->isHidden());
    window->btnDropDown->click();
    ASSERT_EQ(window->pgc1->currentWidget(), window->tsGrid);
    ASSERT_EQ(window->thgLabel->rowCount(), 4);

    window->thgLabel->item(1, kvld::TGirderLabelInput::colExpr)->setText("A10@100/200(4)");
    TCaGirderLable* label = command->GetGirder()->GetGirderLableList()->FindBySpanNo(spanNo);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetSteelLimbs(), "4");
    QWidget* limbsCell = window->thgLabel->cellWidget(2, kvld::TGirderLabelInput::colExpr);
    ASSERT_NE(limbsCell, nullptr) << "the limbs row's button";
    auto* limbsButton = limbsCell->findChild<QToolButton*>("btnEditLimbs");
    ASSERT_NE(limbsButton, nullptr);
    int layouts = -1;
    int shown = -1;
    std::string caption;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<TFrmSelectLimbs*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle().toStdString();
        layouts = dialog->tvivg1->GetItemCount();
        shown = dialog->GetSelectedLayoutNo();
        QTest::mouseClick(dialog->tvivg1->widget(), Qt::LeftButton, {}, dialog->tvivg1->CellRect(1).center());
        dialog->btnOK->click();
    });
    limbsButton->click();
    EXPECT_EQ(caption, "选择箍筋");
    EXPECT_EQ(layouts, 2) << "the layouts of four limbs";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(label->GetHoopShapeNo(), "2");
    EXPECT_EQ(label->GetSteelLimbs(), "4");
    EXPECT_EQ(label->GetHoopSteel(), "A10@100/200(4)");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_EQ(dynamic_cast<TCaGirderLabelInputCommand*>(Board().GetMediator().GetCurrentCommand()), nullptr);
    EXPECT_FALSE(store.NonUndoable()) << "the store records again";
    EXPECT_FALSE(window->isVisible());
}

// With "AdjustShapeLine" on, "断开" on a calculated wall or beam asks
// "定位分段点" for the split point. The lengths run between the ends the
// pillars cut: the 400 pillars at 0 and 6000 leave 200 .. 5800, 5600 long,
// and the click at 2500 lies 2300 from the cut start. A wall's pieces are
// numbered as they are cut, a beam's by its spans. Cancel leaves each whole.
TEST_F(TUserRoad, TheSplitPointIsAskedForWhenAWallIsBroken)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* wall = AddDefinition("砖墙", "Q1");
    Place(wall, {{{0, 0}, {6000, 0}}});
    TCaComponentSet* beam = AddDefinition("框架梁", "KL1");
    Place(beam, {{{0, -6000}, {6000, -6000}}});
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}, {{0, -6000}}, {{6000, -6000}}});
    Trigger("actPrjReCalc");
    // The shipped options with the split dialog switched on.
    std::string table = kvld::test::TTempFolder::Read(kvld::ProgramOptionsFilePath());
    const std::string rows = "<DATA>";
    ASSERT_NE(table.find(rows), std::string::npos);
    table.insert(table.find(rows) + rows.size(),
                 kvld::Utf8ToGbk("<数据 PropName=\"AdjustShapeLine\" Caption=\"定位分段点\" Value=\"是\" Index=\"99\"/>"));
    kvld::test::TTempFolder options;
    kvld::LoadProgramOptionsFile(options.Write("RUMBOX2009.stb", table));
    const struct TRestoreOptions {
        ~TRestoreOptions() { kvld::LoadProgramOptionsFile(kvld::ProgramOptionsFilePath()); }
    } restore;
    const GPointF base = Crossings().front();
    const struct {
        TCaComponentSet* Definition;
        const char* Kind;
        double Y;
    } cases[] = {{wall, "砖墙", 0}, {beam, "框架梁", -6000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        // The board picks among the shapes of the chosen definition's kind.
        ChooseDefinition(c.Definition);
        QTest::keyClick(View(), Qt::Key_Escape);
        BackToTheBoard();
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({2500, c.Y}));
        Texts shown;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TfrmLocateSubsection*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = {dialog->windowTitle().toStdString(), dialog->lblTotalLength->text().toStdString(),
                     dialog->edtFirstLineXVerify->text().toStdString(),
                     dialog->edtSeconeLineXVerify->text().toStdString()};
            dialog->btn1->click();
        });
        EXPECT_TRUE(Board().ExecuteAction("actCutLineAreaShape"));
        // The click lands within a pixel of 2500 along the line.
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(Texts(shown.begin(), shown.begin() + 2), (Texts{"定位分段点", "长度：5600.00mm"}));
        EXPECT_NEAR(kvld::StrToFloat(shown[2]), 2300, 1);
        EXPECT_DOUBLE_EQ(kvld::StrToFloat(shown[2]) + kvld::StrToFloat(shown[3]), 5600);
        Texts placed;
        for (TCaDigitizerShape* shape : PlacedOfKind(c.Kind)) {
            const TCaPointList& points = *shape->GetPointList();
            placed.push_back(std::to_string(std::lround(points.GetPoint(0)->GetX() - base.X)) + "-" +
                             std::to_string(std::lround(points.GetPoint(points.GetCount() - 1)->GetX() - base.X)));
        }
        EXPECT_EQ(placed, (Texts{"0-6000"}));
    }
}

// The user's guide (docs/guide.md), step by step through the real main window,
// each step's picture kept with KVLD_GUIDE_SCREENSHOTS=docs/guide: the wizard's
// project "教学楼" with its plan, saved, closed and opened again from "最近打开";
// "轴网定义" with one bay and one depth of 6000; the plan on storey 1 in
// "楼层设置"; the room of kCivilSummary drawn with its definitions made in
// "添加工程构件类" (KZ1 with its bars typed into "构件参数"); "重新计算"; the
// pillar's quantities in "查工程量", the civil and steel summaries; "汇总报表" previewing "【工程量】工程量", printed
// and exported as a report file; the project saved. The figures the guide
// quotes are the ones asserted here (hand worked above kCivilSummary).
TEST_F(TUserRoad, AFirstTakeOffFromTheWizardToTheSavedReportAsTheGuideShowsIt)
{
    const TCalcSteelOn calcSteel;
    fs::copy(fs::path(KVLD_BUILD_RESOURCES) / "报表", FDir.Path() / "lib" / "报表", fs::copy_options::recursive);
    const TReportAdapters adapters;
    kvld::TPdfReportPrinter printer{FDir.Path()};
    FForm.ReportPrinter = &printer;
    FForm.ReportPrintPause = 0;
    FForm.resize(1600, 1000);
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());

    // The board's pictures show the whole sheet, as "全屏" after each step.
    const auto boardShot = [this](const char* Name) {
        Trigger("actPicZoomtoFit");
        kvld::test::GuideShot(FForm, Name);
    };
    const GPointF a1{0, 0};
    const GPointF a2{6000, 0};
    const GPointF b2{6000, -6000};
    const GPointF b1{0, -6000};
    TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
    for (const auto& [code, notation] : TNotations{{"角筋", "4B22"}, {"B边一侧中部筋", "3B20"},
                                                   {"H边一侧中部筋", "3B20"}, {"箍筋", "A8@100/200"}})
        TypeIntoParam(code, notation);
    boardShot("06-pillar-definition");
    Place(pillar, {{a1}, {a2}, {b2}, {b1}});
    boardShot("07-pillars");
    Place(AddDefinition("框架梁", "KL1"), {{a1, a2}, {a2, b2}, {b2, b1}, {b1, a1}});
    boardShot("08-beams");
    Place(AddDefinition("砖墙", "Q1"), {{a1, a2}, {b1, a1}});
    Place(AddDefinition("门", "M1"), {{{3000, 0}}});
    boardShot("09-walls-door");
    Place(AddDefinition("现浇板", "B1"), {{a1, a2, b2, b1}});
    boardShot("10-slab");
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"B1", 1}, {"KL1", 4}, {"KZ1", 4}, {"M1", 1}, {"Q1", 2}}));

    Trigger("actPrjReCalc");
    EXPECT_EQ(PillarQuantities(), kPillarQuantities);
    // The pane tall enough for the pillar's rows.
    FForm.resizeDocks({FForm.GetPane("PrjQuantityDock")}, {420}, Qt::Vertical);
    boardShot("11-quantities");
    EXPECT_EQ(CivilSummary(), kCivilSummary);
    kvld::test::GuideShot(FForm, "12-civil-summary");
    Trigger("actFrmSumSteelList");
    TfrmSteelSummaryList& steel = *FForm.GetSteelSummaryListForm();
    ASSERT_TRUE(steel.isVisible());
    // The pillars' bars by grade and size class: "B" is HRB335, the 22 mm
    // corner bars over 20 mm and the 20 mm side bars up to 20; "A" is HPB300,
    // the 8 mm hoops up to 10 mm.
    Texts grades;
    for (const std::string& row : GridRows(steel.thgSteelSummaryList(), {"DisplayName"}))
        grades.push_back(row);
    std::sort(grades.begin(), grades.end());
    EXPECT_EQ(grades, (Texts{"HPB300(A)(10以内)", "HRB335(B)(20以内)", "HRB335(B)(20以外)"}));
    kvld::test::GuideShot(FForm, "13-steel-summary");

    // "汇总报表": the quantity report previewed, printed (here to a PDF
    // file) and saved as a report file for VrxReader.
    const fs::path out = FDir.Path() / "out";
    fs::create_directories(out);
    const Texts texts = SummaryEntryTexts("【工程量】工程量", [&](TfrmReportPreview& Preview) {
        kvld::test::GuideShot(Preview, "14-report-preview");
        QTimer::singleShot(0, [] {
            if (auto* options = qobject_cast<TfrmRadio*>(QApplication::activeModalWidget()))
                QTest::keyClick(options, Qt::Key_Return);
        });
        Preview.actPrint->trigger();
        ExportShownReport(Preview, 2, out, "15-export");
    });
    for (const char* row : {"清单工程量:0/定额工程量:0/清单实体:0.48m3/清单模板:4.48m2",
                            "清单工程量:0/定额工程量:0/清单实体:3.76m3/清单模板:31.36m2"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), row), texts.end()) << row;
    ASSERT_EQ(printer.FPrinted.size(), 1u);
    FForm.ReportPrinter = nullptr;
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".vrx")
            saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(kvld::ReadReportFile(saved.front()).PageCount() > 0, true);
    // (tests/data/reports/工程量.vrx, which VrxReader's tests open, is such a file.)

    Trigger("actProjectSave");
    EXPECT_FALSE(FForm.GetProject()->Modified()) << "saved";
    kvld::test::GuideShot(FForm, "16-saved");
}

// ---- a floor from its CAD drawing ------------------------------------------

// The plan a CAD program saved (tests/data/cad/floor_plan.dxf): axes 1-3 and
// A-C 6000 apart, a 500 pillar on every crossing (KZ2 in the middle, KZ1
// elsewhere), 300 beams KL1 on every axis, 200 walls along the outer axes, the
// door M1021 in the lower wall between 1 and 2 and the window C1515 in the
// upper one between 2 and 3; its labels paragraph texts with formatting codes.
struct TCadPlanRoad : TUserRoad {
    static constexpr double kBay = 6000;

    // The wall kind is asked as the program's start installs the question.
    TCadPlanRoad()
    {
        kvld::InstallWallDistConfirmForm();
        fs::copy_file(fs::path(KVLD_TEST_DATA) / "cad" / "floor_plan.dxf", FDir.Path() / "plans" / "一层平面.dxf",
                      fs::copy_options::overwrite_existing);
    }
    ~TCadPlanRoad() override { kvld::wall::SetWallKindQuestion(nullptr); }
    QPoint CadScreenOf(double X, double Y) const
    {
        const kvld::TImagePoint at = Board().CadToImagePoint(X, Y);
        return {Board().ImageToScreenX(at.X), Board().ImageToScreenY(at.Y)};
    }
    // A pick zoomed in at its point, as a user does on a whole floor, the
    // whole sheet in view again after it.
    void Pick(double X, double Y)
    {
        Board().ZoomToFit();
        const QPoint at = CadScreenOf(X, Y);
        Board().ZoomAtPoint(true, 8, at.x(), at.y());
        QTest::mouseClick(View(), Qt::LeftButton, {}, CadScreenOf(X, Y));
        Board().ZoomToFit();
    }
    void RightClick(double X, double Y) { QTest::mouseClick(View(), Qt::RightButton, {}, CadScreenOf(X, Y)); }
    std::string CurrentCommandName() const
    {
        TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand();
        return command ? std::string(command->ClassInfo().FName) : "";
    }
    std::string Hint() const
    {
        std::string hint;
        if (TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand())
            command->GetHint(hint);
        return hint;
    }
    // The plan shapes of the sheet by definition name.
    std::map<std::string, int> OnSheet(TCaBluePrint& Sheet) const
    {
        std::map<std::string, int> counts;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(Sheet))
            if (auto* set = dynamic_cast<TCaComponentSet*>(shape->GetComponentSetObj()))
                ++counts[set->GetName()];
        return counts;
    }
};

// "识轴网" on the page "轴网定义" of a sheet without a work area: the board
// comes back, says so and starts framing the area, as on the board itself
// (the definition's own view cannot frame one).
TEST_F(TCadPlanRoad, RecognisingAxesOnTheAxisNetPageWithoutAWorkAreaBringsTheBoardToFrameOne)
{
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    LinkSheetToTheFirstStorey();
    ClickGroup(kvld::TNavigatorGroup::AxisNets);
    ASSERT_FALSE(View()->isVisible());
    FNotifier.FMessages.clear();
    Trigger("actAxisnetDistinguish");
    EXPECT_EQ(Messages(), Texts{"请先划分工作区域，并在工作区域内识别轴网！"});
    EXPECT_TRUE(View()->isVisible());
    EXPECT_EQ(CurrentCommandName(), "TCaWorkspaceCommand");
}

TEST_F(TCadPlanRoad, AStructuralPlanBecomesAFloorOfRecognisedComponentsThatIsCalculated)
{
    FForm.resize(1600, 1000);
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    LinkSheetToTheFirstStorey();
    BackToTheBoard();
    TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
    EXPECT_EQ(sheet.GetName(), "一层平面");

    // "隐藏底图" starts unticked: the sheet shows its drawing, fitted to the board.
    RoadShot("cad-sheet-first-view");
    auto* hide = FForm.GetImageForm()->findChild<QCheckBox*>("RzCKHindBluePrint");
    ASSERT_NE(hide, nullptr);
    EXPECT_FALSE(hide->isChecked());
    EXPECT_TRUE(View()->rect().contains(CadScreenOf(-1900, -1900)));
    EXPECT_TRUE(View()->rect().contains(CadScreenOf(2 * kBay + 1500, 2 * kBay + 1500)));
    kvld::test::GuideShot(FForm, "17-cad-plan");

    // Axes are recognised inside a work area: the board says so and lets the
    // user frame the floor at once, named and linked to its storey.
    Trigger("actAxisnetDistinguish");
    EXPECT_EQ(Messages().back(), "请先划分工作区域，并在工作区域内识别轴网！");
    TCaBaseCommand* framing = Board().GetMediator().GetCurrentCommand();
    ASSERT_NE(framing, nullptr);
    EXPECT_EQ(std::string(framing->ClassInfo().FName), "TCaWorkspaceCommand");
    QTest::mouseClick(View(), Qt::LeftButton, {}, CadScreenOf(-3000, -3000));
    QTest::mouseClick(View(), Qt::LeftButton, {}, CadScreenOf(2 * kBay + 3000, 2 * kBay + 3000));
    TfrmWorkspaceParam& region = *FForm.GetWorkspaceParamForm();
    EXPECT_EQ(framing->GetPoints().GetCount(), 2);
    ASSERT_TRUE(region.isVisible());
    region.edtName->setText("一层结构");
    QTest::keyClicks(region.edtRelationFloor, "1");
    kvld::test::GuideShot(FForm, "18-cad-work-area");
    Click(region.btnOK);
    EXPECT_FALSE(region.isVisible());
    TCaBluePrint& floor = *FForm.GetCurrentBluePrint();
    EXPECT_EQ(floor.GetName(), "一层结构");
    EXPECT_TRUE(floor.GetWorkspaceData().HasWorkspace);
    EXPECT_EQ(Board().GetMediator().GetBluePrint(), &floor) << "the board shows the new sheet";
    const kvld::TSheetPanel& listed = FForm.GetPagesForm()->Logic();
    ASSERT_EQ(listed.GetRowCount(), 2);
    EXPECT_EQ(listed.GetRowText(1), "一层结构") << "the sheet panel lists it";
    EXPECT_EQ(listed.GetSelectedRow(), 1) << "and marks it, not the sheet framed on";
    EXPECT_EQ(Board().GetMediator().GetCurrentCommand(), nullptr);
    FNotifier.FMessages.clear();

    Trigger("actAxisnetDistinguish");
    EXPECT_EQ(Hint(), "请选择CAD图纸上的轴线或轴标注,按ESC退出");
    Pick(0, -1000);
    Pick(0, -1900);
    EXPECT_EQ(Hint(), "右键生成轴网,按ESC退出");
    RightClick(kBay, kBay);
    EXPECT_EQ(Messages(), Texts{});
    // One net, numbered as drawn, its crossings on the drawing's.
    TCaAxisNetList& nets = *FForm.GetProject()->GetAxisNetList();
    ASSERT_EQ(nets.GetCount(), 1) << "no assistant net for leftovers";
    std::set<std::pair<long, long>> crossings;
    for (const GPointF& crossing : Crossings()) {
        double x = 0;
        double y = 0;
        Board().ModelToImage(crossing.X, crossing.Y, x, y);
        const kvld::cad::TCadPoint at = Board().GetCadGraphic()->ImageToCad(x, y);
        crossings.insert({std::lround(at.X), std::lround(at.Y)});
    }
    std::set<std::pair<long, long>> drawn;
    for (long i = 0; i < 3; ++i)
        for (long j = 0; j < 3; ++j)
            drawn.insert({i * 6000, j * 6000});
    EXPECT_TRUE(std::includes(crossings.begin(), crossings.end(), drawn.begin(), drawn.end()));
    EXPECT_EQ(crossings.count({0, -1500}), 1u) << "axis 1 runs as far as drawn";
    kvld::test::GuideShot(FForm, "19-cad-axis-net");

    // The pillars: "矩形", an outline, a label, the right click.
    FNotifier.FMessages.clear();
    OnNextModal([](QWidget* Modal) {
        auto* form = qobject_cast<TfrmPillarSampleDistConfirmForm*>(Modal);
        ASSERT_NE(form, nullptr);
        form->rbRectangle->setChecked(true);
        form->btnYes->click();
    });
    Trigger("actAutoCADPill");
    EXPECT_EQ(Messages(), Texts{});
    Pick(kBay + 250, kBay);
    Pick(kBay + 400, kBay + 400);
    RightClick(kBay + 3000, kBay + 3000);
    EXPECT_EQ(Messages(), Texts{"共识别：9个可能是柱的图形，成功匹配 9个柱。"});
    EXPECT_EQ(OnSheet(floor), (std::map<std::string, int>{{"KZ1", 8}, {"KZ2", 1}}));
    kvld::test::GuideShot(FForm, "20-cad-pillars");

    // The beams: an inner edge, then the collective label.
    FNotifier.FMessages.clear();
    Trigger("actAutoCADGirder");
    Pick(3000, kBay + 150);
    Pick(1700, kBay + 750);
    RightClick(kBay + 3000, kBay + 3000);
    // The walls along the outer axes, then the door and the window by their labels.
    Trigger("actWallDistinguish");
    Pick(3000, -100);
    OnNextModal([](QWidget* Modal) {
        auto* form = qobject_cast<TfrmWallDistConfirmForm*>(Modal);
        ASSERT_NE(form, nullptr);
        form->rbBrick->setChecked(true);
        form->btnYes->click();
    });
    RightClick(kBay + 3000, kBay + 3000);
    Trigger("actAutoDistingguishWinDoor");
    Pick(2900, -430);
    RightClick(kBay + 3000, kBay + 3000);
    EXPECT_EQ(Messages(), Texts{"标识识别完毕,共成功匹配 2 个门窗."});
    EXPECT_EQ(OnSheet(floor), (std::map<std::string, int>{
                                  {"C1515", 1}, {"KL1", 6}, {"KZ1", 8}, {"KZ2", 1}, {"M1021", 1}, {"砖外墙(200)", 8}}));
    Trigger("actPicZoomtoFit");
    kvld::test::GuideShot(FForm, "21-cad-recognised");
    // Where the drawing has them: pillars on the crossings, beams along whole
    // axes, walls along the outer axes from pillar to pillar.
    std::set<std::pair<long, long>> pillars;
    std::multiset<long> beamLengths;
    std::multiset<long> wallLengths;
    for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(floor)) {
        TCaPointList& points = *shape->GetPointList();
        const GPointF a = points.GetPoint(0)->GetGPointF();
        const auto cad = [this](GPointF P) {
            double x = 0;
            double y = 0;
            Board().ModelToImage(P.X, P.Y, x, y);
            const kvld::cad::TCadPoint at = Board().GetCadGraphic()->ImageToCad(x, y);
            return std::pair{std::lround(at.X), std::lround(at.Y)};
        };
        const std::string kind = shape->GetCompSubClass();
        if (kind.find("柱") != std::string::npos) {
            GPointF middle{0, 0};
            for (int i = 0; i < points.GetCount(); ++i) {
                middle.X += points.GetPoint(i)->GetGPointF().X / points.GetCount();
                middle.Y += points.GetPoint(i)->GetGPointF().Y / points.GetCount();
            }
            pillars.insert(cad(middle));
        } else if (points.GetCount() == 2 && kind != "门" && kind != "窗") {
            const GPointF b = points.GetPoint(1)->GetGPointF();
            const long length = std::lround(std::hypot(b.X - a.X, b.Y - a.Y));
            (kind == "框架梁" ? beamLengths : wallLengths).insert(length);
        }
    }
    EXPECT_EQ(pillars, drawn);
    EXPECT_EQ(beamLengths, (std::multiset<long>{12000, 12000, 12000, 12000, 12000, 12000}));
    EXPECT_EQ(wallLengths, (std::multiset<long>{5500, 5500, 5500, 5500, 5500, 5500, 5500, 5500}));

    // "重新计算": the floor's quantities.
    FNotifier.FMessages.clear();
    Trigger("actPrjReCalc");
    EXPECT_EQ(Messages(), (Texts{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}));
    // Pillars 3 m high; beams 300 x 600 between the pillars' faces; walls
    // below the beams, less the door (0.9 x 2.1) and the window (1.2 x 1.2).
    EXPECT_EQ(CivilSummary(), (Texts{"砼柱 清单模板:49.68m2 / 清单实体:6.75m3",
                                     "KZ2(C30 , 500mm X 500mm) 清单模板:5.28m2 / 清单实体:0.75m3",
                                     "KZ1(C30 , 500mm X 500mm) 清单模板:44.4m2 / 清单实体:6m3",
                                     "框架梁 清单模板:99m2 / 清单实体:11.88m3",
                                     "KL1(C30 , 300mm X 600mm) 清单模板:99m2 / 清单实体:11.88m3",
                                     "砖墙 砖墙清单实体:20.45m3 / 清单脚手架:0m2 / 定额外脚手架:0m2",
                                     "砖外墙(200)(MU10 , 200mm) 砖墙清单实体:20.45m3 / 清单脚手架:0m2 / 定额外脚手架:0m2",
                                     "门 清单门面积:1.89m2", "M1021 清单门面积:1.89m2",
                                     "窗 清单窗面积:1.44m2", "C1515 清单窗面积:1.44m2"}));
    kvld::test::GuideShot(FForm, "22-cad-summary");
}

// "按轴段" on the drawn net (one bay and one depth of 6000): a click on axis A
// places a beam on its segment, a dragged box one along every axis in it;
// after Esc the button no longer shows pressed.
TEST_F(TUserRoad, ByAxisSegmentPlacesOnTheClickedSegmentAndInADraggedBoxAndEscReleasesTheButton)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    AddDefinition("框架梁", "KL1");
    BackToTheBoard();
    Trigger("actSelAxisNetLine");
    QAction* byAxis = FForm.FindAction("actSelAxisNetLine");
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, 0}));
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"KL1", 1}}));
    QTest::mousePress(View(), Qt::LeftButton, {}, ScreenOf({-500, 500}));
    QTest::mouseMove(View(), ScreenOf({6500, -6500}));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, ScreenOf({6500, -6500}));
    EXPECT_EQ(PlacedCounts(), (std::map<std::string, int>{{"KL1", 5}}));
    FForm.ActionManager1Update();
    EXPECT_TRUE(byAxis->isChecked()) << "pressed while it runs";
    QTest::keyClick(View(), Qt::Key_Escape);
    FForm.ActionManager1Update();
    EXPECT_FALSE(byAxis->isChecked());
}

// Bad input in "构件参数": an emptied name is refused with its message, once,
// and the definition keeps its name; a wall thickness that is no number too.
TEST_F(TUserRoad, AnEmptiedDefinitionNameAndAWrongNumberAreRefusedWithOneMessageEach)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
    ASSERT_NE(pillar, nullptr);
    FNotifier.FMessages.clear();
    // The name's cell clicked, its text deleted, Return.
    TThunderGrid& grid = FForm.GetCompSetPropForm()->frmPropEditor().thgParamList();
    const int row = ParamRow("构件名称") + 1;
    ASSERT_GT(row, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, row).center());
    if (!grid.GetInplaceEditor() || !grid.GetInplaceEditor()->isVisible())
        QTest::keyClick(&grid, Qt::Key_K);
    QWidget* editor = grid.GetInplaceEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Messages(), Texts{"构件名称不能为空！"});
    EXPECT_EQ(pillar->GetName(), "KZ1");

    AddDefinition("砖墙", "Q1");
    FNotifier.FMessages.clear();
    TypeIntoParam("墙体厚度", "abc");
    EXPECT_EQ(Messages(), Texts{"请输入[0,200000]之间的数字!"});
}

// The drawing of the first storey gone from the project when it opens: the
// message offers to choose it again; the chosen file is copied into the
// project, the sheet shows it with its components on it, and the project
// opens without a word next time. Declined, the sheet shows its components
// on a blank backdrop, where they are picked, calculated and saved; the
// sheet keeps its drawing's name for the re-link.
TEST_F(TUserRoad, AMissingDrawingIsChosenAgainAndCopiedIntoTheProjectWithItsComponentsKept)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    DrawBuilding();
    const std::map<std::string, int> placed = PlacedCounts();
    const fs::path mainFile = FDir.Path() / "work" / "教学楼" / kMainFileName;
    const fs::path stored = FDir.Path() / "work" / "教学楼" / "图纸" / "一层平面.dxf";
    Trigger("actProjectSave");
    Trigger("actProjectClose");
    ASSERT_TRUE(fs::remove(stored));

    const std::string question = "图纸文件已经不存在！不能打开！\r\n" + stored.string() + "\r\n是否重新选择图纸文件？";
    std::vector<fs::path> asked;
    // Declined, twice: asked once at each opening, the components shown,
    // one picked, all calculated and saved, and the drawing's file not made.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        FNotifier.FMessages.clear();
        FNotifier.FAnswer = false;
        ReopenFromRecentProjects(mainFile.string());
        FNotifier.FAnswer = true;
        EXPECT_EQ(Messages(), Texts{question});
        EXPECT_TRUE(Board().GetProxy().ShowsStandIn());
        EXPECT_EQ(PlacedCounts(), placed);
        BackToTheBoard();
        Trigger("actPicZoomtoFit");
        EXPECT_TRUE(DarkAt({0, 0})) << "the pillar at 1/A";
        EXPECT_TRUE(DarkAt({6000, -6000})) << "the pillar at 2/B";
        RoadShot("missing-drawing-declined");
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({6000, -6000}));
        EXPECT_EQ(FForm.GetCurrentBluePrint()->GetAllSelected().size(), 1u);
        Trigger("actPrjReCalc");
        EXPECT_EQ(CivilSummary(), kCivilSummary);
        Trigger("actProjectSave");
        EXPECT_FALSE(fs::exists(stored));
        EXPECT_EQ(FForm.GetCurrentBluePrint()->GetImageFileName(), "一层平面.dxf");
        Trigger("actProjectClose");
    }

    // Chosen again: the sheet shows the drawing, the pillars on it.
    Board().OnChooseMissingDrawing = [&asked, this](const fs::path& Missing) -> std::optional<fs::path> {
        asked.push_back(Missing);
        return FDir.Path() / "plans" / "一层平面.dxf";
    };
    FNotifier.FMessages.clear();
    ReopenFromRecentProjects(mainFile.string());
    EXPECT_EQ(Messages(), Texts{question});
    EXPECT_EQ(asked, std::vector<fs::path>{stored});
    EXPECT_TRUE(fs::exists(stored)) << "copied into the project";
    EXPECT_TRUE(Board().IsImageLoaded());
    EXPECT_EQ(PlacedCounts(), placed);
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    EXPECT_TRUE(DarkAt({0, 0})) << "the pillar at 1/A";
    RoadShot("missing-drawing-relinked");
    Trigger("actProjectSave");
    Trigger("actProjectClose");
    FNotifier.FMessages.clear();
    ReopenFromRecentProjects(mainFile.string());
    EXPECT_EQ(Messages(), Texts{});
    EXPECT_TRUE(Board().IsImageLoaded());
    EXPECT_EQ(asked.size(), 1u);
}

// A definition added from the fast-add menu shows its section sketch in a
// frame not laid out yet: nothing is painted into an image of no size.
TEST_F(TUserRoad, ANewDefinitionsSketchPaintsIntoNoEmptyImage)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& Text) {
        warnings.push_back(Text.toStdString());
    });
    AddDefinition("砼柱", "KZ1");
    AddDefinition("框架梁", "KL1");
    qInstallMessageHandler(previous);
    for (const std::string& warning : warnings)
        EXPECT_EQ(warning.find("QPainter::begin"), std::string::npos) << warning;
}

// Two walls drawn along each other and a third meeting them at a corner,
// then "重新计算": "重叠检查" names the pair on one spot, not the corner.
TEST_F(TUserRoad, TwoWallsOnOneSpotShowInTheOverlapCheckButACornerDoesNot)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砖墙", "Q1"), {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("砼墙", "Q2"), {{{0, 0}, {6000, 0}}});
    Place(AddDefinition("砖墙", "Q3"), {{{0, 0}, {0, -6000}}});
    ASSERT_EQ(PlacedCounts(), (std::map<std::string, int>{{"Q1", 1}, {"Q2", 1}, {"Q3", 1}}));
    Trigger("actPrjReCalc");

    Trigger("actOverlapCheck");
    TFrmOverlapCheck& window = *FForm.GetOverlapCheckForm();
    ASSERT_TRUE(window.isVisible());
    // Which of the two is named first follows the order the walls were
    // linked in; the pair is named once either way.
    const Texts rows = GridRows(window.thgOverlap(), {"Index", "ProbDesc", "BluePrintName", "FloorName"});
    EXPECT_TRUE(rows == Texts{"1 Q1与Q2重叠 一层平面 1"} || rows == Texts{"1 Q2与Q1重叠 一层平面 1"})
        << testing::PrintToString(rows);
}

// The two-storey reference building of tests/data/two_storey_frame, drawn
// through the main window as derivation.md describes it: a foundation plan
// "基础平面" on storey 0 with four 独立基础 DJ1 (1200 x 1200 x 500,
// typed into its "参数图"), the site's 平整场地, a pit 挖土方 and a backfill
// 土方回填 at each footing, and the plan "一层平面" on storeys 1-2 (a
// standard storey added in "楼层设置") with four 砼柱 KZ1, four 框架梁 KL1,
// four 砖墙 Q1, a door M1, a window C1, an opening D1, a stair LT1 and the
// slab B1 with an opening over the stair (on storey 2 the roof slab), its
// bottom bars laid both ways by two "板受力筋" definitions. After one
// "重新计算", and again after a vertical deduction run, the bill list,
// "土建汇总", the four bill reports and the exported spreadsheet give each
// bill item the quantity derivation.md derives by hand (its table "Bill
// items" is read here), and the slab's bars, "钢筋汇总" and "钢筋小计" the
// derived steel; saved, reopened and recalculated, the same.
TEST_F(TUserRoad, TheTwoStoreyReferenceBuildingGivesItsHandDerivationEverywhere)
{
    // The bill items and figures of the derivation: the rows of its table
    // "| code | name | unit | quantity |".
    std::map<std::string, std::string> derived;
    {
        std::ifstream derivation(fs::path(KVLD_TEST_DATA) / "two_storey_frame" / "derivation.md");
        ASSERT_TRUE(derivation.good());
        for (std::string line; std::getline(derivation, line);) {
            if (line.rfind("| 01", 0) != 0)
                continue;
            std::vector<std::string> cells;
            for (std::size_t at = 1; at < line.size();) {
                const std::size_t bar = line.find('|', at);
                if (bar == std::string::npos)
                    break;
                std::string cell = line.substr(at, bar - at);
                cell.erase(0, cell.find_first_not_of(' '));
                cell.erase(cell.find_last_not_of(' ') + 1);
                cells.push_back(cell);
                at = bar + 1;
            }
            ASSERT_EQ(cells.size(), 4u) << line;
            derived[cells[0]] = cells[3];
        }
    }
    ASSERT_EQ(derived.size(), 16u);

    InstallShippedBillLibrary();
    ASSERT_FALSE(HasFatalFailure());
    fs::copy(fs::path(KVLD_BUILD_RESOURCES) / "报表", FDir.Path() / "lib" / "报表", fs::copy_options::recursive);
    fs::copy_file(FDir.Path() / "plans" / "一层平面.dxf", FDir.Path() / "plans" / "基础平面.dxf");
    const TReportAdapters adapters;
    FForm.show();
    const std::string mainFile = NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(SheetNames(), (Texts{"一层平面", "基础平面"}));
    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());

    // "楼层设置": "2层" added, "一层平面" on storeys 1-2, "基础平面" on 0.
    PlanOnStoreysFoundationOn0("1-2", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(StoreyNames(), (Texts{"基础层", "1层", "2层"}));

    const GPointF a1{0, 0};
    const GPointF a2{6000, 0};
    const GPointF b2{6000, -6000};
    const GPointF b1{0, -6000};
    ShowSheet("一层平面");
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
    TypeIntoParam("全部纵筋", "4C25");
    TypeIntoParam("箍筋", "A8@100/200");
    // Four corner bars hold one hoop round them (the library's 4*4 would lay
    // inner hoops round middle bars the pillar does not have).
    TypeIntoParam("肢数", "2*2");
    Place(pillar, {{a1}, {a2}, {b2}, {b1}});
    TCaComponentSet* beam = AddDefinition("框架梁", "KL1");
    TypeIntoParam("上部通长筋", "2C22");
    TypeIntoParam("下部通长筋", "2C22");
    TypeIntoParam("箍筋", "A8@100/200(2)");
    Place(beam, {{a1, a2}, {a2, b2}, {b2, b1}, {b1, a1}});
    Place(AddDefinition("砖墙", "Q1"), {{a1, a2}, {a2, b2}, {b2, b1}, {b1, a1}});
    Place(AddDefinition("门", "M1"), {{{3000, 0}}});
    Place(AddDefinition("窗", "C1"), {{{3000, -6000}}});
    Place(AddDefinition("洞", "D1"), {{{6000, -3000}}});
    Place(AddDefinition("现浇板", "B1"), {{a1, a2, b2, b1}});
    const TShape stair{{1000, -1000}, {3600, -1000}, {3600, -4000}, {1000, -4000}};
    Place(AddDefinition("楼梯", "LT1"), {stair});
    // The slab's opening over the stair: the slab clicked, its board menu's
    // "增加板洞" -> "矩形板洞", a click at the stair's middle, 2600 x 3000.
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({4800, -5000}));
    ASSERT_EQ(FForm.GetCurrentBluePrint()->GetAllSelected().size(), 1u);
    QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf({4800, -5000}));
    QMenu& boardMenu = *FForm.GetImageForm()->popMenuImage;
    ASSERT_TRUE(boardMenu.isVisible());
    QAction* opening = FForm.GetImageForm()->Actions().Find("actDisposeSubBroadInRectangle");
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(opening->isVisible() && opening->isEnabled());
    boardMenu.hide();
    opening->trigger();
    OnNextModal([](QWidget* Modal) {
        auto* size = dynamic_cast<TfrmRectangleInputBox*>(Modal);
        ASSERT_NE(size, nullptr);
        size->edtWidth->clear();
        QTest::keyClicks(size->edtWidth, "2600");
        size->edtHeight->clear();
        QTest::keyClicks(size->edtHeight, "3000");
        QTest::mouseClick(size->btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({2300, -2500}));
    QTest::keyClick(View(), Qt::Key_Escape);
    // The click at the stair's middle lands on the nearest pixel: the
    // opening lies over x 1000..3600 and y -996..-3996 (the slab's bars stop
    // at its edges).
    {
        const GPointF base = Crossings().front();
        std::multiset<std::pair<long, long>> corners;
        for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(*FForm.GetCurrentBluePrint()))
            if (shape->GetCompSubClass() == "现浇板")
                for (int k = 0; k < shape->GetPointList()->GetCount(); ++k)
                    corners.insert({std::lround(shape->GetPointList()->GetPoint(k)->GetX() - base.X),
                                    std::lround(shape->GetPointList()->GetPoint(k)->GetY() - base.Y)});
        EXPECT_EQ(corners, (std::multiset<std::pair<long, long>>{{0, 0}, {6000, 0}, {6000, -6000}, {0, -6000},
                                                                 {1000, -996}, {1000, -3996}, {3600, -996}, {3600, -3996}}));
    }
    // The slab's bars: two "板受力筋" definitions, each laid by a click in the
    // slab (away from its opening) and "询问": SLJ1 底筋 A10@200 "水平", SLJ2
    // 底筋 C10@150 "垂直".
    for (const auto& [name, notation, across] :
         {std::tuple{"SLJ1", "A10@200", false}, std::tuple{"SLJ2", "C10@150", true}}) {
        SCOPED_TRACE(name);
        TCaComponentSet* bars = AddDefinition("板受力筋", name);
        ASSERT_NE(bars, nullptr);
        ChooseInParam("类别", "底筋");
        ASSERT_FALSE(HasFatalFailure());
        TypeIntoParam("钢筋信息", notation);
        EXPECT_EQ(kvld::SetSteelText(*bars, "钢筋信息"), notation);
        EXPECT_EQ(kvld::SetSteelText(*bars, "类别"), "底筋");
        ChooseDefinition(bars);
        ASSERT_FALSE(HasFatalFailure());
        OnNextModal([vertical = across](QWidget* Modal) {
            auto* ask = qobject_cast<TfrmBoardSteelDistConfirmForm*>(Modal);
            ASSERT_NE(ask, nullptr);
            (vertical ? ask->rbVert : ask->rbHori)->click();
            Click(ask->btnYes);
        });
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({4800, -5000}));
        QTest::keyClick(View(), Qt::Key_Escape);
    }
    // A negative bar over the beam on axis B: "板负筋" FJ1 C10@200, labels
    // 1000 into the slab and 0 beyond it, laid by "按梁布置", a click on the
    // beam and one on the slab's side.
    TCaComponentSet* negative = AddDefinition("板负筋", "FJ1");
    ASSERT_NE(negative, nullptr);
    TypeIntoParam("钢筋信息", "C10@200");
    TypeIntoParam("左标注", "1000");
    TypeIntoParam("右标注", "0");
    EXPECT_EQ(kvld::SetSteelText(*negative, "钢筋信息"), "C10@200");
    ChooseDefinition(negative);
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actDisposeByGirder");
    ASSERT_NE(dynamic_cast<TCaDisposeByGirderCommand*>(Board().GetMediator().GetCurrentCommand()), nullptr);
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, -6000}));
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({3000, -5000}));
    QTest::mouseClick(View(), Qt::RightButton, {}, ScreenOf({3000, -5000}));
    QTest::keyClick(View(), Qt::Key_Escape);

    TCaComponentSet* footing = nullptr;
    FootingOnTheFoundationPlan(footing);
    ASSERT_FALSE(HasFatalFailure());
    Place(footing, {{a1}, {a2}, {b2}, {b1}});
    // The earthwork: the site levelled over the axes' outline (a click off
    // the drawn points lands on the nearest pixel), a pit and its backfill
    // drawn over each footing's base.
    Place(AddDefinition("平整场地", "PZ1"), {{a1, a2, b2, b1}});
    std::vector<TShape> bases;
    for (const GPointF& at : {a1, a2, b2, b1})
        bases.push_back({{at.X - 600, at.Y + 600}, {at.X + 600, at.Y + 600}, {at.X + 600, at.Y - 600}, {at.X - 600, at.Y - 600}});
    TCaComponentSet* pit = AddDefinition("挖土方", "JK1");
    TypeIntoParam("坑底标高", "-500");
    Place(pit, bases);
    TCaComponentSet* backfill = AddDefinition("土方回填", "HT1");
    TypeIntoParam("坑底标高", "-500");
    TypeIntoParam("埋设体积", "0.72");
    Place(backfill, bases);
    ASSERT_EQ(PlacedCounts(), (std::map<std::string, int>{
                                  {"B1", 1}, {"C1", 1}, {"D1", 1}, {"DJ1", 4}, {"HT1", 4}, {"JK1", 4}, {"KL1", 4}, {"KZ1", 4},
                                  {"LT1", 1}, {"M1", 1}, {"PZ1", 1}, {"FJ1", 1}, {"Q1", 4}, {"SLJ1", 1}, {"SLJ2", 1}}));
    Trigger("actPrjReCalc");

    // Each storey's instances, as derivation.md gives them.
    std::map<std::string, std::multiset<std::string>> instances;
    TCaComponentList& components = *FForm.GetProject()->GetComponentList();
    for (int i = 0; i < components.GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaComponent*>(components.GetItem(i))) {
            std::string figures;
            for (const char* code : {"清单实体", "砖墙清单实体", "清单模板", "洞口面积"})
                if (const double value = component->GetParamValue(code); value != 0)
                    figures += std::string(figures.empty() ? "" : " ") + code + " " + kvld::FloatToStr(value);
            instances[component->GetFloorName() + " " + component->GetName()].insert(figures);
        }
    using TSet = std::multiset<std::string>;
    const auto fourOf = [](const char* Figures) { return TSet{Figures, Figures, Figures, Figures}; };
    const TSet pillars = fourOf("清单实体 0.48 清单模板 4.48");
    const TSet beams = fourOf("清单实体 0.9 清单模板 6.05");
    const TSet walls{"砖墙清单实体 3.49", "砖墙清单实体 3.04", "砖墙清单实体 3.14", "砖墙清单实体 3.14"};
    for (const char* storey : {"1层", "2层"}) {
        SCOPED_TRACE(storey);
        const std::string at = std::string(storey) + " ";
        EXPECT_EQ(instances[at + "KZ1"], pillars);
        EXPECT_EQ(instances[at + "KL1"], beams);
        EXPECT_EQ(instances[at + "Q1"], walls);
        EXPECT_EQ(instances[at + "M1"], TSet{"洞口面积 1.89"});
        EXPECT_EQ(instances[at + "C1"], TSet{"洞口面积 1.44"});
        EXPECT_EQ(instances[at + "D1"], TSet{"洞口面积 1.44"});
        // The slab's bottom 23.56 and its opening's sides 2 x (2.6 + 3.0) x
        // 0.12 = 1.344 -> 1.34 (the opening is out of its area already).
        EXPECT_EQ(instances[at + "B1"], TSet{"清单实体 2.83 清单模板 24.9"});
        EXPECT_EQ(instances[at + "LT1"], TSet{"清单实体 7.8 清单模板 7.8"});
    }
    // The slab's formwork stands 3000 - 120 = 2880 over its storey's floor,
    // below the project's extra-high start of 3.6 m.
    for (int i = 0; i < components.GetCount(); ++i)
        if (auto* slab = dynamic_cast<TCaComponent*>(components.GetItem(i)); slab && slab->GetName() == "B1") {
            EXPECT_EQ(slab->GetParamValue("模板支撑高度"), 2880);
            EXPECT_EQ(slab->GetParamValue("超高模板起算高度"), 3.6);
        }
    EXPECT_EQ(instances["基础层 DJ1"], fourOf("清单实体 0.72 清单模板 2.4"));
    EXPECT_EQ(instances["基础层 PZ1"], TSet{"清单实体 36"});
    EXPECT_EQ(instances["基础层 JK1"], fourOf("清单实体 1.62"));
    EXPECT_EQ(instances["基础层 HT1"], fourOf("清单实体 0.9"));
    EXPECT_EQ(instances.size(), 26u) << "nothing on a storey the derivation does not name";
    // The bottom bars of each footing, by the shipped steel settings: each
    // way ceil((1200 - 2 x 75) / 150) + 1 = 8 bars (7 when the shipped count
    // lacked its +1) of 1200 - 2 x 40 + 2 x 10 x 12 = 1360 (the two outer bars
    // and the six inner ones on lines of their own), 1.36 x 0.888 = 1.21 kg
    // each.
    for (int i = 0; i < components.GetCount(); ++i)
        if (auto* footing = dynamic_cast<TCaComponent*>(components.GetItem(i)); footing && footing->GetName() == "DJ1") {
            auto* steel = dynamic_cast<TCaSteel*>(footing->GetCaSteel()->GetSteelItem());
            ASSERT_NE(steel, nullptr);
            std::multiset<std::string> bars;
            for (int b = 0; b < steel->GetCompSteelList()->GetCount(); ++b)
                if (auto* bar = dynamic_cast<TCaBaseCompSteel*>(steel->GetCompSteelList()->GetItem(b)))
                    bars.insert(bar->GetSteelLevel() + bar->GetSteelDiameter() + " " + kvld::FloatToStr(bar->GetSteelLength()) +
                                " x" + bar->GetSteelRadical() + " " + kvld::FloatToStr(bar->GetSteelWeight()));
            EXPECT_EQ(bars, (std::multiset<std::string>{"C12 1360 x2 1.21", "C12 1360 x6 1.21", "C12 1360 x2 1.21",
                                                        "C12 1360 x6 1.21"}));
        }
    // The bars of the pillars (their vertical bars) and beams, by the shipped
    // steel settings (C30, grade two, covers 20, laE = 40d), per storey: the
    // instances of each storey alike, whichever way each beam was drawn.
    // - KL1 2C22 over and under: 6000 - 2 x 200 = 5600 between the pillars,
    //   bent into each 400 pillar (laE 880 > 400) 400 - 20 + 15 x 22 = 710:
    //   7020 mm, 7.02 x 2.98 = 20.92 kg; hoops A8 2 x (360 + 360) and two 135°
    //   hooks of 1.9d + 10d, 2 x 11.9 x 8 = 190.4: 1630.4 mm, 1.6304 x 0.395 =
    //   0.644 -> 0.64 kg, 6 + 6 + 22 + 1 = 35 (dense zones 600 at each end).
    // - KZ1 4C25 on storey 1 (the storey above the footing): exposed max(2600
    //   / 3, 400, 500) = 866.67 over the footing; the bars run through the
    //   floor into storey 2 by its exposed max(2600 / 6, 400, 500) = 500:
    //   3000 - 866.67 + 500 = 2633.33, shown 2633, 10.14 kg; dowels into the
    //   500 footing, bent 15d as it is shallower than laE 1000: 866.67 + 500 -
    //   40 + 375 = 1701.67 (1702, 6.55 kg), two of them max(35d, 500) = 875
    //   higher, 2577 (9.92 kg).
    // - KZ1 on storey 2, the top under a 400 beam (shallower than laE, so 12d):
    //   3000 - 500 - 20 + 300 = 2780 mm (10.7 kg), two 875 shorter, 1905 (7.33
    //   kg); the bars of storey 1 reach into it, so its dowels are 0.
    std::map<std::string, std::multiset<std::string>> frameBars;
    for (int i = 0; i < components.GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaComponent*>(components.GetItem(i));
            component && (component->GetName() == "KZ1" || component->GetName() == "KL1")) {
            auto* steel = dynamic_cast<TCaSteel*>(component->GetCaSteel()->GetSteelItem());
            std::multiset<std::string> sorted;
            for (int b = 0; steel && b < steel->GetCompSteelList()->GetCount(); ++b)
                if (auto* bar = dynamic_cast<TCaBaseCompSteel*>(steel->GetCompSteelList()->GetItem(b));
                    bar && (component->GetName() == "KL1" || bar->GetCode().starts_with("角")))
                    sorted.insert(bar->GetCode() + " " + bar->GetSteelLevel() + bar->GetSteelDiameter() + " " +
                                  kvld::FloatToStr(bar->GetSteelLength()) + " x" + bar->GetSteelRadical() + " " +
                                  kvld::FloatToStr(bar->GetSteelWeight()));
            std::string rows;
            for (const std::string& row : sorted)
                rows += row + "; ";
            frameBars[component->GetFloorName() + " " + component->GetName()].insert(rows);
        }
    const std::string beamBars = "第1跨.底筋 C22 7020 x1 20.92; 第1跨.底筋 C22 7020 x1 20.92; 第1跨.箍筋 A8 1630.4 x35 0.64; "
                                 "第1跨.面筋 C22 7020 x1 20.92; 第1跨.面筋 C22 7020 x1 20.92; ";
    const std::string lowerPillar = "角筋 C25 2633 x1 10.14; 角筋 C25 2633 x1 10.14; 角筋 C25 2633 x1 10.14; 角筋 C25 2633 x1 10.14; "
                                    "角部插筋 C25 1702 x1 6.55; 角部插筋 C25 1702 x1 6.55; 角部插筋 C25 2577 x1 9.92; "
                                    "角部插筋 C25 2577 x1 9.92; ";
    const std::string upperPillar = "角筋 C25 1905 x1 7.33; 角筋 C25 1905 x1 7.33; 角筋 C25 2780 x1 10.7; 角筋 C25 2780 x1 10.7; "
                                    "角部插筋 C25 0 x1 0; 角部插筋 C25 0 x1 0; 角部插筋 C25 0 x1 0; 角部插筋 C25 0 x1 0; ";
    const auto fourRows = [](const std::string& Rows) { return std::multiset<std::string>{Rows, Rows, Rows, Rows}; };
    EXPECT_EQ(frameBars, (std::map<std::string, std::multiset<std::string>>{{"1层 KL1", fourRows(beamBars)},
                                                                           {"2层 KL1", fourRows(beamBars)},
                                                                           {"1层 KZ1", fourRows(lowerPillar)},
                                                                           {"2层 KZ1", fourRows(upperPillar)}}));

    // The slab's bottom bars on each storey (derivation.md, "Steel of the
    // slab B1"), by the shipped steel settings: between the beams' faces x
    // and y 200..5800, into each beam max(ha / 2, 5d) = max(200, 50) = 200;
    // at the opening's edges (x 1000 and 3600, y -996 and -3996) the bars stop
    // at the slab's cover 15 and bend 120 - 2 x 15 = 90 to its far face, with
    // no hook there; first bar s/2 from the beams, count
    // ceil((5600 - s) / s) + 1.
    // - SLJ1 A10@200 along X, 28 bars at y -300, -500, ... -5700, with the
    //   plain bar's 6.25d = 62.5 hook at each end (picture 0201): 13 clear of
    //   the opening 200 + 5600 + 200 + 2 x 62.5 = 6125 (6.125 x 0.617 = 3.78
    //   kg); 15 (y -1100 ... -3900) cut by it into 200 + 62.5 + 800 - 15 + 90
    //   = 1137.5 (0.7 kg) and 90 + 2200 - 15 + 200 + 62.5 = 2537.5 (1.57 kg),
    //   picture 1105.
    // - SLJ2 C10@150 along Y, ceil(5450 / 150) + 1 = 38 bars from x 275: 20
    //   clear of the opening 200 + 5600 + 200 = 6000 (3.7 kg); 18 (x 1025 ...
    //   3575) cut into 200 + 796 - 15 + 90 = 1071 (0.66 kg) and 90 + 1804 - 15
    //   + 200 = 2079 (1.28 kg), picture 1001.
    // - FJ1 C10@200 over the beam on axis B, labels 1000 / 0: a one-sided
    //   label from the beam's centre line, so y -6000..-5000, 800 in the slab
    //   from the beam's face; la = 35d = 350 fits in 400 - 20, so it anchors
    //   straight, and the free end bends down 120 - 15 = 105: 350 + 800 + 105
    //   = 1255 (0.77 kg, picture 1001); along the beam between the side
    //   beams' faces ceil((5600 - 200) / 200) + 1 = 28. Its distribution bars
    //   A8@250 (slabs of 101~150) along X over the 800: floor((800 - 125) /
    //   250) + 1 = 3, meeting no other bar, so 5600 - 2 x 125 = 5350 (2.11 kg).
    const auto slabBars = [this] {
        std::map<std::string, std::map<std::string, int>> rows;
        TCaComponentList& all = *FForm.GetProject()->GetComponentList();
        for (int i = 0; i < all.GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaComponent*>(all.GetItem(i));
                component && (component->GetName().starts_with("SLJ") || component->GetName() == "FJ1")) {
                auto* steel = dynamic_cast<TCaSteel*>(component->GetCaSteel()->GetSteelItem());
                std::map<std::string, int>& own = rows[component->GetFloorName() + " " + component->GetName()];
                for (int b = 0; steel && b < steel->GetCompSteelList()->GetCount(); ++b) {
                    TCaBaseCompSteel& bar = *steel->GetCompSteelList()->Items(b);
                    own[bar.GetCompSteelType() + " " + bar.GetSteelLevel() + bar.GetSteelDiameter() + " " +
                        kvld::FloatToStr(bar.GetSteelLength()) + " x" + bar.GetSteelRadical() + " " +
                        kvld::FloatToStr(bar.GetSteelWeight()) + " " + bar.GetSteelPicNum()] += 1;
                }
            }
        return rows;
    };
    const std::map<std::string, int> alongX{
        {"底筋 A10 6125 x1 3.78 0201", 13}, {"底筋 A10 1137.5 x1 0.7 1105", 15}, {"底筋 A10 2537.5 x1 1.57 1105", 15}};
    const std::map<std::string, int> alongY{
        {"底筋 C10 6000 x1 3.7 0001", 20}, {"底筋 C10 1071 x1 0.66 1001", 18}, {"底筋 C10 2079 x1 1.28 1001", 18}};
    const std::map<std::string, int> overTheBeam{{"负筋 C10 1255 x1 0.77 1001", 28}, {"分布钢筋 A8 5350 x1 2.11 0001", 3}};
    const std::map<std::string, std::map<std::string, int>> slabDerived{
        {"1层 SLJ1", alongX}, {"2层 SLJ1", alongX}, {"1层 SLJ2", alongY},
        {"2层 SLJ2", alongY}, {"1层 FJ1", overTheBeam}, {"2层 FJ1", overTheBeam}};

    const auto expectEverywhere = [&](const char* When) {
        SCOPED_TRACE(When);
        EXPECT_EQ(slabBars(), slabDerived);
        const std::map<std::string, std::string> bills = BillList();
        EXPECT_EQ(bills, derived) << "工程清单定额";
        Texts above;
        EXPECT_EQ(ReportBills(TCaSummaryTreeViewLQ(), 1, above), derived) << "清单定额项目汇总表";
        EXPECT_EQ(ReportBills(TCaSummaryTreeViewListing(), 2, above), derived) << "清单项目汇总表";
        EXPECT_EQ(ReportBills(TCaSummaryTreeViewFloor(), 4, above), derived) << "楼层汇总表";
        EXPECT_EQ(ReportBills(TCaSummaryTreeViewLocate(), 5, above), derived) << "位置汇总表";
        // "钢筋汇总": the HRB400 bars of 20 mm and less are the footings', 4 x 2
        // x 8 x 1.21 = 77.44 kg, and the slabs' C10, 2 x (20 x 3.7 + 18 x 0.66 +
        // 18 x 1.28 + 28 x 0.77) = 2 x 130.48 = 260.96 kg: 338.4 kg, 0.338 t.
        Trigger("actFrmSumSteelList");
        const Texts grades = GridRows(FForm.GetSteelSummaryListForm()->thgSteelSummaryList(), {"DisplayName", "TotalWeight"});
        EXPECT_NE(std::find(grades.begin(), grades.end(), "HRB400(C)(20以内) 0.338"), grades.end())
            << ::testing::PrintToString(grades);
        // "钢筋汇总", HPB300(A)(10以内): SLJ1 2 x 83.19, FJ1's distribution bars
        // 2 x 6.33, KL1's hoops 2 x 89.6 and KZ1's 71.68 + 58.88 (below): 488.8
        // kg, 0.489 t.
        EXPECT_NE(std::find(grades.begin(), grades.end(), "HPB300(A)(10以内) 0.489"), grades.end())
            << ::testing::PrintToString(grades);
        // "钢筋小计" by 楼层, 构件名称, 钢筋直径 ("自定义层次结构"): each definition's bars
        // by grade and diameter on each storey, as derived: DJ1 4 x 2 x 8 x 1.21;
        // FJ1 3 x 2.11 and 28 x 0.77; KL1 4 x 35 x 0.64 and 4 x 4 x 20.92; KZ1's
        // hoops 4 x 28 x 0.64 on 1层 and 4 x 23 x 0.64 on 2层, its C25 4 x (4 x
        // 10.14 + 2 x 6.55 + 2 x 9.92) on 1层, 4 x (2 x 7.33 + 2 x 10.7) on 2层;
        // SLJ1 83.19; SLJ2 108.92.
        TfrmSteelSubtotal& subtotal = *FForm.GetSteelSubtotalForm();
        Trigger("actSteelSubTotal");
        subtotal.Logic().ChooseLevels = [](const Texts&, const Texts&) {
            return std::optional<Texts>(Texts{"楼层", "构件名称", "钢筋直径"});
        };
        subtotal.cbDisplay().setCurrentIndex(subtotal.cbDisplay().count() - 1);
        emit subtotal.cbDisplay().activated(subtotal.cbDisplay().count() - 1);
        subtotal.Action("actExpand")->trigger();
        const Texts subtotals = GridRows(subtotal.thgSubTotalReport(), {"Name", "TotalWeight"});
        const auto storey = [](const char* Name, const char* Hoops, const char* Pillar) {
            return Texts{std::string(Name) + " ", "FJ1 ", "HPB300(A)(8) 6.33", "HRB400(C)(10) 21.56", "KL1 ",
                         "HPB300(A)(8) 89.6", "HRB400(C)(22) 334.72", "KZ1 ", std::string("HPB300(A)(8) ") + Hoops,
                         std::string("HRB400(C)(25) ") + Pillar, "SLJ1 ", "HPB300(A)(10) 83.19", "SLJ2 ",
                         "HRB400(C)(10) 108.92"};
        };
        Texts expected{"基础层 ", "DJ1 ", "HRB400(C)(12) 77.44"};
        for (const Texts& rows : {storey("1层", "71.68", "294"), storey("2层", "58.88", "144.24")})
            expected.insert(expected.end(), rows.begin(), rows.end());
        EXPECT_EQ(subtotals, expected) << "钢筋小计";
        // "土建汇总": the definitions' sums, two storeys of each.
        const Texts summary = CivilSummary();
        for (const char* row : {"KZ1(C30 , 400mm X 400mm) 清单模板:35.84m2 / 清单实体:3.84m3",
                                "KL1(C30 , 400mm X 400mm) 清单模板:48.4m2 / 清单实体:7.2m3",
                                "Q1(MU10 , 240mm) 砖墙清单实体:25.62m3 / 清单脚手架:0m2 / 定额脚手架:0m2",
                                "M1 清单门面积:3.78m2", "C1 清单窗面积:2.88m2", "B1(C30) 清单模板:49.8m2 / 清单实体:5.66m3",
                                "LT1 清单模板:15.6m2 / 清单实体:15.6m2", "PZ1 清单实体:36m2", "JK1 清单实体:6.48m3",
                                "HT1 清单实体:3.6m3"})
            EXPECT_NE(std::find(summary.begin(), summary.end(), row), summary.end())
                << row << " among " << ::testing::PrintToString(summary);
    };
    expectEverywhere("recalculated");

    // "查钢筋量": each slab-bar component of "一层平面" selected alone on the
    // board lists its bars as derived above, one row for each length with
    // its count.
    ShowSheet("一层平面");
    BackToTheBoard();
    // Showing the sheet wrote nothing between the steps (the shapes' mid
    // points follow the outlines just calculated): the last step undoes and
    // redoes without the store's complaint.
    {
        const TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        FNotifier.FMessages.clear();
        ASSERT_TRUE(store.CanUndo(1));
        Trigger("actUndo");
        Trigger("actRedo");
        EXPECT_EQ(Messages(), Texts{});
        EXPECT_TRUE(store.CanUndo(1));
        EXPECT_FALSE(store.CanRedo(1));
    }
    Trigger("actSteelPrjQuantity");
    {
        TThunderGrid& grid = FForm.GetSteelPrjQuantityForm()->frmSteelDeductionListFrame().thgSteelList();
        std::map<std::string, std::set<std::string>> listed;
        TCaBluePrintComponentList& placed = *FForm.GetProject()->GetBluePrintComponentList();
        for (int i = 0; i < placed.GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaBluePrintComponent*>(placed.GetItem(i));
                component && (component->GetName().starts_with("SLJ") || component->GetName() == "FJ1")) {
                FForm.GetCurrentBluePrint()->UnselectAllShapes();
                Board().SelectShapesOfBluePrintComponent(component);
                Board().RefreshAndNotify();
                for (const std::string& row : GridRows(grid, {"SteelLength", "SteelRadical"}))
                    if (row != " ")
                        listed[component->GetName()].insert(row);
            }
        const std::map<std::string, std::set<std::string>> bars{{"SLJ1", {"6125 13", "1137.5 15", "2537.5 15"}},
                                                                {"SLJ2", {"6000 20", "1071 18", "2079 18"}},
                                                                {"FJ1", {"1255 28", "5350 3"}}};
        EXPECT_EQ(listed, bars) << "查钢筋量";
    }

    // The vertical deduction run (a handler of the main window that no
    // control invokes): cancelled in its range dialog, nothing runs; over all
    // components, it counts the placed shapes of the frame beams and of the
    // cast slab (its outline and its opening's; brick walls are not among its
    // walls) and leaves every figure as it was.
    OnNextModal([](QWidget* Modal) {
        auto* range = qobject_cast<TfrmSelectDeductionHeight*>(Modal);
        ASSERT_NE(range, nullptr);
        range->btnCancel->click();
    });
    FNotifier.FMessages.clear();
    FForm.actDeductionHeightExecute();
    EXPECT_EQ(Messages(), Texts{});
    OnNextModal([](QWidget* Modal) {
        auto* range = qobject_cast<TfrmSelectDeductionHeight*>(Modal);
        ASSERT_NE(range, nullptr);
        const QList<QRadioButton*> choices = range->rgDeductionHeightType->findChildren<QRadioButton*>();
        const auto all = std::find_if(choices.begin(), choices.end(),
                                      [](const QRadioButton* Choice) { return Choice->text() == "全部"; });
        ASSERT_NE(all, choices.end());
        (*all)->click();
        range->btnOk->click();
    });
    FNotifier.FMessages.clear();
    FForm.actDeductionHeightExecute();
    EXPECT_EQ(Messages(), Texts{"垂直方向扣减已全部重新计算！\r\n本次计算包含：梁4根; 板2块; 墙0堵。"});
    expectEverywhere("after the vertical deduction run");

    // The bill-and-quota summary in the preview and as the exported
    // spreadsheet: each item's code and derived quantity.
    const fs::path out = FDir.Path() / "out";
    fs::create_directories(out);
    // The written book is not opened for the user here.
    const kvld::TSpreadsheetExports oldExports = kvld::SpreadsheetExports();
    kvld::SpreadsheetExports() = kvld::ProgramSpreadsheetExports([](const std::string&) { return true; });
    const Texts shown = SummaryEntryTexts("【清单定额项目汇总表】清单定额项目汇总表",
                                          [&](TfrmReportPreview& Preview) { ExportShownReport(Preview, 1, out); });
    kvld::SpreadsheetExports() = oldExports;
    const fs::path book = out / "清单定额项目汇总表.xlsx";
    ASSERT_TRUE(fs::exists(book));
    const kvld::TXlsxBook written = kvld::ReadXlsxBook(book);
    std::string cells = "|";
    for (const auto& [at, cell] : written.Sheets.at(0).Cells)
        cells += cell.Text() + "|";
    for (const auto& [code, quantity] : derived) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), code), shown.end()) << code << " in the preview";
        EXPECT_NE(std::find(shown.begin(), shown.end(), quantity), shown.end()) << quantity << " in the preview";
        EXPECT_NE(cells.find("|" + code + "|"), std::string::npos) << code << " in " << cells;
        EXPECT_NE(cells.find("|" + quantity + "|"), std::string::npos) << quantity << " in " << cells;
    }

    Trigger("actProjectSave");
    Trigger("actProjectClose");
    ReopenFromRecentProjects(mainFile);
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    ShowSheet("一层平面");
    ASSERT_FALSE(HasFatalFailure());
    Trigger("actPicZoomtoFit");
    RoadShot("two-storey-reference");
    expectEverywhere("reopened");
    Trigger("actPrjReCalc");
    expectEverywhere("reopened and recalculated");
}

// The frame of ASlabsEdgeOnABeamTakesTheSlabsThicknessOffTheBeamsSideFormwork
// with its bars typed, a 独立基础 DJ1 under the corner pillar at 1/A on the
// foundation storey and the bottom bars C10@150 both ways in the slab of bay
// 1-2/A-B: after "重新计算" each component's bars and "钢筋汇总" by grade and
// diameter are the figures tests/data/road_frame/derivation.md derives by
// hand, pillar kind by pillar kind (corner, edge, inner; the dowels of the
// one on the footing), span by span, the slab's and the footing's bars.
// Each span is drawn as its own beam, so all seventeen are end spans alike.
TEST_F(TUserRoad, TheRoadFramesSteelSummaryIsTheSumOfItsHandFiguresByGradeAndDiameter)
{
    const TCalcSteelOn calcSteel;
    // The plans of the frame's site, 26 m by 16 m round the net the wizard's
    // click starts at (4500, 8500): the first storey's and the foundation's.
    kvld::cad::test::TDxfWriter plan;
    plan(0, "SECTION")(2, "ENTITIES");
    plan.Line("0", -2000, -6000, 24000, -6000);
    plan.Line("0", 24000, -6000, 24000, 10000);
    plan.Line("0", 24000, 10000, -2000, 10000);
    plan.Line("0", -2000, 10000, -2000, -6000);
    plan(0, "ENDSEC")(0, "EOF");
    for (const char* name : {"一层平面.dxf", "基础平面.dxf"})
        std::ofstream(FDir.Path() / "plans" / name, std::ios::binary | std::ios::trunc) << plan.Text();
    FForm.show();
    NewProjectReopened();
    ASSERT_FALSE(HasFatalFailure());
    DrawAxisNet();
    ASSERT_FALSE(HasFatalFailure());
    AddSixMetres({0, 0, 1});
    ASSERT_EQ(Crossings().size(), 12u);
    PlanOnStoreysFoundationOn0("1", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(StoreyNames(), (Texts{"基础层", "1层"}));

    ShowSheet("一层平面");
    ASSERT_FALSE(HasFatalFailure());
    BackToTheBoard();
    Trigger("actPicZoomtoFit");
    ZoomOutToTheFrame();
    const TFrame frame = FrameOfThreeByTwoBays();
    // The pillars by their place in the frame.
    std::vector<TShape> corners;
    std::vector<TShape> alongB;
    std::vector<TShape> alongH;
    std::vector<TShape> inner;
    for (const TShape& at : frame.FCrossings) {
        const bool endX = at[0].X == 0 || at[0].X == 18000;
        const bool endY = at[0].Y == 0 || at[0].Y == -12000;
        (endX && endY ? corners : endY ? alongB : endX ? alongH : inner).push_back(at);
    }
    TCaComponentSet* pillar = AddDefinition("砼柱", "KZ1");
    TypeIntoParam("角筋", "4C20");
    TypeIntoParam("B边一侧中部筋", "1C18");
    TypeIntoParam("H边一侧中部筋", "1C18");
    TypeIntoParam("箍筋", "A8@100/200");
    TypeIntoParam("肢数", "2*2");
    Place(pillar, frame.FCrossings);
    // Each pillar of the outer axes gets its place as its own "柱类型", in
    // one edit step each: the edge pillars "边柱-B" (outer face along B, on
    // axes A and C) and "边柱-H" (axes 1 and 4), which the calculation tells
    // apart and the property's pick list does not offer (it has "边柱").
    for (const auto& [type, group] : {std::pair{"角柱", &corners}, {"边柱-B", &alongB}, {"边柱-H", &alongH}})
        for (const TShape& at : *group) {
            TCaComponent* placed = PillarAt(at[0]);
            ASSERT_NE(placed, nullptr);
            auto* section = dynamic_cast<ICaSectionSteelParams*>(placed->GetParameterizeShapeIntf());
            ASSERT_NE(section, nullptr);
            const kvld::TTransactionScope typing("编辑构件");
            section->GetSectionSteelParams()->SetParamExprByCode("柱类型", type);
        }
    TCaComponentSet* beam = AddDefinition("框架梁", "KL1");
    TypeBeamSection(beam);
    ASSERT_FALSE(HasFatalFailure());
    TypeIntoParam("上部通长筋", "2C20");
    TypeIntoParam("下部通长筋", "3C20");
    TypeIntoParam("箍筋", "A8@100/200(2)");
    Place(beam, frame.FSpans);
    Place(AddDefinition("现浇板", "B1"), frame.FBays);
    // The bottom bars of the slab of bay 1-2/A-B, both ways.
    TCaComponentSet* bars = AddDefinition("板受力筋", "SLJ1");
    ASSERT_NE(bars, nullptr);
    ChooseDefinition(bars);
    ASSERT_FALSE(HasFatalFailure());
    OnNextModal([](QWidget* Modal) {
        auto* ask = qobject_cast<TfrmBoardSteelDistConfirmForm*>(Modal);
        ASSERT_NE(ask, nullptr);
        ask->RbNet->click();
        OnNextModal([](QWidget* Inner) {
            auto* xy = qobject_cast<TfrmBoardSteelXYDispose*>(Inner);
            ASSERT_NE(xy, nullptr);
            xy->cbbBottomX->setEditText("C10-150");
            xy->cbbBottomY->setEditText("C10-150");
            xy->chkSelectAxisNet->setChecked(true);
            Click(xy->btnOk);
        });
        Click(ask->btnYes);
    });
    QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf({2000, -3000}));
    QTest::keyClick(View(), Qt::Key_Escape);

    // The footing under the corner pillar at 1/A, on the foundation plan.
    TCaComponentSet* footing = nullptr;
    FootingOnTheFoundationPlan(footing);
    ASSERT_FALSE(HasFatalFailure());
    Place(footing, {{{0, 0}}});
    EXPECT_EQ(PlacedCounts(),
              (std::map<std::string, int>{{"B1", 6}, {"DJ1", 1}, {"KL1", 17}, {"KZ1", 12}, {"板受力筋", 2}}));
    Trigger("actPrjReCalc");

    // Each component's bars as "code grade length xcount weight; ...", by
    // definition and, for a pillar, its place and whether it has dowels.
    std::map<std::string, std::multiset<std::string>> laid;
    TCaComponentList& components = *FForm.GetProject()->GetComponentList();
    for (int i = 0; i < components.GetCount(); ++i) {
        auto* component = dynamic_cast<TCaComponent*>(components.GetItem(i));
        auto* steel = component ? dynamic_cast<TCaSteel*>(component->GetCaSteel()->GetSteelItem()) : nullptr;
        if (!steel)
            continue;
        std::multiset<std::string> sorted;
        for (int b = 0; b < steel->GetCompSteelList()->GetCount(); ++b)
            if (auto* bar = dynamic_cast<TCaBaseCompSteel*>(steel->GetCompSteelList()->GetItem(b)))
                sorted.insert(bar->GetCode() + " " + bar->GetSteelLevel() + bar->GetSteelDiameter() + " " +
                              kvld::FloatToStr(bar->GetSteelLength()) + " x" + bar->GetSteelRadical() + " " +
                              kvld::FloatToStr(bar->GetSteelWeight()));
        if (sorted.empty())
            continue;
        std::string rows;
        for (const std::string& row : sorted)
            rows += row + "; ";
        std::string kind = component->GetName();
        if (kind == "KZ1")
            kind += " " + component->GetSteelParamText("柱类型") + (rows.find("角部插筋 C20 0 ") == std::string::npos ? " 插筋" : "");
        laid[kind].insert(rows);
    }
    const auto many = [](int Count, const std::string& Rows) {
        std::multiset<std::string> rows;
        for (int i = 0; i < Count; ++i)
            rows.insert(Rows);
        return rows;
    };
    const std::string noBDowels = "B边插筋 C18 0 x1 0; B边插筋 C18 0 x1 0; ";
    const std::string noHDowels = "H边插筋 C18 0 x1 0; H边插筋 C18 0 x1 0; ";
    const std::string noCornerDowels = "角部插筋 C20 0 x1 0; 角部插筋 C20 0 x1 0; 角部插筋 C20 0 x1 0; 角部插筋 C20 0 x1 0; ";
    const std::string hoops = "箍筋 A8 1630.4 x20 0.64; 箍筋 A8 1630.4 x6 0.64; ";
    const std::string innerB = "B边纵筋 C18 1766 x1 3.53; B边纵筋 C18 2396 x1 4.79; ";
    const std::string innerH = "H边纵筋 C18 1766 x1 3.53; H边纵筋 C18 2396 x1 4.79; ";
    const std::string outerB = "B边纵筋 C18 2050 x1 4.1; B边纵筋 C18 2396 x1 4.79; ";
    const std::string outerH = "H边纵筋 C18 2050 x1 4.1; H边纵筋 C18 2396 x1 4.79; ";
    const std::string cornerCorners = "角筋 C20 2100 x1 5.19; 角筋 C20 2100 x1 5.19; 角筋 C20 2420 x1 5.98; 角筋 C20 2700 x1 6.67; ";
    const std::string edgeCorners = "角筋 C20 2100 x1 5.19; 角筋 C20 2100 x1 5.19; 角筋 C20 2420 x1 5.98; 角筋 C20 2420 x1 5.98; ";
    const std::string innerCorners = "角筋 C20 1720 x1 4.25; 角筋 C20 1720 x1 4.25; 角筋 C20 2420 x1 5.98; 角筋 C20 2420 x1 5.98; ";
    const std::string beamBars = "第1跨.底筋 C20 6960 x1 17.19; 第1跨.底筋 C20 6960 x1 17.19; 第1跨.底筋 C20 6960 x1 17.19; "
                                 "第1跨.箍筋 A8 1830.4 x38 0.72; 第1跨.面筋 C20 6960 x1 17.19; 第1跨.面筋 C20 6960 x1 17.19; ";
    const std::string footingBars = "横向底筋 C12 1360 x2 1.21; 横向底筋 C12 1360 x6 1.21; 纵向底筋 C12 1360 x2 1.21; "
                                    "纵向底筋 C12 1360 x6 1.21; ";
    std::string slabBars;
    for (int i = 0; i < 38; ++i)
        slabBars += " C10 6000 x1 3.7; ";
    const std::map<std::string, std::multiset<std::string>> wanted{
        {"KZ1 角柱", many(3, noBDowels + outerB + noHDowels + outerH + hoops + cornerCorners + noCornerDowels)},
        {"KZ1 角柱 插筋", many(1, "B边插筋 C18 1530 x1 3.06; B边插筋 C18 2160 x1 4.32; " + outerB +
                                     "H边插筋 C18 1530 x1 3.06; H边插筋 C18 2160 x1 4.32; " + outerH +
                                     "箍筋 A8 1630.4 x2 0.64; " + hoops + cornerCorners +
                                     "角部插筋 C20 1560 x1 3.85; 角部插筋 C20 1560 x1 3.85; "
                                     "角部插筋 C20 2260 x1 5.58; 角部插筋 C20 2260 x1 5.58; ")},
        {"KZ1 边柱-B", many(4, noBDowels + outerB + noHDowels + innerH + hoops + edgeCorners + noCornerDowels)},
        {"KZ1 边柱-H", many(2, noBDowels + innerB + noHDowels + outerH + hoops + edgeCorners + noCornerDowels)},
        {"KZ1 中柱", many(2, noBDowels + innerB + noHDowels + innerH + hoops + innerCorners + noCornerDowels)},
        {"KL1", many(17, beamBars)},
        {"DJ1", many(1, footingBars)},
        {"板受力筋", many(2, slabBars)}};
    for (const auto& [kind, rows] : wanted)
        EXPECT_EQ(laid[kind], rows) << kind;
    EXPECT_EQ(laid.size(), wanted.size()) << "no other component has bars";

    // "钢筋汇总": every bar of the summary once, its weight by grade and
    // diameter; the grid's rows by grade and size class, in tonnes.
    std::map<std::string, double> kg;
    TCaSteelSummaryList& summary = *FForm.GetProject()->GetSteelSummaryList();
    for (int i = 0; i < summary.GetCount(); ++i) {
        std::vector<ICaSteelSummaryItem*> items;
        summary.GetSummary(i)->GetSteelItems(items);
        for (const ICaSteelSummaryItem* bar : items)
            kg[bar->GetSteelLevel() + bar->GetSteelDiameter()] += bar->GetSteelWeight() * kvld::StrToIntDef(bar->GetSteelRadical(), 0);
    }
    std::map<std::string, std::string> byDiameter;
    for (const auto& [size, weight] : kg)
        byDiameter[size] = kvld::FloatToStr(std::round(weight * 100) / 100);
    EXPECT_EQ(byDiameter, (std::map<std::string, std::string>{{"A8", "666.08"},
                                                              {"C10", "281.2"},
                                                              {"C12", "19.36"},
                                                              {"C18", "222.42"},
                                                              {"C20", "1747.09"}}));
    Trigger("actFrmSumSteelList");
    Texts grades = GridRows(FForm.GetSteelSummaryListForm()->thgSteelSummaryList(), {"DisplayName", "TotalWeight"});
    std::sort(grades.begin(), grades.end());
    EXPECT_EQ(grades, (Texts{"HPB300(A)(10以内) 0.666", "HRB400(C)(20以内) 2.27"}));
}

// "柱类型" chosen for one pillar, then another pillar clicked on the board:
// the other's cell opens on its own type, and the same choice stores on it.
TEST_F(TUserRoad, APillarsTypeCellOpensOnTheClickedPillarsOwnTypeAndAChoiceStoresOnIt)
{
    FForm.show();
    ReadyToDraw();
    ASSERT_FALSE(HasFatalFailure());
    Place(AddDefinition("砼柱", "KZ1"), {{{0, 0}}, {{6000, 0}}});
    TCaComponent* first = PillarAt({0, 0});
    TCaComponent* second = PillarAt({6000, 0});
    ASSERT_TRUE(first && second && first != second);
    ASSERT_EQ(second->GetSteelParamText("柱类型"), "中柱");
    TThunderGrid& grid = FForm.GetCompSetPropForm()->frmPropEditor().thgParamList();
    kvld::TPropEditorFrame& editor = FForm.GetCompSetPropForm()->Logic().Editor();
    // The pillar clicked on the board, its "柱类型" cell opened: what the
    // editor shows, and "角柱" picked from the cell's list.
    const auto pickCorner = [&](GPointF At, TCaComponent* Pillar) -> std::string {
        QTest::mouseClick(View(), Qt::LeftButton, {}, ScreenOf(At));
        EXPECT_EQ(editor.GetBoundComponent(), Pillar);
        const int row = ParamRow("柱类型");
        EXPECT_GE(row, 0);
        if (row < 0)
            return "(no row)";
        grid.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(grid.window()));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, grid.DataRowToGridRow(row)).center());
        grid.ShowEditor();
        TThunderGridInplaceEdit* cell = grid.GetInplaceEditor();
        EXPECT_TRUE(cell && cell->isVisible());
        if (!cell || cell->EditStyle() != TThunderGridInplaceEdit::esDropDownList) {
            ADD_FAILURE() << "no list on 柱类型";
            return "(no list)";
        }
        const std::string shown = cell->EditorText();
        cell->DropDown();
        QListWidget& list = *cell->ListPopup();
        // The list walked with the arrow keys to "角柱", Return takes it; the
        // first pillar's choice is stored as the board is clicked, the
        // second's by Return again.
        for (int i = 0; i < list.count() && (!list.currentItem() || list.currentItem()->text() != "角柱"); ++i)
            QTest::keyClick(cell, Qt::Key_Down);
        EXPECT_TRUE(list.currentItem() && list.currentItem()->text() == "角柱");
        QTest::keyClick(cell, Qt::Key_Return);
        EXPECT_EQ(cell->EditorText(), "角柱");
        if (Pillar != first)
            QTest::keyClick(cell, Qt::Key_Return);
        return shown;
    };
    EXPECT_EQ(pickCorner({0, 0}, first), "中柱");
    EXPECT_EQ(pickCorner({6000, 0}, second), "中柱");
    EXPECT_EQ(second->GetSteelParamText("柱类型"), "角柱");
    EXPECT_EQ(first->GetSteelParamText("柱类型"), "角柱");
}
