// The board's new-shape wizard through the real main window: the handler of
// "增加线段" opens "新线段", the name is typed, "下一步>" and "完成", and the
// project holds the new definition, current, on the sheet's floor; the sheet
// panel's four new-shape entries open the wizard of their kind; the library
// route makes the definition from a chosen set of the system library.
#include "Forms/MainWindow/fmMain.h"

#include "GridEllipsis.h"
#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "../ComponentSet/StoreSets.h"
#include "../ComponentSet/ComponentSetTestShapes.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "support/SheetFiles.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/ShapeEditor/fmComponentPicture.h"
#include "Forms/ShapeEditor/fmSketchMap.h"
#include "Forms/ComponentSet/fmShowAllSections.h"
#include "Platform/Ui/VectorIconViewerGrid.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "Forms/BoardDialogs/fmNewDigitizerWizard.h"
#include "Forms/Common/fmChooseHoopSteel.h"
#include "Forms/Common/fmHoopSteelSetting.h"
#include "Forms/Common/fmHoopSteelSettingFrame.h"
#include "Forms/SteelFigures/fmStoreSteelParamEdit.h"
#include "Forms/ComponentSet/fmSysCompSetView.h"
#include "Forms/Properties/fmCompSetProperties.h"
#include "Forms/Properties/unCaCompSysInputView.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmPropEditor.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Forms/Properties/fmUserCompProperties.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "Forms/Sheets/fmPages.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/SteelFigureNotes.h"
#include "support/SteelStoreScope.h"

#include <QAction>
#include <QMenu>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWizardPage>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct TNewShapeWizardWindow : kvld::test::TMainWindowScene {
    TNewShapeWizardWindow() { RegisterCommandClasses(); }
    ~TNewShapeWizardWindow() override
    {
        Board().GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }
    // The wizard's library page with the set Name of the building kinds chosen
    // in its list.
    static void ChooseLibrarySet(TfrmNewDigitizerWizard& Wizard, const char* Category, const char* SubClass,
                                 const char* Name)
    {
        TfrmSysCompSetView& view = *Wizard.frmSysCompSetView;
        view.cbbSpec->setCurrentText("建筑工程");
        view.cbbCategory->setCurrentText(Category);
        view.cbbSubClass->setCurrentText(SubClass);
        const QList<QListWidgetItem*> found = view.lbComponent->findItems(Name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        view.lbComponent->setCurrentItem(found.front());
    }
    // The open wizard, Name typed on its first page and "下一步>" pressed; null
    // when no wizard is open.
    static TfrmNewDigitizerWizard* NameTheShape(const char* Name)
    {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        if (!wizard)
            return nullptr;
        wizard->txtName->setText(QString::fromUtf8(Name));
        wizard->button(QWizard::NextButton)->click();
        return wizard;
    }
    // The definition Name made by the wizard's "完成" on its first page; null
    // when none was made.
    TCaComponentSet* MakeThroughWizard(const char* Name)
    {
        QTimer::singleShot(0, [Name] {
            if (TfrmNewDigitizerWizard* wizard = NameTheShape(Name))
                wizard->button(QWizard::FinishButton)->click();
        });
        FForm.actNewShapeSegmentExecute();
        return FForm.GetProject() ? FForm.GetProject()->GetComponentSetList()->FindByName(Name) : nullptr;
    }
    // The project the wizard adds to, its sheet on floor "1" at scale 1; null
    // when it did not open.
    TCaBluePrint* OpenWizardProject()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("向导工程", {"一层平面"}), "向导工程");
        TCaBluePrint* sheet = FForm.GetProject() ? FForm.GetCurrentBluePrint() : nullptr;
        if (!sheet)
            return nullptr;
        sheet->SetFloorName("1");
        sheet->SetHorzScale(1);
        sheet->SetVertScale(1);
        return sheet;
    }
};

TEST_F(TNewShapeWizardWindow, TheSegmentActionMakesTheCurrentDefinitionOnTheSheetsFloor)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("向导工程", {"一层平面", "二层平面"}), "向导工程");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetFloorName("1");
    sheet->SetHorzScale(1);
    sheet->SetVertScale(1);
    const std::string floorPath = sheet->GetMapToFloorIDPath();
    ASSERT_FALSE(floorPath.empty());

    std::vector<std::string> seen;
    std::string subClass;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        seen.push_back(wizard->windowTitle().toStdString());
        seen.push_back(wizard->WelcomePage->title().toStdString());
        seen.push_back(wizard->txtName->text().toStdString());
        subClass = wizard->cbbSubClass->currentText().toStdString();
        wizard->txtName->setText("Q1");
        wizard->button(QWizard::NextButton)->click();
        ASSERT_EQ(wizard->currentPage(), wizard->PropertiesPage);
        // The second page edits the working definition's template.
        EXPECT_EQ(wizard->frmUserCompProperties->GetComponent(), wizard->GetResultTemplate());
        seen.push_back(wizard->button(QWizard::FinishButton)->text().toStdString());
        wizard->button(QWizard::FinishButton)->click();
    });
    FForm.actNewShapeSegmentExecute();
    EXPECT_EQ(seen, (std::vector<std::string>{"新线段", "新线段", "新线段", "完成"}));

    TCaComponentSetList& sets = *project->GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 1);
    TCaComponentSet* made = sets.FindByName("Q1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(sets.GetCurrentComponentSet(), made);
    EXPECT_EQ(made->GetFloorIDPath(), floorPath);
    EXPECT_FALSE(subClass.empty()) << "the project's catalogue offers its kinds";
    EXPECT_EQ(made->GetCompSubClass(), subClass);
    ASSERT_NE(made->GetCurrentTemplate(), nullptr);
    EXPECT_EQ(made->GetCurrentTemplate()->GetDigitizerType(), DtSegment);
    // "增加面积" opens "新面积"; "取消" adds nothing.
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        seen.push_back(wizard->windowTitle().toStdString());
        wizard->button(QWizard::CancelButton)->click();
    });
    FForm.btnNewDigitizerShapeClick(4);
    EXPECT_EQ(seen.back(), "新面积");
    EXPECT_EQ(sets.GetCount(), 1);
    EXPECT_EQ(sets.GetCurrentComponentSet(), made);
    // The wizard and its working definition go once the events run.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FForm.findChild<TfrmNewDigitizerWizard*>(), nullptr);
    FForm.actProjectCloseExecute();
}

