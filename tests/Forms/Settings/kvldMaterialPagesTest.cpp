// The material grids of "材质设置" without widgets: values typed through each
// page's provider (floors into the creator row, anchorage texts), the
// anchorage derived from the working seismic grades and anchorage table, the
// default foundation and lintel rows, and deletion.
#include "Forms/Settings/kvldMaterialPages.h"

#include "Forms/Settings/kvldBluePrint_FloorSetting.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"
#include "Forms/Sheets/SheetPanelScene.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <gtest/gtest.h>

namespace {

using P = kvld::TMaterialPage;
using TTexts = std::vector<std::string>;

// Runs the material pages against a small grade table and anchorage table built by hand, so that
// each expected anchorage can be worked out from the numbers in the constructor. The tables are
// bound to the pages first and the project is loaded after that; a test then types through a
// provider and compares both the stored rows and the message shown. The tables stay owned by the
// fixture and are shared with the pages by raw pointer, which lets a test alter a grade and ask
// for the derivation again.
class MaterialPages : public kvld::test::SheetPanelScene {
protected:
    // Values go to the concrete grades from C20 upwards, so the fourth number of group 1 is its
    // C35 value and groups 2 to 4 have none there. C80 has no value in any group.
    MaterialPages()
    {
        // Non-seismic base values: group 1 is 30 at C30 and 28 at C35; groups 2 to 4 are 35 at C30,
        // group 2 is 40 at C20.
        AddAnchoring(0, {"20", "25", "30", "28"});
        // Group 2 differs from groups 3 and 4 at C20 alone (40 against 38), so a mix-up of the
        // groups shows at C20 but not at C30.
        for (int group = 1; group < 4; ++group)
            AddAnchoring(group, {group == 1 ? "40" : "38", "36", "35"});
        // Kept for the tests that change this grade after the pages are bound. The wall and
        // foundation rows carry other grades, so a lookup under the wrong kind gives a different
        // number.
        FPillarGrade = AddGrade("砼柱", "一级抗震");
        AddGrade("砼墙", "三级抗震");
        AddGrade("基础", "二级抗震");
        FPages.Bind(&FProject, FGrades.get(), FAnchors.get());
        FPages.LoadFromProject();
        FNotifier.FMessages.clear();
    }
    // Resets both lists by hand because members are destroyed after this body, when the undo
    // suspension has already ended.
    ~MaterialPages() override
    {
        const kvld::TUndoSuspendScope suspended;
        FGrades.reset();
        FAnchors.reset();
    }

    // Group counts from 0 and the values fill the columns from 0 on; columns without a value are
    // left unset. The row is marked 非抗震 because the seismic factors are applied later, by the
    // derivation.
    void AddAnchoring(int Group, std::initializer_list<const char*> Values)
    {
        auto row = kvld::MakeObject<TCaBaseAnchoring>();
        row->SetOwner(FAnchors.get());
        row->SetSteelKinds(kvld::kSteelGradeGroups[static_cast<std::size_t>(Group)]);
        row->SetSeismicLevel("非抗震");
        int column = 0;
        for (const char* value : Values)
            row->SetColumnValue(column++, value);
        FAnchors->Add(row.release());
    }
    // Adds a grade for all floors. The row is added through get() and released afterwards, so the
    // pointer can still be returned while the unique_ptr no longer deletes it.
    TCaAntiEarthquakeGradeParam* AddGrade(const char* Kind, const char* Grade)
    {
        auto row = kvld::MakeObject<TCaAntiEarthquakeGradeParam>();
        row->SetOwner(FGrades.get());
        row->SetCompSet(Kind);
        row->SetFloor("全部楼层");
        row->SetGrade(Grade);
        row->SetIsAntiComp(false);
        FGrades->Add(row.get());
        return row.release();
    }
    // Types Text into Field of the data row; answers the message shown, if any.
    std::string Type(P Page, int Row, const char* Field, const char* Text)
    {
        // Cleared first, so that a message from an earlier edit is not taken for the answer to
        // this one. If an edit shows several messages, the last one counts.
        FNotifier.FMessages.clear();
        FPages.Provider(Page).SetEditText(Row, Field, Text);
        return FNotifier.FMessages.empty() ? std::string() : FNotifier.FMessages.back().FText;
    }
    // Holds for pages that end in a creator row. With no data yet this is row 0; each added
    // material moves it down by one, so callers ask again for each edit.
    int CreatorRow(P Page) { return FPages.View(Page).GetRowCount() - 1; }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // texts.
    TTexts Floors(P Page)
    {
        TTexts floors;
        for (int i = 0; i < FPages.List(Page).GetCount(); ++i)
            floors.push_back(FPages.List(Page).EntryAt(i)->GetFloor());
        return floors;
    }
    // Groups count from 0 here but from 1 in the provider's field names: SteelGrade2 is read back
    // as GetSteelGrade(1).
    static TTexts Cells(const TCaBaseMaterial& Row)
    {
        TTexts cells;
        for (int group = 0; group < 4; ++group)
            cells.push_back(Row.GetSteelGrade(group));
        return cells;
    }

