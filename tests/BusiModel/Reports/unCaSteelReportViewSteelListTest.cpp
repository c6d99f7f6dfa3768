/*
 * Checks two views over a project's bars: the steel list, which groups identical components of a
 * floor, and the shape statistics, which add up bars of equal shape whatever their code. The tests
 * put pillars with bars on the scene's storeys, set the group levels and the owner project, bind,
 * and compare the rows as texts. ListRows makes a fresh view on each call, so nothing carries over
 * from an earlier binding. Both views multiply counts by the number of equal floors.
 */
#include "BusiModel/Reports/unCaSteelReportViewSteelList.h"

#include "SteelReportScene.h"

#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelListViews : public kvld::test::TSteelReportScene {
protected:
    // A bar of the code, count, length and formula in the component.
    TCaBaseCompSteel& ListBar(TCaComponent& Component, const char* Code, const char* Count, double Length,
                              const char* Formula = "L", TSteelOwner Owner = soSystem)
    {
        // Grade and diameter start out the same for every bar, so a test varies just what it
        // passes in or sets afterwards.
        TCaBaseCompSteel& bar = AddBar(Component, "12");
        bar.SetCode(Code);
        bar.SetSteelRadical(Count);
        bar.SetSteelLength(Length);
        bar.SetSteelMathFormula(Formula);
        bar.SetSteelPicNum("1");
        bar.SetSteelOwner(Owner);
        return bar;
    }
    TCaComponent& Named(const char* Name, int FloorIndex, const char* Location = "")
    {
        // Repeated calls with one name give separate components, which is what the grouping tests
        // rely on.
        TCaComponent& component = ListedOn("柱", FloorIndex);
        component.SetName(Name);
        component.SetLocation(Location);
        return component;
    }
    // A storey of that number and name after the others.
    void AddStorey(const char* FloorNo, const char* Name)
    {
        TCaBuildingFloorList& storeys = FProject->GetCompTypeList().GetBuildingFloorList();
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetFloorNo(FloorNo);
        storey->SetName(Name);
        storey->SetHeight(3000);
        // The list takes over the storey here, after its owner, number, name and height are set.
        storeys.Add(storey.release());
        // The new storey exists just in the storey list until this call brings the project's
        // floors in line; after it, components can be placed on the floor by index.
        TCaCommFloorMediator::SyncFloors(FProject.get());
    }
    // The steel list's rows as "floor|name|CompDispName|CompNum|SteelNo|TotalNum|position".
    Texts ListRows()
    {
        TCaSteelReportViewSteelList view;
        // The levels are passed by address, so the vector has to stay alive while the view binds.
        const std::vector<std::string> levels{"楼层", "构件名称", "钢筋工程量"};
        view.SetGroupLevels(&levels);
        view.SetOwnerObject(FProject.get());
        view.DataBind();
        Texts rows;
        for (int i = 0; i < view.GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaSteelReportViewSteelListItem&>(*view.GetRowObject(i));
            rows.push_back(row.GetFloorName() + "|" + row.GetCompName() + "|" + row.GetCompDispName() + "|"
                           + std::to_string(row.GetCompNum()) + "|" + row.GetSteelNo() + "|"
                           + std::to_string(row.GetTotalNum()) + "|" + row.GetCompPosition());
        }
        return rows;
    }
};

TEST_F(SteelListViews, IdenticalComponentsOfAFloorMergeIntoOneGroupWithTheirCountAndLocations)
{
    Floor(1).SetNum(2);
    for (const char* location : {"A/1", "B/2"}) {
        TCaComponent& pillar = Named("KZ1", 1, location);
        ListBar(pillar, "全部纵筋", "4", 3000);
        ListBar(pillar, "箍筋", "20", 1800);
    }
    // Two equal pillars on a storey that stands for 2 floors count as 2 × 2 = 4 components. The
    // bars follow: 4 × 4 = 16 and 20 × 4 = 80. The locations of the merged pillars are joined with
    // a semicolon.
    EXPECT_EQ(ListRows(), (Texts{"1层|KZ1|KZ1[1]|4|全部纵筋1|16|A/1;B/2", "1层|KZ1|KZ1[1]|4|箍筋1|80|A/1;B/2"}));
}

TEST_F(SteelListViews, DifferingBarsMakeGroupsNumberedWithinTheFloorAndUsersBarsKeepTheirCode)
{
    ListBar(Named("KZ1", 1), "全部纵筋", "4", 3000, "L");
    TCaComponent& other = Named("KZ1", 1);
    // The length equals that of the first pillar's bar; the formula differs, and this alone makes
    // the second pillar a group of its own.
    ListBar(other, "全部纵筋", "4", 3000, "L+100");
    ListBar(other, "附加筋", "2", 1000, "L", soUser);
    // The bar number starts again at 1 in each group, and the user's bar has none. Each group
    // counts one component here, as the floor is not repeated.
    EXPECT_EQ(ListRows(), (Texts{"1层|KZ1|KZ1[1]|1|全部纵筋1|4|", "1层|KZ1|KZ1[2]|1|全部纵筋1|4|",
                                 "1层|KZ1|KZ1[2]|1|附加筋|2|"}));
}

TEST_F(SteelListViews, FloorsByTheirFirstNumberTheFoundationFirst)
{
    AddStorey("2", "2层");
    AddStorey("B1", "B1层");
    // Indexes 2 and 3 are the added storeys, floor 2 and the basement. The bars are added in a
    // mixed order, so the expected order cannot come from the order of insertion or of the list.
    for (const int floor : {2, 0, 3, 1})
        ListBar(Named("KZ1", floor), "全部纵筋", "1", 3000);
    Texts floors;
    for (const std::string& row : ListRows())
        floors.push_back(row.substr(0, row.find('|')));
    EXPECT_EQ(floors, (Texts{"基础层", "B1层", "1层", "2层"}));
}

TEST_F(SteelListViews, ShapeStatisticsCountBarsOfEqualGradeDiameterFigureAndLength)
{
    Floor(1).SetNum(2);
    TCaComponent& pillar = Named("KZ1", 1);
    ListBar(pillar, "全部纵筋", "3", 2500);
    TCaBaseCompSteel& other = ListBar(pillar, "箍筋", "1", 1000);
    other.SetSteelLevel("A");
    // A bar without length must leave no row, whatever its count.
    ListBar(pillar, "无长度", "9", 0);
    TCaSteelReportViewSteelShapeStatList view;
    const std::vector<std::string> levels{"级别", "直径", "图号", "单长"};
    view.SetGroupLevels(&levels);
    view.SetOwnerObject(FProject.get());
    view.DataBind();
    Texts rows;
    for (int i = 0; i < view.GetRowCount(); ++i) {
        const auto& row = dynamic_cast<TCaSteelReportViewSteelShapeStatListItem&>(*view.GetRowObject(i));
        rows.push_back(row.GetLevelText() + "|" + row.GetDiameter() + "|" + std::to_string(row.GetTotalNum()) + "|"
                       + kvld::FloatToStr(row.GetSingleLength()) + "|" + kvld::FloatToStr(row.GetTotalLength()));
    }
    // The counts are doubled by the 2 floors and lengths turn from millimetres to metres: 3 × 2 =
    // 6 bars of 2.5 m make 15 m, and 1 × 2 = 2 bars of 1 m make 2 m. Grade A comes first although
    // it was added second.
    EXPECT_EQ(rows, (Texts{"A|12|2|1|2", "C|12|6|2.5|15"}));
    std::string name;
    view.GetViewName(name);
    EXPECT_EQ(name, "TCaSteelReportViewSteelShapeStatList");
}

} // namespace
