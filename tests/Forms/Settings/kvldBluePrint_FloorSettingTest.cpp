// The floors-and-drawings frame without widgets: the storey and drawing
// cell checks as case tables, adding, inserting and deleting storeys,
// copying and deleting drawings, and the apply with its refusals.
#include "Forms/Settings/kvldBluePrint_FloorSetting.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "Forms/Project/kvldAddPage.h"
#include "Forms/Sheets/SheetPanelScene.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TTexts = std::vector<std::string>;
using E = kvld::TFloorSettingEdit;

// One typed text with its outcome. FStored decides which half counts: {"b5", "B5", nullptr}
// expects the text stored as B5, while a row with nullptr in FStored expects a refusal carrying
// FMessage.
struct TCase {
    const char* FText;
    const char* FStored;  // nullptr: refused
    const char* FMessage; // the message of a refusal
};

// The base class supplies the project, temporary folder and recording notifier, and the tests
// start from storeys 0, 1 and 2 and drawings 1, 2 and X. Edits go to the frame's working copies;
// the project's own lists are read separately to show what an apply has written.
class BluePrintFloorSetting : public kvld::test::SheetPanelScene {
protected:
    BluePrintFloorSetting()
    {
        FProject.SetProjectDir(FFolder.Path());
        EXPECT_TRUE(FFrame.LoadProject(&FProject));
        // Whatever loading reported is dropped here, so a test's Messages() holds only what the
        // test itself caused.
        FNotifier.FMessages.clear();
    }

    // The search compares the whole floor text, so a storey 3-5 is found by "3-5" and not by "4".
    // Several tests dereference the result at once, so they may only ask for storeys that exist.
    TCaBuildingFloor* Storey(std::string_view FloorNo)
    {
        for (TCaBaseFloor* floor : FFrame.BuildingFloorList().Floors())
            if (floor->GetFloorNo() == FloorNo)
                return static_cast<TCaBuildingFloor*>(floor);
        return nullptr;
    }
    TTexts FloorNos()
    {
        TTexts floors;
        for (TCaBaseFloor* floor : FFrame.BuildingFloorList().Floors())
            floors.push_back(floor->GetFloorNo());
        return floors;
    }
    // The working storeys become exactly these.
    void UseStoreys(std::initializer_list<const char*> FloorNos)
    {
        // The scope needs a name: a temporary would end with this statement instead of lasting
        // through the rebuild.
        const kvld::TUndoSuspendScope suspended;
        TCaBuildingFloorList& storeys = FFrame.BuildingFloorList();
        storeys.Clear();
        for (const char* floorNo : FloorNos) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(&storeys);
            storey->SetFloorNo(floorNo);
            storey->SetName(kvld::DefaultStoreyName(floorNo));
            // Only the exact number 1 becomes the first storey. The string_view makes == compare
            // characters, where two const char* would compare addresses.
            storey->SetFloorType(std::string_view(floorNo) == "1" ? "首层" : "");
            // release() hands the raw pointer over, so the unique_ptr no longer deletes the storey
            // once it is in the list.
            storeys.Add(storey.release());
        }
    }
    TCaTempBluePrint* Drawing(std::string_view Name)
    {
        return static_cast<TCaTempBluePrint*>(FFrame.WorkingDrawings().FindByName(Name));
    }
    // Reads the project's list, not the working drawings, so comparing it before and after an
    // apply shows when drawings really reach the project.
    TTexts ProjectDrawingNames() const
    {
        TTexts names;
        for (int i = 0; i < FProject.GetBluePrintList()->GetCount(); ++i)
            names.push_back(FProject.GetBluePrintList()->EntryAt(i)->GetName());
        return names;
    }
    // Each case on a fresh working copy; the stored text or the message.
    template <class Edit> void RunCases(const std::vector<TCase>& Cases, Edit&& Check)
    {
        // The rows run in table order against whatever object the caller's lambda captured, and
        // nothing is reset between them. EXPECT is used throughout so that one failing row does
        // not hide the later ones; the typed text names the row.
        for (const TCase& c : Cases) {
            const kvld::TCellEdit edit = Check(c.FText);
            EXPECT_EQ(edit.FStore, c.FStored != nullptr) << c.FText;
            if (c.FStored)
                EXPECT_EQ(edit.FValue, c.FStored) << c.FText;
            else
                EXPECT_EQ(edit.FMessage, c.FMessage) << c.FText;
        }
    }

    // As a member of the derived class the frame is built after the scene's project and notifier
    // and destroyed before them.
    kvld::TBluePrintFloorSetting FFrame;
};

