/*
 * Drives a component list through calculating, editing, sorting, searching, copying and clearing.
 * A calculation runs the items in list order; one that is not ready puts itself into the list's
 * pool through its owners, and the list works the pool off after its own pass. The test component
 * logs its attempts and takes its readiness from a callback, which makes that order visible. The
 * fixture gives each test a fresh list, and its helpers build the tree the checks run on.
 */
#include "BusiModel/Components/unCaBaseComponentList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A component that calculates when Ready says so and otherwise hands itself to
// the pool above it, as a component waiting for another one does.
class TCalcComponent : public TCaBaseComponent {
    KVLD_CLASS(TCalcComponent, TCaBaseComponent)

public:
    std::function<bool()> FReady = [] { return true; };
    std::string* FLog = nullptr;

    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override
    {
        // Logged before readiness is asked, so the log shows attempts, failed ones included.
        if (FLog)
            *FLog += GetName();
        FCalculated = FReady();
        // Waiting shows in the flag and the pool, not in the return value, which stays 0. An
        // attempt made from the pool that fails queues the component again while the pool is being
        // worked off.
        if (!FCalculated)
            AddToCalcPool(this);
        return 0;
    }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

private:
    bool FCalculated = false;
};
KVLD_DEFINE_CLASS_INLINE(TCalcComponent, TCaBaseComponent, kvld::NewModelObject<TCalcComponent>, {})

// The base list alone: it takes components of any class.
class TPlainList : public TCaBaseComponentList {
    KVLD_CLASS(TPlainList, TCaBaseComponentList)

public:
    TPlainList() : TCaBaseComponentList("COMPLIST") {}
};
KVLD_DEFINE_CLASS_INLINE(TPlainList, TCaBaseComponentList, kvld::NewModelObject<TPlainList>, {})

TCalcComponent* NewComponent(const char* Name)
{
    auto* component = kvld::NewObject<TCalcComponent>();
    component->SetName(Name);
    return component;
}

class BaseComponentList : public ::testing::Test {
protected:
    TCalcComponent* Add(const char* Name, std::uint32_t ID = 0)
    {
        TCalcComponent* component = NewComponent(Name);
        component->SetOwner(FList.get()); // takes a new ID
        // Has to follow SetOwner, whose new ID would otherwise replace this one. Components added
        // without an ID therefore all carry 0.
        component->SetIDValue(ID);
        FList->Add(component);
        return component;
    }
    TCalcComponent* AddSub(TCaBaseComponent* Parent, const char* Name, std::uint32_t ID = 0)
    {
        TCalcComponent* sub = NewComponent(Name);
        Parent->AddChild(sub);
        sub->SetIDValue(ID);
        return sub;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FList->GetCount(); ++i)
            names.push_back(static_cast<TCaBaseItem*>(FList->GetItem(i))->GetName());
        return names;
    }

    std::unique_ptr<TPlainList> FList = kvld::MakeObject<TPlainList>();
    std::string FLog;
};

} // namespace

TEST_F(BaseComponentList, CalculatesInListOrderThenWhatWaitedAndOnlyOnceUntilAChange)
{
    TCalcComponent* a = Add("A");
    TCalcComponent* b = Add("B");
    TCalcComponent* c = Add("C");
    for (TCalcComponent* component : {a, b, c})
        component->FLog = &FLog;
    // B waits for C, which stands after it. The pass runs A, B and C, B fails and goes to the
    // pool, and the pool runs it again once C is done: "ABCB".
    b->FReady = [&] { return c->GetIsCalculated(); };

    EXPECT_EQ(FList->Calculate(), 0);
    EXPECT_EQ(FLog, "ABCB");
    EXPECT_TRUE(b->GetIsCalculated());
    EXPECT_TRUE(FList->GetIsCalculated());

    // The list's own flag is still set, so the next Calculate returns without looking at its
    // components and B stays uncalculated.
    b->SetIsCalculated(false);
    EXPECT_EQ(FList->Calculate(), 0);
    EXPECT_EQ(FLog, "ABCB");

    // Once the list's flag is dropped only what is not calculated runs again.
    FList->SetIsCalculated(false);
    // A and C are still calculated and are skipped; B runs once, and at once succeeds since C is
    // ready, adding a single "B".
    EXPECT_EQ(FList->Calculate(), 0);
    EXPECT_EQ(FLog, "ABCBB");
}

