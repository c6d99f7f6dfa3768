#include "BusiModel/Project/unCaMaterialList.h"

#include "BusiModel/Project/unCaFloor.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::THostProject;

namespace {

TCaMaterial* AddRow(TCaMaterialList& List, std::string_view Comp, std::string_view Concrete)
{
    auto row = kvld::MakeObject<TCaMaterial>();
    row->SetOwner(&List);
    row->SetFloorComp(Comp);
    row->SetConcreteLevel(Concrete);
    List.Add(row.get());
    return row.release();
}

TEST(MaterialList, EqualityNeedsRowsInTheSameOrder)
{
    auto a = kvld::MakeObject<TCaMaterialList>();
    auto b = kvld::MakeObject<TCaMaterialList>();
    EXPECT_FALSE(a->Equals(b.get())); // two empty lists are not equal
    AddRow(*a, "柱", "C30");
    AddRow(*a, "梁", "C35");
    AddRow(*b, "梁", "C35");
    AddRow(*b, "柱", "C30");
    EXPECT_FALSE(a->Equals(b.get()));
    b->Assign(a.get());
    EXPECT_TRUE(a->Equals(b.get()));
    EXPECT_EQ(b->EntryAt(0)->GetOwner(), b.get());
    b->EntryAt(1)->SetIsBasicOnly(true);
    EXPECT_FALSE(a->Equals(b.get()));
    b->EntryAt(1)->SetIsBasicOnly(false);
    b->EntryAt(1)->SetConcreteLevel("c35"); // texts compare with case
    EXPECT_FALSE(a->Equals(b.get()));
    auto floorRow = kvld::MakeObject<TCaBaseItem>();
    EXPECT_EQ(a->Add(floorRow.get()), -1);
}

TEST(MaterialList, ComponentFloorsCompareTheirMaterialsAndCopyThem)
{
    auto a = kvld::MakeObject<TCaFloor>();
    auto b = kvld::MakeObject<TCaFloor>();
    EXPECT_TRUE(a->Equals(b.get())); // neither has materials
    AddRow(a->GetMaterialList(), "柱", "C30");
    EXPECT_FALSE(a->Equals(b.get()));
    b->Assign(a.get());
    ASSERT_EQ(b->GetMaterialList().GetCount(), 1);
    EXPECT_NE(b->GetMaterialList().EntryAt(0), a->GetMaterialList().EntryAt(0));
    EXPECT_TRUE(a->Equals(b.get()));
}

TEST(MaterialListXml, RowsAreReadInPlaceWithTheirDefaults)
{
    THostProject in;
    auto* list = in.Host<TCaMaterialList>("MaterialList");
    ASSERT_EQ(in.Read("<MaterialList><Material FC=\"墙\" CL=\"C25\" BL=\"MU10\" ML=\"M5\" IBO=\"TRUE\"/>"
                      "<Material FC=\"柱\" CL=\"\" BL=\"\" ML=\"\" PT=\"25\" IBO=\"F\" ICLC=\"t\"></Material>"
                      "</MaterialList>"),
              "");
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->EntryAt(0)->GetProtectiveThick(), "30");
    EXPECT_TRUE(list->EntryAt(0)->GetIsBasicOnly());
    EXPECT_FALSE(list->EntryAt(0)->GetIsConcreteLevelChange());
    EXPECT_EQ(list->EntryAt(1)->GetProtectiveThick(), "25");
    EXPECT_TRUE(list->EntryAt(1)->GetIsConcreteLevelChange());

    THostProject bad;
    bad.Host<TCaMaterialList>("MaterialList");
    EXPECT_NE(bad.Read("<MaterialList><Material FC=\"墙\" CL=\"C25\" BL=\"\" ML=\"\"/></MaterialList>"), "");
}

} // namespace
