/*
 * Runs TCaMergeProject on two small projects in a temporary folder and checks what reaches the
 * main one. The fixture gives the engine a scripted guide in place of a dialog, so a test sets the
 * guide's answers first and then calls the engine. Some tests call one step alone, such as
 * CheckProjects or PrepareTargetBluePrint, others the whole Execute. Refusals are read back from
 * the recording notifier, whose messages pile up in order during a test. The documents, the guide
 * and the drawing folders are shared state that each step may change.
 */
#include "BusiModel/Project/unCaMergeProject.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaBluePrintMergeView.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/OrthoAxisNet.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A guide that answers as the test tells it.
class TScriptedGuide : public ICaMergeGuide {
public:
    void LoadProjects(TCaProject* Target, TCaProject* Source) override
    {
        // True when both projects arrive, so a test can tell that SetDocuments passed on the pair
        // and not just one of them.
        Loaded = Target && Source;
    }
    int ShowModal() override { return Result; }
    int GetConflictChoice() const override { return Choice; }
    bool GetMergeManualInput() const override { return ManualInput; }
    std::vector<TCaBluePrintMergeItem*> GetSourceItems() const override { return Items; }

    bool Loaded = false;
    // The default 1 lets Execute go on; the cancel test sets 2, for which Execute returns false.
    int Result = 1;
    int Choice = 0;
    bool ManualInput = false;
    // Bare pointers to rows of a TCaBluePrintMergeView that the test keeps. The view has to stay
    // in scope until Execute has returned.
    std::vector<TCaBluePrintMergeItem*> Items;
};

// Member order matters here: Main refers to a document made by Context, and Engine takes over the
// guide that Guide points to. Guide is therefore a plain observer, valid as long as Engine lives,
// and must not be deleted by a test.
struct MergeProject : ::testing::Test {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaDocument& Main = Context.NewDocument();
    TCaDocument Source;
    TScriptedGuide* Guide = new TScriptedGuide;
    TCaMergeProject Engine{std::unique_ptr<ICaMergeGuide>(Guide)};

    MergeProject()
    {
        // Both projects start with equal version and libraries, so these checks pass unless a test
        // changes one of the values.
        for (TCaProject* project : {Main.GetProject(), Source.GetProject()}) {
            project->SetFileVersion("1.00.0015");
            project->SetQDLibName("清单库A");
            project->Options().DELibName = "定额库A";
        }
        Main.GetProject()->SetProjectFolder(Folder.Path() / "main");
        Source.GetProject()->SetProjectFolder(Folder.Path() / "source");
        // The drawing folders have to exist before Sheet is called, because an ofstream creates a
        // file but no folder.
        fs::create_directories(Folder.Path() / "main" / "图纸");
        fs::create_directories(Folder.Path() / "source" / "图纸");
        // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Engine.SetDocuments(&Main, &Source));
    }

    std::vector<std::string> Messages()
    {
        // Gives a copy of the texts, oldest first. The cast to a reference throws if the current
        // notifier is not the recording one, so a wrong setup cannot pass as "no messages".
        std::vector<std::string> texts;
        for (const auto& entry : dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages)
            texts.push_back(entry.FText);
        return texts;
    }

    // A sheet of the project showing a small file of its "图纸" folder.
    TCaBluePrint& Sheet(TCaProject& Project, const std::string& Name, const std::string& File)
    {
        const fs::path path = fs::path(Project.GetProjectFolder()) / "图纸" / File;
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a sheet refers to it.
        std::ofstream(path, std::ios::binary) << Name;
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(Project.GetBluePrintList());
        sheet->SetName(Name);
        sheet->SetImageFileName(path.string());
        Project.GetBluePrintList()->Add(sheet.get());
        // The pointer is given up after Add has returned; until then the smart pointer would still
        // free the sheet if a call threw.
        return *sheet.release();
    }
};

} // namespace