// The wizard on each page backend of the undo store, the snapshots being the
// oracle of the write faults.
struct TNewShapeWizardOnBackend : TNewShapeWizardWindow, ::testing::WithParamInterface<kvld::TPageRecorderKind> {
    kvld::TPageRecorderKind FFormer = TCaUndoRedoManager::GetInstance().PageBackend();
    TNewShapeWizardOnBackend() { EXPECT_TRUE(TCaUndoRedoManager::GetInstance().SetPageBackend(GetParam())); }
    ~TNewShapeWizardOnBackend() override { TCaUndoRedoManager::GetInstance().SetPageBackend(FFormer); }
};

// The wizard and the definition it makes are one step "新建构件类" that
// "撤消" takes back whole and "恢复" gives back as it was made; a cancelled
// wizard leaves no step.
TEST_P(TNewShapeWizardOnBackend, AFinishedWizardIsOneUndoStepAndACancelledOneNone)
{
    const kvld::test::TRecordingStore recording;
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("向导工程", {"一层平面"}), "向导工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    {
        const TCaNonUndoableScope setUp;
        sheet->SetFloorName("1");
        sheet->SetHorzScale(1);
        sheet->SetVertScale(1);
    }
    const kvld::test::TStrictPagesScope strict;
    const auto answer = [](bool Finish) {
        QTimer::singleShot(0, [Finish] {
            auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            if (!Finish) {
                wizard->button(QWizard::CancelButton)->click();
                return;
            }
            wizard->txtName->setText("Q1");
            wizard->button(QWizard::NextButton)->click();
            wizard->button(QWizard::FinishButton)->click();
        });
    };
    TCaComponentSetList& sets = *FForm.GetProject()->GetComponentSetList();
    answer(false);
    FForm.actNewShapeSegmentExecute();
    EXPECT_EQ(sets.GetCount(), 0);
    EXPECT_TRUE(recording.Captions().empty());

    answer(true);
    FForm.actNewShapeSegmentExecute();
    ASSERT_NE(sets.FindByName("Q1"), nullptr);
    ASSERT_FALSE(recording.Captions().empty());
    EXPECT_EQ(recording.Captions().front(), "新建构件类");

    // The definition as the wizard made it: name, kind, floor and template.
    const auto made = [&] {
        TCaComponentSet* set = sets.FindByName("Q1");
        if (!set)
            return std::string("(none)");
        TCaTemplateComponent* made = set->GetCurrentTemplate();
        return set->GetName() + " " + set->GetCompSubClass() + " " + set->GetFloorIDPath() + " " +
               (made ? std::to_string(made->GetDigitizerType()) + " " + std::to_string(made->GetParamList()->Count())
                     : std::string("(no template)"));
    };
    const std::string finished = made();

    FNotifier.FMessages.clear();
    FForm.actUndoExecute();
    EXPECT_EQ(made(), "(none)");
    FForm.actRedoExecute();
    EXPECT_EQ(made(), finished);
    FForm.actUndoExecute();
    EXPECT_EQ(made(), "(none)");
    EXPECT_TRUE(FNotifier.FMessages.empty()) << "no step refused";
}

std::string BackendName(const ::testing::TestParamInfo<kvld::TPageRecorderKind>& Info)
{
    return Info.param == kvld::TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
}

INSTANTIATE_TEST_SUITE_P(Backends, TNewShapeWizardOnBackend,
                         ::testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

TEST_F(TNewShapeWizardWindow, TheSheetPanelsNewShapeEntriesOpenTheWizardOfTheirKind)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("向导工程", {"一层平面"}), "向导工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetFloorName("1");
    sheet->SetHorzScale(1);
    sheet->SetVertScale(1);
    TfrmPages& pages = *FForm.GetPagesForm();
    pages.ShowRows();
    const std::vector<QAction*> entries{pages.actAreaNew, pages.actLinearNew, pages.actSegmentNew, pages.actCountNew};
    std::vector<std::string> captions;
    for (QAction* entry : entries) {
        EXPECT_TRUE(entry->isEnabled()) << "a project with a current sheet";
        EXPECT_TRUE(pages.NewDigitizerMenu->actions().contains(entry));
        QTimer::singleShot(0, [&] {
            auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            captions.push_back(wizard->windowTitle().toStdString());
            wizard->button(QWizard::CancelButton)->click();
        });
        entry->trigger();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"新面积", "新线", "新线段", "新点"}));
    EXPECT_EQ(pages.actGotoItem->text().toStdString(), "构件工程量");
    EXPECT_FALSE(pages.actGotoItem->isVisible());

    FForm.actProjectCloseExecute();
    pages.ShowRows();
    EXPECT_FALSE(pages.actAreaNew->isEnabled()) << "no project";
}

} // namespace

