#include "BusiModel/Foundation/unCaCompCalcPool.h"

#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/unCaCalcPoolIntf.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

namespace {

// A calculable object that records its calculations in a shared log and
// succeeds when Ready says so; OnCalculate runs first on every calculation.
class TStep : public TObject, public ICaCalculable {
public:
    TStep(std::string Name, std::string& Log) : FName(std::move(Name)), FLog(Log) {}

    std::function<bool()> FReady = [] { return true; };
    std::function<void()> FOnCalculate;

    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override
    {
        FLog += FName;
        if (FOnCalculate)
            FOnCalculate();
        FCalculated = FReady();
        return 0;
    }
    void SetIsCalculated(bool Value) override { FCalculated = Value; }

private:
    std::string FName;
    std::string& FLog;
    bool FCalculated = false;
};

class CalcPool : public ::testing::Test {
protected:
    TCaCompCalcPool FPool;
    std::string FLog;
};

} // namespace

TEST_F(CalcPool, AnEmptyPoolSucceedsAtOnce) { EXPECT_EQ(FPool.CalculatePool(), 0); }

TEST_F(CalcPool, WorksLastEntryFirstAndRetriesWhatWaitsForAnotherEntry)
{
    TStep a("A", FLog), b("B", FLog), c("C", FLog);
    c.FReady = [&] { return a.GetIsCalculated(); }; // C reads A, which comes later in this pass
    FPool.Add(&a);
    FPool.Add(&b);
    FPool.Add(&c);

    EXPECT_EQ(FPool.CalculatePool(), 0);
    EXPECT_EQ(FLog, "CBAC");
    EXPECT_TRUE(c.GetIsCalculated());
    EXPECT_EQ(FPool.GetCount(), 0);
}

TEST_F(CalcPool, APassWithoutProgressDropsTheRestUncalculated)
{
    TStep never("N", FLog), fine("F", FLog);
    never.FReady = [] { return false; };
    FPool.Add(&never);
    FPool.Add(&fine);

    // Pass 1 takes out F; pass 2 changes nothing.
    EXPECT_EQ(FPool.CalculatePool(), -1);
    EXPECT_EQ(FLog, "FNN");
    EXPECT_FALSE(never.GetIsCalculated());
    EXPECT_EQ(FPool.GetCount(), 0);
}

TEST_F(CalcPool, AnObjectHandingItselfInAgainEndsAfterOnePass)
{
    TStep never("N", FLog);
    never.FReady = [] { return false; };
    never.FOnCalculate = [&] { EXPECT_EQ(FPool.Add(&never), 0); };
    FPool.Add(&never);

    EXPECT_EQ(FPool.CalculatePool(), -1);
    EXPECT_EQ(FLog, "N");
}

TEST_F(CalcPool, AnAdditionDuringAPassForcesAnotherPassAndWaitsForIt)
{
    TStep host("H", FLog), added("a", FLog);
    host.FReady = [] { return false; };
    host.FOnCalculate = [&] {
        if (!added.GetIsCalculated())
            FPool.Add(&added);
    };
    FPool.Add(&host);

    // Pass 1 removes nothing but adds; the new entry is first calculated in pass 2.
    EXPECT_EQ(FPool.CalculatePool(), -1);
    EXPECT_EQ(FLog, "HaHH");
    EXPECT_TRUE(added.GetIsCalculated());
}

TEST_F(CalcPool, AnInsertionIsNoAddition)
{
    // Both times the first entry is calculated and puts in a second one; only
    // an addition earns that one a pass of its own.
    struct TCase {
        bool FInsert;
        int FResult;
        const char* FLog;
    };
    for (const TCase& c : {TCase{false, 0, "Xy"}, TCase{true, -1, "X"}}) {
        std::string caseLog;
        TStep first("X", caseLog), second("y", caseLog);
        first.FOnCalculate = [&] {
            if (c.FInsert)
                FPool.Insert(0, &second);
            else
                FPool.Add(&second);
        };
        FPool.Add(&first);
        EXPECT_EQ(FPool.CalculatePool(), c.FResult) << c.FInsert;
        EXPECT_EQ(caseLog, c.FLog) << c.FInsert;
        EXPECT_EQ(FPool.GetCount(), 0);
    }
}