TEST_F(BaseComponentList, IsCalculatedEvenWhenThePoolHadToDropAComponent)
{
    TCalcComponent* never = Add("N");
    never->FLog = &FLog;
    never->FReady = [] { return false; };

    // N is tried in the list's pass and once more from the pool, hence "NN". The -1 is the sign
    // that something was dropped: the list still counts as calculated and the pool ends up empty.
    EXPECT_EQ(FList->Calculate(), -1);
    EXPECT_EQ(FLog, "NN");
    EXPECT_FALSE(never->GetIsCalculated());
    EXPECT_TRUE(FList->GetCalculated());
    EXPECT_EQ(FList->GetCalcPool().GetCount(), 0);
}

TEST_F(BaseComponentList, ComponentsBelowTheListReachItsPool)
{
    TCalcComponent* top = Add("top");
    TCalcComponent* sub = AddSub(top, "sub");
    TObject waiting;
    // The request climbs from the sub-component past its parent to the list. 0 means taken, -1
    // refused, as for the null below.
    EXPECT_EQ(sub->AddToCalcPool(&waiting), 0);
    EXPECT_EQ(top->AddToCalcPool(nullptr), -1);
    EXPECT_EQ(FList->GetCalcPool().GetItem(0), &waiting);

    auto loose = kvld::MakeObject<TCaBaseComponent>();
    // With no list above it there is no pool to reach, so even a valid object is refused.
    EXPECT_EQ(loose->AddToCalcPool(&waiting), -1);
}

TEST_F(BaseComponentList, TakesOnlyComponentsAndAppendsOutsideItsRange)
{
    auto item = kvld::MakeObject<TCaBaseItem>();
    item->SetOwner(FList.get());
    // A base item with the right owner is still refused because it is not a component. Insert has
    // no result to report this, so the count below checks it.
    EXPECT_EQ(FList->Add(item.get()), -1);
    EXPECT_EQ(FList->Add(nullptr), -1);
    FList->Insert(0, item.get());
    EXPECT_EQ(FList->GetCount(), 0);

    Add("a");
    // With "a" in the list the count is 1, so index 1 is the end, 5 lies past it and -1 before the
    // start. None of them fails; all three append in turn.
    for (const auto& [index, name] : {std::pair{1, "at count"}, {5, "beyond"}, {-1, "below"}}) {
        TCalcComponent* component = NewComponent(name);
        component->SetOwner(FList.get());
        FList->Insert(index, component);
    }
    TCalcComponent* first = NewComponent("first");
    first->SetOwner(FList.get());
    FList->Insert(0, first);
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "a", "at count", "beyond", "below"}));
}

TEST_F(BaseComponentList, RemoveAndExtractTakeOnlyItems)
{
    TObject plain;
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { FList->Remove(&plain); }),
              "TCaBaseComponentList的子项必须是TCaBaseItem或其派生类!");
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { FList->Extract(nullptr); }),
              "TCaComponentList的子项必须是TCaBaseItem或其派生类!");

    Add("a");
    TCalcComponent* b = Add("b");
    Add("c");
    // Extract hands the object to the caller, who must free it; the unique_ptr does so here.
    std::unique_ptr<TObject> extracted(FList->Extract(b));
    EXPECT_EQ(extracted.get(), b);
    // With "b" out, the item at 1 is "c". Remove answers the index the item had.
    EXPECT_EQ(FList->Remove(FList->GetItem(1)), 1);
    // An index outside the list is passed over without an error.
    FList->Delete(7);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a"}));
}

TEST_F(BaseComponentList, SortsByPublishedProperties)
{
    struct TCase {
        std::vector<std::string> FProps;
        std::vector<bool> FDescending;
        std::vector<std::string> FExpected;
    };
    const TCase cases[] = {
        {{"Name"}, {false}, {"B", "a", "ab", "b"}}, // ordinal, case-sensitive
        {{"Name"}, {true}, {"b", "ab", "a", "B"}},
        {{"Tag", "Name"}, {true, false}, {"a", "b", "B", "ab"}},
    };
    for (const TCase& c : cases) {
        FList->Clear();
        // The starting order b, B, ab, a matches none of the expected ones, so a sort that did
        // nothing would fail in every case.
        for (const auto& [name, tag] : {std::pair{"b", 2}, {"B", 1}, {"ab", 1}, {"a", 2}})
            Add(name)->SetTag(tag);
        FList->SortByProps(c.FProps, c.FDescending);
        EXPECT_EQ(Names(), c.FExpected) << c.FProps.size() << c.FDescending[0];
    }
}

