// The three frames of "钢筋基础数据" without widgets: the seismic grade
// duplicate refusal and restore, the cover and anchorage value checks, and
// restores that change only the frame's copy until it is applied.
#include "Forms/Settings/kvldSteelBaseFrames.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Steel/unCaProtectiveThickList.h"
#include "Forms/Sheets/SheetPanelScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using TTexts = std::vector<std::string>;

const fs::path kSteelData = fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据";

// One typed text for a cell and what should come of it: either a stored form or a refusal message.
struct TCheck {
    const char* FField;
    const char* FText;
    const char* FStored; // nullptr: refused with FMessage
    const char* FMessage;
};

// Works for any frame whose check is a static function of field and text, so no frame has to be
// built.
void RunChecks(const std::vector<TCheck>& Checks, kvld::TCellEdit (*Check)(std::string_view, std::string_view))
{
    for (const TCheck& c : Checks) {
        const kvld::TCellEdit edit = Check(c.FField, c.FText);
        EXPECT_EQ(edit.FStore, c.FStored != nullptr) << c.FField << " " << c.FText;
        // Both sides choose by FStored: an accepted text compares the value to store, a refused
        // one the message.
        EXPECT_EQ(c.FStored ? edit.FValue : edit.FMessage, c.FStored ? c.FStored : c.FMessage) << c.FText;
    }
}

// Fills the three global lists that the frames copy from: seismic grades built by hand, covers and
// anchorages from the shipped files.
class SteelBaseFrames : public kvld::test::SheetPanelScene {
protected:
    SteelBaseFrames()
    {
        auto grades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
        // Rows 1 and 2 have the same class on different floors, so moving row 1 to 全部楼层 runs into
        // row 2.
        for (auto [floor, kind, grade] : {std::tuple{"全部楼层", "砼柱", "二级抗震"}, {"1", "框架梁", "三级抗震"},
                                          {"全部楼层", "框架梁", "二级抗震"}}) {
            auto row = kvld::MakeObject<TCaAntiEarthquakeGradeParam>();
            row->SetOwner(grades.get());
            row->SetFloor(floor);
            row->SetDefaultFloor(floor);
            row->SetCompSet(kind);
            row->SetDefaultCompSet(kind);
            row->SetGrade(grade);
            row->SetDefaultGrade(grade);
            // Only the 砼柱 row gets this mark; after a restore its grade is compared with the
            // project's own instead of the default set here.
            row->SetIsAntiComp(std::string_view(kind) == "砼柱");
            // release() gives the row up to the list, so the pointer must not be freed here as
            // well.
            grades->Add(row.release());
        }
        SetGlobalAntiEarthquakeGradeList(std::move(grades));
        auto covers = kvld::MakeObject<TCaProtectiveThickList>();
        covers->LoadFromFile(kSteelData / "混凝土保护层.xml");
        SetGlobalProtectiveThickList(std::move(covers));
        auto anchors = kvld::MakeObject<TCaBaseAnchoringList>();
        anchors->LoadFromFile(kSteelData / "基础锚固.xml");
        SetGlobalBaseAnchoringList(std::move(anchors));
        FNotifier.FMessages.clear();
    }
    ~SteelBaseFrames() override
    {
        // The scope must stay alive across all three calls below, so it is a named object and not
        // a temporary.
        const kvld::TUndoSuspendScope suspended;
        SetGlobalAntiEarthquakeGradeList(nullptr);
        SetGlobalProtectiveThickList(nullptr);
        SetGlobalBaseAnchoringList(nullptr);
    }
};

TEST_F(SteelBaseFrames, SeismicGradesRefuseAFloorAndClassTakenAndRestoreTheirDefaults)
{
    kvld::TAntiEarthquakeGradeFrame frame;
    frame.Bind(&FProject, FFolder.Path() / "抗震等级设置.xml");
    frame.LoadFromProject();
    EXPECT_EQ(frame.FloorChoices(), (TTexts{"全部楼层", "基础层", "1层", ""})) << "the project's storeys, one unnamed";
    // BeforeEdit only judges the value and stores nothing. Row 1 would become a second 框架梁 row for
    // 全部楼层.
    const kvld::TCellEdit taken = frame.BeforeEdit(1, "Floor", "全部楼层");
    EXPECT_FALSE(taken.FStore);
    EXPECT_EQ(taken.FMessage, "“全部楼层”中“框架梁”抗震等级已存在，请重新设定！");
    // Floor 2 is not among the choices above, yet it passes: this check looks for a taken pair of
    // floor and class.
    EXPECT_TRUE(frame.BeforeEdit(1, "Floor", "2").FStore);
    // The same grade picked again is still the user's.
    frame.Store(0, "Grade", "二级抗震");
    EXPECT_TRUE(frame.Row(0)->GetIsChanged());
    EXPECT_FALSE(GlobalAntiEarthquakeGradeList()->GetRow(0)->GetIsChanged()) << "the copy only";
    // Moves the row off its default floor, so finding "1" after the restore means something.
    frame.Store(1, "Floor", "2");
    ASSERT_TRUE(frame.RestoreDefaults());
    EXPECT_EQ(Messages(), TTexts{"确定恢复默认吗？"});
    EXPECT_FALSE(frame.Row(0)->GetIsChanged());
    EXPECT_EQ(frame.Row(0)->GetGrade(), FProject.GetKzGrade()) << "follows the project's grade";
    EXPECT_EQ(frame.Row(1)->GetFloor(), "1");
    EXPECT_EQ(frame.CellText(0, "CompSet"), "砼柱");
    frame.Store(2, "Grade", "一级抗震");
    frame.ApplyToProject();
    // Row 2 changes in the global list only now, after ApplyToProject.
    EXPECT_EQ(GlobalAntiEarthquakeGradeList()->GetRow(2)->GetGrade(), "一级抗震");
    EXPECT_EQ(frame.SaveToFile(), 0);
    EXPECT_TRUE(fs::exists(FFolder.Path() / "抗震等级设置.xml"));
}

