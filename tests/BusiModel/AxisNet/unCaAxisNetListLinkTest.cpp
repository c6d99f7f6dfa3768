#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/Geometry/PointTestSupport.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisNetListLink, ConvertsBetweenImageAndModelThroughTheSheet)
{
    kvld::test::TTestSheet sheet;
    sheet.FHorzScale = 2;
    sheet.FVertScale = 4;
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    double mx = -1;
    double my = -1;
    link->ImageToModel(mx, my, 150, 30);
    EXPECT_EQ(mx, -1) << "without a sheet the outputs stay";
    EXPECT_EQ(link->ImageToModelX(150), 0);
    EXPECT_EQ(link->GetScaleX(), 1);

    link->SetOwner(&sheet);
    link->SetRefPoint(100, 10);
    link->ImageToModel(mx, my, 150, 30);
    EXPECT_EQ(mx, 100);
    EXPECT_EQ(my, 80);
    double ix = 0;
    double iy = 0;
    link->ModelToImage(ix, iy, 100, 80);
    EXPECT_EQ(ix, 150);
    EXPECT_EQ(iy, 30);
    EXPECT_EQ(link->ModelToImageX(100), 150);
    EXPECT_EQ(link->ImageToModelY(30), 80);
    EXPECT_EQ(link->GetScaleY(), 4);
    link->ModelToImageOffset(ix, iy, 5, 6);
    EXPECT_EQ(ix, 105);
    EXPECT_EQ(iy, 16);
    double rx = 0;
    double ry = 0;
    link->GetRefPoint(rx, ry);
    EXPECT_EQ(rx, 100);

    link->MoveOriginBy(10, 10);
    EXPECT_EQ(link->GetRefX(), 100) << "no move without axis nets";
    link->SetHasAxisNet(true);
    link->MoveOriginBy(10, 10);
    EXPECT_EQ(link->GetRefX(), 110);
    EXPECT_FALSE(link->GetLocked());
    link->SetOwner(nullptr);
}

TEST(AxisNetListLink, ReachesTheProjectsNetsOnlyWithHan)
{
    kvld::RegisterAxisNetClasses();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    auto* net = kvld::NewObject<TCaAssistantAxisNet>();
    net->SetOwner(project->GetAxisNetList());
    net->BeginUpdate();
    net->SetInsertPoint(3000, 0); // no axes yet: the insertion point is its one point
    net->EndUpdate();
    project->GetAxisNetList()->Add(net);

    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetOwner(project.get());
    double x = 0;
    double y = 0;
    double angle = 0;
    std::string netClass;
    EXPECT_EQ(link->GetAxisNetList(), nullptr);
    EXPECT_TRUE(link->GetAxisNets().empty());
    EXPECT_EQ(link->FindNearestIntersectionPoint(x, y, netClass, angle, 2900, 100), nullptr);

    link->SetHasAxisNet(true);
    EXPECT_EQ(link->GetAxisNetList(), project->GetAxisNetList());
    ASSERT_NE(link->FindNearestIntersectionPoint(x, y, netClass, angle, 2900, 100), nullptr);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(netClass, "TCaArcAxisNet") << "an assistant net answers as the arc net";
    link->SetOwner(nullptr);
    project->GetAxisNetList()->Clear();
    kvld::UnregisterAxisNetClasses();
}

TEST(AxisNetListLink, TheElementRoundTripsAndOlderFilesAreVisible)
{
    auto link = kvld::MakeObject<TCaAxisNetListLink>();
    link->SetRefPoint(12.5, -3);
    link->SetHasAxisNet(true);
    const std::string xml = kvld::test::WriteElement(*link);
    EXPECT_EQ(xml, "<AxisNetListLink ID=\"" + link->GetID()
                       + "\" LK=\"F\" Visible=\"T\" RefX=\"12.5\" RefY=\"-3\" HAN=\"T\"/>");
    auto read = kvld::MakeObject<TCaAxisNetListLink>();
    std::string error;
    ASSERT_TRUE(kvld::test::ReadElement(R"(<AxisNetListLink ID="4" LK="F" RefX="12.5" RefY="-3" HAN="T"/>)", *read,
                                        &error))
        << error;
    EXPECT_TRUE(read->GetVisible()) << "older files without the attribute";
    EXPECT_TRUE(read->GetHasAxisNet());
    EXPECT_EQ(read->GetRefY(), -3);

    auto broken = kvld::MakeObject<TCaAxisNetListLink>();
    ASSERT_TRUE(kvld::test::ReadElement(R"(<AxisNetListLink ID="4" LK="F" HAN="T" RefX="x" RefY="7"/>)", *broken));
    EXPECT_TRUE(broken->GetHasAxisNet());
    EXPECT_EQ(broken->GetRefY(), 0) << "reading ends at the first bad value";

    link->ResetLink();
    EXPECT_FALSE(link->GetHasAxisNet());
    EXPECT_EQ(link->GetRefX(), 0);
}

} // namespace