TEST_F(CalcPool, AnObjectThatCannotCalculateStaysUntilThePoolIsDropped)
{
    TObject plain;
    TStep fine("F", FLog);
    FPool.Add(&plain);
    FPool.Add(&fine);

    EXPECT_EQ(FPool.CalculatePool(), -1);
    EXPECT_EQ(FLog, "F");
    EXPECT_EQ(FPool.GetCount(), 0);
}

TEST_F(CalcPool, HoldsWithoutOwning)
{
    TObject a, b, c;
    EXPECT_EQ(FPool.Add(&a), 0);
    EXPECT_TRUE(FPool.GetAdded());
    FPool.Insert(0, &b);
    FPool.Insert(2, &c);
    EXPECT_EQ(FPool.IndexOf(&b), 0);
    EXPECT_EQ(FPool.IndexOf(&c), 2);
    EXPECT_EQ(FPool.GetItem(-1), nullptr);
    EXPECT_EQ(FPool.GetItem(3), nullptr);
    EXPECT_THROW(FPool.Insert(4, &c), kvld::EListError);

    FPool.Move(0, 2); // a c b
    EXPECT_EQ(FPool.GetItem(2), &b);
    EXPECT_EQ(FPool.Remove(&c), 1);
    EXPECT_EQ(FPool.Remove(&c), -1);
    EXPECT_EQ(FPool.Extract(&a), &a);
    EXPECT_EQ(FPool.Extract(&a), nullptr);
    FPool.Clear();
    EXPECT_EQ(FPool.GetCount(), 0);
}

TEST_F(CalcPool, AnObjectAddingWorkOnEveryPassEndsAfterThePassLimit)
{
    kvld::TRecordingNotifier recorder;
    kvld::INotifier* former = kvld::SetNotifier(&recorder);
    // Every pass the adder hands in a fresh object, which is calculated and
    // taken out in the next: each pass makes progress, none ever ends the work.
    std::deque<TStep> made;
    TStep adder("A", FLog);
    adder.FReady = [] { return false; };
    adder.FOnCalculate = [&] { FPool.Add(&made.emplace_back("n", FLog)); };
    FPool.Add(&adder);

    EXPECT_EQ(FPool.CalculatePool(), -1);
    kvld::SetNotifier(former);
    EXPECT_EQ(FPool.GetCount(), 0);
    EXPECT_FALSE(adder.GetIsCalculated());
    EXPECT_EQ(made.size(), TCaCompCalcPool::PassLimit(1));
    EXPECT_EQ(FPool.GetDropped(), (std::vector<std::string>{"TObject", "TObject"}));
    ASSERT_EQ(recorder.FMessages.size(), 1u);
    EXPECT_EQ(recorder.FMessages[0].FText, "计算经100遍仍不断产生新的计算任务，以下对象未能计算：TObject、TObject");

    // The ordinary end without progress tells nobody but keeps what it dropped.
    TStep never("N", FLog);
    never.FReady = [] { return false; };
    FPool.Add(&never);
    EXPECT_EQ(FPool.CalculatePool(), -1);
    EXPECT_EQ(FPool.GetDropped().size(), 1u);
}

namespace {

// Work handed in where no owner keeps a pool is not retried: the calculation's
// message list names the object once, however often it is handed in.
TEST_F(CalcPool, WorkWithoutAnOwnersPoolIsListedAsAWarning)
{
    kvld::CalcWarnings().Clear();
    TStep alone("a", FLog);
    EXPECT_EQ(kvld::AddToOwnerCalcPool(&alone, &alone), -1);
    EXPECT_EQ(kvld::AddToOwnerCalcPool(&alone, &alone), -1);
    ASSERT_EQ(kvld::CalcWarnings().Items().size(), 1u);
    EXPECT_EQ(kvld::CalcWarnings().Items().front().Text(), "构件[TObject]：没有计算池，未完成的计算不能重试");
    kvld::CalcWarnings().Clear();
}

} // namespace
