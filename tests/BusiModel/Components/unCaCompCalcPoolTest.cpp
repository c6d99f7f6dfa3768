#include "BusiModel/Components/unCaCompCalcPool.h"

#include "BusiModel/Components/unCaCalcPoolIntf.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A calculable object that records its calculations in a shared log and
// succeeds when Ready says so; OnCalculate runs first on every calculation.
class TStep : public TObject, public ICaCalculable {
public:
    TStep(std::string Name, std::string& Log) : FName(std::move(Name)), FLog(Log) {}

    std::function<bool()> Ready = [] { return true; };
    std::function<void()> OnCalculate;

    bool GetIsCalculated() override { return FCalculated; }
    int Calculate() override
    {
        FLog += FName;
        if (OnCalculate)
            OnCalculate();
        FCalculated = Ready();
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
    TCaCompCalcPool pool;
    std::string log;
};

} // namespace

TEST_F(CalcPool, AnEmptyPoolSucceedsAtOnce) { EXPECT_EQ(pool.CalculatePool(), 0); }

TEST_F(CalcPool, WorksLastEntryFirstAndRetriesWhatWaitsForAnotherEntry)
{
    TStep a("A", log), b("B", log), c("C", log);
    c.Ready = [&] { return a.GetIsCalculated(); }; // C reads A, which comes later in this pass
    pool.Add(&a);
    pool.Add(&b);
    pool.Add(&c);

    EXPECT_EQ(pool.CalculatePool(), 0);
    EXPECT_EQ(log, "CBAC");
    EXPECT_TRUE(c.GetIsCalculated());
    EXPECT_EQ(pool.GetCount(), 0);
}

TEST_F(CalcPool, APassWithoutProgressDropsTheRestUncalculated)
{
    TStep never("N", log), fine("F", log);
    never.Ready = [] { return false; };
    pool.Add(&never);
    pool.Add(&fine);

    // Pass 1 takes out F; pass 2 changes nothing.
    EXPECT_EQ(pool.CalculatePool(), -1);
    EXPECT_EQ(log, "FNN");
    EXPECT_FALSE(never.GetIsCalculated());
    EXPECT_EQ(pool.GetCount(), 0);
}

TEST_F(CalcPool, AnObjectHandingItselfInAgainEndsAfterOnePass)
{
    TStep never("N", log);
    never.Ready = [] { return false; };
    never.OnCalculate = [&] { EXPECT_EQ(pool.Add(&never), 0); };
    pool.Add(&never);

    EXPECT_EQ(pool.CalculatePool(), -1);
    EXPECT_EQ(log, "N");
}

TEST_F(CalcPool, AnAdditionDuringAPassForcesAnotherPassAndWaitsForIt)
{
    TStep host("H", log), added("a", log);
    host.Ready = [] { return false; };
    host.OnCalculate = [&] {
        if (!added.GetIsCalculated())
            pool.Add(&added);
    };
    pool.Add(&host);

    // Pass 1 removes nothing but adds; the new entry is first calculated in pass 2.
    EXPECT_EQ(pool.CalculatePool(), -1);
    EXPECT_EQ(log, "HaHH");
    EXPECT_TRUE(added.GetIsCalculated());
}

TEST_F(CalcPool, AnInsertionIsNoAddition)
{
    // Both times the first entry is calculated and puts in a second one; only
    // an addition earns that one a pass of its own.
    struct TCase {
        bool Insert;
        int Result;
        const char* Log;
    };
    for (const TCase& c : {TCase{false, 0, "Xy"}, TCase{true, -1, "X"}}) {
        std::string caseLog;
        TStep first("X", caseLog), second("y", caseLog);
        first.OnCalculate = [&] {
            if (c.Insert)
                pool.Insert(0, &second);
            else
                pool.Add(&second);
        };
        pool.Add(&first);
        EXPECT_EQ(pool.CalculatePool(), c.Result) << c.Insert;
        EXPECT_EQ(caseLog, c.Log) << c.Insert;
        EXPECT_EQ(pool.GetCount(), 0);
    }
}

TEST_F(CalcPool, AnObjectThatCannotCalculateStaysUntilThePoolIsDropped)
{
    TObject plain;
    TStep fine("F", log);
    pool.Add(&plain);
    pool.Add(&fine);

    EXPECT_EQ(pool.CalculatePool(), -1);
    EXPECT_EQ(log, "F");
    EXPECT_EQ(pool.GetCount(), 0);
}

TEST_F(CalcPool, HoldsWithoutOwning)
{
    TObject a, b, c;
    EXPECT_EQ(pool.Add(&a), 0);
    EXPECT_TRUE(pool.GetAdded());
    pool.Insert(0, &b);
    pool.Insert(2, &c);
    EXPECT_EQ(pool.IndexOf(&b), 0);
    EXPECT_EQ(pool.IndexOf(&c), 2);
    EXPECT_EQ(pool.GetItem(-1), nullptr);
    EXPECT_EQ(pool.GetItem(3), nullptr);
    EXPECT_THROW(pool.Insert(4, &c), kvld::EListError);

    pool.Move(0, 2); // a c b
    EXPECT_EQ(pool.GetItem(2), &b);
    EXPECT_EQ(pool.Remove(&c), 1);
    EXPECT_EQ(pool.Remove(&c), -1);
    EXPECT_EQ(pool.Extract(&a), &a);
    EXPECT_EQ(pool.Extract(&a), nullptr);
    pool.Clear();
    EXPECT_EQ(pool.GetCount(), 0);
}
