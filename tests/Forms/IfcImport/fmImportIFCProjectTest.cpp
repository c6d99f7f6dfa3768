// The IFC import wizard: the first page's refusals, the folders and choices it
// remembers, and "完成" over a stand-in converter: an empty or quoted file
// box, a conversion that fails, the copies made, and a build that fails.
#include "Forms/IfcImport/fmImportIFCProject.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldDateTime.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "support/EnvVar.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using TTexts = std::vector<std::string>;

// Members are built in the order they are declared, and later ones depend on earlier ones. FDir
// comes first because the paths below are made from it, and it is destroyed last.
struct ImportIfcForm : ::testing::Test {
    kvld::test::TTempFolder FDir;
    // The desktop trash on Linux lies under XDG_DATA_HOME, so anything a test moves to the trash
    // lands in the temporary folder and not in the user's own.
    kvld::test::TEnvVar FTrash{"XDG_DATA_HOME", (FDir.Path() / "data").string()};
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    kvld::TRecordingNotifier FNotifier;
    // Installed while the members are being built, so messages are already recorded when the next
    // line creates the document. The earlier notifier is kept for the destructor.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    TCaDocument& FDocument = kvld::AppContext()->NewDocument();
    fs::path FWork = FDir.Path() / "work";
    std::vector<fs::path> FBuilt;

    ImportIfcForm()
    {
        // This file holds Chinese text and is written as GBK. The quota library's file below is
        // plain ASCII, which has the same bytes in both encodings and needs no conversion.
        FDir.Write("lib/清单定额库/清单库/a/Default.INI", kvld::Utf8ToGbk("[Default]\r\nCODE=2013清单库\r\n"));
        FDir.Write("lib/清单定额库/定额库/a/Default.INI", "[Default]\r\nCODE=QuotaLib\r\n");
        FDir.Write("program/系统数据/清单规则/13清单/甲.rul", "<bill/>");
        FDir.Write("program/系统数据/定额规则/乙.rul", "<quota/>");
        FDir.Write("program/系统数据/History.xml", "<History/>");
        // The content "<shipped/>" differs from the "<own/>" that a later test puts in the project
        // folder, so reading a file back tells which of the two survived.
        for (const char* name : {"构件截断规则.rul", "构件挖洞规则.rul", "构件填补规则.rul"})
            FDir.Write(fs::path("program/系统数据") / name, "<shipped/>");
        // Joining an empty name adds a trailing separator. The expected folders in the tests are
        // built in the same way, because they are compared as text.
        FReader.GetWorkDirs() = {(FWork / "").string()};
    }
    ~ImportIfcForm() override
    {
        // The global notifier must not go on pointing at FNotifier, which dies with the fixture.
        kvld::SetNotifier(FPrevious);
        kvld::AppContext()->CloseDocument();
    }
    kvld::TNewProjectFolders Folders() const
    {
        return {FDir.Path() / "program", FDir.Path() / "lib", FDir.Path() / "user", FDir.Path() / "default" / ""};
    }
    // A converter that writes "{}" as its output, or fails.
    kvld::TIfcConverter Converter(bool Works) const
    {
        // The script writes to its second argument, which is where the converter is expected to
        // pass the output path. The failing one writes nothing and ends with exit code 3.
        const fs::path program = FDir.Write(Works ? "bin/works" : "bin/fails",
                                            Works ? "#!/bin/sh\necho '{}' > \"$2\"\n" : "#!/bin/sh\nexit 3\n");
        // Without the execute permission the script could not be started, and the working
        // converter would look like a failing one.
        fs::permissions(program, fs::perms::owner_all);
        return kvld::TIfcConverter(program, 60000);
    }
    std::unique_ptr<TfrmImportIFCProject> Form(bool Builds = true)
    {
        // The converter and the build step are replaced before restart() opens the first page, so
        // no test reaches the real ones. Both can still be changed on the finished form, as they
        // are read when the wizard finishes.
        auto form = std::make_unique<TfrmImportIFCProject>(nullptr, &FReader, Folders());
        form->Converter = Converter(true);
        // Builds is copied because the parameter is gone by the time the wizard finishes. The
        // fixture is captured by pointer and outlives the forms, which are locals of the tests.
        form->BuildProjectFromJson = [this, Builds](const fs::path& Json, TCaProject&) {
            FBuilt.push_back(Json);
            return Builds;
        };
        form->SetDocument(&FDocument);
        form->restart();
        return form;
    }
    TTexts Shown() const
    {
        // Tests compare the whole list, so an additional message fails them as much as a missing
        // one.
        TTexts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

} // namespace

TEST_F(ImportIfcForm, TheFirstPageRefusesBadNamesAndTwoMissingLibraries)
{
    // The second name has 21 characters, one over the limit. The limit counts characters and not
    // bytes, as the 20-character name accepted below takes 60 bytes in UTF-8. The name ".." would
    // stand for the parent of the work folder.
    const struct {
        const char* Name;
        const char* Refusal;
    } cases[] = {
        {"", "工程名称不能为空！"},
        {"一二三四五六七八九十一二三四五六七八九十一", "工程名称大于20个字符！"},
        {"a:b", "工程名称中不能包含非法字符！"},
        {"..", "工程名称中不能包含非法字符！"},
    };
    auto form = Form();
    EXPECT_EQ(form->windowTitle().toStdString(), "导入IFC数据向导");
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        form->JobName->setText(c.Name);
        form->next();
        EXPECT_EQ(form->currentId(), TfrmImportIFCProject::wpJobInfo) << c.Name;
        EXPECT_EQ(Shown(), TTexts{c.Refusal}) << c.Name;
    }

