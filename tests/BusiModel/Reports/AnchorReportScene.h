#pragma once
// A project with floors "0" and "1" whose components hold bars entered in the
// steel summary, the anchorage adapter registered, the report template folder
// (and the user's data folder) in a folder of the test's own and a notifier
// that records.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Reports/unCaReportDataAdapterFactory.h"
#include "BusiModel/Reports/unCaSteelAnchorDataAdapter.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/BarProjectScene.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace kvld::test {

class TAnchorReportScene : public TBarProjectScene {
protected:
    void SetUp() override
    {
        TBarProjectScene::SetUp();
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            FOldDataHome = old;
        ::setenv("XDG_DATA_HOME", (FTemp.Path() / "user").c_str(), 1);
        FDataScope.emplace(FTemp.Path() / "program");
        FOldNotifier = SetNotifier(&FNotifier);
        FProject->CreateDefaultFloors();
        RegisterSteelAnchorReportClasses();
        FAdapter = dynamic_cast<TCaSteelAnchorDataAdapter*>(
            GetReportDataAdapterFactory().FindAdapter(TCaSteelAnchorDataAdapter::StaticClassInfo()));
        ASSERT_NE(FAdapter, nullptr);
    }
    void TearDown() override
    {
        UnregisterSteelAnchorReportClasses();
        SetNotifier(FOldNotifier);
        FDataScope.reset();
        if (FOldDataHome)
            ::setenv("XDG_DATA_HOME", FOldDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        TBarProjectScene::TearDown();
    }

    // The shipped dictionary of the template folder.
    void ShipDictionary() { FTemp.Write("program/报表/打印模板库/Print.dict", std::string("\x01\x02\x00\x00", 4)); }

    // A component of the category on the floor of that index.
    TCaComponent& ComponentOn(const char* Category, int Floor)
    {
        TCaComponent& component = NewComponent(Category, Category);
        component.SetCompFloorIDPath(FProject->GetFloorList()->FloorAt(Floor)->GetIDPath());
        return component;
    }
    // A bar of the grade and diameter with that many anchor plates, entered
    // in the project's steel summary.
    TCaBaseCompSteel& AnchoredBar(TCaComponent& Component, const char* Level, const char* Diameter, int Anchors)
    {
        TCaBaseCompSteel& bar = AddBar(Component, Diameter);
        bar.SetSteelLevel(Level);
        bar.SetSteelAnchorCount(Anchors);
        FProject->GetSteelSummaryList()->AddSteel(&bar);
        return bar;
    }

    TTempFolder FTemp;
    std::optional<std::string> FOldDataHome;
    std::optional<TProgramDataScope> FDataScope;
    TRecordingNotifier FNotifier;
    INotifier* FOldNotifier = nullptr;
    TCaSteelAnchorDataAdapter* FAdapter = nullptr;
};

} // namespace kvld::test
