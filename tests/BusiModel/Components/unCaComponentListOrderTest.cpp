/*
 * Checks where TCaComponentList places its components by floor, and what it answers about the
 * current component, disciplines, stale files and pile counts. TListFixture owns a list whose
 * owner is a stub project root; the root's Paths map turns a component's floor path ("F" plus the
 * number) into a floor object. FRoot.State picks the mode: at 0 an Add puts the component in its
 * place at once, while under posLoadingOrCalculating it goes to the end until the list is closed
 * or an idle Add sorts it. The two randomised tests check the list against a model built from
 * standard algorithms and keyed by GetFirstFloorNumber.
 */
#include "BusiModel/Components/unCaComponentList.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A project with three floors above ground and two basements.
struct TListRoot : kvld::test::TProjectRootStub {
    // Owns the floors. Paths holds bare pointers to them, so they must live as long as components
    // look up their floor through this root.
    std::map<std::string, std::unique_ptr<TCaBaseFloor>, std::less<>> Floors;

    TListRoot()
    {
        for (const char* no : {"1", "2", "3", "B1", "B2"}) {
            auto floor = kvld::MakeObject<TCaBaseFloor>();
            floor->SetFloorNo(no);
            // The pointer is taken before the move on the next line, which leaves floor null.
            Paths[std::string("F") + no] = floor.get();
            Floors[no] = std::move(floor);
        }
    }
};

// A component whose discipline the test gives (a plain one takes its template's).
class TSpecComponent : public TCaComponent {
    KVLD_CLASS(TSpecComponent, TCaComponent)

public:
    // GetCompSpec hands this out unchanged, so it is the discipline that SetCurrentComponent and
    // CollectSpecs meet in the tests below.
    std::string Spec;
    std::string GetCompSpec() const override { return Spec; }
};
KVLD_DEFINE_CLASS_INLINE(TSpecComponent, TCaComponent, kvld::NewModelObject<TSpecComponent>, {})

struct TListFixture {
    TListRoot FRoot;
    std::unique_ptr<TCaComponentList> FList = kvld::MakeObject<TCaComponentList>();

    TListFixture() { FList->SetOwner(&FRoot); }
    // Empties the list while the root can still be reached through the owner, and only then drops
    // the owner. FRoot is declared before FList, so the list is also destroyed first.
    ~TListFixture()
    {
        FList->Clear();
        FList->SetOwner(nullptr);
    }

    // A component on floor FloorNo added to the list: the index Add answers.
    int Add(std::string_view Name, std::string_view FloorNo)
    {
        TCaComponent* component = kvld::NewObject<TCaComponent>();
        component->SetName(Name);
        component->SetCompCategory("柱");
        component->SetCompSubClass("框架柱");
        component->SetCompFloorIDPath(std::string("F") + std::string(FloorNo));
        // Owner and floor path are both set before Add, so that the floor number can be found when
        // an idle Add picks the place.
        component->SetOwner(FList.get());
        return FList->Add(component);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FList->GetCount(); ++i)
            names.push_back(dynamic_cast<TCaComponent*>(FList->GetItem(i))->GetName());
        return names;
    }
};

} // namespace

TEST(ComponentListOrder, WhileIdleTheListKeepsFloorOrderAndAnswersTheIndexAfterSorting)
{
    TListFixture f;
    EXPECT_EQ(f.Add("c3", "3"), 0);
    EXPECT_EQ(f.Add("c1", "1"), 0) << "the place it took, not the end of the list";
    // The list holds floors 1 and 3 by now, so floor 2 goes between them at index 1.
    EXPECT_EQ(f.Add("c2", "2"), 1);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(f.FRoot.Kinds.front(), "/柱/框架柱") << "every added kind is registered";
    // Not a component, so the list must refuse it. It lives on the stack and must not end up among
    // entries the list clears.
    TCaBaseItem other;
    EXPECT_EQ(f.FList->Add(&other), -1);
    EXPECT_EQ(f.FList->Add(nullptr), -1);
}