TEST_F(BluePrintFloorSetting, StoreyFloorNumbersAreNormalisedAndChecked)
{
    TCaBuildingFloor* added = FFrame.FloorPage().AddFloor();
    ASSERT_EQ(added->GetFloorNo(), "3");
    EXPECT_EQ(added->GetName(), "3层");
    EXPECT_EQ(added->GetHeight(), 3000);
    // The storey under edit is 3, so "03" comes down to its own number and is no duplicate,
    // whereas "2" belongs to another storey. B101 and 501 lie one step outside the limits, and 5-3
    // has valid numbers in the wrong order.
    RunCases({{"b5", "B5", nullptr},
              {"03", "3", nullptr},
              {"3-5", "3-5", nullptr},
              {"", nullptr, "楼层不能为空！"},
              {"0", nullptr, "楼层不合法！"},
              {"1,2", nullptr, "楼层不合法！"},
              {"B101", nullptr, "楼层不合法，请输入[B100, 500]之间的数值！"},
              {"501", nullptr, "楼层不合法，请输入[B100, 500]之间的数值！"},
              {"5-3", nullptr, "楼层顺序不合法！"},
              {"2", nullptr, "楼层顺序不合理，有重复的楼层！"}},
             [&](const char* Text) { return FFrame.FloorPage().BeforeEdit(*added, "FloorNo", Text); });
    // Floor 5 drawn on: the storey 3-5 cannot give it up.
    added->SetFloorNo("3-5");
    kvld::TBluePrintFilesPage::Store(*Drawing("X"), "BluePrintFloorName", "5");
    // Going from 3-5 to 3-4 would drop floor 5, on which drawing X now stands, so the refusal
    // names 5 and not the whole range.
    const kvld::TCellEdit edit = FFrame.FloorPage().BeforeEdit(*added, "FloorNo", "3-4");
    EXPECT_FALSE(edit.FStore);
    EXPECT_EQ(edit.FMessage, "5层已经关联图纸，不能修改！");
}

TEST_F(BluePrintFloorSetting, StoreyValueChecks)
{
    TCaBuildingFloor& storey = *Storey("2");
    // Both ends of the height range are allowed. A negative height has a message of its own
    // instead of the range message that 50001 gets.
    RunCases({{"-1", nullptr, "层高不能为负数！"},
              {"50001", nullptr, "请输入[0,50000]之间的实数！"},
              {"abc", nullptr, "您输入的不是数字，请输入数字！"},
              {"0", "0", nullptr},
              {"50000", "50000", nullptr}},
             [&](const char* Text) { return FFrame.FloorPage().BeforeEdit(storey, "Height", Text); });
    TCaBuildingFloor& first = *Storey("1");
    // Here negative values are legal down to -100, both ends included. A lone minus sign is
    // reported as not being a number, not as out of range.
    RunCases({{"100", "100", nullptr},
              {"-100", "-100", nullptr},
              {"100.01", nullptr, "楼地面标高输入有误，请输入[-100, 100]的实数！"},
              {"-", nullptr, "您输入的不是数字，请输入数字！"}},
             [&](const char* Text) { return FFrame.FloorPage().BeforeEdit(first, "BotElevation", Text); });
    // This check has a side effect: accepting 首层 for storey 2 turns storey 1 into 普通层 straight
    // away, before the new type is stored. BeforeEdit must therefore not be called on this field
    // just to try a value.
    EXPECT_TRUE(FFrame.FloorPage().BeforeEdit(storey, "FloorType", "首层").FStore);
    EXPECT_EQ(first.GetFloorType(), "普通层") << "one first storey";
    EXPECT_FALSE(kvld::TFloorHeightPage::CanEdit(*Storey("0"), "FloorNo"));
    EXPECT_FALSE(kvld::TFloorHeightPage::CanEdit(storey, "Num"));
    EXPECT_FALSE(kvld::TFloorHeightPage::CanDelete(Storey("0")));
}

