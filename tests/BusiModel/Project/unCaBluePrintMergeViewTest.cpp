#include "BusiModel/Project/unCaBluePrintMergeView.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct BluePrintMergeView : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Target = Context.NewDocument().GetProject();
    TCaDocument SourceDocument;
    TCaProject* Source = SourceDocument.GetProject();
    TCaBluePrintMergeView Targets;
    TCaBluePrintMergeView Sources;

    TCaBluePrint& Sheet(TCaProject& Project, const std::string& Name, const std::string& Floor, int ImageKind = 1)
    {
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(Project.GetBluePrintList());
        sheet->SetName(Name);
        sheet->SetFloorName(Floor);
        sheet->SetImageKind(ImageKind);
        Project.GetBluePrintList()->Add(sheet.get());
        return *sheet.release();
    }

    void Bind()
    {
        Targets.SetOwnerObject(Target->GetBluePrintList());
        Sources.SetOwnerObject(Source->GetBluePrintList());
        ASSERT_EQ(Targets.DataBind(), 0);
        ASSERT_EQ(Sources.DataBind(), 0);
    }
};

} // namespace

TEST(SameMergeFloors, RangesCountAsTheSameFloorsWhateverTheirWriting)
{
    struct TCase {
        const char* A;
        const char* B;
        bool Same;
    } cases[] = {
        {"3", "3", true},       {"3", "4", false},    {"3-5", "5,4,3", true}, {"3-5", "3,4", false},
        {"-1", "B1", true},     {"B2-B1", "B1,B2", true}, {"1,2", "2,3", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::SameMergeFloors(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

TEST_F(BluePrintMergeView, AWholeCadDrawingIsLeftOutOfTheRows)
{
    Sheet(*Source, "CAD", "", 3);
    TCaBluePrint& framed = Sheet(*Source, "框", "1", 3);
    framed.GetWorkspaceData().HasWorkspace = true;
    Sheet(*Source, "图", "1");
    Sources.OnFilterRow = [](TObject* Object, bool& Accept) {
        Accept = !kvld::IsWholeCadBluePrint(*static_cast<TCaBluePrint*>(Object));
    };
    Bind();
    ASSERT_EQ(Sources.GetRowCount(), 2);
    EXPECT_EQ(Sources.Row(0)->GetName(), "框");
    EXPECT_TRUE(Sources.Row(0)->GetRelate());
    EXPECT_EQ(Sources.Row(1)->GetFloorNo(), "1");
    EXPECT_EQ(Sources.FindByName("图"), Sources.Row(1));
}

TEST_F(BluePrintMergeView, ATargetRowHasAtMostOneSourceRow)
{
    Sheet(*Target, "T", "1");
    Sheet(*Source, "B", "1");
    Sheet(*Source, "C", "1");
    Bind();
    TCaBluePrintMergeItem* t = Targets.Row(0);
    TCaBluePrintMergeItem* b = Sources.Row(0);
    TCaBluePrintMergeItem* c = Sources.Row(1);

    c->SetRelation(t);
    EXPECT_EQ(t->GetRelation(), c);
    EXPECT_EQ(c->GetRelateBP(), "T");
    b->SetRelation(t);
    EXPECT_EQ(t->GetRelation(), b);
    EXPECT_EQ(c->GetRelation(), nullptr);
    EXPECT_EQ(c->GetRelateBP(), "");
    b->SetRelation(nullptr);
    EXPECT_EQ(t->GetRelation(), nullptr);
    EXPECT_EQ(t->GetRelateBP(), "");
}

TEST_F(BluePrintMergeView, AutomaticRelationTakesSameNamesOfTheSameFloors)
{
    Sheet(*Target, "平面", "3");
    Sheet(*Target, "立面", "4");
    Sheet(*Target, "标准", "5,4,3");
    Sheet(*Source, "平面", "3");
    Sheet(*Source, "立面", "3");
    Sheet(*Source, "标准", "3-5");
    Bind();
    Sources.Row(1)->SetRelation(Targets.Row(0));

    kvld::AutoRelateByName(Targets, Sources);
    EXPECT_EQ(Sources.Row(0)->GetRelation(), Targets.Row(0));
    EXPECT_EQ(Sources.Row(1)->GetRelation(), nullptr);
    EXPECT_EQ(Sources.Row(2)->GetRelation(), Targets.Row(2));
}

TEST_F(BluePrintMergeView, ARelationBetweenDifferentFloorsIsInvalid)
{
    Sheet(*Target, "T", "4");
    Sheet(*Target, "U", "");
    Sheet(*Source, "S", "3");
    Bind();
    TCaBluePrintMergeItem* s = Sources.Row(0);
    EXPECT_FALSE(kvld::IsMergeRelationValid(nullptr));
    EXPECT_TRUE(kvld::IsMergeRelationValid(s));
    s->SetRelation(Targets.Row(0));
    EXPECT_FALSE(kvld::IsMergeRelationValid(s));
    s->SetRelation(Targets.Row(1));
    EXPECT_TRUE(kvld::IsMergeRelationValid(s));
}

TEST_F(BluePrintMergeView, ChosenSetsNeedAList)
{
    Sheet(*Source, "S", "1");
    Bind();
    EXPECT_FALSE(Sources.Row(0)->GetChosenCompSets(nullptr));
    std::vector<TCaComponentSet*> sets;
    EXPECT_FALSE(Sources.Row(0)->GetChosenCompSets(&sets));
    EXPECT_EQ(Sources.Row(0)->GetCompSets(), "");
}

TEST_F(BluePrintMergeView, TheMarksOfAllRowsAreSetClearedOrInverted)
{
    Sheet(*Source, "A", "1");
    Sheet(*Source, "B", "1");
    Bind();
    Sources.Row(1)->SetRelate(false);
    kvld::MarkAllRows(Sources, kvld::TMarkAll::Invert);
    EXPECT_FALSE(Sources.Row(0)->GetRelate());
    EXPECT_TRUE(Sources.Row(1)->GetRelate());
    kvld::MarkAllRows(Sources, kvld::TMarkAll::All);
    EXPECT_TRUE(Sources.Row(0)->GetRelate());
    kvld::MarkAllRows(Sources, kvld::TMarkAll::None);
    EXPECT_FALSE(Sources.Row(1)->GetRelate());
}

TEST(MergeSetChooser, TheTicksChooseTheGroupsBySubClass)
{
    std::vector<std::unique_ptr<TCaCompSetViewItem>> groups;
    for (const char* subClass : {"框架梁", "KZ", "墙"}) {
        groups.emplace_back(kvld::NewObject<TCaCompSetViewItem>());
        groups.back()->SubClass = subClass;
    }
    groups[2]->Chosen = false;
    std::vector<bool> ticks = kvld::GroupTicks(groups);
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, false}));
    kvld::MarkAll(ticks, kvld::TMarkAll::Invert);
    kvld::ApplyGroupTicks(groups, {"框架梁", "kz", "墙"}, ticks);
    EXPECT_FALSE(groups[0]->Chosen);
    EXPECT_FALSE(groups[1]->Chosen);
    EXPECT_TRUE(groups[2]->Chosen);
}
