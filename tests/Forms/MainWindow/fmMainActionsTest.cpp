#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "Forms/MainWindow/fmAbout.h"
#include "Forms/BoardDialogs/fmEditNote.h"
#include "Forms/Settings/fmDefParam.h"
#include "Forms/Settings/fmPrjUnits.h"
#include "Forms/MainWindow/fmRedoUndoListForm.h"
#include "Forms/MainWindow/fmSelectDeductionHeight.h"
#include "Forms/Settings/fmTypeSetting.h"
#include "Forms/MainWindow/fmUpgradeInf.h"
#include "Forms/MainWindow/kvldMainActions.h"
#include "Forms/MainWindow/kvldUpgradeInf.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/kvldRibbonBar.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "support/OrthoAxisNet.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"
#include "support/UndoStoreFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QSpinBox>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using kvld::test::TTempFolder;

namespace {

// A main window whose messages are recorded, with or without an open project.
struct TActionsWindow {
    TTempFolder FDir;
    TfrmMain FForm{nullptr, FDir.Path() / "Log"};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::vector<std::string> FOpened;
    int FEditorRefreshes = 0;
    TActionsWindow()
    {
        FForm.ShellOpen = [this](const std::string& Target) {
            FOpened.push_back(Target);
            return true;
        };
        FForm.OnInputCompEditorRefresh = [this] { ++FEditorRefreshes; };
    }
    ~TActionsWindow()
    {
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    TCaProject& OpenProject() { return *kvld::AppContext()->NewDocument().GetProject(); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

// An update service that answers a fixed comparison.
class TFixedUpdateService : public kvld::IUpdateService {
public:
    TFixedUpdateService(bool Loaded, int Comparison) : FLoaded(Loaded), FComparison(Comparison) {}
    bool IsLoaded() const override { return FLoaded; }
    void SetConfigPath(const std::filesystem::path&) override {}
    int CompareServerVersion(std::string_view) override { return FComparison; }
    std::string GetServerVersion() override { return "V9.0"; }
    void StartUpdate() override {}

private:
    bool FLoaded;
    int FComparison;
};

} // namespace

TEST(MainWindowActions, TheSystemActionsAreBoundToTheirHandlers)
{
    for (const char* name : {"actUndo", "actRedo", "actBatchUndo", "actBatchRedo", "actPrjReCalc", "actPrjUnits",
                             "actSetting", "actAbout", "actUpgrade", "actHelp", "actOpenTools", "actFeedBack"}) {
        const auto& handlers = TfrmMain::ActionHandlers();
        EXPECT_EQ(std::count_if(handlers.begin(), handlers.end(), [&](const auto& H) { return H.first == name; }), 1)
            << name;
    }
}

TEST(MainWindowActions, TheUpdateCheckShowsTheNoticeOnlyForANewerVersion)
{
    struct TCase {
        bool Loaded;
        int Comparison;
        bool NoticeShown;
        const char* Message;
    };
    const TCase cases[] = {
        {true, 1, true, nullptr},
        {true, 0, false, "您当前使用的已经是最新版本!"},
        {true, -3, false, "您当前使用的已经是最新版本!"},
        {false, 1, false, "网络连接失败,请检查您的网络连接情况！"},
    };
    for (const TCase& c : cases) {
        TActionsWindow main;
        main.FForm.MakeUpdateService = [&] { return std::make_unique<TFixedUpdateService>(c.Loaded, c.Comparison); };
        bool shown = false;
        if (c.NoticeShown)
            OnNextModal([&](QWidget* Modal) {
                shown = qobject_cast<TfrmUpgradeInf*>(Modal) != nullptr;
                Modal->close();
            });
        main.FForm.actUpgradeExecute();
        EXPECT_EQ(shown, c.NoticeShown) << c.Comparison;
        EXPECT_EQ(main.Texts(), c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{});
    }
}

TEST(MainWindowActions, TheAboutBoxRunsModallyAndItsLinkOpensThroughTheWindow)
{
    TActionsWindow main;
    std::string link;
    OnNextModal([&](QWidget* Modal) {
        auto* about = qobject_cast<TfrmAbout*>(Modal);
        ASSERT_NE(about, nullptr);
        // The installation sets no address by default; give the link one.
        about->lblWebsite->setText("https://example.org/");
        link = about->lblWebsite->text().toStdString();
        QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(about->lblWebsite, &click);
    });
    main.FForm.actAboutExecute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(main.FOpened.size(), 1u);
    EXPECT_EQ(main.FOpened[0], link);
}

TEST(MainWindowActions, HelpReferenceDataAndFeedback)
{
    TActionsWindow main;
    main.FForm.actHelpExecute();
    main.FForm.actOpenToolsExecute();
    EXPECT_EQ(main.Texts(), (std::vector<std::string>{
                                "找不到帮助文件《KVLD2010.chm》，请确认安装正确或没有误删除！",
                                "找不到文件“工程常用资料.exe”，请确认安装正确或没有误删除！"}));
    EXPECT_TRUE(main.FOpened.empty());
    main.FForm.actFeedBackExecute();
    main.FForm.btn1Click();
    // No feedback server is set by default: nothing is opened.
    EXPECT_TRUE(main.FOpened.empty());
    EXPECT_EQ(kvld::FeedbackAddressOf("https://example.org//"), "https://example.org/SoftFeedBack/");
}

TEST(MainWindowActions, FullRecalculationAsksAndTheEditorRefreshesEitherWay)
{
    TActionsWindow main;
    // Without a project nothing is asked, but the editor is still told.
    main.FForm.actPrjReCalcExecute();
    EXPECT_TRUE(main.Texts().empty());
    EXPECT_EQ(main.FEditorRefreshes, 1);

    main.OpenProject();
    main.FNotifier.FAnswer = false;
    main.FForm.actPrjReCalcExecute();
    EXPECT_EQ(main.Texts(), std::vector<std::string>{"该操作将全部重新计算工程，确定吗？"});
    EXPECT_EQ(main.FEditorRefreshes, 2);

    main.FNotifier.FMessages.clear();
    main.FNotifier.FAnswer = true;
    main.FForm.actPrjReCalcExecute();
    EXPECT_EQ(main.Texts(), (std::vector<std::string>{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}));
    EXPECT_EQ(main.FNotifier.FMessages[1].FKind, kvld::TMessageKind::Information);
    EXPECT_EQ(main.FEditorRefreshes, 3);
}

TEST(MainWindowActions, ProjectUnitsChangeOnlyForAnotherTextAfterTheQuestion)
{
    TActionsWindow main;
    TCaProject& project = main.OpenProject();
    project.SetUnitsText("毫米");
    std::vector<std::string> fired;
    project.OnUnitsChanged = [&](std::string_view Unit) { fired.emplace_back(Unit); };
    const auto choose = [](const char* Unit) {
        OnNextModal([Unit](QWidget* Modal) {
            auto* form = qobject_cast<TfrmPrjUnits*>(Modal);
            ASSERT_NE(form, nullptr);
            form->SetUnit(Unit);
            form->btnOk->click();
        });
    };
    // The same text: no question, nothing recalculated.
    choose("毫米");
    main.FForm.actPrjUnitsExecute();
    EXPECT_TRUE(main.Texts().empty());
    // Another text declined: the project keeps its unit.
    main.FNotifier.FAnswer = false;
    choose("米");
    main.FForm.actPrjUnitsExecute();
    EXPECT_EQ(main.Texts(), std::vector<std::string>{"该操作将全部重新计算工程，确定吗？"});
    EXPECT_EQ(project.GetUnitsText(), "毫米");
    // Accepted: stored, the change fired, the project recalculated.
    main.FNotifier.FMessages.clear();
    main.FNotifier.FAnswer = true;
    choose("米");
    main.FForm.actPrjUnitsExecute();
    EXPECT_EQ(project.GetUnitsText(), "米");
    EXPECT_EQ(fired, std::vector<std::string>{"米"});
    EXPECT_EQ(main.Texts(), (std::vector<std::string>{"该操作将全部重新计算工程，确定吗？", "工程已全部重新计算！"}));
}

TEST(MainWindowActions, UndoAndRedoWithNothingToTakeBackChangeNothing)
{
    TActionsWindow main;
    main.FForm.actUndoExecute();
    main.FForm.actRedoExecute();
    main.OpenProject();
    main.FForm.actUndoExecute();
    main.FForm.actRedoExecute();
    EXPECT_TRUE(main.Texts().empty());
}

TEST(MainWindowActions, TheBatchListOpensBelowItsQuickBarButtonOrNextToTheMouse)
{
    EXPECT_EQ(kvld::BatchListPosition(std::nullopt, QPoint(300, 200)), QPoint(280, 203));
    EXPECT_EQ(kvld::BatchListPosition(QRect(100, 10, 24, 22), QPoint(300, 200)), QPoint(154, 36));

    QToolBar bar;
    bar.addAction(kvld::ToQString("重做"));
    EXPECT_FALSE(kvld::FindToolButtonRect(bar, "撤消"));
    bar.addAction(kvld::ToQString("撤消"));
    bar.addAction(kvld::ToQString("撤消"));
    bar.show();
    const std::optional<QRect> found = kvld::FindToolButtonRect(bar, "撤消");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->topLeft(), bar.widgetForAction(bar.actions()[1])->mapToGlobal(QPoint(0, 0)));
}

TEST(MainWindowActions, VerticalDeductionsReportTheirRunAndNeedAProject)
{
    TActionsWindow main;
    main.FForm.actDeductionHeightExecute();
    EXPECT_TRUE(main.Texts().empty());
    main.OpenProject();
    bool changedOnlyOffered = false;
    OnNextModal([&](QWidget* Modal) {
        auto* form = qobject_cast<TfrmSelectDeductionHeight*>(Modal);
        ASSERT_NE(form, nullptr);
        changedOnlyOffered = form->GetDeductionHeightType() == 1;
        form->btnOk->click();
    });
    main.FForm.actDeductionHeightExecute();
    EXPECT_TRUE(changedOnlyOffered);
    ASSERT_EQ(main.Texts().size(), 1u);
    EXPECT_EQ(main.Texts()[0].rfind("垂直方向扣减已全部重新计算！\r\n本次计算包含：", 0), 0u);
}

TEST(MainWindowActions, SheetAssociationNeedsACurrentSheet)
{
    TActionsWindow main;
    main.FForm.actBPAssociateExecute();
    main.OpenProject();
    main.FForm.actBPAssociateExecute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main.Texts().empty());
}

TEST(MainWindowActions, TheTypeSettingsShowOnlyWithAProject)
{
    TActionsWindow main;
    main.FForm.ProjectMajorActnExecute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    main.OpenProject();
    bool shown = false;
    OnNextModal([&](QWidget* Modal) {
        shown = qobject_cast<TfrmTypeSetting*>(Modal) != nullptr;
        Modal->close();
    });
    main.FForm.ProjectMajorActnExecute();
    EXPECT_TRUE(shown);
}

// The shipped options keep enough undo steps to take back a run of wrong clicks.
TEST(MainWindowActions, TheShippedOptionsKeepFiftyUndoSteps)
{
    TActionsWindow main;
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    const int limit = undo.UndoLimit();
    {
        kvld::test::TProgramDataScope shipped(KVLD_RESOURCES);
        kvld::LoadProgramOptionsFile(kvld::ProgramOptionsFilePath());
        main.FForm.ApplyUndoOptions();
        EXPECT_GE(undo.UndoLimit(), 50);
    }
    kvld::LoadProgramOptionsFile(kvld::ProgramOptionsFilePath());
    undo.SetUndoLimit(limit);
}

TEST(MainWindowActions, TheOptionsDialogRunsOverTheProgramsOptionsFile)
{
    TActionsWindow main;
    kvld::test::TProgramDataScope data(main.FDir.Path());
    main.FDir.Write("系统数据/RUMBOX2009.stb",
                    kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><RUMBOX2009><SYSDEF CAPTION=\"系统参数\" "
                                    "VISIBLE=\"T\" INVERTED=\"T\"><FIELD><字段 NAME=\"PropName\"/><字段 NAME=\"Caption\"/>"
                                    "<字段 NAME=\"Value\"/></FIELD><DATA><数据 PropName=\"UndoRedoCount\" "
                                    "Caption=\"撤销步数\" Value=\"5\"/></DATA></SYSDEF></RUMBOX2009>"));
    std::string caption;
    OnNextModal([&](QWidget* Modal) {
        if (qobject_cast<TfrmDefParam*>(Modal))
            caption = Modal->windowTitle().toStdString();
        Modal->close();
    });
    main.FForm.actSettingExecute();
    EXPECT_EQ(caption, "RUMBOX2009维护");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// OK in the options dialog saves the user's copy of the options table: the
// shipped file beside the program stays as it was, and the run reads the copy.
TEST(MainWindowActions, TheOptionsDialogSavesTheUsersCopyAndLeavesTheShippedFile)
{
    TActionsWindow main;
    kvld::test::TProgramDataScope data(main.FDir.Path());
    const std::string shippedText =
        kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><RUMBOX2009><SYSDEF CAPTION=\"系统参数\" "
                        "VISIBLE=\"T\" INVERTED=\"T\"><FIELD><字段 NAME=\"PropName\"/><字段 NAME=\"Caption\"/>"
                        "<字段 NAME=\"Value\"/></FIELD><DATA><数据 PropName=\"UndoRedoCount\" "
                        "Caption=\"撤销步数\" Value=\"5\"/></DATA></SYSDEF></RUMBOX2009>");
    const std::filesystem::path shipped = main.FDir.Write("系统数据/RUMBOX2009.stb", shippedText);
    OnNextModal([&](QWidget* Modal) {
        if (auto* form = qobject_cast<TfrmDefParam*>(Modal))
            form->btnOK->click();
        else
            Modal->close();
    });
    main.FForm.actSettingExecute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const std::filesystem::path copy = kvld::UserProgramFolder() / "系统数据" / "RUMBOX2009.stb";
    ASSERT_NE(copy, shipped);
    EXPECT_TRUE(std::filesystem::exists(copy));
    std::ifstream in(shipped, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, shippedText);
    EXPECT_EQ(kvld::ProgramOptionsFilePath(), copy);
    std::string count;
    EXPECT_TRUE(kvld::ProgramOptionValue("UndoRedoCount", count));
    EXPECT_EQ(count, "5");
}