// The wizard's second page edits the template through its tool bar: "新增"
// opens "新增属性", and "编辑" renaming 宽度 to 宽 rewrites [宽度]*2.
TEST_F(TNewShapeWizardWindow, TheTemplatePagesToolBarAddsAndRenamesParameters)
{
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("向导工程", {"一层平面"}), "向导工程");
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetFloorName("1");
    sheet->SetHorzScale(1);
    sheet->SetVertScale(1);
    std::vector<std::string> seen;
    std::string twiceExpr;
    bool renamed = false;
    const auto answerDialog = [&](const char* Name) {
        QTimer::singleShot(0, [&seen, Name] {
            auto* dialog = qobject_cast<TfrmSysPropertyDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen.push_back(dialog->windowTitle().toStdString());
            dialog->edtName->setText(QString::fromUtf8(Name));
            dialog->cbbGroup->setCurrentText("几何属性");
            dialog->cbbPRI->setCurrentText("1");
            dialog->rgFlags[kvld::TSysPropertyDlg::fDisplay]->button(0)->click();
            dialog->btnOk->click();
        });
    };
    QTimer::singleShot(0, [&] {
        TfrmNewDigitizerWizard* wizard = NameTheShape("Q2");
        ASSERT_NE(wizard, nullptr);
        TfrmUserCompProperties& frame = *wizard->frmUserCompProperties;
        TCaTemplateComponent* made = wizard->GetResultTemplate();
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(frame.actNew->isEnabled());
        EXPECT_FALSE(frame.actEdit->isEnabled()) << "no row chosen yet";
        answerDialog("宽度");
        frame.actNew->trigger();
        TCaCompParam* width = made->GetParamList()->FindParamByCodeExact("宽度");
        ASSERT_NE(width, nullptr);
        TCaCompParam* twice = kvld::test::AddParam(*made, "双宽", "[宽度]*2");
        frame.Logic().OnRefresh();
        TThunderGrid& grid = frame.thgProperties();
        const int row = frame.View().IndexOfRowObject(width);
        ASSERT_GE(row, 0) << "the new parameter is listed";
        grid.MoveCurrentCell(1, grid.DataRowToGridRow(row), true, true);
        frame.RowSelected();
        ASSERT_TRUE(frame.actEdit->isEnabled());
        answerDialog("宽");
        frame.actEdit->trigger();
        renamed = width->GetCode() == "宽";
        twiceExpr = twice->GetParamExpr();
        wizard->button(QWizard::CancelButton)->click();
    });
    FForm.actNewShapeSegmentExecute();
    EXPECT_EQ(seen, (std::vector<std::string>{"新增属性", "编辑属性"}));
    EXPECT_TRUE(renamed);
    EXPECT_EQ(twiceExpr, "[宽]*2");
    FForm.actProjectCloseExecute();
}

// The name typed into the template's own grid: empty, or a name another
// definition of the floor bears (in other letter case), is refused with its
// message and leaves the name; a free name is stored trimmed.
TEST_F(TNewShapeWizardWindow, TheTemplateGridRefusesAnEmptyOrTakenNameAndStoresAFreeOne)
{
    ASSERT_NE(OpenWizardProject(), nullptr);
    ASSERT_NE(MakeThroughWizard("Q1"), nullptr);

    struct TCase {
        const char* Typed;
        int Result;
        const char* Message;
        const char* Stored;
    };
    const std::vector<TCase> cases = {{"  ", -1, "构件名称不能为空！", "Q2"},
                                      {"", -1, "构件名称不能为空！", "Q2"},
                                      {"q1", -1, "构件名称不合法！", "Q2"},
                                      {" Q3 ", 0, "", "Q3"}};
    std::vector<std::string> stored;
    QTimer::singleShot(0, [&] {
        TfrmNewDigitizerWizard* wizard = NameTheShape("Q2");
        ASSERT_NE(wizard, nullptr);
        TfrmUserCompProperties& frame = *wizard->frmUserCompProperties;
        ASSERT_TRUE(frame.GetComponent() && frame.GetComponent() == wizard->GetResultTemplate());
        TCaCompParam* name = frame.GetComponent()->GetParamList()->FindParamByCodeExact("构件名称");
        ASSERT_NE(name, nullptr);
        auto* provider = dynamic_cast<TThunderDataProvider*>(frame.thgProperties().DataProvider());
        ASSERT_NE(provider, nullptr);
        for (const TCase& Case : cases) {
            FNotifier.FMessages.clear();
            const int row = frame.View().IndexOfRowObject(name);
            ASSERT_GE(row, 0);
            EXPECT_EQ(provider->SetEditText(row, "ParamExpr", Case.Typed), Case.Result) << Case.Typed;
            EXPECT_EQ(FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText, Case.Message)
                << Case.Typed;
            stored.push_back(name->GetParamExpr());
        }
        wizard->button(QWizard::CancelButton)->click();
    });
    FForm.actNewShapeSegmentExecute();
    std::vector<std::string> expected;
    for (const TCase& Case : cases)
        expected.emplace_back(Case.Stored);
    EXPECT_EQ(stored, expected);
    FForm.actProjectCloseExecute();
}