// The fixture has already set both documents. The refused call with a null source must leave that
// earlier pair in place.
TEST_F(MergeProject, SetDocumentsNeedsBothAndLoadsTheGuide)
{
    EXPECT_TRUE(Guide->Loaded);
    EXPECT_FALSE(Engine.SetDocuments(&Main, nullptr));
    EXPECT_EQ(Engine.GetMainProject(), Main.GetProject());
    EXPECT_EQ(Engine.GetSourceProject(), Source.GetProject());
}

// Each row yields exactly one message, which shows the order of the checks: the second row differs
// in both libraries, yet only the 清单库 text appears. The last row passes with an older version and
// with library names that differ just in case, then stops at the axis nets, as neither project has
// one.
TEST_F(MergeProject, VersionAndLibrariesAreCheckedInTurn)
{
    struct TCase {
        const char* Version;
        const char* QD;
        const char* DE;
        const char* Message; // nullptr: the check goes on to the axis nets
    } cases[] = {
        {"1.00.0016", "清单库A", "定额库A", "选择的工程版本不能高于已打开工程，请重新选择！"},
        {"1.00.0015", "清单库B", "定额库B", "选择的工程清单库与打开工程不同，请重新选择！"},
        {"1.00.0015", "清单库A", "定额库B", "选择的工程定额库与打开工程不同，请重新选择！"},
        {"1.00.0014", "清单库a", "定额库a", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message ? c.Message : "accepted");
        // Without clearing, the messages of earlier rows would break the count of one.
        dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages.clear();
        Source.GetProject()->SetFileVersion(c.Version);
        Source.GetProject()->SetQDLibName(c.QD);
        Source.GetProject()->Options().DELibName = c.DE;
        EXPECT_FALSE(Engine.CheckProjects());
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0], c.Message ? c.Message : "选择的工程未定义轴网，请重新选择！");
    }
}

TEST_F(MergeProject, AxisNetsMustAgreeWithinTheirTolerances)
{
    kvld::test::AddOrthoAxisNet(*Main.GetProject(), {"3000", "6000"}, {"4000"});
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*Source.GetProject(), {"3000", "6000"}, {"4000"});
    // An assistant net counts for neither project.
    auto* assistant = kvld::NewObject<TCaAssistantAxisNet>();
    assistant->SetOwner(Source.GetProject()->GetAxisNetList());
    Source.GetProject()->GetAxisNetList()->Add(assistant);
    EXPECT_TRUE(Engine.CheckProjects());

    // A difference of 0.5 is accepted and one of 2 is refused, so the tolerance for an interval
    // lies between them.
    net->GetDownAxisList().AxisAt(2)->SetAxisInterVal(6000.5);
    EXPECT_TRUE(Engine.CheckAxisNets());
    net->GetDownAxisList().AxisAt(2)->SetAxisInterVal(6002);
    EXPECT_FALSE(Engine.CheckAxisNets());
    // The interval goes back to 6000 before the angle changes, so that the angle alone can cause
    // the next refusal. The same is done with the angle before an axis is added.
    net->GetDownAxisList().AxisAt(2)->SetAxisInterVal(6000);
    net->SetRotateAngle(0.5);
    EXPECT_FALSE(Engine.CheckAxisNets());
    net->SetRotateAngle(0);
    net->GetLeftAxisList().AddAxis("TCaBeeLineAxis", "2000", "", -1);
    EXPECT_FALSE(Engine.CheckAxisNets());
    // Three refusals leave three texts; the two accepted checks before them leave none.
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "选择的工程轴网和已打开的工程不一致，请重新选择！"));
}

