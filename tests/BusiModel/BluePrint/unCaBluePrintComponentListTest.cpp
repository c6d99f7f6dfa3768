/*
 * Drives a component list through stub components and checks what the list asks of them, in which
 * order, and how it arranges them. The stubs write each request to one shared text log, so a
 * single comparison covers both the calls made and their sequence. A scene owns the log and the
 * list, and fills in a stub completely before handing it to the list. Other tests compare the
 * list's order with a sorted model, write and reread its file form, and sort it between undo steps
 * under strict pages.
 */
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "support/BluePrintCompCalcStub.h"
#include "support/ElementHolder.h"
#include "support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A sheet component of the list's passes: it logs what the list asks of it.
class TPassStub : public TCaBaseItemNotify, public kvld::test::TBluePrintCompCalcStub, public ICaScript {
    KVLD_CLASS(TPassStub, TCaBaseItemNotify)

public:
    // Borrowed from the scene and used without a null check, so it must be set before the list can
    // calculate, join, query or remove the stub.
    std::vector<std::string>* FLog = nullptr;
    bool FHost = false;
    bool FWallWithRelated = false;
    bool FCalculated = false;
    // True by default, so a stub counts as up to date unless a test marks it stale. It is separate
    // from FCalculated, which belongs to the quantity pass.
    bool FDeductCalculated = true;
    int FSortOrder = 0;
    // The kinds of the change messages received, in order of arrival; duplicates are kept.
    std::vector<int> FKinds;
    // The quantity pass fails while this one is not calculated.
    TPassStub* FWaitsOn = nullptr;
    // Handed to the list's pool while the parameters are recalculated.
    TObject* FDeferredParam = nullptr;
    // A wall drawn as a line area, with its join reach when known.
    bool FWall = false;
    // Empty stands for an unknown reach: GetJoinReach then returns false and leaves the caller's
    // box untouched.
    std::optional<std::array<double, 4>> FReach;

    void SetCalculated(bool Value) override { FDeductCalculated = Value; }
    bool GetDeductCalculated() override { return FDeductCalculated; }
    int RecalcParams() override
    {
        // The parameter is offered on every call, since the field is not cleared afterwards.
        if (FDeferredParam)
            kvld::AddToOwnerCalcPool(this, FDeferredParam);
        return 0;
    }
    int CalculateComponent() override
    {
        // Logged before the outcome is known, so a failed attempt leaves an entry too and a retry
        // shows up as a second one.
        FLog->push_back(GetName());
        // Failure shows only in this flag, as the return value is 0 either way. A stub that waits
        // on itself reads its own flag while it is still false, and so stays uncalculated.
        FCalculated = !FWaitsOn || FWaitsOn->FCalculated;
        return 0;
    }
    bool GetComponentCalculated() override { return FCalculated; }
    bool IsHost() override { return FHost; }
    bool IsHostOrWallWithRelated() override { return FHost || FWallWithRelated; }
    int GetSortOrder() override { return FSortOrder; }
    bool IsLineArea() override { return FWall; }
    bool IsWallOrCouplingBeam() override { return FWall; }
    bool GetJoinReach(std::array<double, 4>& Box) override
    {
        if (FReach)
            Box = *FReach;
        return FReach.has_value();
    }
    void JoinWith(TObject* Other, bool& Changed) override
    {
        // The cast is not checked, so the other item must also be a TPassStub; the scenes here put
        // nothing else in their lists.
        FLog->push_back(GetName() + ">" + dynamic_cast<TPassStub*>(Other)->GetName());
        Changed = false;
    }

    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view, double&, std::string&) override { return false; }
    bool GetRuleText(std::string_view, std::string&) override { return false; }
    ICaScript* GetNamespaceObject(std::string_view Name) override
    {
        // The entry holds the path as it reached this stub, which shows how much of it the list
        // had already used up. The null answer means nothing was found here.
        FLog->push_back(GetName() + "?" + std::string(Name));
        return nullptr;
    }

    void BeforeRemove(TObject* Sender) override
    {
        FLog->push_back("-" + GetName());
        TCaBaseItemNotify::BeforeRemove(Sender);
    }

protected:
    bool DispatchMessage(TMessage& Message) override
    {
        // Change messages stop here and are only recorded, without the base class reacting to
        // them; all other messages take the normal route.
        if (Message.Msg != CM_CHANGE)
            return TCaBaseItemNotify::DispatchMessage(Message);
        FKinds.push_back(static_cast<int>(Message.WParam));
        return true;
    }
};