// The name typed into the cell's own editor and ended with Return goes
// through the same checks: a name another definition of the floor bears is
// refused with its message and the name stays; a free one is stored.
TEST_F(TNewShapeWizardWindow, TheNameTypedIntoTheCellEditorIsCheckedOnReturn)
{
    ASSERT_NE(OpenWizardProject(), nullptr);
    ASSERT_NE(MakeThroughWizard("Q1"), nullptr);
    std::vector<std::string> seen;
    QTimer::singleShot(0, [&] {
        TfrmNewDigitizerWizard* wizard = NameTheShape("Q2");
        ASSERT_NE(wizard, nullptr);
        TfrmUserCompProperties& frame = *wizard->frmUserCompProperties;
        TThunderGrid& grid = frame.thgProperties();
        TCaCompParam* name = frame.GetComponent()->GetParamList()->FindParamByCodeExact("构件名称");
        ASSERT_NE(name, nullptr);
        for (const char* typed : {"", "q1", "Q3"}) {
            FNotifier.FMessages.clear();
            grid.setFocus();
            grid.MoveCurrentCell(ColumnOf(grid, "ParamExpr"), grid.DataRowToGridRow(frame.View().IndexOfRowObject(name)),
                                 true, true);
            grid.SetEditorMode(true);
            TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
            ASSERT_TRUE(editor && editor->isVisible());
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
            QTest::keyClicks(editor, QString::fromUtf8(typed));
            QTest::keyClick(editor, Qt::Key_Return);
            seen.push_back(name->GetParamExpr() + " " +
                           (FNotifier.FMessages.empty() ? std::string() : FNotifier.FMessages.back().FText));
            grid.SetEditorMode(false);
        }
        wizard->button(QWizard::CancelButton)->click();
    });
    FForm.actNewShapeSegmentExecute();
    EXPECT_EQ(seen, (std::vector<std::string>{"Q2 构件名称不能为空！", "Q2 构件名称不合法！", "Q3 "}));
    FForm.actProjectCloseExecute();
}

// The template's own grid in the wizard: its columns, the group box hidden,
// "锁定" toggled by each click on a row not fixed by kind (never on a fixed
// shape row, whose expression takes no editor); loaded on a definition of the
// project with the group box shown, the boxes offer the project's kinds
// without writing them back, and "图片" binds the definition's pictures.
TEST_F(TNewShapeWizardWindow, TheTemplateGridTogglesLocksOnFreeRowsAndShowsTheKindsAndPictures)
{
    ASSERT_NE(OpenWizardProject(), nullptr);
    TCaComponentSet* first = MakeThroughWizard("Q1");
    ASSERT_TRUE(first && first->GetCurrentTemplate());
    TCaTemplateComponent& existing = *first->GetCurrentTemplate();

    std::vector<std::string> columns;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        TfrmNewDigitizerWizard* wizard = NameTheShape("Q2");
        ASSERT_NE(wizard, nullptr);
        ran = true;
        wizard->resize(1000, 1400);
        TfrmUserCompProperties& frame = *wizard->frmUserCompProperties;
        TThunderGrid& grid = frame.thgProperties();
        for (int i = 0; i < grid.Columns().Count(); ++i) {
            TThunderColumn& column = *grid.Columns().GetColumn(i);
            columns.push_back(column.FieldName() + " " + column.Title().Caption() + " " +
                              std::to_string(column.Width()));
        }
        EXPECT_TRUE(frame.gbComponent->isHidden()) << "the wizard hides the group box";
        EXPECT_EQ(frame.pgcProperties->tabText(0).toStdString(), "属性");
        EXPECT_EQ(frame.pgcProperties->tabText(1).toStdString(), "图片");

        TCaTemplateComponent& made = *wizard->GetResultTemplate();
        TCaCompParam* width = kvld::test::AddParam(made, "宽度", "100", ptNumber, "几何属性");
        frame.Logic().OnRefresh();
        TCaCompParam* type = made.GetParamList()->FindParamByCodeExact("数字化类型");
        ASSERT_NE(type, nullptr);
        const auto gridRow = [&frame, &grid](TCaCompParam* Param) {
            return grid.DataRowToGridRow(frame.View().IndexOfRowObject(Param));
        };
        const int lockColumn = ColumnOf(grid, "ISLock");
        const auto clickLock = [&](TCaCompParam* Param) {
            ASSERT_GE(frame.View().IndexOfRowObject(Param), 0) << Param->GetCode() << " is listed";
            const QRect cell = grid.CellRect(lockColumn, gridRow(Param));
            ASSERT_FALSE(cell.isEmpty()) << Param->GetCode() << " is on the screen";
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        };
        const bool lockedBefore = width->GetISLock();
        clickLock(width);
        EXPECT_NE(width->GetISLock(), lockedBefore);
        clickLock(width);
        EXPECT_EQ(width->GetISLock(), lockedBefore) << "a second click on the same cell toggles back";
        const bool typeLocked = type->GetISLock();
        clickLock(type);
        EXPECT_EQ(type->GetISLock(), typeLocked) << "a row fixed by kind keeps its lock";
        bool canEdit = true;
        grid.OnGetCellCanEdit(&grid, ColumnOf(grid, "ParamExpr"), gridRow(type), "ParamExpr", canEdit);
        EXPECT_FALSE(canEdit) << "the digitizer type is fixed by kind";
        TCaCompParam* colour = made.GetParamList()->FindParamByCodeExact("图形颜色");
        ASSERT_NE(colour, nullptr);
        colour->SetISLock(false);
        canEdit = false;
        grid.OnGetCellCanEdit(&grid, ColumnOf(grid, "ParamExpr"), gridRow(colour), "ParamExpr", canEdit);
        EXPECT_TRUE(canEdit) << "the shape colour is not fixed";

        // A definition of the project, with the group box shown.
        const std::string category = existing.GetCompCategory();
        ASSERT_TRUE(frame.LoadComponent(&existing, true));
        EXPECT_FALSE(frame.gbComponent->isHidden());
        EXPECT_EQ(frame.cbbFloor->currentText().toStdString(), existing.GetFloorNameText());
        EXPECT_FALSE(frame.cbbFloor->isEnabled());
        EXPECT_EQ(frame.cbbCategory->currentText().toStdString(), category);
        EXPECT_EQ(frame.cbbSubClass->currentText().toStdString(), existing.GetCompSubClass());
        EXPECT_GT(frame.cbbCategory->count(), 0);
        EXPECT_GT(frame.cbbSubClass->count(), 0);
        frame.cbbCategory->setCurrentText("无此大类");
        EXPECT_EQ(frame.cbbSubClass->count(), 0) << "the sub-classes follow the category";
        EXPECT_EQ(existing.GetCompCategory(), category) << "the frame writes no kind back";
        const bool pictures = !existing.GetImageStorePath().empty();
        EXPECT_TRUE(pictures) << "a definition of a saved project keeps pictures";
        EXPECT_EQ(frame.pgcProperties->isTabVisible(frame.pgcProperties->indexOf(frame.tsPicture)), pictures);
        EXPECT_NE(frame.frmComponentPicture->Logic().GetImage(), nullptr);
        frame.SetComponent(&made);
        wizard->button(QWizard::CancelButton)->click();
    });
    FForm.actNewShapeSegmentExecute();
    EXPECT_TRUE(ran);
    EXPECT_EQ(columns, (std::vector<std::string>{"Code 属性名 106", "ParamExpr 表达式 193", "AdjTag 调整值 60",
                                                 "ISLock 锁定 30", "ParamResult 结果 67", "Units 单位 57",
                                                 "Notes 备注 78"}));
    FForm.actProjectCloseExecute();
}