// The first call compares one source net with no main net and reports a mismatch. The second finds
// two nets in the source. In the third both projects have two, and the text about the open project
// comes alone, so the main project is looked at before the source.
TEST_F(MergeProject, MoreThanOneNetOrNoneIsRefused)
{
    kvld::test::AddOrthoAxisNet(*Source.GetProject(), "3000", "6000");
    EXPECT_FALSE(Engine.CheckAxisNets());
    kvld::test::AddOrthoAxisNet(*Source.GetProject(), "3000", "6000");
    EXPECT_FALSE(Engine.CheckAxisNets());
    kvld::test::AddOrthoAxisNet(*Main.GetProject(), "3000", "6000");
    kvld::test::AddOrthoAxisNet(*Main.GetProject(), "3000", "6000");
    EXPECT_FALSE(Engine.CheckAxisNets());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"选择的工程轴网和已打开的工程不一致，请重新选择！",
                                                     "含有多个轴网的工程暂不支持合并，请重新选择！",
                                                     "含有多个轴网的工程暂不支持合并！"}));
}

TEST_F(MergeProject, AnUnrelatedSheetArrivesUnderAFreeNameAndReusesAnExistingFile)
{
    Sheet(*Main.GetProject(), "A", "a.png");
    TCaBluePrint& first = Sheet(*Source.GetProject(), "A", "a.png");
    first.SetFloorName("1");
    TCaBluePrint& second = Sheet(*Source.GetProject(), "a", "b.png");
    TCaBluePrintMergeView view;
    view.SetOwnerObject(Source.GetProject()->GetBluePrintList());
    ASSERT_EQ(view.DataBind(), 0);

    // Row 0 must be prepared first, as its new name affects the second. "A" is taken, so it
    // becomes "A[1]". For "a" case is ignored: "a" clashes with "A" and "a[1]" with "A[1]", which
    // gives "a[1][1]".
    TCaBluePrint* one = Engine.PrepareTargetBluePrint(*view.Row(0));
    TCaBluePrint* two = Engine.PrepareTargetBluePrint(*view.Row(1));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->GetName(), "A[1]");
    EXPECT_EQ(two->GetName(), "a[1][1]");
    EXPECT_EQ(one->GetFloorName(), "1");
    // a.png lay in the target's folder already: nothing was registered for it.
    EXPECT_EQ(one->GetFileIDPath(), "");
    EXPECT_TRUE(fs::exists(fs::path(Main.GetProject()->GetProjectFolder()) / "图纸" / "b.png"));
    EXPECT_NE(two->GetFileIDPath(), "");
    // Both name their file of the drawing folder by its plain name, the form
    // the project file reads back (a full path is not taken on reopening).
    EXPECT_EQ(one->GetImageFileName(), "a.png");
    EXPECT_EQ(two->GetImageFileName(), "b.png");
    // The main project's own sheet plus the two new ones; the existing "A" is neither replaced nor
    // renamed.
    EXPECT_EQ(Main.GetProject()->GetBluePrintList()->GetCount(), 3);
    (void)second;
}

TEST_F(MergeProject, ARelatedSheetGoesOntoItsPartnerAndAnUnmergedOneNowhere)
{
    TCaBluePrint& target = Sheet(*Main.GetProject(), "首层", "a.png");
    TCaBluePrint& source = Sheet(*Source.GetProject(), "一层", "a.png");
    source.SetFloorName("1");
    TCaBluePrintMergeView targets;
    targets.SetOwnerObject(Main.GetProject()->GetBluePrintList());
    targets.DataBind();
    TCaBluePrintMergeView sources;
    sources.SetOwnerObject(Source.GetProject()->GetBluePrintList());
    sources.DataBind();

    // With a relation set, the partner itself is returned and takes over the source's floor name,
    // and no sheet is added.
    sources.Row(0)->SetRelation(targets.Row(0));
    EXPECT_EQ(Engine.PrepareTargetBluePrint(*sources.Row(0)), &target);
    EXPECT_EQ(target.GetFloorName(), "1");
    // Switching the relation off wins over the partner set before: the result is null and the list
    // keeps its one sheet.
    sources.Row(0)->SetRelate(false);
    EXPECT_EQ(Engine.PrepareTargetBluePrint(*sources.Row(0)), nullptr);
    EXPECT_EQ(Main.GetProject()->GetBluePrintList()->GetCount(), 1);
}