// A sheet component the list's calculation pool can retry.
class TPooledStub : public TPassStub, public ICaCalculate {
    KVLD_CLASS(TPooledStub, TPassStub)

public:
    bool GetIsCalculated() override { return FCalculated; }
    // Runs the same code as the list's own pass, so a retry from the pool writes the same name to
    // the log and sets the same flag.
    int Calculate() override { return CalculateComponent(); }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
};

// A parameter that can only be worked out once its source is calculated.
class TDeferredParam : public TObject, public ICaCalculate {
    KVLD_CLASS(TDeferredParam, TObject)

public:
    bool FCalculated = false;
    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override
    {
        // Succeeds on the first attempt, so the flag tells whether anything ran this parameter at
        // all.
        FCalculated = true;
        return 0;
    }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }
};

struct TScene {
    // Must stay declared before FList: members are destroyed in reverse order, so the log outlives
    // the list and the stubs that point to it.
    std::vector<std::string> FLog;
    std::unique_ptr<TCaBluePrintComponentList> FList = kvld::MakeObject<TCaBluePrintComponentList>();
    // What the last Add returned, -1 before the first. It is the append index, which can differ
    // from the place where the component ends up.
    int FAddedAt = -1;

    // Sets every property before the list's Add, because the list places a component by its sort
    // order at that moment. The list keeps the stub, and the caller gets a borrowed pointer for
    // further settings.
    template <class TStub = TPassStub>
    TStub* Add(std::string_view Name, bool Host = false, bool WallWithRelated = false, int SortOrder = 0)
    {
        auto* stub = kvld::NewObject<TStub>();
        stub->FSortOrder = SortOrder;
        stub->SetName(Name);
        stub->FLog = &FLog;
        stub->FHost = Host;
        stub->FWallWithRelated = WallWithRelated;
        stub->SetOwner(FList.get());
        FAddedAt = FList->Add(stub);
        return stub;
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TPassStub, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TPooledStub, TPassStub, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TDeferredParam, TObject, nullptr, {})

TEST(BluePrintComponentList, HostsAreCalculatedAfterAllOthers)
{
    TScene scene;
    scene.Add("host", true);
    scene.Add("a");
    // Already calculated, so the pass must skip it: "b" is absent from the expected log, while the
    // host moves from first place to last.
    scene.Add("b")->FCalculated = true;
    scene.Add("c");
    EXPECT_EQ(scene.FList->Calculate(), 0);
    EXPECT_EQ(scene.FLog, (std::vector<std::string>{"a", "c", "host"}));
    EXPECT_TRUE(scene.FList->GetCalculated());

    scene.FLog.clear();
    // Only the components are reset here. The list's own flag stays set, and that alone makes the
    // next Calculate do nothing.
    for (int i = 0; i < scene.FList->GetCount(); ++i)
        static_cast<TPassStub*>(scene.FList->EntryAt(i))->FCalculated = false;
    EXPECT_EQ(scene.FList->Calculate(), 0);
    EXPECT_TRUE(scene.FLog.empty()) << "a calculated list calculates nothing";
}

TEST(BluePrintComponentList, WhatCannotFinishIsRetriedInTheCalculationPool)
{
    TScene scene;
    auto* host = scene.Add<TPooledStub>("host", true);
    auto* wall = scene.Add<TPooledStub>("wall");
    // Hosts run last, so the wall's first attempt is bound to fail: its host has not been
    // calculated yet.
    wall->FWaitsOn = host;
    EXPECT_EQ(kvld::FindOwnerCalcPool(wall), static_cast<ICaCalcPool*>(scene.FList.get()));

    EXPECT_EQ(scene.FList->Calculate(), 0);
    // The wall fails, the host succeeds, and the pool then runs the wall again with its source
    // ready.
    EXPECT_EQ(scene.FLog, (std::vector<std::string>{"wall", "host", "wall"}));
    EXPECT_TRUE(wall->FCalculated);
    const TCaCompCalcPool& calculated = scene.FList->GetCalculatedPool();
    ASSERT_EQ(calculated.GetCount(), 2);
    // The pool lists the wall first although the host was added to the list earlier and the wall
    // finished later: the order is that of the first attempts.
    EXPECT_EQ(calculated.GetItem(0), wall);
    EXPECT_EQ(calculated.GetItem(1), host);

    // A component that waits on one that never gets calculated fails the pass.
    TScene stuck;
    // Waits on itself and is a plain stub without ICaCalculate, so neither the pass nor a retry
    // can complete it, and "waiting" stays blocked as well.
    auto* never = stuck.Add("never");
    never->FWaitsOn = never;
    stuck.Add<TPooledStub>("waiting")->FWaitsOn = never;
    EXPECT_EQ(stuck.FList->Calculate(), -1);
    // The list counts as calculated even after a failed pass, so a further Calculate would not try
    // again until the flag is reset.
    EXPECT_TRUE(stuck.FList->GetCalculated());
}

TEST(BluePrintComponentList, DeductionPassesWorkOffWhatTheParametersHandIn)
{
    TScene scene;
    // Lives on the stack, so whatever is handed its pointer may only borrow it and must not delete
    // it.
    TDeferredParam param;
    scene.Add("a")->FDeferredParam = &param;
    scene.FList->CalculateDeductions();
    EXPECT_FALSE(param.FCalculated) << "outside a project";

    kvld::test::TProjectRootStub project;
    scene.FList->SetOwner(&project);
    scene.FList->CalculateDeductions();
    EXPECT_TRUE(param.FCalculated);
    EXPECT_EQ(scene.FList->CalculatePool(), 0) << "the pool ends empty";
    // The project was declared after the scene and is destroyed first. Without this line the list
    // would be left with a dangling owner when its own turn comes.
    scene.FList->SetOwner(nullptr);
}

TEST(BluePrintComponentList, StaleWallsAreFittedToTheWallsTheyMayReachInListOrder)
{
    TScene scene;
    // Adds a wall with a box given as left, low, right and high limits. Stale is the inverse of
    // the stub's flag: a stale wall is one whose deductions are not calculated.
    const auto wall = [&](std::string_view Name, bool Stale, std::optional<std::array<double, 4>> Reach) {
        TPassStub* stub = scene.Add(Name);
        stub->FWall = true;
        stub->FDeductCalculated = !Stale;
        stub->FReach = Reach;
    };
    // Its box ends at x = 10, exactly where b's begins, and their y ranges share 5 to 10, so
    // touching is enough. The box of c starts at 100 and is out of reach.
    wall("a", true, std::array<double, 4>{0, 0, 10, 10});
    wall("b", false, std::array<double, 4>{10, 5, 20, 20}); // meets a's edge
    wall("c", false, std::array<double, 4>{100, 100, 110, 110});
    wall("d", true, std::nullopt);
    wall("e", false, std::nullopt);
    wall("f", true, std::array<double, 4>{90, 90, 100, 100}); // meets c's corner
    // Starts at 10.5 where a ends at 10, so a gap of half a unit already keeps the two apart.
    wall("g", false, std::array<double, 4>{10.5, 10.5, 11, 11}); // meets neither a nor f
    // Stale but no wall, so it must appear on neither side of a join.
    scene.Add("slab")->FDeductCalculated = false;
    scene.FList->JoinWallsAndCouplingBeams();
    // Only the stale walls a, d and f stand on the left. Without a known reach, d meets all six
    // others, while a and f also take d and e because those two cannot be ruled out. A pair of
    // stale walls is joined from both sides, as in a>d and d>a.
    const std::vector<std::string> expected{"a>b", "a>d", "a>e", "d>a", "d>b", "d>c", "d>e", "d>f", "d>g",
                                            "f>c", "f>d", "f>e"};
    EXPECT_EQ(scene.FLog, expected) << "a wall of unknown reach is tried with every wall";
}

TEST(BluePrintComponentList, ComponentsKeepTheOrderOfTheirKinds)
{
    TScene scene;
    const auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < scene.FList->GetCount(); ++i)
            out.push_back(scene.FList->EntryAt(i)->GetName());
        return out;
    };
    scene.Add("wall", false, false, 400);
    scene.Add("pillar", false, false, 100);
    // The pillar now stands at 0, ahead of the wall, yet Add reports 1, the end of the list at the
    // time of the call.
    EXPECT_EQ(scene.FAddedAt, 1) << "the index it was appended at";
    scene.Add("beam", false, false, 300);
    scene.Add("pillar2", false, false, 100);
    EXPECT_EQ(names(), (std::vector<std::string>{"pillar", "pillar2", "beam", "wall"}));

    // Loaded in file order (Insert does not sort), the kinds come together
    // when the list element ends, and when a pass finishes an uncalculated list.
    scene.FList->Insert(-1, scene.FList->Extract(scene.FList->EntryAt(0)));
    // Index -1 appends, so the order is now pillar2, beam, wall, pillar.
    EXPECT_EQ(names().back(), "pillar");
    int action = 0;
    // The element name is matched without regard to case, as the file itself writes it in
    // capitals. The sort is stable: pillar comes after pillar2 because it stood behind it just
    // before.
    scene.FList->EndElement("blueprintcomplist", action);
    EXPECT_EQ(names(), (std::vector<std::string>{"pillar2", "pillar", "beam", "wall"}));
    // Puts the wall in front of everything, which gives FinishCalculation an order to repair.
    scene.FList->Insert(0, scene.FList->Extract(scene.FList->EntryAt(3)));
    scene.FList->FinishCalculation();
    EXPECT_EQ(names(), (std::vector<std::string>{"pillar2", "pillar", "beam", "wall"}));
}