// The options dialog's two style buttons open the note editor over the default
// label and note styles; what OK leaves there reaches the drawing settings with
// the options dialog's OK.
TEST(MainWindowActions, TheOptionsDialogEditsTheDefaultLabelAndNoteStyles)
{
    TActionsWindow main;
    kvld::test::TProgramDataScope data(main.FDir.Path());
    main.FDir.Write("系统数据/RUMBOX2009.stb",
                    kvld::Utf8ToGbk("<?xml version=\"1.0\" encoding=\"GB2312\"?><RUMBOX2009><SYSDEF CAPTION=\"系统参数\" "
                                    "VISIBLE=\"T\" INVERTED=\"T\"><FIELD><字段 NAME=\"PropName\"/><字段 NAME=\"Caption\"/>"
                                    "<字段 NAME=\"Value\"/></FIELD><DATA><数据 PropName=\"UndoRedoCount\" "
                                    "Caption=\"撤销步数\" Value=\"5\"/></DATA></SYSDEF></RUMBOX2009>"));
    struct TSeen {
        std::string Title;
        bool AutoSizeShown = false;
        bool AutoCenterShown = true;
        bool TextReadOnly = false;
        std::string Text;
    };
    std::vector<TSeen> seen;
    const auto editStyle = [&seen](int FontSize) {
        return [&seen, FontSize](QWidget* Modal) {
            auto* editor = qobject_cast<TfrmEditNote*>(Modal);
            ASSERT_NE(editor, nullptr);
            seen.push_back({editor->windowTitle().toStdString(), editor->cbAutoSize->isVisibleTo(editor),
                            editor->cbAutoCenter->isVisibleTo(editor), editor->mmNoteText->isReadOnly(),
                            editor->mmNoteText->toPlainText().toStdString()});
            editor->seFontSize->setValue(FontSize);
            editor->btnOK->click();
        };
    };
    OnNextModal([&](QWidget* Modal) {
        auto* form = qobject_cast<TfrmDefParam*>(Modal);
        ASSERT_NE(form, nullptr);
        OnNextModal(editStyle(18));
        form->btnLabelStyle->click();
        OnNextModal(editStyle(22));
        form->btnNoteStyle->click();
        form->btnOK->click();
    });
    main.FForm.actSettingExecute();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Title, "默认标签设置");
    EXPECT_FALSE(seen[0].AutoSizeShown);
    EXPECT_FALSE(seen[0].AutoCenterShown);
    EXPECT_TRUE(seen[0].TextReadOnly);
    EXPECT_EQ(seen[0].Text, "[名称]\n{数字化值}\n{单位}");
    EXPECT_EQ(seen[1].Title, "默认便签设置");
    EXPECT_TRUE(seen[1].AutoSizeShown);
    EXPECT_FALSE(seen[1].AutoCenterShown);
    EXPECT_FALSE(seen[1].TextReadOnly);
    EXPECT_EQ(GetDrawSetting().LabelSetting.FontSize, 18);
    EXPECT_EQ(GetDrawSetting().NoteSetting.FontSize, 22);
    EXPECT_EQ(GetDrawSetting().NoteSetting.FontName, "tahoma") << "a font the machine lacks keeps its name";
}