TEST_F(MergeProject, ADrawingThatCannotBeCopiedLeavesItsSheetOut)
{
    TCaBluePrint& source = Sheet(*Source.GetProject(), "A", "gone.png");
    // The sheet still names the file, but the copy has nothing to read. The failure gives one
    // message and a null result, and no half-made sheet stays in the main list.
    fs::remove(source.GetImageFileName());
    TCaBluePrintMergeView view;
    view.SetOwnerObject(Source.GetProject()->GetBluePrintList());
    view.DataBind();
    EXPECT_EQ(Engine.PrepareTargetBluePrint(*view.Row(0)), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"磁盘空间不足!"});
    EXPECT_EQ(Main.GetProject()->GetBluePrintList()->GetCount(), 0);
}

TEST_F(MergeProject, ACancelledGuideChangesNothing)
{
    Sheet(*Source.GetProject(), "A", "a.png");
    Guide->Result = 2;
    EXPECT_FALSE(Engine.Execute());
    EXPECT_EQ(Main.GetProject()->GetBluePrintList()->GetCount(), 0);
}

TEST_F(MergeProject, TheMergeCopiesTheChosenSheetsWithTheirNotesAndCannotBeUndone)
{
    Sheet(*Source.GetProject(), "A", "a.png");
    TCaBluePrintMergeView view;
    view.SetOwnerObject(Source.GetProject()->GetBluePrintList());
    view.DataBind();
    Guide->Items = {view.Row(0)};
    Guide->Choice = 1;

    // Neither project has an axis net here, which CheckProjects refuses, and Execute still
    // succeeds. The checks are a separate step that a caller runs beforehand.
    EXPECT_TRUE(Engine.Execute());
    EXPECT_FALSE(Engine.GetKeepCurrent());
    ASSERT_EQ(Main.GetProject()->GetBluePrintList()->GetCount(), 1);
    ASSERT_EQ(Engine.GetBluePrintMap().size(), 1u);
    // The second half of a map entry is the ID of the sheet in the main project, not of its
    // source.
    EXPECT_EQ(Engine.GetBluePrintMap()[0].second, Main.GetProject()->GetBluePrintList()->EntryAt(0)->GetID());
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

TEST_F(MergeProject, HandEnteredComponentsArriveUnderFreeNamesOnlyWhenAsked)
{
    auto add = [](TCaProject& Project, const char* Name) {
        auto component = kvld::MakeObject<TCaManualInputComp>();
        component->SetOwner(Project.GetManualInputCompList());
        component->SetName(Name);
        Project.GetManualInputCompList()->Add(component.get());
        component.release();
    };
    add(*Main.GetProject(), "单构件1");
    add(*Source.GetProject(), "单构件1");
    add(*Source.GetProject(), "楼梯");
    int refreshed = 0;
    // Counts the callbacks. The first run does not ask for hand-entered components and must not
    // fire it, so two runs end with a count of 1.
    Engine.OnManualInputMerged = [&](TCaProject&) { ++refreshed; };

    EXPECT_TRUE(Engine.Execute());
    EXPECT_EQ(Main.GetProject()->GetManualInputCompList()->GetCount(), 1);
    Guide->ManualInput = true;
    EXPECT_TRUE(Engine.Execute());
    TCaManualInputCompList& list = *Main.GetProject()->GetManualInputCompList();
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(dynamic_cast<TCaBaseItem*>(list.GetItem(i))->GetName());
    // Sorted so that the test does not depend on the order of arrival. A clash here raises the
    // number at the end, "单构件1" to "单构件2", unlike the "[1]" added to sheets; "楼梯" is free and
    // stays as it is.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"单构件1", "单构件2", "楼梯"}));
    EXPECT_EQ(refreshed, 1);
}