// An Add places the component where appending it and sorting the whole list
// by kind would: after the last of its order, whatever came before it, and
// after a change that left the list out of kind order (an insertion, a move, a
// sort by properties) the whole list is sorted again.
TEST(BluePrintComponentList, AnAddGivesTheOrderOfAStableSortByKind)
{
    TScene scene;
    // The model of the right order: it gets each change the list gets, and the two are compared
    // after the steps.
    std::vector<TPassStub*> expected;
    // A failed ASSERT leaves only this lambda, not the test, so later steps still run and report
    // under their own trace.
    const auto expectOrder = [&](const std::string& Step) {
        SCOPED_TRACE(Step);
        ASSERT_EQ(scene.FList->GetCount(), static_cast<int>(expected.size()));
        for (int i = 0; i < scene.FList->GetCount(); ++i)
            EXPECT_EQ(scene.FList->EntryAt(i), expected[static_cast<std::size_t>(i)]) << i;
        // Reads jumping about a long list answer from its tables of places.
        const int count = scene.FList->GetCount();
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < count; ++i) {
                // Steps of 37 taken modulo the count scatter the reads: with 5 items the first
                // round visits 0, 2, 4, 1, 3. The second round starts 11 further on.
                const int at = (i * 37 + round * 11) % count;
                ASSERT_EQ(scene.FList->EntryAt(at), expected[static_cast<std::size_t>(at)]) << at;
                ASSERT_EQ(scene.FList->IndexOf(expected[static_cast<std::size_t>(at)]), at) << at;
            }
    };
    const auto add = [&](int SortOrder) {
        const std::string name = std::to_string(SortOrder) + "-" + std::to_string(expected.size());
        expected.push_back(scene.Add(name, false, false, SortOrder));
        // Appending and then sorting stably puts a newcomer behind its equals: after 300, 100, 500
        // and 200, a second 100 lands at index 1.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const TPassStub* A, const TPassStub* B) { return A->FSortOrder < B->FSortOrder; });
        EXPECT_EQ(scene.FAddedAt, scene.FList->GetCount() - 1) << "the index it was appended at";
        expectOrder("add " + name);
    };
    // Lowest, highest, between, equal to the first, the last and one between.
    for (const int order : {300, 100, 500, 200, 100, 500, 300, 400, 50, 600, 300})
        add(order);

    TPassStub* last = expected.back();
    scene.FList->Extract(last);
    // The 600 now leads the list, so the next add cannot just look for the end of its kind; it
    // must also bring the 600 back to the end.
    scene.FList->Insert(0, last);
    expected.erase(expected.end() - 1);
    expected.insert(expected.begin(), last);
    expectOrder("inserted out of order");
    add(200);
    // Carries the 50 from the front to the end; the rotate below does the same to the model. The
    // 700 added next must end up behind it all, with the 50 first again.
    scene.FList->Move(0, scene.FList->GetCount() - 1);
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    add(700);
    add(100);
    scene.FList->Delete(2);
    // The model has to drop the pointer too, or the sort in the next add would read a component
    // that has left the list.
    expected.erase(expected.begin() + 2);
    add(100);
    add(300);
    // Long enough for those tables, each kind placed among the others.
    for (int i = 0; i < 60; ++i)
        add((i * 7919) % 9 * 100);
}

