#pragma once
// A project with the floors "基础层" and "1层" whose components hold bars
// entered in the project's steel summaries, for the steel report views.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/BarProjectScene.h"

#include <cstdint>
#include <string>

namespace kvld::test {

class TSteelReportScene : public TBarProjectScene {
protected:
    void SetUp() override
    {
        TBarProjectScene::SetUp();
        FProject->CreateDefaultFloors();
    }

    TCaBaseFloor& Floor(int Index) { return *FProject->GetFloorList()->FloorAt(Index); }
    // A component of the sub-class (its category too) on the floor of that index.
    TCaComponent& ComponentOn(const char* SubClass, int FloorIndex)
    {
        TCaComponent& component = NewComponent(SubClass, SubClass);
        component.SetCompFloorIDPath(Floor(FloorIndex).GetIDPath());
        return component;
    }
    // A bar of the grade and diameter, Count pieces of Kilograms each, entered
    // in the project's steel summaries.
    TCaBaseCompSteel& SummedBar(TCaComponent& Component, const char* Level, const char* Diameter, const char* Count,
                                double Kilograms = 1)
    {
        TCaBaseCompSteel& bar = AddBar(Component, Diameter);
        bar.SetSteelLevel(Level);
        bar.SetSteelRadical(Count);
        bar.SetSteelWeight(Kilograms);
        FProject->GetSteelSummaryList()->AddSteel(&bar);
        return bar;
    }
    TCaSteelSummaryList& Summaries() { return *FProject->GetSteelSummaryList(); }
};

} // namespace kvld::test