    FNotifier.FMessages.clear();
    form->JobName->setText("新楼");
    form->cbbResvLenQDLib->setCurrentText("无");
    form->cbbResvLenLib->setCurrentText("无");
    form->next();
    EXPECT_EQ(form->currentId(), TfrmImportIFCProject::wpJobInfo);
    EXPECT_EQ(Shown(), TTexts{"清单库、定额库不可都为\"无\"！"});

    // Twenty characters pass; the survey page shows its rows.
    FNotifier.FMessages.clear();
    // Only the bill library is put back and the quota library stays at "无", which shows that one
    // of the two is enough.
    form->cbbResvLenQDLib->setCurrentIndex(0);
    form->JobName->setText("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(form->lblProjectPath->text().toStdString(), (FWork / "一二三四五六七八九十一二三四五六七八九十").string());
    form->next();
    EXPECT_TRUE(Shown().empty());
    ASSERT_EQ(form->currentId(), TfrmImportIFCProject::wpPrjSurvey);
    // Leaving the first page is what writes the name into the project, before anything is created
    // on disk by the finish.
    EXPECT_EQ(FDocument.GetProject()->GetName(), "一二三四五六七八九十一二三四五六七八九十");
    // RowCount includes the title rows, so they are taken off to count the survey's own rows.
    EXPECT_EQ(form->thgSurvey->RowCount() - form->thgSurvey->TitleRows(), 12);
    EXPECT_EQ(form->thgPrjSteelSetting->GetCellText(2, 1), "11G101");
    form->back();
    EXPECT_EQ(form->currentId(), TfrmImportIFCProject::wpJobInfo);
    EXPECT_EQ(form->cbWorkDirList->currentText().toStdString(), (FWork / "").string());
}

// "最后一步" walks forward through each page's checks and stops at one that
// refuses; "开始" goes back to the first page.
TEST_F(ImportIfcForm, TheStartAndLastStepButtonsJumpThroughThePagesChecks)
{
    auto form = Form();
    QAbstractButton* start = form->button(QWizard::CustomButton1);
    QAbstractButton* last = form->button(QWizard::CustomButton2);
    ASSERT_TRUE(start && last);
    EXPECT_EQ(start->text().toStdString(), "开始");
    EXPECT_EQ(last->text().toStdString(), "最后一步");
    FNotifier.FMessages.clear();
    // The jump runs the first page's check as next() does: the wizard stays where it is, and the
    // refusal is shown once.
    form->JobName->setText("");
    last->click();
    EXPECT_EQ(form->currentId(), TfrmImportIFCProject::wpJobInfo);
    EXPECT_EQ(Shown(), TTexts{"工程名称不能为空！"});

    form->JobName->setText("新楼");
    // One click passes both the first page and the survey page, and stops on the last page without
    // finishing.
    last->click();
    EXPECT_EQ(form->currentId(), TfrmImportIFCProject::wpReady);
    EXPECT_EQ(FDocument.GetProject()->GetName(), "新楼") << "the first page's check ran";
    start->click();
    EXPECT_EQ(form->currentId(), TfrmImportIFCProject::wpJobInfo);
    EXPECT_TRUE(FBuilt.empty()) << "neither button finishes";
}

TEST_F(ImportIfcForm, BrowsedFoldersKeepTheFiveNewestAndTheChoicesAreRemembered)
{
    auto form = Form();
    int browsed = 0;
    // Each click on the browse button picks a new folder: work/1, work/2 and so on up to work/6.
    form->BrowseFolder = [&](const std::string&) { return std::optional<std::string>((FWork / std::to_string(++browsed)).string()); };
    form->rbCustomPath->setChecked(true);
    for (int i = 0; i < 6; ++i)
        form->btnChangeWorkDir->click();
    // The six picks go in front of the initial work folder, which makes seven. Only five are kept,
    // 6, 5, 4, 3 and 2, so folder 1 and the initial one drop out.
    ASSERT_EQ(FReader.GetWorkDirs().size(), 5u);
    EXPECT_EQ(FReader.GetWorkDirs().front(), (FWork / "6" / "").string());
    EXPECT_EQ(FReader.GetWorkDirs().back(), (FWork / "2" / "").string());
    // Five folders and the entry that clears them, which comes last at index 5.
    EXPECT_EQ(form->cbWorkDirList->count(), 6);
    EXPECT_EQ(form->cbWorkDirList->itemText(5).toStdString(), "清除所有...");

    form->JobName->setText("新楼");
    form->next();
    ASSERT_EQ(form->currentId(), TfrmImportIFCProject::wpPrjSurvey);
    // The fixture placed History.xml under the program folder. Reading it under the user folder
    // shows that the choices go to a copy there.
    const std::string history = kvld::test::TTempFolder::Read(FDir.Path() / "user/系统数据/History.xml");
    EXPECT_NE(history.find("<ResvLenQDLib>2013清单库</ResvLenQDLib>"), std::string::npos) << history;
    EXPECT_NE(history.find("<ResvLenDELib>QuotaLib</ResvLenDELib>"), std::string::npos) << history;
    // The chosen-rule file is in GBK and has to be converted before the UTF-8 text can be found in
    // it.
    const std::string rule = kvld::GbkToUtf8(kvld::test::TTempFolder::Read(FDir.Path() / "user/系统数据/定额规则/选中规则.xml"));
    EXPECT_NE(rule.find("<SelectFileName>乙.rul</SelectFileName>"), std::string::npos) << rule;

    // The next wizard starts with the remembered libraries and the newest folder.
    auto next = Form();
    EXPECT_EQ(next->cbbResvLenQDLib->currentText().toStdString(), "2013清单库");
    EXPECT_EQ(next->cbWorkDirList->currentText().toStdString(), (FWork / "6" / "").string());
}

TEST_F(ImportIfcForm, FinishNeedsAFileAndStaysOpenWhenTheConversionFails)
{
    auto form = Form();
    form->JobName->setText("新楼");
    form->next();
    form->next();
    ASSERT_EQ(form->currentId(), TfrmImportIFCProject::wpReady);
    FNotifier.FMessages.clear();
    // On the last page next() acts as the finish, so an empty file box is refused with a message
    // and the wizard stays open.
    form->next();
    EXPECT_EQ(Shown(), TTexts{"请选择要导入的IFC文件"});
    EXPECT_EQ(form->result(), 0);

    FNotifier.FMessages.clear();
    const fs::path ifc = FDir.Write("in/模型.ifc", "ISO-10303-21;");
    form->Converter = Converter(false);
    // A path pasted with its quotation marks. They are stripped in the box itself, as the check
    // after accept() shows, so the failure that follows comes from the converter and not from the
    // path.
    form->edtIFCFile->setText(QString::fromStdString("\"" + ifc.string() + "\""));
    form->accept();
    EXPECT_EQ(form->edtIFCFile->text().toStdString(), ifc.string());
    EXPECT_EQ(Shown(), TTexts{"读取并构建IFC数据模型失败，请确认所选文件是否正确！"});
    EXPECT_EQ(form->result(), 0);
    // The conversion comes before the build: when it fails, the build step is never called and no
    // project folder is left behind.
    EXPECT_TRUE(FBuilt.empty());
    EXPECT_FALSE(fs::exists(FWork / "新楼"));
}

TEST_F(ImportIfcForm, FinishCopiesTheSettingsKeepsDeductionRulesAndBuildsTheProject)
{
    auto form = Form();
    form->JobName->setText("新楼");
    form->next();
    form->next();
    const fs::path project = FWork / "新楼";
    // A folder that already holds the deduction rules keeps them.
    for (const char* name : {"构件截断规则.rul", "构件挖洞规则.rul", "构件填补规则.rul"})
        FDir.Write(fs::path("work/新楼/计算规则") / name, "<own/>");
    // Unlike the deduction rules, an existing bill rule is replaced by the one chosen in the
    // wizard.
    FDir.Write("work/新楼/清单规则/清单规则.rul", "<old/>");
    // Two settings files for the two outcomes: this one is shipped and missing from the project,
    // so it is copied. The next is already in the project and keeps its content.
    FDir.Write("program/系统数据/计算设置/土方基础数据.xml", "<EarthWork/>");
    FDir.Write("work/新楼/计算设置/土建计算设置.xml", "<own/>");
    const fs::path ifc = FDir.Write("in/模型.ifc", "ISO-10303-21;");
    form->edtIFCFile->setText(QString::fromStdString(ifc.string()));
    FNotifier.FMessages.clear();
    form->accept();

    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_EQ(FBuilt.size(), 1u);
    EXPECT_EQ(FBuilt[0], ifc.parent_path() / "模型.json");
    EXPECT_FALSE(fs::exists(FBuilt[0])) << "the exchange file goes once the project is built";
    EXPECT_EQ(kvld::test::TTempFolder::Read(project / "清单规则/清单规则.rul"), "<bill/>");
    // The backup is a copy of the newly chosen rule and not of the replaced "<old/>" one.
    EXPECT_EQ(kvld::test::TTempFolder::Read(project / "清单规则/清单规则备份.rul"), "<bill/>");
    EXPECT_EQ(kvld::test::TTempFolder::Read(project / "定额规则/定额规则.rul"), "<quota/>");
    EXPECT_EQ(kvld::test::TTempFolder::Read(project / "计算规则/构件挖洞规则.rul"), "<own/>");
    EXPECT_EQ(kvld::test::TTempFolder::Read(project / "计算设置/土方基础数据.xml"), "<EarthWork/>");
    EXPECT_EQ(kvld::test::TTempFolder::Read(project / "计算设置/土建计算设置.xml"), "<own/>");
    EXPECT_GE(FDocument.GetProject()->GetFloorList()->GetCount(), 2);
    EXPECT_TRUE(FDocument.GetProject()->OnAfterBluePrintCalc) << "the vertical deduction after each calculation";
    // The test's program folder ships no steel or calculation settings: each
    // missing copy is named in one warning.
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks how the warning begins.
    EXPECT_EQ(FNotifier.FMessages[0].FText.rfind("以下文件复制失败：", 0), 0u);
    EXPECT_NE(FNotifier.FMessages[0].FText.find("抗震等级设置.xml"), std::string::npos);
    // The project kept its own deduction rules, so they don't count as failed copies.
    EXPECT_EQ(FNotifier.FMessages[0].FText.find("构件挖洞规则.rul"), std::string::npos);
}

// Asked for on the last page, the exchange file stays beside the IFC file
// under the next free name; unticked (the default) it goes once read.
TEST_F(ImportIfcForm, TheExchangeFileStaysBesideTheIfcFileOnlyWhenAskedFor)
{
    const fs::path ifc = FDir.Write("in/模型.ifc", "ISO-10303-21;");
    // This takes the plain name, so the new exchange file has to become "模型(1).json".
    FDir.Write("in/模型.json", "{\"earlier\":1}");
    auto form = Form();
    form->JobName->setText("新楼");
    form->next();
    form->next();
    ASSERT_EQ(form->currentId(), TfrmImportIFCProject::wpReady);
    EXPECT_FALSE(form->chkKeepJson->isChecked());
    form->chkKeepJson->setChecked(true);
    form->edtIFCFile->setText(QString::fromStdString(ifc.string()));
    form->accept();

    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_EQ(FBuilt.size(), 1u);
    EXPECT_EQ(FBuilt[0], ifc.parent_path() / "模型(1).json");
    EXPECT_EQ(kvld::test::TTempFolder::Read(FBuilt[0]), "{}\n") << "kept as asked";
    EXPECT_EQ(kvld::test::TTempFolder::Read(ifc.parent_path() / "模型.json"), "{\"earlier\":1}")
        << "an earlier import's file is left alone";
}

TEST_F(ImportIfcForm, ABuildThatFailsCancelsTheWizardAndGivesUpTheFolder)
{
    // The conversion works here and only the build step reports failure. The wizard then closes as
    // rejected, where a failed conversion leaves it open for another file.
    auto form = Form(false);
    form->JobName->setText("新楼");
    form->next();
    form->next();
    form->edtIFCFile->setText(QString::fromStdString(FDir.Write("in/a.ifc", "x").string()));
    form->accept();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(FBuilt.size(), 1u);
    // The project folder and the exchange file had both been made by then, and both are removed
    // again.
    EXPECT_FALSE(fs::exists(FWork / "新楼"));
    EXPECT_FALSE(fs::exists(FBuilt[0]));
}

TEST_F(ImportIfcForm, FinishLoadsTheSecondarySummariesOfTheProjectsStandardYear)
{
    auto form = Form();
    form->JobName->setText("新楼");
    form->next();
    form->next();
    // The files of both years are there, so which pair is loaded depends on the project's year
    // alone. They are written after the form is opened but before accept(), which is when they are
    // looked for.
    for (const char* name : {"二次汇总规则08.xml", "二次汇总规则13.xml", "二次汇总规则参数08.xml", "二次汇总规则参数13.xml"})
        FDir.Write(fs::path("program/系统数据/二次汇总") / name, "<Root/>");
    // Both entries are emptied so that the names read after accept() must have been set by the
    // finish.
    kvld::AppContext()->SetStandardVersionFile(3, "");
    kvld::AppContext()->SetStandardVersionFile(4, "");
    form->edtIFCFile->setText(QString::fromStdString(FDir.Write("in/模型.ifc", "ISO-10303-21;").string()));
    form->accept();

    ASSERT_EQ(form->result(), QDialog::Accepted);
    // The expectation follows the project's own year: "2013" gives 13, and any other value gives
    // 08.
    const std::string year = FDocument.GetProject()->GetQDYear() == "2013" ? "13" : "08";
    EXPECT_EQ(kvld::AppContext()->GetStandardVersionFile(3), "二次汇总规则" + year + ".xml");
    EXPECT_EQ(kvld::AppContext()->GetStandardVersionFile(4), "二次汇总规则参数" + year + ".xml");
}

TEST_F(ImportIfcForm, TheSurveyDateHasItsCalendarAndTheBillYearItsStandardsName)
{
    auto form = Form();
    form->JobName->setText("新楼");
    form->next();
    ASSERT_EQ(form->currentId(), TfrmImportIFCProject::wpPrjSurvey);
    TCaPrjSurvey& survey = *FDocument.GetProject()->GetPrjSurvey();
    kvld::TSurveyGrid& grid = *form->thgSurvey;
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 2);
    // Looks a row up by its caption in column 1, starting below the title rows. The grid's calls
    // take the column first and the row second.
    const auto rowOf = [&grid](const char* Caption) {
        for (int i = grid.TitleRows(); i < grid.RowCount(); ++i)
            if (grid.GetCellText(1, i) == Caption)
                return i;
        return -1;
    };
    const int date = rowOf("编制日期");
    ASSERT_GT(date, 0);
    EXPECT_EQ(grid.GetCellButtonStyle(2, date), tgbsDateTime);
    EXPECT_EQ(grid.GetCellText(2, date), kvld::DateTimeToStr(survey.GetBzDate()));
    // The date is chosen on the cell's calendar and stored with Return.
    form->resize(700, 700);
    // The mouse clicks below need a visible grid that has been laid out, as their position comes
    // from CellRect.
    form->show();
    // The click makes the date cell current, and ShowEditor then opens the editor on that cell.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(2, date).center());
    grid.ShowEditor();
    TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownCalendar);
    editor->DropDown();
    ASSERT_TRUE(editor->PopupVisible());
    editor->CalendarPopup()->setSelectedDate(QDate(2024, 5, 6));
    editor->CloseUp(true);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(kvld::DateTimeToStr(survey.GetBzDate()).substr(0, 10), "2024-05-06");
    // Text that is no date is dropped, and the date stored before stays.
    grid.SetEditText(2, date, "不是日期");
    EXPECT_EQ(kvld::DateTimeToStr(survey.GetBzDate()).substr(0, 10), "2024-05-06");
    const int year = rowOf("清单库版本");
    EXPECT_EQ(grid.GetCellText(2, year), "2013版建设工程工程量清单");
    EXPECT_FALSE(grid.CanEditCell(2, year));
    EXPECT_EQ(grid.GetCellButtonStyle(2, rowOf("抗震等级")), tgbsDropDown);

    // The steel grid's rule is chosen from its list only.
    form->tabSurvey->setCurrentIndex(1);
    // The tab is switched first because this grid lies on the second one and has to be visible to
    // take the click.
    kvld::TSurveyGrid& steel = *form->thgPrjSteelSetting;
    QTest::mouseClick(steel.viewport(), Qt::LeftButton, {}, steel.CellRect(2, 1).center());
    steel.ShowEditor();
    editor = steel.GetInplaceEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isReadOnly());
    editor->DropDown();
    ASSERT_TRUE(editor->PopupVisible());
    ASSERT_GT(editor->ListPopup()->count(), 0);
    const std::string chosen = editor->ListPopup()->item(0)->text().toStdString();
    ASSERT_FALSE(chosen.empty());
    // Emptied after the list has been read. The first entry could already be the current rule, and
    // the last check would then pass without anything being stored.
    survey.SetCalcRule("");
    editor->ListPopup()->setCurrentRow(0);
    editor->CloseUp(true);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(survey.GetCalcRule(), chosen);
}