namespace {

// A main window over a project whose item was renamed twice, each an undo step.
struct MainWindowUndo : kvld::test::PagesTest {
    TActionsWindow FMain;
    TCaBaseItemList* FItem = nullptr;
    void SetUp() override
    {
        kvld::test::PagesTest::SetUp();
        FMain.OpenProject();
        {
            TCaNonUndoableScope paged;
            FItem = kvld::NewObject<TCaBaseItemList>();
            FItem->SetName("A");
        }
        for (const char* name : {"B", "C"}) {
            Store().BeginTransaction(std::string("改为") + name, 1);
            FItem->SetName(name);
            Store().CommitTransaction(1);
        }
    }
};

} // namespace

TEST_F(MainWindowUndo, UndoAndRedoTakeOneStepAndTheBatchListsTheRest)
{
    FMain.FForm.actUndoExecute();
    EXPECT_EQ(FItem->GetName(), "B");
    FMain.FForm.actRedoExecute();
    EXPECT_EQ(FItem->GetName(), "C");
    FMain.FForm.actRedoExecute();
    EXPECT_EQ(FItem->GetName(), "C") << "nothing left to redo";

    FMain.FForm.show();
    QApplication::processEvents();
    FMain.FForm.actBatchUndoExecute();
    auto* list = FMain.FForm.findChild<TfrmRedoUndoListForm*>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->RedoUndoListBox->count(), 2);
    EXPECT_EQ(list->RedoUndoListBox->item(0)->text().toStdString(), " 撤消 “改为C”");
    // It opens below the quick bar's undo button.
    const std::optional<QRect> button =
        kvld::FindToolButtonRect(*FMain.FForm.GetRibbonBar()->QuickAccessBar(), "撤消");
    ASSERT_TRUE(button);
    // Within the frame the test platform may add around a pop-up.
    const QPoint expected = kvld::BatchListPosition(button, QPoint());
    EXPECT_LE((list->pos() - expected).manhattanLength(), 4) << list->pos().x() << "," << list->pos().y();
    EXPECT_TRUE(FMain.Texts().empty());
    // Every line shows whole, a long caption too, and the row pointed at is
    // counted with those above it: the third row takes all three steps.
    list->hide();
    Store().BeginTransaction("绘制框架梁KL1(300×600)并在柱边打断", 1);
    FItem->SetName("D");
    Store().CommitTransaction(1);
    FMain.FForm.actBatchUndoExecute();
    ASSERT_EQ(list->RedoUndoListBox->count(), 3);
    const QFontMetrics metrics(list->RedoUndoListBox->font());
    for (int i = 0; i < list->RedoUndoListBox->count(); ++i)
        EXPECT_GT(list->RedoUndoListBox->viewport()->width(),
                  metrics.horizontalAdvance(list->RedoUndoListBox->item(i)->text()))
            << i;
    const QRect third = list->RedoUndoListBox->visualItemRect(list->RedoUndoListBox->item(2));
    list->RedoUndoListBoxMouseMove(third.center().y());
    EXPECT_EQ(list->CountPanel->text().toStdString(), "撤消3条操作步骤");
    if (const char* folder = std::getenv("KVLD_ROAD_SCREENSHOTS"))
        list->grab().save(QString::fromStdString(std::string(folder) + "/batch-undo-list.png"));
    list->RedoUndoListBoxClick();
    EXPECT_EQ(FItem->GetName(), "A");
}