TEST_F(BluePrintFloorSetting, AddingAndInsertingFindTheFloorNumber)
{
    // The initializer_list members only refer to their arrays. Brace-initialising the aggregate
    // directly in the table keeps those arrays alive as long as the table; a constructor taking
    // the lists would not.
    struct TStoreyCase {
        std::initializer_list<const char*> FStoreys;
        const char* FSelected; // nullptr: "增加楼层"
        const char* FMade;
    };
    // Adding takes the first free number above ground: 3 after 0, 1, 2, but 2 when only 0, 1, 3
    // exist. Inserting at 0 goes down below the lowest basement, so B2 leads to B3 although B1 is
    // free. Inserting at 1 skips the taken 2 and gives 3; inserting at B1 skips 1 and gives 2.
    const TStoreyCase cases[] = {
        {{"0", "1", "2"}, nullptr, "3"}, {{"0", "1", "3"}, nullptr, "2"}, {{"0", "1"}, "0", "B1"},
        {{"B2", "0", "1"}, "0", "B3"},   {{"0", "1", "2", "4"}, "1", "3"}, {{"B1", "1"}, "B1", "2"},
    };
    for (const TStoreyCase& c : cases) {
        UseStoreys(c.FStoreys);
        kvld::TFloorHeightPage& page = FFrame.FloorPage();
        // The selected storey is looked up after UseStoreys, because the rebuild has put new
        // objects in the list.
        const TCaBuildingFloor* made = c.FSelected ? page.InsertFloor(Storey(c.FSelected)) : page.AddFloor();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetFloorNo(), c.FMade) << *c.FStoreys.begin() << " " << (c.FSelected ? c.FSelected : "");
    }
}

TEST_F(BluePrintFloorSetting, DeletingRefusesTheFoundationAndDrawnFloors)
{
    // The new storey 3 has no drawing, which makes it the one case here that may be deleted.
    FFrame.FloorPage().AddFloor();
    EXPECT_FALSE(FFrame.FloorPage().DeleteFloor(Storey("0")));
    EXPECT_FALSE(FFrame.FloorPage().DeleteFloor(Storey("2")));
    EXPECT_TRUE(FFrame.FloorPage().DeleteFloor(Storey("3")));
    // The order of the messages shows the order of the checks: storey 0 is refused without a
    // question, storey 2 is refused only after the question was answered yes, and storey 3 brings
    // the question alone.
    EXPECT_EQ(Messages(), (TTexts{"0层不能删除", "是否刪除该楼层?", "2层已关联图纸，不能删除", "是否刪除该楼层?"}));
    EXPECT_EQ(FloorNos(), (TTexts{"0", "1", "2"}));
}

TEST_F(BluePrintFloorSetting, DrawingCellChecks)
{
    const TCaTempBluePrint& other = *Drawing("X");
    const kvld::TBluePrintFilesPage& page = FFrame.DrawingPage();
    // Drawing X may become x, so a drawing does not clash with its own name even when only the
    // case differs. Spaces around a name are kept, yet a name of nothing but spaces counts as
    // empty.
    RunCases({{"x", "x", nullptr},
              {" 新图 ", " 新图 ", nullptr},
              {"  ", nullptr, "图纸名称不能为空，请补充！"},
              {"a/b", nullptr, "图纸名称中含有非法字符！"},
              {"1", nullptr, "图纸名称与现有图纸名称重复,请修改！"}},
             [&](const char* Text) { return page.BeforeEdit(other, "Name", Text); });
    // The highest storey is 2, so 2-4 fails with its upper end, 4, in the message. A basement is
    // first normalised from b1 to B1 and then reported as absent, not as malformed.
    RunCases({{"02", "2", nullptr},
              {"0", "0", nullptr},
              {"1-2", "1-2", nullptr},
              {"abc", nullptr, "楼层不合法！"},
              {"", nullptr, "楼层不合法！"},
              {"2-1", nullptr, "楼层顺序不合法！"},
              {"2-4", nullptr, "4 层超出了当前工程的最高楼层！"},
              {"b1", nullptr, "当前工程楼层中不存在B1层！"}},
             [&](const char* Text) { return page.BeforeEdit(other, "BluePrintFloorName", Text); });
    // The form is checked apart from the numbers: without a colon the format message appears, a
    // zero on either side gets the range message, and a letter gets the number message.
    RunCases({{"1:100", "1:100", nullptr},
              {"100", nullptr, "图纸比例格式输入有误！正确格式如 1:1,1:100..."},
              {"1:0", nullptr, "图纸比例请输入[1,88888888]间的数字!"},
              {"0:1", nullptr, "图纸比例请输入[1,88888888]间的数字!"},
              {"a:1", nullptr, "图纸比例必须为数字，请输入数字!"}},
             [&](const char* Text) { return page.BeforeEdit(other, "BluePrintScale", Text); });
}