TEST(BluePrintComponentList, ClearRemovesHostsAndWallsWithRelatedComponentsLast)
{
    TScene scene;
    scene.Add("wall", false, true);
    scene.Add("a");
    scene.Add("host", true);
    scene.Add("b");
    // Makes a component current that Clear is about to remove, so the list must also let go of
    // this pointer.
    scene.FList->SetCurrentComponent(scene.FList->EntryAt(1));
    scene.FList->Clear();
    // Two sweeps, each from the back: b and a go first, then the host at index 2 and the wall at
    // index 0, which were passed over.
    EXPECT_EQ(scene.FLog, (std::vector<std::string>{"-b", "-a", "-host", "-wall"}));
    EXPECT_EQ(scene.FList->GetCount(), 0);
    EXPECT_EQ(scene.FList->GetCurrentComponent(), nullptr);
}

TEST(BluePrintComponentList, ChangeNoticesAreRecordedAndPassedDown)
{
    TScene scene;
    TPassStub* a = scene.Add("a");
    TPassStub* b = scene.Add("b");
    // Set beforehand so that the notices have something to reset.
    scene.FList->SetCalculated(true);
    for (int kind : {7, 60}) {
        TCalcInfo info{nullptr, nullptr, cdDownward, {}};
        TMessage message{CM_CHANGE, kind, &info, 0};
        scene.FList->Notify(message);
    }
    EXPECT_FALSE(scene.FList->GetCalculated());
    EXPECT_TRUE(scene.FList->GetReceivedChangeKinds().test(7));
    EXPECT_EQ(scene.FList->GetReceivedChangeKinds().count(), 1U) << "kinds above 55 are not recorded";
    // The limit applies to the list's own record only: kind 60 leaves no mark there but still
    // reaches both components.
    EXPECT_EQ(a->FKinds, (std::vector<int>{7, 60}));
    EXPECT_EQ(b->FKinds, (std::vector<int>{7, 60}));
}