TEST(MainWindowActions, MergeAsksToSaveNeedsAxisNetsAndMarksTheProjectAfterAMerge)
{
    TActionsWindow main;
    std::vector<std::string> questions;
    int answer = kvld::mrCancel;
    main.FForm.AskYesNoCancel = [&](std::string_view Text) {
        questions.emplace_back(Text);
        return answer;
    };
    int chooserRuns = 0;
    bool merged = false;
    std::string folder;
    main.FForm.RunMergeChooser = [&](TCaDocument& Source, TCaDocument& Current, const std::string& Folder) {
        ++chooserRuns;
        EXPECT_NE(&Source, &Current);
        EXPECT_EQ(&Current, main.FForm.GetDocument());
        folder = Folder;
        return merged;
    };
    // Without a document nothing happens.
    main.FForm.actMergeProjectExecute();
    EXPECT_TRUE(questions.empty());

    TCaProject& project = main.OpenProject();
    main.FForm.GetDocument()->SetFolder("/w/工程甲/");
    project.SetDirty(true);
    // Cancelling the save question leaves everything as it was.
    main.FForm.actMergeProjectExecute();
    EXPECT_EQ(questions, std::vector<std::string>{"当前工程尚未保存，是否保存对工程的修改？"});
    EXPECT_TRUE(main.Texts().empty());
    EXPECT_EQ(chooserRuns, 0);
    EXPECT_TRUE(project.Modified());
    // Not saved, and no axis nets: refused.
    answer = kvld::mrNo;
    main.FForm.actMergeProjectExecute();
    EXPECT_EQ(main.Texts(), std::vector<std::string>{"当前工程未定义轴网无法合并，请先定义轴网！"});
    EXPECT_EQ(chooserRuns, 0);

    kvld::test::AddOrthoAxisNet(project, "3000", "6000");
    project.SetDirty(false);
    main.FForm.actMergeProjectExecute();
    EXPECT_EQ(chooserRuns, 1);
    EXPECT_EQ(folder, "/w/工程甲/");
    EXPECT_FALSE(project.Modified()) << "a cancelled chooser changes nothing";
    merged = true;
    main.FForm.actMergeProjectExecute();
    EXPECT_EQ(chooserRuns, 2);
    EXPECT_TRUE(project.Modified());
    EXPECT_EQ(questions.size(), 2u);
}

TEST(MainWindowActions, TheDefiningSheetIsTheFirstWithAnAxisNetPlaced)
{
    TActionsWindow main;
    EXPECT_EQ(TfrmMain::GetDefineBluePrint(nullptr), nullptr);
    TCaProject& project = main.OpenProject();
    EXPECT_EQ(TfrmMain::GetDefineBluePrint(&project), nullptr);
    kvld::test::AddFloorSheet(project, "1");
    TCaBluePrint* second = kvld::test::AddFloorSheet(project, "2");
    TCaBluePrint* third = kvld::test::AddFloorSheet(project, "3");
    EXPECT_EQ(TfrmMain::GetDefineBluePrint(&project), nullptr);
    kvld::test::LinkToAnAxisNet(project, *third);
    kvld::test::LinkToAnAxisNet(project, *second);
    EXPECT_EQ(TfrmMain::GetDefineBluePrint(&project), second);
}