TEST_F(BluePrintFloorSetting, DrawingFloorsAreCheckedAgainstTheWorkingStoreysOnly)
{
    UseStoreys({"0", "1", "3-5"});
    // Floor 2 lies below the top storey but in the gap between 1 and 3-5, so it is missing. Floor
    // 4 passes because the range 3-5 contains it, although no storey is numbered 4.
    const kvld::TCellEdit edit = FFrame.DrawingPage().BeforeEdit(*Drawing("X"), "BluePrintFloorName", "2");
    EXPECT_EQ(edit.FMessage, "当前工程楼层中不存在2层！");
    EXPECT_TRUE(FFrame.DrawingPage().BeforeEdit(*Drawing("X"), "BluePrintFloorName", "4").FStore);
    std::string missing;
    // The project's single storeys still cover floor 2: rebuilding the working storeys must not
    // reach the project before an apply.
    auto* singles = dynamic_cast<TCaInterFloorList*>(FProject.GetInterFloorList());
    ASSERT_TRUE(singles);
    EXPECT_TRUE(singles->CheckFloorRangeCovered("2", missing)) << "the project's single storeys stay";
}

TEST_F(BluePrintFloorSetting, ApplyWritesStoreysDrawingsAndTheirOrder)
{
    // Storey 3 is needed so that drawing X can be placed on it, and it brings the project to four
    // storeys after the apply.
    FFrame.FloorPage().AddFloor();
    kvld::TBluePrintFilesPage& page = FFrame.DrawingPage();
    kvld::TBluePrintFilesPage::Store(*Drawing("X"), "BluePrintFloorName", "3");
    const TCaTempBluePrint* copy = page.CopyDrawing(Drawing("1"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "1[1]");
    // The second copy of drawing 1 finds 1[1] taken and appends the suffix again, giving 1[1][1]
    // rather than 1[2].
    EXPECT_EQ(page.CopyDrawing(Drawing("1"))->GetName(), "1[1][1]");
    // Row 2 is drawing X; moving it by -1 puts it ahead of drawing 2 and answers its new row, 1.
    // The project's order after the apply has to repeat this.
    EXPECT_EQ(page.MoveDrawing(2, -1), 1);
    FFrame.SetHaveModify(true);
    ASSERT_TRUE(FFrame.ApplyToProject());
    EXPECT_FALSE(FFrame.GetHaveModify());
    EXPECT_TRUE(FProject.Modified());
    TStringList floors;
    FProject.GetBuildingFloorList()->CollectFloorNos(floors);
    EXPECT_EQ(floors.Count(), 4);
    EXPECT_EQ(ProjectDrawingNames(), (TTexts{"1", "X", "2", "1[1]", "1[1][1]"}));
    const TCaBluePrint* made = FProject.GetBluePrintList()->FindByName("1[1]");
    EXPECT_EQ(made->GetImageKind(), 2) << "a copy without a picture gets a blank page";
    const fs::path page72 = FFolder.Path() / "图纸" / "1[1].jpg";
    ASSERT_TRUE(fs::exists(page72));
    TCaGdipImage picture;
    // The page is decoded and measured, since a file that merely exists could be empty or
    // unreadable.
    ASSERT_TRUE(picture.LoadFromFile(page72));
    EXPECT_EQ(picture.GetWidth(), 1417);
    EXPECT_EQ(picture.GetHeight(), 944);
    EXPECT_EQ(FProject.GetBluePrintList()->FindByName("X")->GetFloorName(), "3");
}

TEST_F(BluePrintFloorSetting, StoreyNamesOfMoreThanTwentyCharactersStopTheApply)
{
    TCaBuildingFloor& storey = *Storey("2");
    const std::string before = FProject.GetBuildingFloorList()->FindByFloorNumber("2")->GetName();
    // Twenty-one characters, each longer than one byte. The twenty-character name below is also
    // longer than 20 bytes and passes, so the limit counts characters and not bytes.
    storey.SetName("一二三四五六七八九十一二三四五六七八九十一");
    FFrame.SetHaveModify(true);
    EXPECT_FALSE(FFrame.ApplyToProject());
    EXPECT_EQ(Messages(), (TTexts{"楼层名超过20个字符，请重输！"}));
    // The refused apply puts 2层 into the working storey in place of the long name, while the
    // modified flag stays set and the project keeps its old name.
    EXPECT_EQ(storey.GetName(), "2层");
    EXPECT_TRUE(FFrame.GetHaveModify());
    EXPECT_EQ(FProject.GetBuildingFloorList()->FindByFloorNumber("2")->GetName(), before) << "nothing was written";
    storey.SetName("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_TRUE(FFrame.ApplyToProject());
    EXPECT_EQ(FProject.GetBuildingFloorList()->FindByFloorNumber("2")->GetName(), "一二三四五六七八九十一二三四五六七八九十");
}

TEST_F(BluePrintFloorSetting, ValidationAndMissingStoreys)
{
    struct TEditCase {
        E FEdit;
        const char* FText;
        const char* FMessage; // empty: passes
    };
    // The limits of the ground level and the eaves height are inclusive, whereas the pillar
    // spacing must be above 0. An empty text gets a message different from that of a wrong number.
    const TEditCase cases[] = {
        {E::BaseTop, "", "默认基础顶标高不能为空！"},
        {E::DesignGround, "-100", ""},
        {E::DesignGround, "100", ""},
        {E::DesignGround, "-100.5", "室外设计地坪标高输入有误，请输入-100到100间的数字！"},
        {E::NaturalGround, "x", "自然地坪标高输入非法字符，请输入数字！"},
        {E::EavesHeight, "10000", ""},
        {E::EavesHeight, "0", ""},
        {E::EavesHeight, "10000.1", "檐高输入值有误，请输入0到10000间的数字！"},
        {E::GZZDistance, "0", "构造柱默认生成间距输入值有误，请输入大于0的数字！"},
        {E::GZZLength, "", "构造柱默认截面高不能为空！"},
    };
    for (const TEditCase& c : cases)
        EXPECT_EQ(kvld::FloorSettingEditError(c.FEdit, c.FText), c.FMessage) << c.FText;
    std::vector<E> shown;
    // The callback refers to a local vector, so it may run only during this test body. It records
    // which edit the frame asks to have shown when validation fails.
    FFrame.OnShowEdit = [&](E Edit) { shown.push_back(Edit); };
    EXPECT_TRUE(FFrame.ValidateInputs());
    FFrame.SetEditText(E::NaturalGround, "");
    EXPECT_FALSE(FFrame.ValidateInputs());
    EXPECT_EQ(shown, std::vector<E>{E::NaturalGround});

    // With the answer set to no, a gap makes ConfirmMissingFloors return false. Between 1 and 3 it
    // names 2; between B2 and 0 it names B1. An empty list gets its own message instead of the
    // question.
    UseStoreys({"0", "1", "3"});
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FFrame.ConfirmMissingFloors());
    UseStoreys({"B2", "0", "1"});
    EXPECT_FALSE(FFrame.ConfirmMissingFloors());
    UseStoreys({});
    EXPECT_FALSE(FFrame.ConfirmMissingFloors());
    EXPECT_EQ(Messages(), (TTexts{"自然地坪标高不能为空！", "工程中缺失楼层：2\r\n是否保存?", "工程中缺失楼层：B1\r\n是否保存?",
                                  "工程还未添加楼层！"}));
}

TEST_F(BluePrintFloorSetting, FilesOfDeletedDrawingsGoOnlyAfterTheSave)
{
    // Two drawings on one file: deleting one keeps it, deleting both frees it.
    const fs::path folder = FFolder.Path() / "图纸";
    fs::create_directories(folder);
    const fs::path file = folder / "plan.jpg";
    std::ofstream(file) << "picture";
    TcaBluePrintFileList& files = *FProject.GetBluePrintFileList();
    const std::string entry = files.AddFile(file);
    for (TCaBluePrint* sheet : {FSheet2, FOther})
        sheet->SetFileIDPath(entry);
    // The fixture loaded the project before the two drawings were given the file, so it is loaded
    // again to bring the file entry into the working drawings.
    ASSERT_TRUE(FFrame.LoadProject(&FProject));
    ASSERT_TRUE(FFrame.DrawingPage().DeleteDrawing(Drawing("X")));
    ASSERT_TRUE(FFrame.ApplyToProject());
    // Drawing 2 still uses the file at this point, so even a finished save must leave both the
    // file and its entry.
    FFrame.ProjectSaved();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(files.FindByIDPath(entry));
    ASSERT_TRUE(FFrame.DrawingPage().DeleteDrawing(Drawing("2")));
    // Now nothing names the file. The apply removes only the list entry; the file on disk waits
    // for ProjectSaved, so a save that never happens costs no picture.
    ASSERT_TRUE(FFrame.ApplyToProject());
    EXPECT_FALSE(files.FindByIDPath(entry)) << "the saved project no longer names it";
    EXPECT_TRUE(fs::exists(file)) << "kept until the save succeeded";
    FFrame.ProjectSaved();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ProjectDrawingNames(), TTexts{"1"});
}

} // namespace

