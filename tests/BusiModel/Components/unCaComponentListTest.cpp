/*
 * Follows a TCaComponentList through writing, reading, clearing and calculating, and records what
 * its components and handlers are told on the way. TRemovalRecorder appends its name to gRemoved
 * when it is about to go, which makes the order of a Clear visible. TListEvents notes a label with
 * the list's count at the moment of the call, so "before0" shows both which handler ran and that
 * nothing had been added yet.
 */
#include "BusiModel/Components/unCaComponentList.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shared by all recorders and never emptied by them, so a test clears it just before the removals
// it wants to see.
std::vector<std::string> gRemoved;

// A component that notes when it is told it goes.
class TRemovalRecorder : public TCaComponent {
    KVLD_CLASS(TRemovalRecorder, TCaComponent)

public:
    void BeforeRemove(TObject* Sender) override
    {
        // The name is noted before the base class does its own part of the removal.
        gRemoved.push_back(TCaBasePrjComp::GetName());
        TCaComponent::BeforeRemove(Sender);
    }
};
KVLD_DEFINE_CLASS_INLINE(TRemovalRecorder, TCaComponent, kvld::NewModelObject<TRemovalRecorder>, {})

} // namespace

TEST(ComponentList, OwnsAndWritesItsExpansionStatesAfterTheStorageData)
{
    auto list = kvld::MakeObject<TCaComponentList>();
    // Only this level is closed, so it is the one flag written as "F" in the text expected below.
    list->GetTypeExpandList().FindOrAddByCompID("12")->SetLevelExpanded("构件小类", false);
    const std::string xml = kvld::test::Written(*list);
    const std::size_t states = xml.find("<CPTEList ><CPExpand CPID=\"12\" FLE=\"T\" CSpecE=\"T\" CCateE=\"T\" "
                                        "CSubCE=\"F\"></CPExpand></CPTEList></COMPLIST>");
    ASSERT_NE(states, std::string::npos) << xml;
    EXPECT_LT(xml.find("<SData"), states);

    // Reading empties the states first: the entry read replaces the one held.
    list->GetTypeExpandList().FindOrAddByCompID("99");
    // The entry "99" added above is not in the text; a count of one after reading proves that it
    // was dropped rather than merged.
    kvld::test::TElementHolder holder(*list, "COMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(list->GetTypeExpandList().GetCount(), 1);
    EXPECT_EQ(list->GetTypeExpandList().GetEntry(0)->GetCPID(), "12");
    EXPECT_FALSE(list->GetTypeExpandList().GetEntry(0)->GetLevelExpanded("构件小类"));
    list->Clear();
    EXPECT_EQ(list->GetTypeExpandList().GetCount(), 0);
}

TEST(ComponentList, ClearingRemovesWallsWithRelatedComponentsAfterAllTheRest)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    std::vector<TCaComponent*> made;
    for (const char* name : {"GZZ1", "Q1", "KZ1", "Q2", "Q3"}) {
        auto* component = kvld::NewObject<TRemovalRecorder>();
        component->SetName(name);
        component->SetCompCategory(name[0] == 'Q' ? "墙" : "柱");
        component->SetOwner(list.get());
        list->Add(component);
        made.push_back(component);
    }
    // Q1 and Q2 get related components, Q3 gets none. The name given to Q2 belongs to no component
    // in the list, yet Q2 is held back like Q1: having an entry is enough.
    made[1]->SetRelatedCompList({"gzz"});
    made[3]->SetRelatedCompList({"missing"});
    gRemoved.clear();
    list->Clear();
    // The rest go from back to front: Q3, KZ1, GZZ1. The two walls held back follow from front to
    // back: Q1, Q2.
    EXPECT_EQ(gRemoved, (std::vector<std::string>{"Q3", "KZ1", "GZZ1", "Q1", "Q2"}));
    EXPECT_EQ(list->GetCount(), 0);
    list->SetOwner(nullptr);
}