TEST(BluePrintComponentList, RemoveAndExtractRefuseWhatIsNoItem)
{
    TScene scene;
    TObject stranger;
    for (int i = 0; i < 2; ++i) {
        try {
            if (i == 0)
                scene.FList->Remove(&stranger);
            else
                scene.FList->Extract(&stranger);
            // Ends the whole test when no exception came, rather than going on to the second case.
            FAIL() << "no item";
        } catch (const std::exception& e) {
            // The two messages differ only in the class they name, so comparing the full text
            // shows which of the two calls refused.
            EXPECT_STREQ(e.what(), i == 0 ? "TCaBaseComponentList的子项必须是TCaBaseItem或其派生类!"
                                          : "TCaComponentList的子项必须是TCaBaseItem或其派生类!");
        }
    }
    TPassStub* a = scene.Add("a");
    EXPECT_EQ(scene.FList->Extract(a), a);
    EXPECT_EQ(scene.FList->GetCount(), 0);
    // Extract hands the component back without destroying it, so from then on the caller has to
    // delete it.
    delete a;
}

TEST(BluePrintComponentList, ItsFileHoldsOneComponentElementPerComponent)
{
    auto list = kvld::MakeObject<TCaBluePrintComponentList>();
    int id = 11;
    for (const char* name : {"Q1", "Q2"}) {
        auto* component = kvld::NewObject<TCaBluePrintComponent>();
        component->SetName(name);
        component->SetRelatedCompList({std::string(name) + "\\1"});
        component->SetOwner(list.get());
        component->SetIDValue(static_cast<std::uint32_t>(id++));
        list->Add(component);
    }
    int saved = 0;
    list->OnSaveStep = [&](TCaBluePrintComponentList*, int) { ++saved; };
    const std::string xml = kvld::test::Written(*list);
    EXPECT_EQ(saved, 2);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // of the text.
    EXPECT_EQ(xml.rfind("<BLUEPRINTCOMPLIST ID=", 0), 0U) << xml;
    EXPECT_NE(xml.find("<COMP ID="), std::string::npos) << xml;

    auto read = kvld::MakeObject<TCaBluePrintComponentList>();
    int before = 0, after = 0;
    read->OnBeforeReadComp = [&](TCaBluePrintComponentList*, int) { ++before; };
    read->OnAfterReadComp = [&](TCaBluePrintComponentList*, int) { ++after; };
    kvld::test::TElementHolder holder(*read, "BLUEPRINTCOMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    // Stops here on a wrong count, because the access to entry 1 below relies on it.
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
    auto* second = dynamic_cast<TCaBluePrintComponent*>(read->EntryAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetName(), "Q2");
    EXPECT_EQ(second->GetRelatedCompList(), (std::vector<std::string>{"Q2\\1"}));
    EXPECT_EQ(read->FindChildByID(second->GetID()), second);
    // Writing the reread list must give the same text, so a lost, changed or reordered written
    // value would show up here.
    EXPECT_EQ(kvld::test::Written(*read), xml);
}

TEST(BluePrintComponentList, NamespacePathsReachEveryComponentOrTheOneOfTheirID)
{
    TScene scene;
    TPassStub* a = scene.Add("a");
    a->SetIDValue(12);
    TPassStub* b = scene.Add("b");
    b->SetIDValue(13);
    // With nothing after the number, it is not taken as an ID: every component is asked for "12",
    // although a carries that ID.
    EXPECT_EQ(scene.FList->GetNamespaceObject("构件列表\\12"), nullptr);
    EXPECT_EQ(scene.FLog, (std::vector<std::string>{"a?12", "b?12"}));
    scene.FLog.clear();
    EXPECT_EQ(scene.FList->GetNamespaceObject("构件列表\\13\\宽度"), nullptr);
    // Here a further part follows, so 13 selects b alone and is removed from the path before b is
    // asked.
    EXPECT_EQ(scene.FLog, (std::vector<std::string>{"b?宽度"}));
    scene.FLog.clear();
    EXPECT_EQ(scene.FList->GetNamespaceObject("其他\\12"), nullptr);
    EXPECT_TRUE(scene.FLog.empty());
}

TEST(BluePrintComponentList, SortByPropsOrdersByNumbersAndLeavesUnicodeTextsAlone)
{
    TScene scene;
    const int tags[] = {2, 1, 2, 0};
    const char* names[] = {"b", "c", "a", "d"};
    for (int i = 0; i < 4; ++i)
        scene.Add(names[i])->SetTag(tags[i]);
    const auto order = [&] {
        std::string text;
        for (int i = 0; i < scene.FList->GetCount(); ++i)
            text += dynamic_cast<TCaBaseItem*>(scene.FList->GetItem(i))->GetName();
        return text;
    };
    // Names are texts and do not take part in the ordering, so the list stays as it was added.
    scene.FList->SortByProps({"Name"}, {false});
    EXPECT_EQ(order(), "bcad");
    scene.FList->SortByProps({"Tag"}, {false});
    EXPECT_EQ(order(), "dcba") << "equal tags keep their order";
    scene.FList->SortByProps({"Tag"}, {true});
    // Descending order does not reverse equals: b and a, both tagged 2, stay in the order the
    // previous sort left them.
    EXPECT_EQ(order(), "bacd");
    // An unknown property decides nothing, and the next one in the list takes over.
    scene.FList->SortByProps({"NoSuchProperty", "Tag"}, {false, false});
    EXPECT_EQ(order(), "dcba");
}

namespace {

struct BluePrintComponentListPages : kvld::test::PagesTest {};

} // namespace

// A calculation between the steps sorts a list already in kind order: with
// strict pages, a write faults where it happens, and the next undo takes its
// step.
TEST_F(BluePrintComponentListPages, SortingAListInKindOrderWritesNoPage)
{
    // Optional, so that the scene can be both built and destroyed inside a non-undoable scope
    // instead of at the end of the test.
    std::optional<TScene> scene;
    {
        // Keeps the first two components out of the undo history, so that the only step to take
        // back is the beam.
        const TCaNonUndoableScope setUp;
        scene.emplace();
        scene->Add("wall", false, false, 400);
        scene->Add("pillar", false, false, 100);
    }
    ASSERT_EQ(Store().BeginTransaction("布置", 1), kvld::kUndoDone);
    scene->Add("beam", false, false, 300);
    ASSERT_EQ(Store().CommitTransaction(1), kvld::kUndoDone);

    // Runs outside any transaction on pillar, beam, wall, which is already in order. Even
    // rewriting the same values would count as a write and fault.
    scene->FList->SortByKindAndIndex();
    EXPECT_EQ(scene->FList->EntryAt(1)->GetName(), "beam");
    EXPECT_EQ(Store().Undo(1), kvld::kUndoDone);
    EXPECT_EQ(scene->FList->GetCount(), 2);
    // Has to be alive during the reset below, since tearing down the list changes undoable data
    // outside a transaction.
    const TCaNonUndoableScope closing;
    scene.reset();
}