namespace {

// A line set of the system library, with a typed wall thickness.
struct TLibraryWizardWindow : TNewShapeWizardWindow {
    TLibraryWizardWindow()
    {
        kvld::TSysCompSetView::Memory() = {};
        FSet = kvld::test::AddStoreSet(kvld::SystemComponentStore(), "砌块墙", "建筑工程", "墙", "砌体墙");
        TCaSysComponent& wall = *FSet->GetFirstComponent();
        wall.SetDigitizerType(DtLines);
        kvld::test::AddParam(wall, "墙体厚度", "240");
    }
    ~TLibraryWizardWindow() override
    {
        kvld::SystemComponentStore().Remove(FSet);
        kvld::TSysCompSetView::Memory() = {};
    }
    // The wizard's library page with the test set chosen in its list.
    static void ChooseTheTestSet(TfrmNewDigitizerWizard& Wizard)
    {
        ChooseLibrarySet(Wizard, "墙", "砌体墙", "砌块墙");
    }
    static int RowOf(TfrmCompSetProperties& Frame, std::string_view Code)
    {
        TCaCompSysInputView& rows = Frame.Logic().InputView();
        for (int i = 0; i < rows.GetRowCount(); ++i)
            if (auto* row = dynamic_cast<unCaCompSysInputView::TCaBasePageViewItem*>(rows.GetRowObject(i));
                row && row->GetCode() == Code)
                return i;
        return -1;
    }
    // Clicks "..." of the "参数值" cell of the entry Code, after Dialog's
    // work ends the edit with Return, and answers what the editor showed.
    static std::string ClickEllipsis(TfrmCompSetProperties& Frame, std::string_view Code,
                                     std::function<void(QWidget*)> Dialog)
    {
        TThunderGridInplaceEdit* editor = kvld::test::OpenEllipsisEditor(Frame.thgParamExpr(), RowOf(Frame, Code), Code);
        if (!editor)
            return {};
        OnNextModal(std::move(Dialog));
        QTest::mouseClick(editor, Qt::LeftButton, {}, editor->ButtonRect().center());
        const std::string shown = editor->text().toStdString();
        QTest::keyClick(editor, Qt::Key_Return);
        return shown;
    }
    TCaSysComponentSet* FSet = nullptr;
};

TEST_F(TLibraryWizardWindow, TheLibraryRouteMakesTheDefinitionFromTheChosenSetWithItsTypedInputs)
{
    TCaBluePrint* sheet = OpenWizardProject();
    ASSERT_NE(sheet, nullptr);
    TCaProject* project = FForm.GetProject();
    const std::string floorPath = sheet->GetMapToFloorIDPath();

    std::vector<std::string> seen;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->chkFromLibrary->setChecked(true);
        wizard->button(QWizard::NextButton)->click();
        ASSERT_EQ(wizard->currentPage(), wizard->LibraryPage) << "no name or kind asked on this route";
        EXPECT_FALSE(wizard->button(QWizard::NextButton)->isEnabled()) << "no set chosen";
        ChooseTheTestSet(*wizard);
        ASSERT_TRUE(wizard->button(QWizard::NextButton)->isEnabled());
        wizard->button(QWizard::NextButton)->click();
        ASSERT_EQ(wizard->currentPage(), wizard->LibraryPropertiesPage);
        TfrmCompSetProperties& frame = *wizard->frmCompSetProperties;
        EXPECT_EQ(frame.Logic().GetComponentSet(), wizard->Logic().GetLibrarySet());
        EXPECT_EQ(frame.GetTemplateName(), "砌块墙");
        TThunderDataProvider& provider = frame.Logic().ExprProvider();
        const int thickness = RowOf(frame, "墙体厚度");
        ASSERT_GE(thickness, 0);
        EXPECT_EQ(provider.SetEditText(thickness, "ParamExpr", "370"), 0);
        EXPECT_EQ(provider.SetEditText(RowOf(frame, "构件名称"), "ParamExpr", " Q9 "), 0);
        seen.push_back(wizard->button(QWizard::FinishButton)->text().toStdString());
        wizard->button(QWizard::FinishButton)->click();
    });
    FForm.btnNewDigitizerShapeClick(DtLines);
    EXPECT_EQ(seen, (std::vector<std::string>{"完成"}));

    TCaComponentSetList& sets = *project->GetComponentSetList();
    ASSERT_EQ(sets.GetCount(), 1);
    TCaComponentSet* made = sets.FindByName("Q9");
    ASSERT_NE(made, nullptr) << "the trimmed typed name";
    EXPECT_EQ(sets.GetCurrentComponentSet(), made);
    EXPECT_EQ(made->GetFloorIDPath(), floorPath);
    EXPECT_EQ(made->GetCompSubClass(), "砌体墙");
    ASSERT_NE(made->GetCurrentTemplate(), nullptr);
    EXPECT_EQ(made->GetCurrentTemplate()->GetDigitizerType(), DtLines);
    EXPECT_EQ(made->GetCurrentTemplate()->GetParamList()->GetParamExprByCode("墙体厚度"), "370");
    EXPECT_EQ(FSet->GetFirstComponent()->GetParamList()->GetParamExprByCode("墙体厚度"), "240")
        << "the library keeps its value";

    // A second wizard opens on the kind taken in the first; a name the floor
    // has is refused on "完成", and "取消" adds nothing.
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->chkFromLibrary->setChecked(true);
        wizard->button(QWizard::NextButton)->click();
        TfrmSysCompSetView& view = *wizard->frmSysCompSetView;
        seen.push_back(view.cbbSubClass->currentText().toStdString());
        view.lbComponent->setCurrentRow(0);
        wizard->button(QWizard::NextButton)->click();
        ASSERT_EQ(wizard->currentPage(), wizard->LibraryPropertiesPage);
        TfrmCompSetProperties& frame = *wizard->frmCompSetProperties;
        frame.Logic().ExprProvider().SetEditText(RowOf(frame, "构件名称"), "ParamExpr", "Q9");
        wizard->button(QWizard::FinishButton)->click();
        EXPECT_EQ(wizard->currentPage(), wizard->LibraryPropertiesPage) << "the page stays";
        seen.push_back(FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText);
        wizard->button(QWizard::CancelButton)->click();
    });
    FForm.btnNewDigitizerShapeClick(DtLines);
    EXPECT_EQ(seen, (std::vector<std::string>{"完成", "砌体墙", "构件分类:“Q9”已经存在，请修改！"}));
    EXPECT_EQ(sets.GetCount(), 1);
    FForm.actProjectCloseExecute();
}

