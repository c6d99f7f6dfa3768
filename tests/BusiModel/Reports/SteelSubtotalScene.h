#pragma once
// A project whose components hold bars entered in the steel summary, with the
// shipped unit conversions; without precision rules weights keep whole
// kilograms.
#include "AnchorReportScene.h"

#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"

#include <string>

namespace kvld::test {

class TSteelSubtotalScene : public TAnchorReportScene {
protected:
    void SetUp() override
    {
        TAnchorReportScene::SetUp();
        TCaStbFile tables;
        ASSERT_EQ(tables.LoadFromFile(std::string(KVLD_RESOURCES) + "/系统数据/SysData.stb"), 0);
        GetUnitExchanger().LoadFromStbFile(&tables);
    }
    // A component of the name on the floor of that index.
    TCaComponent& Named(const char* Name, int Floor, const char* SubClass = "框架柱")
    {
        TCaComponent& component = ComponentOn("柱", Floor);
        component.SetName(Name);
        component.SetCompSubClass(SubClass);
        return component;
    }
    // A bar of the grade and diameter, Count bars of Weight kg each.
    TCaBaseCompSteel& Bar(TCaComponent& Component, const char* Diameter, const char* Count, double Weight,
                          const char* Code = "全部纵筋", const char* Level = "C")
    {
        TCaBaseCompSteel& bar = AddBar(Component, Diameter);
        bar.SetSteelLevel(Level);
        bar.SetCode(Code);
        bar.SetSteelRadical(Count);
        bar.SetSteelWeight(Weight);
        bar.SetSteelLength(3000);
        bar.SetSteelMathFormula("3000");
        FProject->GetSteelSummaryList()->AddSteel(&bar);
        return bar;
    }
    std::string FloorName(int Floor) const { return FProject->GetFloorList()->FloorAt(Floor)->GetName(); }
};

} // namespace kvld::test