TEST_F(BaseComponentList, FindsAComponentByNameOneLevelDeep)
{
    TCalcComponent* host = Add("宿主");
    AddSub(host, "other");
    TCalcComponent* sub = AddSub(host, "Beam");
    AddSub(sub, "deep");
    Add("BEAM");

    // Case is ignored, so "BEAM" would match too, but the children of the first component are
    // searched before the next top component. "deep" lies two levels below a top component and is
    // not found.
    EXPECT_EQ(FList->FindComponentByName("beam"), sub);
    EXPECT_EQ(FList->FindComponentByName("宿主"), host);
    EXPECT_EQ(FList->FindComponentByName("deep"), nullptr);
}

TEST_F(BaseComponentList, FindsTheScriptScopeAtAnIDPath)
{
    // Both top components have ID 5 on purpose. The path "5" gives the first, while "5\7" must go
    // on to the second, since the first has no child 7. "6\7" fails because 7 has to stand under
    // the component named before it.
    TCalcComponent* first = Add("first", 5);
    TCalcComponent* second = Add("second", 5);
    TCalcComponent* sub = AddSub(second, "sub", 7);
    TCalcComponent* deep = AddSub(sub, "deep", 11);
    Add("other", 6);

    struct TCase {
        const char* FPath;
        ICaScript* FExpected;
    };
    const TCase cases[] = {
        {"5", first}, {"5\\7", sub}, {"5\\7\\11", deep}, {"5\\8", nullptr}, {"6\\7", nullptr}, {"9", nullptr}, {"", nullptr},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FList->FindScriptByIDPath(c.FPath), c.FExpected) << c.FPath;
}

TEST_F(BaseComponentList, AssignCopiesTheChildrenAsPlainComponentsThatCompareEqual)
{
    Add("a")->SetCode("1");
    Add("b")->SetCode("2");
    auto copy = kvld::MakeObject<TPlainList>();
    copy->Assign(FList.get());
    ASSERT_EQ(copy->GetCount(), 2);
    auto* child = static_cast<TCaBaseComponent*>(copy->GetItem(1));
    // The source holds TCalcComponent items, but the copies are made as the base class, so what
    // the derived class adds is not carried over.
    EXPECT_EQ(&child->ClassInfo(), &TCaBaseComponent::StaticClassInfo());
    EXPECT_EQ(child->GetOwner(), copy.get());
    EXPECT_EQ(child->GetCode(), "2");

    // With the GUIDs made equal first, the differences found further down come from the children
    // alone.
    copy->SetGUID(FList->GetGUID());
    EXPECT_TRUE(copy->Equals(FList.get()));
    child->SetName("c");
    EXPECT_FALSE(copy->Equals(FList.get()));
    // Takes out the renamed child. The "a" that is left matches, so the lists now differ by their
    // count, 1 against 2.
    copy->Delete(1);
    EXPECT_FALSE(copy->Equals(FList.get()));
}

TEST_F(BaseComponentList, ClearEmptiesTheListForReading)
{
    Add("a");
    Add("b");
    FList->SetCalculated(true);
    FList->Clear();
    EXPECT_EQ(FList->GetCount(), 0);
    // Clear has to drop the flag as well, or a list filled anew would pass for calculated and
    // Calculate would skip it.
    EXPECT_FALSE(FList->GetCalculated());
}

TEST_F(BaseComponentList, TopComponentsKnowTheirPlaceInTheList)
{
    TCalcComponent* a = Add("A");
    TCalcComponent* b = Add("B");
    TCalcComponent* sub = AddSub(a, "S");
    EXPECT_EQ(a->GetIndexInOwner(), 0);
    EXPECT_EQ(b->GetIndexInOwner(), 1);
    EXPECT_EQ(a->GetNextSibling(), b);
    EXPECT_EQ(b->GetNextSibling(), nullptr);
    EXPECT_TRUE(a->IsTopComponent());
    EXPECT_FALSE(sub->IsTopComponent());
    // The path leads to the parent component. A top component is owned by the list, which is not
    // one, so it gets null.
    EXPECT_EQ(a->ResolveObjectPath("父构件"), nullptr);
    EXPECT_EQ(sub->ResolveObjectPath("父构件"), a);
}
