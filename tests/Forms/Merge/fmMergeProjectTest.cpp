#include "Forms/Merge/fmMergeProject.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/OldBrickWallProject.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldMergeSettings.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaMergeProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaBreakRuleList.h"
#include "Forms/Merge/kvldMergeSourceLoader.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Forms/Merge/MergeGuideStub.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using kvld::test::TNoGuide;

struct MergeProjectForm : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaDocument& Main = Context.NewDocument();
    TCaDocument Source;
    TCaWorkDirReader WorkDirs{Folder.Path() / "program", Folder.Path() / "user"};
    TCaMergeProject Engine{std::make_unique<TNoGuide>()};
    kvld::TRecordingNotifier Notifier;
    kvld::INotifier* Previous = kvld::SetNotifier(&Notifier);

    MergeProjectForm()
    {
        WorkDirs.GetWorkDirs() = {(Folder.Path() / "work" / "").string()};
        Main.GetProject()->SetFileVersion("9.99.9999");
    }
    ~MergeProjectForm() override { kvld::SetNotifier(Previous); }

    // A project saved by the program into the working folder.
    void Saved(const std::string& Name)
    {
        // A scratch project written to disk: built and freed outside the history.
        const TCaNonUndoableScope building;
        TCaDocument document;
        document.SetFolder((Folder.Path() / "work" / Name / "").string());
        document.GetProject()->SetName(Name);
        int result = 1;
        document.Save(result);
        ASSERT_EQ(result, 0);
    }

    // A hand-written main file of that version.
    fs::path Written(const std::string& Name, const std::string& Version)
    {
        return Folder.Write(fs::path("work") / Name / kMainFileName,
                            R"(<CALCEXPRDOC><HEADER ENCRYPT="F" COMPRESS="F"><PROJECT NM=")" + Name + R"(" FILEVER=")"
                                + Version + R"("/></HEADER></CALCEXPRDOC>)");
    }

    std::unique_ptr<TfrmMergeProject> Form()
    {
        auto form = std::make_unique<TfrmMergeProject>(nullptr, &WorkDirs, Folder.Path() / "program");
        form->SetDocuments(&Source, &Main, (Folder.Path() / "work" / "打开的" / "").string());
        form->SetEngine(&Engine);
        return form;
    }

    static std::vector<std::string> Rows(const TfrmMergeProject& Form)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < Form.JobList->topLevelItemCount(); ++i)
            rows.push_back(Form.JobList->topLevelItem(i)->text(0).toStdString());
        return rows;
    }

    std::vector<std::string> Shown() const { return kvld::test::ShownTexts(Notifier); }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(MergeProjectForm, ListsTheOtherProjectsAndFollowsTheSearch)
{
    Saved("办公楼");
    Saved("Tower");
    Saved("打开的");
    std::unique_ptr<TfrmMergeProject> form = Form();
    EXPECT_EQ(form->windowTitle().toStdString(), "合并工程");
    EXPECT_EQ(form->cbWorkDirList->currentText().toStdString(), WorkDirs.GetWorkDirs().front());
    EXPECT_EQ(Rows(*form), (Texts{"Tower", "办公楼"}));
    form->Search->setText(" oWe ");
    EXPECT_EQ(Rows(*form), Texts{"Tower"});
    form->Search->setText("打开");
    EXPECT_TRUE(Rows(*form).empty());
}

TEST_F(MergeProjectForm, OkWithoutAClickedRowAsksForAProject)
{
    Saved("办公楼");
    std::unique_ptr<TfrmMergeProject> form = Form();
    form->btnOk->click();
    EXPECT_EQ(Shown(), Texts{"请选择要合并的工程！"});
    EXPECT_NE(form->result(), QDialog::Accepted);
}

TEST_F(MergeProjectForm, ASavedProjectIsLoadedAndTheEngineDecides)
{
    Saved("办公楼");
    std::unique_ptr<TfrmMergeProject> form = Form();
    // The saved project has no axis net: the engine refuses it, the source is
    // emptied and the list stays.
    form->JobListDblClick(0);
    EXPECT_EQ(Shown(), Texts{"选择的工程未定义轴网，请重新选择！"});
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_TRUE(Source.GetProject()->GetName().empty());
    EXPECT_EQ(Rows(*form), Texts{"办公楼"});

    // Without an engine the loaded project is all it takes.
    form->SetEngine(nullptr);
    form->JobListClick(0);
    form->btnOk->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Source.GetProject()->GetName(), "办公楼");
    EXPECT_FALSE(Source.GetProject()->Modified());
}

TEST_F(MergeProjectForm, TheLoaderReadsTheHeaderAndTellsOfOldParapets)
{
    const fs::path old = Written("旧", "1.00.0009");
    kvld::TMergeSourceLoader loader;
    EXPECT_EQ(loader.ReadFileVersion(old), "1.00.0009");
    EXPECT_ANY_THROW(loader.ReadFileVersion(Folder.Path() / "none"));

    const fs::path parapets = Written("栏板", "1.00.0010");
    Folder.Write(fs::path("work") / "栏板" / "构件分类库" / "s.xml", R"(<L><S CSC="栏板"/></L>)");
    loader.Load(Source, parapets, "1.00.0010");
    EXPECT_EQ(Shown(), Texts{"因版本兼容问题，请重新绘制栏板和散水构件！"});
    EXPECT_EQ(Source.GetFolderPath(), (parapets.parent_path() / "").string());

    Folder.Write(fs::path("work") / "坏" / kMainFileName, "<CALCEXPRDOC><HEADER");
    EXPECT_ANY_THROW(loader.Load(Source, Folder.Path() / "work" / "坏" / kMainFileName, ""));
}

