/*
 * Checks the list of named workspace objects: property access by name, lookup of names and
 * duplicates, sorting, inserting and moving, and the search for a nested rectangle. Each test
 * starts with an empty FList from the fixture and fills it mostly through Add, whose call order is
 * the list order until a sort or move changes it. Names() turns that order into strings, so a
 * whole arrangement is compared at once.
 */
#include "BusiModel/BluePrint/unCaWorkspaceObject.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Library/BaseItem/unInterfaceRefIntf.h"
#include "Platform/Core/kvldVariant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WorkspaceList : public ::testing::Test {
protected:
    // Appends a workspace whose begin point is (X, Y), 100 by 100 in size.
    TWorkspaceObject* Add(const std::string& Name, double X = 0, double Y = 0, bool Selected = true)
    {
        auto workspace = kvld::MakeUnrecorded<TWorkspaceObject>();
        workspace->SetName(Name);
        workspace->SetSelected(Selected);
        TCaWorkspaceData& data = workspace->GetWorkspaceData();
        data.HasWorkspace = true;
        data.BeginPoint().X = X;
        data.BeginPoint().Y = Y;
        data.EndPoint().X = X + 100;
        data.EndPoint().Y = Y + 100;
        // The smart pointer still holds the workspace while it is added and would free it if Add
        // threw. release() then gives up that hold, and nothing in the fixture deletes the object
        // later.
        FList.Add(workspace.get());
        return workspace.release();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FList.GetCount(); ++i)
            names.push_back(FList.GetWorkspace(i)->GetName());
        return names;
    }

    TCaWorkspceObjectList FList;
};

TEST_F(WorkspaceList, TheGridReadsAndWritesNameSelectedAndRelationFloor)
{
    TWorkspaceObject* one = Add("一层柱平面图");
    kvld::TVariant value;
    ASSERT_EQ(one->SetProp("RelationFloor", kvld::TVariant(std::string("1-2"))), 0);
    EXPECT_EQ(one->GetRelationFloor(), "1-2");
    one->GetProp("Name", value);
    EXPECT_EQ(value.AsString(), "一层柱平面图");
    one->SetProp("Selected", kvld::TVariant(false));
    EXPECT_FALSE(one->GetSelected());
    // The plain data view finds the list through its IList face.
    EXPECT_EQ(Supports<IList>(static_cast<TObject*>(&FList)), &FList);
}

TEST_F(WorkspaceList, NamesakesCountOnlyOtherSelectedWorkspaces)
{
    TWorkspaceObject* first = Add("A");
    // This unselected B stands before the selected one in the list, so a search that forgot to
    // check the selection would return it first.
    TWorkspaceObject* unselected = Add("B", 0, 0, false);
    TWorkspaceObject* second = Add("B");
    EXPECT_EQ(FList.FindSelectedNamesake("A", first), nullptr) << "its own name is no duplicate";
    EXPECT_EQ(FList.FindSelectedNamesake("B", first), second);
    EXPECT_EQ(FList.FindSelectedNamesake("B", second), nullptr) << "the unselected one is ignored";
    // Without a workspace to compare against there is no answer; null does not mean that every
    // workspace is a candidate.
    EXPECT_EQ(FList.FindSelectedNamesake("B", nullptr), nullptr);
    EXPECT_EQ(FList.FindSelectedNamesake("", first), nullptr);
    // Only the workspace found has to be selected, not the one asked about. Hence the unselected B
    // finds second, while second finds nothing.
    EXPECT_EQ(FList.FindDuplicateOf(unselected), second);
    EXPECT_EQ(FList.FindDuplicateOf(second), nullptr);
    // The plain lookup ignores the selection and gives the first match in list order.
    EXPECT_EQ(FList.FindByName("B"), unselected);
    EXPECT_EQ(FList.FindByName("b"), nullptr) << "names compare exactly";
    EXPECT_EQ(FList.FindByName(""), nullptr);
}

TEST_F(WorkspaceList, SortsTreatCornersWithinTenAsEqual)
{
    Add("right", 50, 0);
    Add("left", 0, 8);
    FList.SortByRow();
    EXPECT_EQ(Names(), (std::vector<std::string>{"left", "right"})) << "8 apart in Y: ordered by X";
    Add("below", 0, 500);
    FList.SortByColumn();
    // Here X leads: left and below share X = 0 and are ordered by Y (8 before 500), and right
    // follows at X = 50.
    EXPECT_EQ(Names(), (std::vector<std::string>{"left", "below", "right"}));
    FList.SortByRow();
    EXPECT_EQ(Names(), (std::vector<std::string>{"left", "right", "below"}));
}

TEST_F(WorkspaceList, InsertOutsideTheListAppendsAndClearFreesAll)
{
    Add("A");
    Add("B");
    // The list holds two entries, so 3 lies past the end and -1 before the start. Both are
    // appended, in the order of the loop.
    for (int index : {3, -1}) {
        auto extra = kvld::MakeUnrecorded<TWorkspaceObject>();
        extra->SetName("end" + std::to_string(index));
        FList.Insert(index, extra.release());
    }
    auto front = kvld::MakeUnrecorded<TWorkspaceObject>();
    front->SetName("front");
    FList.Insert(0, front.release());
    EXPECT_EQ(Names(), (std::vector<std::string>{"front", "A", "B", "end3", "end-1"}));
    // The target index counts in the finished list: front ends up at 4, the last of five places,
    // and the others move up by one.
    FList.Move(0, 4);
    EXPECT_EQ(FList.GetWorkspace(4)->GetName(), "front");
    EXPECT_EQ(FList.GetItem(5), nullptr);
    EXPECT_EQ(FList.GetItem(-1), nullptr);
    FList.Clear();
    EXPECT_EQ(FList.GetCount(), 0);
}

TEST_F(WorkspaceList, FindNestedAsksEachWorkspaceWhetherItHoldsTheRectangle)
{
    Add("outer", 0, 0);
    TCaWorkspaceData inside;
    inside.BeginPoint().X = 10;
    inside.BeginPoint().Y = 10;
    // The right edge lies on that of outer (both at X = 100), which still counts as nested.
    inside.EndPoint().X = 100;
    inside.EndPoint().Y = 50;
    ASSERT_NE(FList.FindNested(inside), nullptr);
    TCaWorkspaceData apart;
    // The begin Y keeps its default 0, so this rectangle spans the same heights as outer and is
    // separated from it in X alone.
    apart.BeginPoint().X = 300;
    apart.EndPoint().X = 400;
    apart.EndPoint().Y = 100;
    EXPECT_EQ(FList.FindNested(apart), nullptr);
}

} // namespace