TEST_F(ImportIfcForm, APressOutsideTheSurveyCellsHoldsTheEditorOff)
{
    auto form = Form();
    form->JobName->setText("新楼");
    form->next();
    ASSERT_EQ(form->currentId(), TfrmImportIFCProject::wpPrjSurvey);
    form->resize(700, 700);
    form->show();
    kvld::TSurveyGrid& grid = *form->thgSurvey;
    grid.SetRow(2);
    grid.SetCol(2);
    grid.SetEditorMode(true);
    ASSERT_TRUE(grid.EditorMode());
    // Below the last row: no cell there.
    QWidget* area = grid.viewport();
    // Two pixels above the bottom edge, halfway across. The assertion after it makes sure the rows
    // really end above that point, since the test would otherwise press on a cell.
    const QPoint empty(area->width() / 2, area->height() - 2);
    ASSERT_LT(grid.CellAtPoint(empty.x(), empty.y()).X, 0);
    // Press and release are sent apart because the state between them matters: editing is switched
    // off while the button is down and comes back on release.
    QTest::mousePress(area, Qt::LeftButton, {}, empty);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_FALSE(grid.Options().Contains(goEditing));
    QTest::mouseRelease(area, Qt::LeftButton, {}, empty);
    EXPECT_TRUE(grid.Options().Contains(goEditing));
}
