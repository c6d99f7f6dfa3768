/*
 * Merges the pillar table of one project into that of another and checks which pillars are added,
 * under which names, and that the source keeps its own. Each Table sets up a project with its
 * list, and Pillar fills in entries with two floor rows, so that equality and copying involve rows
 * as well as the pillar's own values.
 */
#include "BusiModel/Project/kvldMergePillarItems.h"

#include "BusiModel/Project/unCaPillarItemList.h"
#include "PillarTableTestSupport.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using kvld::test::THostProject;

namespace {

// A pillar table of its own project, over storeys 1 to 3 of 3 m each.
struct Table {
    // The list is obtained from the project in its initialiser, so the project must be declared
    // first.
    THostProject project;
    TCaPillarItemList* list = project.Host<TCaPillarItemList>("PIList");

    Table() { kvld::test::UseThreeStoreys(); }

    // A pillar of that size and hoops with two floor rows.
    TCaPillarItem& Pillar(std::string_view Name, std::string_view Size, std::string_view Hoops)
    {
        TCaPillarItem& pillar = *list->EntryAt(list->AddPillarNamed(Name));
        pillar.SetSize(Size);
        // Size and hoops are set before the floor rows are added; a row given no hoops of its own
        // later reads the pillar's.
        pillar.SetHoopSteel(Hoops);
        list->AddFloorRow(pillar);
        list->AddFloorRow(pillar);
        return pillar;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < list->GetCount(); ++i)
            names.push_back(list->EntryAt(i)->GetName());
        return names;
    }
};

} // namespace

TEST(MergePillarItems, EqualPillarsStayAndOthersArriveUnderFreeNames)
{
    Table target;
    target.Pillar("KZ-1", "500*500", "A10@100");
    target.Pillar("KZ-2", "400*400", "A8@100");
    // KZ-2-1 takes the first suffix in advance, so the source's differing KZ-2 has to go on to
    // KZ-2-2.
    target.Pillar("KZ-2-1", "400*400", "A8@150");
    Table source;
    source.Pillar("KZ-1", "500*500", "A10@100");
    TCaPillarItem& changed = source.Pillar("KZ-2", "400*400", "A8@200");
    TCaPillarItem& fresh = source.Pillar("KZ-7", "600*600", "A12@100");
    // Only the second row differs from its pillar's hoops, which shows whether the merge carries
    // over row values or just those of the pillar.
    fresh.RowAt(1)->SetHoopSteel("A12@150");

    kvld::MergePillarItems(*target.list, *source.list);

    EXPECT_EQ(target.Names(), (std::vector<std::string>{"KZ-1", "KZ-2", "KZ-2-1", "KZ-2-2", "KZ-7"}));
    TCaPillarItem& copy = *target.list->FindPillarByName("KZ-2-2");
    EXPECT_EQ(copy.GetHoopSteel(), "A8@200");
    EXPECT_EQ(copy.GetCount(), 2);
    TCaPillarItem& arrived = *target.list->FindPillarByName("KZ-7");
    ASSERT_EQ(arrived.GetCount(), 2);
    EXPECT_EQ(arrived.RowAt(0)->GetHoopSteel(), "A12@100");
    EXPECT_EQ(arrived.RowAt(1)->GetHoopSteel(), "A12@150");
    EXPECT_EQ(arrived.RowAt(1)->GetDisplayFloorHeight(), "3~6");
    // The arrived row must belong to the pillar in the target and not to the one it came from.
    EXPECT_EQ(arrived.RowAt(1)->GetOwner(), &arrived);
    EXPECT_EQ(target.list->FindPillarByName("KZ-1")->GetHoopSteel(), "A10@100");

    EXPECT_EQ(source.Names(), (std::vector<std::string>{"KZ-1", "KZ-2", "KZ-7"})) << "the source keeps its pillars";
    // The new name goes to the arrived pillar alone; the source's pillar keeps its name and its
    // owner.
    EXPECT_EQ(changed.GetName(), "KZ-2");
    EXPECT_EQ(changed.GetOwner(), source.list);
}

TEST(MergePillarItems, AnEmptySourceOrAnEmptyTargetNeedsNoRenaming)
{
    Table target;
    Table source;
    kvld::MergePillarItems(*target.list, *source.list);
    EXPECT_EQ(target.list->GetCount(), 0);

    source.Pillar("KZ-3", "500*500", "A10@100");
    kvld::MergePillarItems(*target.list, *source.list);
    EXPECT_EQ(target.Names(), (std::vector<std::string>{"KZ-3"}));
    // The second merge meets its own result: KZ-3 is now in both tables with equal values, so no
    // KZ-3-1 may appear.
    kvld::MergePillarItems(*target.list, *source.list);
    EXPECT_EQ(target.Names(), (std::vector<std::string>{"KZ-3"})) << "merged again, the pillar is equal";
}