    std::unique_ptr<TCaAntiEarthquakeGradeList> FGrades = kvld::MakeObject<TCaAntiEarthquakeGradeList>();
    std::unique_ptr<TCaBaseAnchoringList> FAnchors = kvld::MakeObject<TCaBaseAnchoringList>();
    // Points into FGrades and is not owned; valid until that list is reset.
    TCaAntiEarthquakeGradeParam* FPillarGrade;
    kvld::TMaterialPages FPages;
};

// Each step rounded to the nearest whole multiple: 30 x 1.15 = 34.5 gives 35,
// 35 x 1.15 = 40.25 gives 40 and (35 x 1.1 = 38.5 -> 39) x 1.15 = 44.85 gives
// 45; at grade three 40 x 1.05 = 42 and (40 x 1.1 = 44) x 1.05 = 46.2 gives 46.
TEST_F(MaterialPages, DerivedAnchorageRoundsEachStepToTheNearestMultiple)
{
    EXPECT_EQ(FPages.CalcAnchorageValues("一级抗震", "C30"), (TAnchorCells{"35", "40/45", "40/45", "40/45"}));
    EXPECT_EQ(FPages.CalcAnchorageValues("三级抗震", "C20")[1], "42/46");
    // Grade four leaves the base value as it is: 35, and 35 x 1.1 = 38.5 gives 39.
    EXPECT_EQ(FPages.CalcAnchorageValues("四级抗震", "C30")[1], "35/39");
    // The base value 35 exists here, so the zeros come from the grade. A missing base value, as at
    // C80 below, gives an empty text instead.
    EXPECT_EQ(FPages.CalcAnchorageValues("特一级", "C30")[1], "0/0");
    EXPECT_EQ(FPages.CalcAnchorageValues("一级抗震", "C80")[0], "") << "no value for the grade";
    // The stored row says 全部楼层, yet it answers for the single floor 3.
    EXPECT_EQ(FPages.GetSeismicGrade("砼柱", "3"), "一级抗震");
}

TEST_F(MaterialPages, FloorsTypedIntoTheCreatorRowAddSortedMaterials)
{
    ASSERT_EQ(FPages.View(P::Pillar).GetRowCount(), 1) << "only the creator row";
    // Row 0 is still the creator row, so this edit adds a material. The leading zero of 05 is
    // dropped in the stored text.
    EXPECT_EQ(Type(P::Pillar, 0, "Floor", "3-05"), "");
    ASSERT_EQ(Floors(P::Pillar), TTexts{"3-5"});
    const TCaBaseMaterial& pillar = *FPages.List(P::Pillar).EntryAt(0);
    EXPECT_EQ(pillar.GetConcreteLevel(), "C30");
    EXPECT_EQ(Cells(pillar), (TTexts{"35", "40/45", "40/45", "40/45"}));
    // 4 lies inside the stored 3-5 and counts as a repeat. In 8,8 the repeat is within the typed
    // text itself, which is reported as a wrong order.
    const struct {
        const char* FText;
        const char* FMessage;
    } refused[] = {
        {"4", "楼层顺序不合理，有重复的楼层！"}, {"", "楼层不能为空！"}, {"x", "楼层不合法！"},
        {"7-6", "楼层顺序不合法！"},             {"8,8", "楼层顺序不合法！"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(Type(P::Pillar, CreatorRow(P::Pillar), "Floor", r.FText), r.FMessage) << r.FText;
        // A refused text must leave no half-made row behind, so the list is compared after each
        // one.
        EXPECT_EQ(Floors(P::Pillar), TTexts{"3-5"}) << r.FText;
    }
    // Stored in upper case. Floor 0 is typed later but sorts before B1, and both come before 3-5.
    EXPECT_EQ(Type(P::Pillar, CreatorRow(P::Pillar), "Floor", "b1"), "");
    EXPECT_EQ(Type(P::Pillar, CreatorRow(P::Pillar), "Floor", "0"), "");
    EXPECT_EQ(Floors(P::Pillar), (TTexts{"0", "B1", "3-5"}));
    // A row may keep floors of its own; the walls get their brick and mortar grades.
    EXPECT_EQ(Type(P::Pillar, 2, "Floor", "3-6"), "");
    // Row 2 is the former 3-5, moved down by the two floors sorted in before it.
    EXPECT_EQ(Floors(P::Pillar), (TTexts{"0", "B1", "3-6"}));
    // The wall's anchorage uses the grade of 砼墙: 30 x 1.05 = 31.5 gives 32.
    EXPECT_EQ(Type(P::Wall, 0, "Floor", "2"), "");
    const TCaBaseMaterial& wall = *FPages.List(P::Wall).EntryAt(0);
    EXPECT_EQ(TTexts({wall.GetConcreteLevel(), wall.GetBrickLevel(), wall.GetMortarLevel(), wall.GetSteelGrade(0)}),
              (TTexts{"C30", "MU10", "M5", "32"}));
}

TEST_F(MaterialPages, AnchorageTextsAreCheckedAndProjectDefaultDerivesTheValue)
{
    Type(P::Pillar, 0, "Floor", "1");
    TCaBaseMaterial& pillar = *FPages.List(P::Pillar).EntryAt(0);
    // The cases run in order on one cell, so a refused text must leave what the case before it
    // stored: the 60 from 060 stays through all five refusals. 10001 is the first number above the
    // range, tested alone and as the second half.
    const struct {
        const char* FText;
        const char* FStored;
        const char* FMessage;
    } cases[] = {
        {"50/60", "50/60", ""},
        {"060", "60", ""},
        {"60/", "60", "锚固值格式输入有误，正确格式如 50/60或70！"},
        {"/60", "60", "锚固值格式输入有误，正确格式如 50/60或70！"},
        {"abc", "60", "锚固值格式输入有误，正确格式如 50/60或70！"},
        {"10001", "60", "锚固值输入有误，请输入[0,10000]间的数字！"},
        {"50/10001", "60", "锚固值输入有误，请输入[0,10000]间的数字！"},
        {"工程默认", "40/45", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Type(P::Pillar, 0, "SteelGrade2", c.FText), c.FMessage) << c.FText;
        EXPECT_EQ(pillar.GetSteelGrade(1), c.FStored) << c.FText;
    }
    // A new concrete grade derives all four again (C20: 40 x 1.15 = 46, 44 x
    // 1.15 = 50.6 -> 51; 38 x 1.15 = 43.7 -> 44, 42 x 1.15 = 48.3 -> 48); the
    // beam-slab rows derive per beam kind.
    Type(P::Pillar, 0, "SteelGrade1", "99");
    // The typed 99 does not survive the new concrete grade: group 1 becomes 20 x 1.15 = 23.
    Type(P::Pillar, 0, "ConcreteLevel", "C20");
    EXPECT_EQ(Cells(pillar), (TTexts{"23", "46/51", "44/48", "44/48"}));
    Type(P::Girder, 0, "Floor", "1");
    // The cell is addressed by beam kind and steel group; FrameWorkSteelGrade1 below writes the
    // same cell (0, 0).
    auto& beamSlab = static_cast<TCaGirderMaterial&>(*FPages.List(P::Girder).EntryAt(0));
    EXPECT_EQ(beamSlab.GetCell(0, 0), "0") << "no grade for 框架梁 gives 0";
    Type(P::Girder, 0, "FrameWorkSteelGrade1", "70");
    EXPECT_EQ(beamSlab.GetCell(0, 0), "70");
}

TEST_F(MaterialPages, AGradeChangeDerivesEverySteelRowAgainButNotTheUnanchoredFoundations)
{
    Type(P::Pillar, 0, "Floor", "1");
    Type(P::Pillar, 0, "SteelGrade1", "99");
    TCaBaseFloorMaterialList& bases = static_cast<TCaBaseFloorMaterialList&>(FPages.List(P::Base));
    TCaBaseFloorMaterial* cushion = bases.FindByCompType("垫层");
    TCaBaseFloorMaterial* brick = bases.FindByCompType("砖基础");
    ASSERT_TRUE(cushion && brick);
    // Both rows start from the same value, so the different results below come from the kind of
    // foundation: 垫层 keeps its 12, 砖基础 is derived to 0.
    cushion->SetSteelGrade(0, "12");
    brick->SetSteelGrade(0, "12");
    // Alters the row inside the bound table; the pages take up the new grade when the
    // recalculation runs. Grade four gives the plain base value, 30 at C30.
    FPillarGrade->SetGrade("四级抗震");
    FPages.RecalcAllAnchorage();
    EXPECT_EQ(FPages.List(P::Pillar).EntryAt(0)->GetSteelGrade(0), "30") << "a typed value is derived again";
    EXPECT_EQ(cushion->GetSteelGrade(0), "12");
    EXPECT_EQ(brick->GetSteelGrade(0), "0");
}

TEST_F(MaterialPages, AnEmptyProjectGetsTheDefaultFoundationAndLintelRows)
{
    TTexts types;
    // These rows were filled in by LoadFromProject in the fixture's constructor; nothing has been
    // typed.
    for (int i = 0; i < FPages.List(P::Base).GetCount(); ++i)
        types.push_back(static_cast<TCaBaseFloorMaterial*>(FPages.List(P::Base).EntryAt(i))->GetCompType());
    EXPECT_EQ(types, (TTexts{"基础", "基础梁", "砖基础", "垫层", "其他"}));
    const auto* base = static_cast<TCaBaseFloorMaterial*>(FPages.List(P::Base).EntryAt(0));
    EXPECT_EQ(base->GetConcreteLevel(), "C35");
    EXPECT_EQ(base->GetSteelGrade(0), "32") << "基础 is 二级抗震 at C35, 28 x 1.15 = 32.2";
    std::string text;
    // The displayed text differs from the stored type, so lookups such as FindByCompType need the
    // stored one.
    FPages.Provider(P::Base).GetText(1, "CompType", text);
    EXPECT_EQ(text, "基础梁/承台梁");
    EXPECT_FALSE(kvld::TMaterialPages::CanEdit(P::Base, base, "CompType"));
    // Entry 3 is 垫层, the row whose steel values the recalculation also leaves alone.
    EXPECT_FALSE(kvld::TMaterialPages::CanEdit(P::Base, FPages.List(P::Base).EntryAt(3), "SteelGrade1"));
    EXPECT_TRUE(kvld::TMaterialPages::CanEdit(P::Base, base, "SteelGrade1"));
    EXPECT_EQ(FPages.View(P::Base).GetRowCount(), 5) << "no creator row on the foundation page";

    TLintelHeightCalcSettingList& lintels = FProject.GetCompTypeList().GetLintelHeightCalcSettingList();
    // The page's default rows reach the project's own lists with ApplyToProject, not before.
    EXPECT_EQ(lintels.GetCount(), 0);
    FPages.ApplyToProject();
    TTexts rows;
    for (int i = 0; i < lintels.GetCount(); ++i)
        rows.push_back(lintels.RowAt(i)->GetWinDoorWidth() + ":" + lintels.RowAt(i)->GetGLHeight());
    EXPECT_EQ(rows, (TTexts{"1.2:0.15", "2.4:0.2", "3.6:0.3", "88888888:0.3"}));
    EXPECT_EQ(FProject.GetCompTypeList().GetBaseFloorMaterialList().GetCount(), 5);
}

TEST_F(MaterialPages, DeletingAsksAndTheCreatorRowStays)
{
    Type(P::GL, 0, "Floor", "2");
    ASSERT_EQ(Floors(P::GL), TTexts{"2"});
    EXPECT_EQ(FPages.List(P::GL).EntryAt(0)->GetBrickLevel(), "MU10");
    // Answering no keeps the row, and DeleteRow then returns false just as it does for a row that
    // cannot be deleted.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FPages.DeleteRow(P::GL, 0));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定要刪除2层的过梁材质?");
    FNotifier.FAnswer = true;
    // The answer is yes by now, so the refusal is due to the row itself: with one material, row 1
    // is the creator row.
    EXPECT_FALSE(FPages.DeleteRow(P::GL, 1)) << "the creator row";
    EXPECT_TRUE(FPages.DeleteRow(P::GL, 0));
    EXPECT_TRUE(Floors(P::GL).empty());
    EXPECT_EQ(FPages.View(P::GL).GetRowCount(), 1);
    EXPECT_FALSE(FPages.DeleteRow(P::Base, 0)) << "the foundation page deletes nothing";
}

// The program's seismic grade and anchorage tables hold the given rows for
// the time of a test and their own rows again afterwards.
template <class TList, TList* (*Global)(), void (*Install)(std::unique_ptr<TList>)> class TGlobalRows {
public:
    // Saves the present rows before overwriting them; the other order would save the test's rows.
    // If the program has no list yet, one is installed and noted, so that the destructor removes
    // it again.
    explicit TGlobalRows(TList& Rows)
    {
        const kvld::TUndoSuspendScope suspended;
        if (!Global()) {
            Install(kvld::MakeObject<TList>());
            FInstalled = true;
        }
        FSaved->Assign(Global());
        Global()->Assign(&Rows);
    }
    ~TGlobalRows()
    {
        const kvld::TUndoSuspendScope suspended;
        if (FInstalled)
            Install(nullptr);
        else
            Global()->Assign(FSaved.get());
        // Reset here to fall within the undo suspension, which ends before the members are
        // destroyed.
        FSaved.reset();
    }
    // A copy would restore the rows a second time.
    TGlobalRows(const TGlobalRows&) = delete;
    TGlobalRows& operator=(const TGlobalRows&) = delete;

private:
    std::unique_ptr<TList> FSaved = kvld::MakeObject<TList>();
    bool FInstalled = false;
};

TEST_F(MaterialPages, AGradeStoredInTheFloorSettingsSeismicFrameDerivesTheMaterialsAgain)
{
    // Both guards are declared before the frame and so are destroyed after it; the tables keep the
    // test's rows as long as the frame exists.
    const TGlobalRows<TCaAntiEarthquakeGradeList, GlobalAntiEarthquakeGradeList, SetGlobalAntiEarthquakeGradeList>
        grades(*FGrades);
    const TGlobalRows<TCaBaseAnchoringList, GlobalBaseAnchoringList, SetGlobalBaseAnchoringList> anchors(*FAnchors);
    kvld::TBluePrintFloorSetting frame;
    ASSERT_TRUE(frame.LoadProject(&FProject));
    kvld::TMaterialPages& pages = frame.MaterialPages();
    pages.Provider(P::Pillar).SetEditText(0, "Floor", "1");
    ASSERT_EQ(pages.List(P::Pillar).GetCount(), 1);
    EXPECT_EQ(pages.List(P::Pillar).EntryAt(0)->GetSteelGrade(0), "35");
    EXPECT_TRUE(frame.GetHaveModify());
    kvld::TAntiEarthquakeGradeFrame& seismic = frame.SeismicFrame();
    // Row returns null past the last row, which ends the loop.
    for (int i = 0; seismic.Row(i); ++i)
        if (seismic.Row(i)->GetCompSet() == "砼柱")
            seismic.Store(i, "Grade", "四级抗震");
    // No recalculation is called here: storing the grade in the seismic frame is enough to turn 35
    // (30 x 1.15 = 34.5) into 30.
    EXPECT_EQ(pages.List(P::Pillar).EntryAt(0)->GetSteelGrade(0), "30");
    EXPECT_EQ(FProject.GetCompTypeList().GetPillarMaterialList().GetCount(), 0) << "not before the apply";
    frame.Unbind();
}

} // namespace