// "..." of "其它箍筋" on the library definition's page opens "其他箍筋类型设置",
// whose figure cell shows "钢筋变量"; the choice reaches the template at once
// and the entry through the store, and "完成" makes the definition with it.
// "..." of "肢数" opens "选择箍筋" on the parameter's limbs; its choice goes the
// same way.
TEST_F(TLibraryWizardWindow, TheEllipsisOfTheOtherHoopsOpensTheirSettingsAndTheChoiceIsInTheDefinition)
{
    kvld::test::TSteelStoreScope store;
    TCaSysStoreSteel* figure = kvld::test::TSteelStoreScope::Figure("8002", "箍筋", "135度弯钩", "2*(B+H)");
    kvld::test::AddFigureNotes(*figure, {{"B", true}, {"H", true}});
    TCaSysComponent& wall = *FSet->GetFirstComponent();
    kvld::test::AddParam(wall, "其它箍筋", "");
    kvld::test::AddParam(wall, "肢数", "2*2");
    ASSERT_NE(OpenWizardProject(), nullptr);
    TCaProject* project = FForm.GetProject();

    std::vector<std::string> seen;
    std::string hoopShown, hoopInTemplate, hoopEntry, limbsShown, limbsChosen, limbsInTemplate, limbsEntry,
        limbsEntryBefore;
    bool variablesShown = false;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->chkFromLibrary->setChecked(true);
        wizard->button(QWizard::NextButton)->click();
        ChooseTheTestSet(*wizard);
        wizard->button(QWizard::NextButton)->click();
        ASSERT_EQ(wizard->currentPage(), wizard->LibraryPropertiesPage);
        TfrmCompSetProperties& frame = *wizard->frmCompSetProperties;
        TCaTemplateComponent* first = wizard->Logic().GetLibrarySet()->GetTemplate(0);
        hoopShown = ClickEllipsis(frame, "其它箍筋", [&](QWidget* Modal) {
            auto* dialog = dynamic_cast<TFrmHoopSteelSetting*>(Modal);
            ASSERT_NE(dialog, nullptr);
            seen.push_back(dialog->windowTitle().toStdString());
            TFrmHoopSteelSettingFrame& hoops = *dialog->Frame;
            hoops.btnNew->click();
            TThunderGrid& grid = *hoops.thgHoopSteelSetting;
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(3, grid.DataRowToGridRow(0)).center());
            ASSERT_NE(hoops.StoreSteelParamEditForm, nullptr);
            variablesShown = hoops.StoreSteelParamEditForm->isVisible();
            dialog->btnOk->click();
        });
        hoopInTemplate = first->GetParamList()->GetParamExprByCode("其它箍筋");
        hoopEntry = frame.TemplateParamList()->FindParam("其它箍筋")->GetParamExpr();
        limbsEntryBefore = frame.TemplateParamList()->FindParam("肢数")->GetParamExpr();
        limbsShown = ClickEllipsis(frame, "肢数", [&](QWidget* Modal) {
            auto* dialog = dynamic_cast<TFrmChooseHoopSteel*>(Modal);
            ASSERT_NE(dialog, nullptr);
            seen.push_back(dialog->windowTitle().toStdString());
            const int four = dialog->cbbLimbs->findText("4");
            ASSERT_GE(four, 0);
            dialog->cbbLimbs->setCurrentIndex(four);
            emit dialog->cbbLimbs->activated(four);
            dialog->btnOk->click();
            limbsChosen = dialog->Limbs();
        });
        limbsInTemplate = first->GetParamList()->GetParamExprByCode("肢数");
        limbsEntry = frame.TemplateParamList()->FindParam("肢数")->GetParamExpr();
        wizard->button(QWizard::FinishButton)->click();
    });
    FForm.btnNewDigitizerShapeClick(DtLines);
    EXPECT_EQ(seen, (std::vector<std::string>{"其他箍筋类型设置", "选择箍筋-[2 x 2]"}));
    EXPECT_TRUE(variablesShown) << "the figure cell shows its variables";
    EXPECT_EQ(hoopShown, "8002");
    EXPECT_EQ(hoopInTemplate, "8002") << "written at once";
    EXPECT_EQ(hoopEntry, "8002") << "stored from the editor";
    EXPECT_EQ(limbsChosen, "4*2") << "started on the parameter's limbs, B side changed";
    EXPECT_EQ(limbsShown, limbsChosen);
    EXPECT_EQ(limbsInTemplate, limbsChosen);
    EXPECT_EQ(limbsEntryBefore, "2*2");
    EXPECT_EQ(limbsEntry, limbsChosen);
    TCaComponentSet* made = project->GetComponentSetList()->FindByName("砌块墙");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetCurrentTemplate()->GetParamList()->GetParamExprByCode("其它箍筋"), "8002");
    EXPECT_EQ(wall.GetParamList()->GetParamExprByCode("其它箍筋"), "") << "the library keeps its value";
    FForm.actProjectCloseExecute();
}

} // namespace