namespace {

// What the list's handlers heard, with the list's count at each call.
struct TListEvents {
    std::vector<std::string> Heard;
    static void Record(TListEvents& Events, const char* What, TObject* Sender)
    {
        // A sender that is not a component list is noted with -1, which no real count can be.
        auto* list = dynamic_cast<TCaComponentList*>(Sender);
        Events.Heard.push_back(std::string(What) + std::to_string(list ? list->GetCount() : -1));
    }
    // Pairs the function with this object as its data pointer, so the object must stay alive and
    // in place while the list may call the handler.
    kvld::TNotifyEvent Handler(void (*Code)(void*, TObject*)) { return {Code, this}; }
};

} // namespace

TEST(ComponentList, LoadingReportsEveryComponentBeforeAndAfterItIsAddedAndRemovalsReportTheChange)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    kvld::test::AddToList(*list, "KZ1", "柱", "框架柱");
    kvld::test::AddToList(*list, "KL1", "梁", "框架梁");
    const std::string xml = kvld::test::Written(*list);
    // Done before any handler is set, so these removals are not among the events heard.
    list->Clear();

    TListEvents events;
    // A lambda without captures converts to the plain function pointer a handler takes; the
    // recorder comes back through the data argument.
    list->OnBeforeLoadComponent =
        events.Handler([](void* D, TObject* S) { TListEvents::Record(*static_cast<TListEvents*>(D), "before", S); });
    list->OnAfterLoadComponent =
        events.Handler([](void* D, TObject* S) { TListEvents::Record(*static_cast<TListEvents*>(D), "after", S); });
    list->OnListChanged =
        events.Handler([](void* D, TObject* S) { TListEvents::Record(*static_cast<TListEvents*>(D), "changed", S); });
    kvld::test::TElementHolder holder(*list, "COMPLIST");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    // The counts show that each component is announced before it enters the list and again once it
    // is in. No "changed" appears, although OnListChanged is set: loading does not report it.
    EXPECT_EQ(events.Heard, (std::vector<std::string>{"before0", "after1", "before1", "after2"}));

    events.Heard.clear();
    list->Remove(list->GetItem(0));
    list->Delete(0);
    // The change is reported after the entry has gone: two components leave 1, then 0.
    EXPECT_EQ(events.Heard, (std::vector<std::string>{"changed1", "changed0"}));
    list->SetOwner(nullptr);
}

TEST(ComponentList, CalculatingReportsEveryTenthComponentAndPoolsWhatItCalculated)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    std::vector<TCaComponent*> made;
    for (int i = 0; i < 22; ++i)
        made.push_back(kvld::test::AddToList(*list, "Z" + std::to_string(i), "柱", "框架柱"));
    // Two of the 22 are marked as done beforehand, which leaves 20 to calculate.
    made[3]->SetIsCalculated(true);
    made[7]->SetIsCalculated(true);

    TListEvents events;
    list->OnCalcProgress =
        events.Handler([](void* D, TObject* S) { TListEvents::Record(*static_cast<TListEvents*>(D), "progress", S); });
    EXPECT_EQ(list->Calculate(), 0);
    // The 22 is the size of the list, not the progress; the two skipped components do not count
    // towards the tens.
    EXPECT_EQ(events.Heard, (std::vector<std::string>{"progress22", "progress22"})) << "after the 10th and 20th of 20";
    const TCaCompCalcPool& calculated = list->GetCalculatedPool();
    ASSERT_EQ(calculated.GetCount(), 20);
    EXPECT_EQ(calculated.IndexOf(made[3]), -1) << "already calculated";
    EXPECT_EQ(calculated.GetItem(0), made[0]);
    // The pool keeps list order without the two skipped ones, so index 21 of the list becomes 19
    // in the pool.
    EXPECT_EQ(calculated.GetItem(19), made[21]);
    EXPECT_TRUE(list->GetCalculated());
    EXPECT_TRUE(std::ranges::all_of(made, [](TCaComponent* C) { return C->GetIsCalculated(); }));

    events.Heard.clear();
    EXPECT_EQ(list->Calculate(), 0);
    EXPECT_TRUE(events.Heard.empty()) << "a calculated list does nothing";
    // The second call leaves the pool of the first as it was instead of emptying it.
    EXPECT_EQ(list->GetCalculatedPool().GetCount(), 20);
    list->Clear();
    list->SetOwner(nullptr);
}