TEST(ComponentListOrder, WhileLoadingTheFileOrderHoldsUntilTheEndOfTheList)
{
    TListFixture f;
    f.Add("c3", "3");
    f.Add("c1", "1");
    const std::string xml = kvld::test::Written(*f.FList);
    ASSERT_NE(xml.find("<COMP ID="), std::string::npos) << xml;

    // From here an Add no longer sorts: c2 lands behind c3 although its floor is lower.
    f.FRoot.State = posLoadingOrCalculating;
    f.Add("c2", "2");
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"c1", "c3", "c2"}));
    int action = 0;
    // The closing tag of the list is what triggers the sort after loading; the pop action is
    // answered along with it.
    f.FList->EndElement("COMPLIST", action);
    EXPECT_EQ(action, saxActionPop);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"c1", "c2", "c3"}));

    // Read back, with the components in the file in reverse floor order.
    TListFixture read;
    read.FRoot.State = posLoadingOrCalculating;
    std::string reversed = xml;
    // Cuts the text into head, c1, c3 and tail, then joins it as head, c3, c1, tail. The first
    // search finds c1 because the idle Adds had put it in front before the list was written.
    const std::size_t first = reversed.find("<COMP ID=");
    const std::size_t second = reversed.find("<COMP ID=", first + 1);
    const std::size_t end = reversed.find("</COMPLIST>");
    reversed = reversed.substr(0, first) + reversed.substr(second, end - second) +
               reversed.substr(first, second - first) + reversed.substr(end);
    kvld::test::TElementHolder holder(*read.FList, "COMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(reversed, &error)) << error;
    EXPECT_EQ(read.Names(), (std::vector<std::string>{"c1", "c3"})) << "sorted at the end of the list";
    // Both components are of the same kind, so two entries mean one registration for each
    // component read, not for each distinct kind.
    EXPECT_EQ(read.FRoot.Kinds.size(), 2U) << "the kinds read are registered";
    EXPECT_EQ(read.FRoot.Kinds.back(), "/柱/框架柱");
}

TEST(ComponentListOrder, TheCurrentComponentSwitchesTheDisciplineAndIsClearedOnRemoval)
{
    TListFixture f;
    auto* a = kvld::NewObject<TSpecComponent>();
    a->Spec = "安装";
    a->SetOwner(f.FList.get());
    f.FList->Add(a);
    f.Add("b", "2");
    f.FList->SetCurrentComponent(a);
    EXPECT_EQ(f.FRoot.Spec, "安装");
    f.FList->SetCurrentComponent(nullptr);
    EXPECT_EQ(f.FRoot.Spec, "安装") << "nil leaves the discipline";
    f.FList->SetCurrentComponent(a);
    // The component a has no floor and stays at index 0, so index 1 is b. Deleting an entry that
    // is not current must leave the current one in place.
    f.FList->Delete(1);
    EXPECT_EQ(f.FList->GetCurrentComponent(), a) << "another component left";
    // Without the reset, the list would go on naming a component it no longer holds.
    f.FList->Remove(a);
    EXPECT_EQ(f.FList->GetCurrentComponent(), nullptr);
}