TEST_F(SteelBaseFrames, CoverValuesAndTheRestoreIntoTheCopy)
{
    // The range is 1 to 1000 with both ends allowed. A leading zero is dropped, so "025" is stored
    // as "25". EntironmentType is a text column and passes without the number check.
    RunChecks({{"PillarThick", "025", "25", nullptr},
               {"BoardThick", "1000", "1000", nullptr},
               {"WallThick", "0", nullptr, "请输入[1,1000]之间的正整数！"},
               {"GirderThick", "1001", nullptr, "请输入[1,1000]之间的正整数！"},
               {"BaseCompThick", "2.5", nullptr, "请输入[1,1000]之间的正整数！"},
               {"EntironmentType", "四", "四", nullptr}},
              &kvld::TProtectiveThickSetting::BeforeEdit);
    // An empty result means the value is fine. Unlike a thickness, the increase may be 0, and an
    // empty text has a message of its own.
    EXPECT_EQ(kvld::TProtectiveThickSetting::IncreaseError(""), "保护层增加值不能为空！");
    EXPECT_EQ(kvld::TProtectiveThickSetting::IncreaseError("0"), "");
    EXPECT_EQ(kvld::TProtectiveThickSetting::IncreaseError("1001"), "保护层增加值输入有误，请输入[0,1000]之间的正整数！");

    kvld::TProtectiveThickSetting frame;
    frame.Bind(&FProject);
    frame.LoadFromProject();
    ASSERT_EQ(frame.Covers().GetCount(), 5) << "the shipped table";
    EXPECT_EQ(frame.CellText(0, "BoardThick"), "15");
    frame.Store(0, "BoardThick", "99");
    frame.SetIncrease("7");
    // The restore covers both edits: the thickness returns to 15 and the increase goes from 7 to
    // the file's 5.
    ASSERT_TRUE(frame.RestoreDefaults(kSteelData / "混凝土保护层.xml"));
    EXPECT_EQ(frame.CellText(0, "BoardThick"), "15");
    EXPECT_EQ(frame.Covers().GetExtendLength(), "5");
    frame.Store(0, "BoardThick", "99");
    // The 99 is only in the frame's copy; the global list keeps 15 until ApplyToProject carries
    // the value over.
    EXPECT_EQ(GlobalProtectiveThickList()->EntryAt(0)->GetBoardThick(), "15") << "a discard drops it";
    frame.ApplyToProject();
    EXPECT_EQ(GlobalProtectiveThickList()->EntryAt(0)->GetBoardThick(), "99");
}

TEST_F(SteelBaseFrames, AnchorageValuesInBarDiameters)
{
    // Here 0 is allowed and 5000 is the upper end. "35d" is refused although cells are shown with
    // a d: the user types the number alone.
    RunChecks({{"ConcreteLevelC20", "0", "0", nullptr},
               {"ConcreteLevelMoreThanC60", "5000", "5000", nullptr},
               {"ConcreteLevelC30", "5001", nullptr, "请输入[0,5000]之间的正整数！"},
               {"ConcreteLevelC30", "35d", nullptr, "请输入[0,5000]之间的正整数！"}},
              &kvld::TAnchoringFrame::BeforeEdit);
    kvld::TAnchoringFrame frame;
    frame.Bind(&FProject, FFolder.Path() / "基础锚固.xml");
    frame.LoadFromProject();
    ASSERT_EQ(frame.Anchors().GetCount(), 20);
    EXPECT_EQ(frame.CellText(0, "ConcreteLevelC20"), "45d");
    frame.Store(0, "ConcreteLevelC20", "0");
    // The d is added for display. The stored value has none, as the "45" read from the global list
    // shows.
    EXPECT_EQ(frame.CellText(0, "ConcreteLevelC20"), "0d");
    EXPECT_EQ(GlobalBaseAnchoringList()->EntryAt(0)->GetColumnValue(0), "45") << "the copy only";
    FNotifier.FAnswer = false;
    // Answering no returns false and keeps the edited 0d; the file is only taken after a yes.
    EXPECT_FALSE(frame.RestoreDefaults(kSteelData / "基础锚固.xml"));
    EXPECT_EQ(frame.CellText(0, "ConcreteLevelC20"), "0d");
    FNotifier.FAnswer = true;
    ASSERT_TRUE(frame.RestoreDefaults(kSteelData / "基础锚固.xml"));
    EXPECT_EQ(frame.CellText(0, "ConcreteLevelC20"), "45d");
}

} // namespace