namespace {

TEST_F(BluePrintFloorSetting, DrawingsAddedByTheWizardAreMadeWhenApplied)
{
    const fs::path source = FFolder.Path() / "来源";
    fs::create_directories(source);
    std::ofstream(source / "plan.jpg") << "picture";
    kvld::TAddPagesWizard wizard(&FProject, FFolder.Path() / "program", FFolder.Path() / "user");
    ASSERT_TRUE(wizard.SetTargetList(&FFrame.WorkingDrawings()));
    // The name x collides with the existing X, so names are compared without regard to case. The
    // list checked is the one given to SetTargetList.
    EXPECT_FALSE(wizard.FinishBlank({"x", 72, 48, 50, true}));
    EXPECT_EQ(Messages(), TTexts{"图纸名称与现有图纸名称重复,请修改！"}) << "the working drawings' names";
    ASSERT_TRUE(wizard.FinishBlank({"新图纸", 72, 48, 50, true}));
    ASSERT_TRUE(wizard.AcceptFiles(source.string(), {"plan.jpg"}, false));
    ASSERT_TRUE(wizard.FinishFiles());
    EXPECT_EQ(ProjectDrawingNames(), (TTexts{"1", "2", "X"})) << "nothing made before the apply";
    ASSERT_TRUE(Drawing("新图纸") && Drawing("plan"));
    // The blank page is only marked for creation here; the picture is made by the apply.
    EXPECT_TRUE(Drawing("新图纸")->NeedCreateNewImage);
    kvld::TBluePrintFilesPage::Store(*Drawing("plan"), "BluePrintFloorName", "2");
    // The wizard put its drawings straight into the working list, so the page is told of them
    // before the apply.
    FFrame.DrawingPage().NoteDrawingsAdded();
    ASSERT_TRUE(FFrame.ApplyToProject());
    EXPECT_EQ(ProjectDrawingNames(), (TTexts{"1", "2", "X", "新图纸", "plan"}));
    TCaBluePrint* blank = FProject.GetBluePrintList()->FindByName("新图纸");
    EXPECT_EQ(blank->GetImageKind(), 2);
    EXPECT_NEAR(blank->GetHorzScale(), 35.28, 0.005);
    TCaBluePrint* plan = FProject.GetBluePrintList()->FindByName("plan");
    EXPECT_EQ(plan->GetImageKind(), 1);
    EXPECT_EQ(plan->GetFloorName(), "2");
    EXPECT_TRUE(fs::exists(FFolder.Path() / "图纸" / "plan.jpg")) << "copied into the drawing folder";
}

} // namespace