TEST(ComponentListOrder, StaleFilesAreDeletedOnlyInTheListsOwnFolder)
{
    TListFixture f;
    f.FList->GetStorageData().SetGUID("{11111111-2222-3333-4444-555555555555}");
    EXPECT_EQ(f.FList->DeleteStaleFiles(), 0) << "no folder of its own: the working folder is left alone";

    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kvld-complist-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // One file named after the list's own GUID, one other XML file with its extension in capitals,
    // and one of another type. Only the second is stale, which also shows that the extension is
    // matched without regard to case.
    for (const char* name : {"{11111111-2222-3333-4444-555555555555}.xml", "old.XML", "keep.txt"})
        std::ofstream(folder / name) << "x";
    f.FList->SetStorageFolder(folder);
    EXPECT_EQ(f.FList->DeleteStaleFiles(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "{11111111-2222-3333-4444-555555555555}.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder / "old.XML"));
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.txt"));
    // The checks above are EXPECTs, which do not leave the test, so the folder is removed even
    // when one of them fails.
    std::filesystem::remove_all(folder);
}

TEST(ComponentListOrder, DisciplinesOnceAndThePilesOfThePileCaps)
{
    TListFixture f;
    for (const char* spec : {"土建", "安装", "土建"}) {
        auto* component = kvld::NewObject<TSpecComponent>();
        component->Spec = spec;
        component->SetOwner(f.FList.get());
        f.FList->Add(component);
    }
    TStringList specs;
    // This entry must be gone afterwards: CollectSpecs replaces what the target held. The
    // components have no floor and so keep their order, which makes the disciplines come out in
    // order of first appearance.
    specs.Add("old");
    f.FList->CollectSpecs(specs);
    ASSERT_EQ(specs.Count(), 2);
    EXPECT_EQ(specs.Get(0), "土建");
    EXPECT_EQ(specs.Get(1), "安装");

    EXPECT_EQ(f.FList->GetTotalPileCount(), 0);
    for (const char* subClass : {"桩承台", "独立基础", "桩承台"}) {
        // Add answers the index after placing, so GetItem with it yields the component just added.
        // Its category and subclass are replaced only after that, once it already stands in the
        // list.
        auto* component = dynamic_cast<TCaComponent*>(f.FList->GetItem(f.Add(subClass, "1")));
        component->SetCompCategory("基础工程");
        component->SetCompSubClass(subClass);
        kvld::test::AddParam(*component, "桩个数", "4", ptNumber);
        ASSERT_EQ(component->Calculate(), 0);
    }
    // Two caps with 4 piles each give 8; the 4 of the independent foundation are left out.
    EXPECT_EQ(f.FList->GetTotalPileCount(), 8) << "only the pile caps count";
}

// Placing each added component must leave exactly the order that sorting the
// whole list after every Add gave: equal floors in the order they came, any
// order the list did not make itself (an Insert, a Move, adds while loading)
// put right by the next idle Add, removals keeping the order.
TEST(ComponentListOrder, PlacingEachAddGivesTheOrderOfAFullStableSort)
{
    TListFixture f;
    // A fixed seed gives the same sequence of steps on each run, so a failing step number can be
    // reproduced.
    std::mt19937 random(20261228);
    const std::vector<std::string> floors{"1", "2", "3", "B1", "B2", "none"};
    const std::vector<std::pair<std::string, std::string>> kinds{{"柱", "框架柱"}, {"梁", "框架梁"}, {"板", "现浇板"}};
    const auto key = [](TObject* Item) {
        return GetFirstFloorNumber(dynamic_cast<TCaComponent*>(Item)->GetFloorNo());
    };
    // The model: the same pointers in the order the list should have. Components are compared by
    // address because their names repeat.
    std::vector<TObject*> expected;
    const auto make = [&] {
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetName("c" + std::to_string(random() % 50)); // names repeat
        const auto& [category, subClass] = kinds[random() % kinds.size()];
        component->SetCompCategory(category);
        component->SetCompSubClass(subClass);
        component->SetCompFloorIDPath("F" + floors[random() % floors.size()]); // "Fnone" finds no floor
        component->SetOwner(f.FList.get());
        return component;
    };
    const auto order = [&] {
        std::vector<TObject*> items;
        for (int i = 0; i < f.FList->GetCount(); ++i)
            items.push_back(f.FList->GetItem(i));
        return items;
    };
    for (int step = 0; step < 600; ++step) {
        const unsigned roll = random() % 100;
        const int count = f.FList->GetCount();
        // Four in five steps add, one in twenty inserts, one in twenty moves and one in ten
        // deletes, so the list grows over the run. A move drawn with fewer than two entries falls
        // through to the delete.
        if (roll < 80) {
            const bool idle = random() % 10 != 0;
            f.FRoot.State = idle ? 0 : posLoadingOrCalculating;
            TCaComponent* component = make();
            const int index = f.FList->Add(component);
            expected.push_back(component);
            // Only an idle Add sorts the model. A loading Add stays at the end, and the next idle
            // one must repair it together with any disorder left by Insert or Move.
            if (idle)
                std::stable_sort(expected.begin(), expected.end(),
                                 [&](TObject* A, TObject* B) { return key(A) < key(B); });
            ASSERT_EQ(index, std::find(expected.begin(), expected.end(), component) - expected.begin());
        } else if (roll < 85) {
            const int at = static_cast<int>(random() % static_cast<unsigned>(count + 1));
            TCaComponent* component = make();
            // State is still whatever the last Add step set; Insert must use the given index in
            // either mode. An index equal to the count appends.
            f.FList->Insert(at, component);
            expected.insert(expected.begin() + at, component);
        } else if (roll < 90 && count > 1) {
            const int from = static_cast<int>(random() % static_cast<unsigned>(count));
            const int to = static_cast<int>(random() % static_cast<unsigned>(count));
            f.FList->Move(from, to);
            // The target index counts after the removal: moving 1 to 3 in a, b, c, d first leaves
            // a, c, d and then gives a, c, d, b.
            TObject* moved = expected[static_cast<std::size_t>(from)];
            expected.erase(expected.begin() + from);
            expected.insert(expected.begin() + to, moved);
        } else if (count > 0) {
            const int at = static_cast<int>(random() % static_cast<unsigned>(count));
            // The model drops its pointer first, so it does not keep one to an entry the list has
            // deleted.
            expected.erase(expected.begin() + at);
            f.FList->Delete(at);
        }
        ASSERT_EQ(order(), expected) << "step " << step;
    }
    f.FRoot.State = 0;
}

// A component's floor may change after it was placed without the list
// knowing (floor instances are added before their floor is set), so the
// entries need not stand in floor order. The place of an Add must still be
// the one a binary search over the entries before it finds, probe for probe.
TEST(ComponentListOrder, APlacedAddFindsWhatABinarySearchOverTheEntriesFinds)
{
    TListFixture f;
    std::mt19937 random(76);
    const std::vector<std::string> floors{"1", "2", "3", "B1", "none"};
    const auto key = [](TObject* Item) {
        return GetFirstFloorNumber(dynamic_cast<TCaComponent*>(Item)->GetFloorNo());
    };
    std::vector<TCaComponent*> made;
    int displaced = 0;
    for (int step = 0; step < 400; ++step) {
        if (!made.empty() && random() % 4 == 0) {
            // Changes the floor of an entry already in the list, which stays where it is. This is
            // how the keys get out of order.
            made[random() % made.size()]->SetCompFloorIDPath("F" + floors[random() % floors.size()]);
            continue;
        }
        // The keys in list order, read afresh before each Add because floors may have changed
        // since the last one.
        std::vector<std::int32_t> keys;
        for (int i = 0; i < f.FList->GetCount(); ++i)
            keys.push_back(key(f.FList->GetItem(i)));
        auto* component = kvld::NewObject<TCaComponent>();
        component->SetCompFloorIDPath("F" + floors[random() % floors.size()]);
        component->SetOwner(f.FList.get());
        const std::int32_t own = key(component);
        // A last key not above the new one means append, without a search. Otherwise the result
        // depends on the entries probed: for keys 3, 1, 2 and a new key 1, the search looks at the
        // middle 1, then at the 2, and answers index 2 although a 3 stands in front.
        const auto searched = keys.empty() || keys.back() <= own
            ? keys.end()
            : std::upper_bound(keys.begin(), keys.end(), own);
        // Counts the Adds that met unsorted keys and did not go to the end. The check after the
        // loop makes sure there were enough of them for the comparison to mean something.
        displaced += !std::is_sorted(keys.begin(), keys.end()) && searched != keys.end();
        ASSERT_EQ(f.FList->Add(component), searched - keys.begin()) << "step " << step;
        made.push_back(component);
    }
    EXPECT_GT(displaced, 50) << "most adds met entries out of floor order";
}