namespace {

// The shipped library's concrete pillar set (构件库13.xml), whose kind stores
// the sections "矩形" and "圆形", on a sheet of the first storey with a
// picture and an axis net, so that the board can place what is made.
struct TSectionWizardWindow : TNewShapeWizardWindow {
    TSectionWizardWindow()
    {
        kvld::TSysCompSetView::Memory() = {};
        std::swap(ShapeStoreSlot(), FShapes.FStore);
    }
    ~TSectionWizardWindow() override
    {
        std::swap(ShapeStoreSlot(), FShapes.FStore);
        kvld::TSysCompSetView::Memory() = {};
    }
    static std::unique_ptr<TCaParameterizeShapeStore>& ShapeStoreSlot()
    {
        return kvld::ContextCore().Part<kvld::TParameterizeShapeStoreState>().FStore;
    }
    TCaBluePrint* OpenDrawingSheet()
    {
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("向导工程", {"一层平面"}), "向导工程");
        TCaProject* project = FForm.GetProject();
        TCaBluePrint* sheet = project ? FForm.GetCurrentBluePrint() : nullptr;
        if (!sheet)
            return nullptr;
        // The shipped decimals: quantities to two places.
        project->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        sheet->GetMapToFloor()->AddFloor(*project->GetFloorList()->FloorAt(1));
        kvld::test::LinkToAnAxisNet(*project, *sheet);
        sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "一层.png", 600, 400).string());
        sheet->SetHorzScale(1);
        sheet->SetVertScale(1);
        FForm.GetImageForm()->resize(800, 600);
        return FForm.GetImageForm()->ShowBluePrint(sheet) ? sheet : nullptr;
    }
    static int ShapeRowOf(TfrmCompSetProperties& Frame, std::string_view Code)
    {
        TThunderDataProvider& rows = Frame.Logic().ParamProvider();
        for (int i = 0; i < rows.GetRowCount(); ++i)
            if (auto* param = dynamic_cast<TCaParameterizeShapeParam*>(rows.GetRowDataObj(i));
                param && param->GetCode() == Code)
                return i;
        return -1;
    }
    kvld::test::TPillarShapeStore FShapes;
};