TEST_F(MergeProjectForm, TheSourcesDeductionRulesLeaveTheOpenProjectsAlone)
{
    // A source whose break table does not read: loaded as the program's tables
    // it would be named and the system's table put in place of the open one's.
    const fs::path source = Written("规则", "1.00.0011");
    const fs::path rules = Folder.Write(fs::path("work") / "规则" / "计算规则" / TCaBreakRuleList().GetListFileName(), "坏");
    kvld::TMergeSourceLoader loader;
    loader.Load(Source, source, "1.00.0011");
    EXPECT_EQ(Shown(), Texts{});
    EXPECT_EQ(Folder.Read(rules), "坏");
}

TEST_F(MergeProjectForm, AnOldOrDamagedProjectIsRefusedThroughTheForm)
{
    Written("旧", "1.00.0009");
    Folder.Write(fs::path("work") / "坏" / kMainFileName, "<CALCEXPRDOC><HEADER ENCRYPT=\"F\" COMPRESS=\"F\"><PROJECT");
    std::unique_ptr<TfrmMergeProject> form = Form();
    ASSERT_EQ(Rows(*form), (Texts{"坏", "旧"}));
    form->JobListDblClick(1);
    form->JobListDblClick(0);
    EXPECT_EQ(Shown(), (Texts{"工程文件版本较低，无法兼容合并！", "工程文件已损坏，打开失败！"}));
    EXPECT_NE(form->result(), QDialog::Accepted);
}

// The program-wide steel tables are the open project's: reading a source
// leaves them as they are, and only choosing the source's settings takes its.
TEST_F(MergeProjectForm, TheSourcesSteelTablesAreTakenOnlyWithItsSettings)
{
    const auto gradeTable = [](const char* Grade) {
        return std::string(R"(<?xml version="1.0" encoding="UTF-8"?><AntiEearthquakeGradeList>)")
            + R"(<AntiEearthquakeGrade Floor="全部楼层" DefaultFloor="全部楼层" CompSet="砼柱" DefaultCompSet="砼柱" Grade=")"
            + Grade + R"(" DefaultGrade="二级抗震" IsAnti="T" IC="T"></AntiEearthquakeGrade></AntiEearthquakeGradeList>)";
    };
    auto own = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    own->LoadFromFile(Folder.Write("own.xml", gradeTable("二级抗震")));
    SetGlobalAntiEarthquakeGradeList(std::move(own));
    const auto grade = [] { return GlobalAntiEarthquakeGradeList()->GetGrade("二级抗震", "砼柱", "全部楼层"); };
    ASSERT_EQ(grade(), "二级抗震");

    const fs::path source = Written("抗震", "1.00.0011");
    const fs::path table = Folder.Write(fs::path("work") / "抗震" / "钢筋计算规则" / "抗震等级设置.xml", gradeTable("一级抗震"));
    kvld::TMergeSourceLoader loader;
    loader.Load(Source, source, "1.00.0011");
    EXPECT_EQ(grade(), "二级抗震");
    EXPECT_EQ(Folder.Read(table), gradeTable("一级抗震"));

    kvld::MergeProjectSettings(*Main.GetProject(), *Source.GetProject(), true);
    EXPECT_EQ(grade(), "二级抗震");
    kvld::MergeProjectSettings(*Main.GetProject(), *Source.GetProject(), false);
    EXPECT_EQ(grade(), "一级抗震");
}

// A source saved before "1.00.0012" gets its brick walls' pillars made anew
// as an opened project does, though no board shows it; the open project stays
// the current one and gains nothing.
TEST_F(MergeProjectForm, AnOldSourcesBrickWallsGetThePillarsOfTheProgram)
{
    kvld::test::LoadShippedSystemLibrary();
    const std::string folder = (Folder.Path() / "work" / "砖墙" / "").string();
    kvld::test::SaveOldBrickWallProject(folder);
    kvld::TMergeSourceLoader loader;
    loader.Load(Source, fs::path(folder) / kMainFileName, "1.00.0011");

    EXPECT_EQ(Context.GetDocument(), &Main);
    ASSERT_GT(Source.GetProject()->GetBluePrintList()->GetCount(), 0);
    kvld::test::ExpectPillarsMadeAnew(*Source.GetProject()->GetBluePrintList()->EntryAt(0));
    EXPECT_EQ(Main.GetProject()->GetBluePrintList()->GetCount(), 0);
}

TEST_F(MergeProjectForm, AnOldSourcesSheetWithoutAScaleKeepsItsPillars)
{
    kvld::test::LoadShippedSystemLibrary();
    const std::string folder = (Folder.Path() / "work" / "砖墙" / "").string();
    kvld::test::SaveOldBrickWallProject(folder, "1.00.0011", false);
    kvld::TMergeSourceLoader loader;
    loader.Load(Source, fs::path(folder) / kMainFileName, "1.00.0011");

    ASSERT_GT(Source.GetProject()->GetBluePrintList()->GetCount(), 0);
    kvld::test::ExpectOldPillarKept(*Source.GetProject()->GetBluePrintList()->EntryAt(0));
}
