#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"

#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::THostProject;

namespace {

TEST(SheetFloorMaps, ListOperationsTakeMapItemsOnly)
{
    auto list = kvld::MakeObject<TCaBluePrintMapToFloorList>();
    auto floor = kvld::MakeObject<TCaFloor>();
    EXPECT_EQ(list->Add(floor.get()), -1);
    EXPECT_EQ(list->GetCount(), 0);
    list->AddNewMap();
    list->AddNewMap();
    auto map = kvld::MakeObject<TCaBluePrintMapToFloor>();
    map->SetOwner(list.get());
    list->Insert(5, map.get());
    EXPECT_EQ(list->IndexOf(map.release()), 2);
    EXPECT_TRUE(list->Equals(list.get()));
    auto other = kvld::MakeObject<TCaBluePrintMapToFloorList>();
    EXPECT_FALSE(other->Equals(list.get()));
    other->Assign(list.get());
    EXPECT_TRUE(other->Equals(list.get()));
    EXPECT_TRUE(kvld::MakeObject<TCaBluePrintMapToFloorList>()->Equals(kvld::MakeObject<TCaBluePrintMapToFloorList>().get()));
}

TEST(SheetFloorMaps, NewMapIsFoundThroughTheTypeListAndResolvesItsFloors)
{
    THostProject project;
    project.SetName("工程"); // a named project answers paths from its cache
    auto& typeList = project.GetCompTypeList();
    TCaFloor* floor = typeList.GetFloorList().AddNewFloor();
    const std::string path = typeList.GetBluePrintMapToFloorList().AddNewMap();
    auto* map = dynamic_cast<TCaBluePrintMapToFloor*>(project.FindByIDPath(path));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(path.substr(path.rfind('\\') + 1), map->GetID());
    map->AddFloor(*floor);
    EXPECT_TRUE(map->ContainsFloor(floor));
    EXPECT_EQ(map->GetFloorList(), std::vector<TCaBaseFloor*>{floor});
    typeList.GetFloorList().Clear(); // the floor is gone: nothing dangles
    EXPECT_TRUE(map->GetFloorList().empty());
}

TEST(SheetFloorMapsXml, RoundTripWithTheMappedFloorPaths)
{
    THostProject out;
    auto* list = out.Host<TCaBluePrintMapToFloorList>("BPFList");
    list->AddNewMap();
    auto* map = list->EntryAt(0);
    map->SetFloorNo("2-5");
    auto floor = kvld::MakeObject<TCaFloor>();
    floor->SetIDValue(31);
    map->AddFloor(*floor);
    const std::string text = out.SaveText();
    EXPECT_NE(text.find("><FItem IDPATH=\"31\"></FItem></BPF></BPFList>"), std::string::npos) << text;

    THostProject in;
    auto* read = in.Host<TCaBluePrintMapToFloorList>("BPFList");
    in.SetFileVersion("1.00.0012");
    ASSERT_EQ(in.Read(text), "");
    EXPECT_EQ(read->GetID(), list->GetID());
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->EntryAt(0)->GetFloorNo(), "2-5");
    EXPECT_EQ(read->EntryAt(0)->GetID(), map->GetID());
    EXPECT_EQ(kvld::test::Lines(read->EntryAt(0)->GetFloorIDPaths()), kvld::test::TLines{"31"});

    THostProject bad;
    bad.Host<TCaBluePrintMapToFloorList>("BPFList");
    EXPECT_NE(bad.Read("<BPFList><BPF FR=\"1\"/></BPFList>"), "");
}

TEST(SheetFloorMapsXml, FloorsDeletedSinceTheMapWasWrittenAreDropped)
{
    THostProject in;
    in.SetName("工程");
    TCaFloor* kept = in.GetCompTypeList().GetFloorList().AddNewFloor();
    TCaFloor* deleted = in.GetCompTypeList().GetFloorList().AddNewFloor();
    const std::string keptPath = kept->GetIDPath();
    const std::string deletedPath = deleted->GetIDPath();
    in.GetCompTypeList().GetFloorList().Remove(deleted);
    auto* read = in.Host<TCaBluePrintMapToFloorList>("BPFList");
    in.SetFileVersion("1.00.0012");
    ASSERT_EQ(in.Read("<BPFList ID=\"7\"><BPF ID=\"1\" FR=\"1\"><FItem IDPATH=\"" + deletedPath
                      + "\"></FItem><BCFItem/><FItem IDPATH=\"" + keptPath + "\"></FItem></BPF></BPFList>"),
              "");
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->EntryAt(0)->GetFloorList(), std::vector<TCaBaseFloor*>{kept});
}

} // namespace