// "新面积" → "从系统构件库选择" → the concrete pillar → "矩形" in
// "参数图列表": its sketch and its lists stand on "构件属性", and sizes typed
// there are the definition's and its pillars'. Worked by hand for b 500, h 600
// on the first storey, 3000 high: 断面面积 300000 mm2 read as 0.3 m2 (柱断面面积),
// 清单实体 [参数图!断面面积]*[层高]/1000 = 0.3 x 3 = 0.9 m3; 断面周长 2200 mm,
// 清单模板 [参数图!断面周长]*[层高]/1000 = 2.2 x 3 = 6.6 m2.
TEST_F(TSectionWizardWindow, APillarFinishedWithItsSectionDrawsWithTheTypedSizes)
{
    TCaBluePrint* sheet = OpenDrawingSheet();
    ASSERT_NE(sheet, nullptr);
    TCaProject& project = *FForm.GetProject();

    bool sketchShown = false, listsShown = false;
    std::string listTitle, shapeName, sketchShape;
    std::vector<std::string> results;
    QTimer::singleShot(0, [&] {
        auto* wizard = qobject_cast<TfrmNewDigitizerWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->chkFromLibrary->setChecked(true);
        wizard->button(QWizard::NextButton)->click();
        ChooseLibrarySet(*wizard, "柱", "砼柱", "砼柱");
        // "下一步>" asks for the section in "参数图列表": a click on "矩形", "确定".
        OnNextModal([&listTitle](QWidget* Modal) {
            auto* list = dynamic_cast<TfrmShowAllSections*>(Modal);
            ASSERT_NE(list, nullptr);
            listTitle = list->windowTitle().toStdString();
            const std::vector<TCaListParameterizeShape*>& shapes = list->Logic().GetShapes();
            const auto rectangle = std::ranges::find_if(shapes, [](TCaListParameterizeShape* Shape) {
                return Shape->GetName() == "矩形";
            });
            ASSERT_NE(rectangle, shapes.end());
            const int index = static_cast<int>(rectangle - shapes.begin());
            QTest::mouseClick(list->vctrcnvwrgrd1->widget(), Qt::LeftButton, {},
                              list->vctrcnvwrgrd1->CellRect(index).center());
            list->bitBtnOK->click();
        });
        wizard->button(QWizard::NextButton)->click();
        ASSERT_EQ(wizard->currentPage(), wizard->LibraryPropertiesPage);
        TfrmCompSetProperties& frame = *wizard->frmCompSetProperties;
        QApplication::processEvents();
        TCaListParameterizeShape* shape = frame.Logic().GetShape();
        ASSERT_NE(shape, nullptr);
        shapeName = shape->GetName();
        sketchShown = frame.framSketchMap().isVisible();
        sketchShape = frame.framSketchMap().Logic().GetShape() ? frame.framSketchMap().Logic().GetShape()->GetName() : "";
        listsShown = frame.Panel2->isVisible();
        TThunderDataProvider& params = frame.Logic().ParamProvider();
        const int b = ShapeRowOf(frame, "b");
        const int h = ShapeRowOf(frame, "h");
        ASSERT_GE(b, 0);
        ASSERT_GE(h, 0);
        EXPECT_EQ(params.SetEditText(b, "ParamExpr", "500"), 0);
        EXPECT_EQ(params.SetEditText(h, "ParamExpr", "600"), 0);
        TThunderDataProvider& values = frame.Logic().ResultProvider();
        for (int i = 0; i < values.GetRowCount(); ++i)
            if (auto* result = dynamic_cast<TCaParameterizeShapeParam*>(values.GetRowDataObj(i)))
                results.push_back(result->GetCode() + " " + kvld::FloatToStr(result->GetParamValue().AsDouble()));
        EXPECT_EQ(frame.Logic().ExprProvider().SetEditText(TLibraryWizardWindow::RowOf(frame, "构件名称"), "ParamExpr", "KZ5"), 0);
        wizard->button(QWizard::FinishButton)->click();
    });
    FForm.btnNewDigitizerShapeClick(DtArea);
    EXPECT_EQ(listTitle, "参数图列表");
    EXPECT_EQ(shapeName, "矩形");
    EXPECT_TRUE(sketchShown);
    EXPECT_EQ(sketchShape, "矩形");
    EXPECT_TRUE(listsShown);
    EXPECT_EQ(results, (std::vector<std::string>{"断面面积 300000", "断面周长 2200", "宽 500", "高 600"}));

    TCaComponentSet* made = project.GetComponentSetList()->FindByName("KZ5");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(project.GetComponentSetList()->GetCurrentComponentSet(), made);
    auto* section = dynamic_cast<TCaListParameterizeShape*>(made->GetParameterizeShape());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetName(), "矩形");
    EXPECT_EQ(section->GetShapeParamList()->FindParamByCode("b")->GetParamExpr(), "500");
    EXPECT_EQ(section->GetShapeParamList()->FindParamByCode("h")->GetParamExpr(), "600");
    EXPECT_EQ(ShapeStoreSlot()->FindShape("柱", "砼柱", "矩形")->GetShapeParamList()->FindParamByCode("b")->GetParamExpr(), "400")
        << "the stored section keeps its size";

    // One click on a corner of a drawn outline places a pillar of it.
    QApplication::processEvents();
    TfrmImage& image = *FForm.GetImageForm();
    kvld::TImageBoard& board = image.Board();
    EXPECT_EQ(board.GetMediator().GetCurrentComponentSet(), made);
    kvld::test::AddRectShape(*sheet, "轮廓", 100, 100, 300, 200);
    double x = 0, y = 0;
    ASSERT_TRUE(board.ModelToImage(100, 100, x, y));
    QTest::mouseClick(image.Image, Qt::LeftButton, {}, QPoint(board.ImageToScreenX(x), board.ImageToScreenY(y)));
    QApplication::processEvents();
    ASSERT_EQ(made->GetInstanceCount(), 1);
    auto* placed = dynamic_cast<TCaBluePrintComponent*>(made->GetInstance(0));
    ASSERT_NE(placed, nullptr);
    TCaComponent* onFloor = placed->GetFloorComponent(0);
    ASSERT_NE(onFloor, nullptr);
    EXPECT_NEAR(onFloor->GetParamValue("截面宽度"), 500, 1e-9);
    EXPECT_NEAR(onFloor->GetParamValue("截面高度"), 600, 1e-9);
    EXPECT_EQ(project.GetFloorList()->FloorAt(1)->GetHeight(), 3000) << "the storey worked with";
    EXPECT_NEAR(onFloor->GetParamValue("柱断面面积"), 0.3, 1e-9);
    EXPECT_NEAR(onFloor->GetParamValue("清单实体"), 0.9, 1e-9);
    EXPECT_NEAR(onFloor->GetParamValue("清单模板"), 6.6, 1e-9);
    FForm.actProjectCloseExecute();
}

} // namespace
