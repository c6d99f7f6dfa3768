#include "BusiModel/BluePrint/unCaBluePrintList.h"

#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TCaBluePrint* AddSheet(TCaBluePrintList& List, double X1, double Y1, double X2, double Y2)
{
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(&List);
    List.Add(sheet);
    TCaWorkspaceData& area = sheet->GetWorkspaceData();
    area.BeginPoint().X = X1;
    area.BeginPoint().Y = Y1;
    area.EndPoint().X = X2;
    area.EndPoint().Y = Y2;
    return sheet;
}

TEST(BluePrintList, AWorkAreaCountsWhenItsCornersDifferByMoreThanAHundredthBothWays)
{
    struct TCase {
        double FX1, FY1, FX2, FY2;
        bool FSkewed;
    };
    const TCase cases[] = {
        {0, 0, 1000, 500, true},     {1000, 500, 0, 0, true},    {0, 0, 0.01, 500, false},
        {0, 0, 1000, 0.005, false},  {0, 0, 0.011, -0.011, true}, {0, 0, 0, 0, false},
    };
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    int skewed = 0;
    for (const TCase& c : cases) {
        const TCaBluePrint* sheet = AddSheet(list, c.FX1, c.FY1, c.FX2, c.FY2);
        EXPECT_EQ(kvld::IsSkewedWorkArea(sheet->GetWorkspaceData()), c.FSkewed) << c.FX2 << "," << c.FY2;
        skewed += c.FSkewed;
    }
    EXPECT_EQ(kvld::CountSkewedWorkAreas(list), skewed);
}

TEST(BluePrintList, TheCurrentSheetIsFoundByItsStoredID)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    EXPECT_EQ(list.GetCurrentBluePrint(), nullptr);
    AddSheet(list, 0, 0, 0, 0);
    TCaBluePrint* second = AddSheet(list, 0, 0, 0, 0);
    ASSERT_NE(second->GetID(), "0");
    list.SetCurrentBluePrintID(second->GetID());
    EXPECT_EQ(list.GetCurrentBluePrint(), second);
    list.SetCurrentBluePrintID("");
    EXPECT_EQ(list.GetCurrentBluePrint(), nullptr);

    list.SetCurrentBluePrintID(second->GetID());
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurrentBluePrint(), nullptr) << "a freed sheet is never answered";
}

TEST(BluePrintList, ANewSheetNameFollowsTheHighestNumberedOne)
{
    struct TCase {
        std::vector<std::string> FNames;
        std::string FExpected;
    };
    const TCase cases[] = {
        {{}, "新图纸"},
        {{"NEW"}, "新图纸"},
        {{"新图纸"}, "新图纸1"},
        {{"新图纸", "新图纸3"}, "新图纸4"},
        {{"新图纸", "新图纸2", "新图纸x"}, "新图纸3"},
        {{"新图纸x"}, "新图纸1"},
    };
    for (const TCase& c : cases) {
        auto project = kvld::MakeObject<TCaProject>();
        TCaBluePrintList& list = *project->GetBluePrintList();
        for (const std::string& name : c.FNames)
            AddSheet(list, 0, 0, 0, 0)->SetName(name);
        EXPECT_EQ(list.GetNewBluePrintName(), c.FExpected) << c.FNames.size();
    }
}

TEST(BluePrintList, AUniqueNameAppendsOneMarkPerClash)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    AddSheet(list, 0, 0, 0, 0)->SetName("A");
    EXPECT_EQ(list.MakeUniqueName("a"), "a[1]");
    EXPECT_EQ(list.MakeUniqueNameExact("a"), "a");
    AddSheet(list, 0, 0, 0, 0)->SetName("A[1]");
    EXPECT_EQ(list.MakeUniqueName("A"), "A[1][1]");
    EXPECT_EQ(list.MakeUniqueName("b"), "b");
    EXPECT_EQ(list.FindByName("A[1]"), list.EntryAt(1));
    EXPECT_EQ(list.FindByName("a"), nullptr);
    EXPECT_EQ(list.FindByIDPath(list.EntryAt(0)->GetIDPath()), list.EntryAt(0));
}

} // namespace
