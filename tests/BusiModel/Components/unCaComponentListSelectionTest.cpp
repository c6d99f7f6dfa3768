/*
 * Checks which components a TCaComponentList reports as selected, in the whole list and on the
 * project's current floor. A component counts when it is selected itself or when the drawing-sheet
 * component its path leads to is selected. TSelectionRoot plays two parts as the list's owner: its
 * Paths resolve floors and the sheet, and its ICurrentProjectState side names the current floor.
 */
#include "BusiModel/Components/unCaComponentList.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldCurrentProjectStateIntf.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A project with two floors, the second current, and one drawing-sheet component.
struct TSelectionRoot : kvld::test::TProjectRootStub, kvld::ICurrentProjectState {
    std::map<std::string, std::unique_ptr<TCaBaseFloor>, std::less<>> Floors;
    // Shared by every component whose path is "BP", so selecting it once selects all of them.
    TCaBaseItem Sheet;
    std::string CurrentFloor = "2";

    TSelectionRoot()
    {
        for (const char* no : {"1", "2"}) {
            auto floor = kvld::MakeObject<TCaBaseFloor>();
            floor->SetFloorNo(no);
            Paths[std::string("F") + no] = floor.get();
            Floors[no] = std::move(floor);
        }
        Paths["BP"] = &Sheet;
    }
    void FollowCompSpec(TObject*) override {}
    std::string GetCurFloorNo() override { return CurrentFloor; }
};

std::vector<std::string> Names(const std::pmr::vector<TCaComponent*>& Components)
{
    std::vector<std::string> names;
    // The qualified call takes the base's GetName, whatever a derived class declares under that
    // name.
    for (TCaComponent* component : Components)
        names.push_back(component->TCaBasePrjComp::GetName());
    return names;
}

} // namespace

TEST(ComponentListSelection, SelectedOrDrawnSelectedAndOnlyThoseOfTheCurrentFloor)
{
    TSelectionRoot root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    struct TRow {
        const char* Name;
        const char* Floor;
        bool Selected;
        bool OnSheet;
    };
    // A and C are selected themselves, D and E only hang on the sheet, and B is neither, so it
    // must never show up.
    for (const TRow& row : {TRow{"A", "1", true, false}, TRow{"B", "2", false, false}, TRow{"C", "2", true, false},
                            TRow{"D", "2", false, true}, TRow{"E", "1", false, true}}) {
        auto component = kvld::test::NewComponent(row.Name);
        component->SetCompFloorIDPath(std::string("F") + row.Floor);
        component->SetSelected(row.Selected);
        if (row.OnSheet)
            component->SetBluePrintComponentIDPath("BP");
        component->SetOwner(list.get());
        // Insert at the end keeps the order of the rows. The floors alternate here, and the
        // expected names follow list order, so a placement by floor would change them. The release
        // hands the component over to the list.
        list->Insert(list->GetCount(), component.release());
    }
    EXPECT_EQ(Names(list->GetSelectedComponents()), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Names(list->GetSelectedComponentsOnCurrentFloor()), (std::vector<std::string>{"C"}));

    root.Sheet.SetSelected(true);
    const auto& selected = list->GetSelectedComponents();
    EXPECT_EQ(Names(selected), (std::vector<std::string>{"A", "C", "D", "E"}));
    EXPECT_EQ(&selected, &list->GetSelectedComponents()) << "one buffer, refilled";
    EXPECT_EQ(Names(list->GetSelectedComponentsOnCurrentFloor()), (std::vector<std::string>{"C", "D"}));
    root.CurrentFloor = "1";
    EXPECT_EQ(Names(list->GetSelectedComponentsOnCurrentFloor()), (std::vector<std::string>{"A", "E"}));

    // Owned by something that is not the project: no current floor to select on.
    kvld::test::TProjectRootStub other;
    // The paths move along to the new owner, so D and E still find their selected sheet. What the
    // new owner lacks is the current-floor interface, and that alone empties the floor selection.
    root.Paths.swap(other.Paths);
    list->SetOwner(&other);
    EXPECT_TRUE(list->GetSelectedComponentsOnCurrentFloor().empty());
    EXPECT_EQ(Names(list->GetSelectedComponents()), (std::vector<std::string>{"A", "C", "D", "E"}));
    list->SetOwner(&root);
    // Gives the root its paths back before the list is cleared under it.
    root.Paths.swap(other.Paths);
    list->Clear();
    list->SetOwner(nullptr);
}
