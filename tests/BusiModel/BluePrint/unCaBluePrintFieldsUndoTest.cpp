// A sheet lives outside the undo pages, and so do its work area and its own
// floor map, embedded in it: what a step writes of them through the sheet's
// accessors or its Assign comes back with undo, redo and a cancelled step,
// on both page backends, and a step that only reads them changes nothing.
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNumText.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

class BluePrintFieldsUndo : public kvld::test::UndoBackendTest {
protected:
    // A sheet counts as made once it has an owner; before, it keeps nothing.
    std::unique_ptr<TCaBluePrint> FOwner = kvld::MakeUnrecorded<TCaBluePrint>();
    std::unique_ptr<TCaBluePrint> FSheet = kvld::MakeUnrecorded<TCaBluePrint>();
    std::unique_ptr<TCaBuildingFloor> FFloor = kvld::MakeUnrecorded<TCaBuildingFloor>();

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        FSheet->SetOwner(FOwner.get());
        FFloor->SetID("7");
    }
    static void SetArea(TCaWorkspaceData& Area, double X1, double Y1, double X2, double Y2)
    {
        Area.HasWorkspace = true;
        Area.BeginPoint().X = X1;
        Area.BeginPoint().Y = Y1;
        Area.EndPoint().X = X2;
        Area.EndPoint().Y = Y2;
    }
    // The work area and the sheet's own map as one text.
    std::string State() const
    {
        const TCaWorkspaceData& area = std::as_const(*FSheet).GetWorkspaceData();
        std::string text = area.HasWorkspace ? "有" : "无";
        for (double value : {area.BeginPoint().X, area.BeginPoint().Y, area.EndPoint().X, area.EndPoint().Y})
            text += " " + kvld::FloatToStr(value);
        TCaBluePrintMapToFloor& map = *FSheet->GetMapToFloor();
        return text + " | " + map.GetName() + " " + map.GetFloorNo() + " [" + map.GetFloorIDPaths().GetCommaText() +
               "]";
    }
};

TEST_P(BluePrintFieldsUndo, TheWorkAreaAndTheOwnFloorMapComeBackWithTheirSteps)
{
    const std::string first = State();
    {
        const kvld::TTransactionScope step("工作区");
        SetArea(FSheet->GetWorkspaceData(), 0, 0, 100, 50);
        FSheet->SetFloorName("1-2");
        FSheet->GetMapToFloor()->AddFloor(*FFloor);
    }
    const std::string second = State();
    ASSERT_NE(second, first);
    {
        auto source = kvld::MakeUnrecorded<TCaBluePrint>();
        SetArea(source->GetWorkspaceData(), 10, 20, 30, 40);
        source->SetFloorName("3");
        const kvld::TTransactionScope step("复制图纸");
        FSheet->Assign(source.get());
    }
    const std::string third = State();
    ASSERT_NE(third, second);
    WalkThroughStates({first, second, third}, [&] { return State(); });

    try {
        const kvld::TTransactionScope step("工作区");
        SetArea(FSheet->GetWorkspaceData(), 5, 5, 6, 6);
        FSheet->GetMapToFloor()->ClearFloors();
        throw std::runtime_error("cancelled");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(State(), third) << "rolled back";

    const std::size_t steps = FM.GetUndoCaptions(1)->size();
    {
        const kvld::TTransactionScope step("读", kvld::TTransactionScope::TUnchanged::Dropped);
        FSheet->GetWorkspaceData();
        FSheet->GetMapToFloor();
        EXPECT_EQ(State(), third);
    }
    EXPECT_EQ(FM.GetUndoCaptions(1)->size(), steps) << "a step that only read is dropped";
}

// A sheet of a project names its map among the project's floor maps: a sheet
// that leaves the project in a step drops the map and the name of it, and
// undo gives both back, redo takes them again.
TEST_P(BluePrintFieldsUndo, TheNameOfTheProjectsFloorMapComesBackWithItsStep)
{
    std::unique_ptr<TCaProject> project;
    TCaBluePrint* sheet = nullptr;
    {
        const TCaNonUndoableScope setUp;
        project = kvld::MakeObject<TCaProject>();
        sheet = kvld::MakeUnrecorded<TCaBluePrint>().release();
        sheet->SetOwner(project->GetBluePrintList());
        project->GetBluePrintList()->Add(sheet);
    }
    const std::string path = sheet->GetMapToFloorIDPath();
    ASSERT_FALSE(path.empty());
    ASSERT_NE(sheet->GetMapToFloor(), nullptr);
    Commit([&] { project->GetBluePrintList()->Extract(sheet); });
    EXPECT_EQ(sheet->GetMapToFloorIDPath(), "");
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(sheet->GetMapToFloorIDPath(), path);
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(sheet->GetMapToFloorIDPath(), "");
    {
        const TCaNonUndoableScope freeing;
        if (project->GetBluePrintList()->IndexOf(sheet) < 0)
            delete sheet;
        project.reset();
    }
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(BluePrintFieldsUndo);

} // namespace
