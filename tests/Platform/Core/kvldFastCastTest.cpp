#include "Platform/Core/kvldFastCast.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

struct TRoot {
    virtual ~TRoot() = default;
    int FRoot = 0;
};
struct IFace {
    virtual ~IFace() = default;
};
struct IOther {
    virtual ~IOther() = default;
};
struct TLeft : TRoot {
    int FLeft = 0;
};
struct TRight : TRoot {
    int FRight = 0;
};
// Two TRoot subobjects: which one a cast starts from changes the distance to
// the answer.
struct TBoth : TLeft, TRight, IFace {
    int FBoth = 0;
};

// A class with a virtual base that casts itself while it is being made: inside
// a larger class its virtual base lies elsewhere than in an object of its own.
struct TShared : TRoot, virtual IFace {
    TShared() { Record(); }
    void Record()
    {
        FSeen = kvld::FastCast<IFace>(static_cast<TRoot*>(this));
        FExpected = dynamic_cast<IFace*>(static_cast<TRoot*>(this));
    }
    IFace* FSeen = nullptr;
    IFace* FExpected = nullptr;
};
struct TOuter : IOther, TShared {
    double FPadding[4]{};
};

template <class T, class S> void ExpectSameAsDynamicCast(S* Object)
{
    // The first answer fills the table, the second comes from it.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(kvld::FastCast<T>(Object), dynamic_cast<T*>(Object)) << "cast " << i;
}

} // namespace

TEST(FastCast, AnswersAsDynamicCastDoesFromEverySubobject)
{
    TBoth both;
    TLeft left;
    ExpectSameAsDynamicCast<TLeft>(static_cast<TRoot*>(static_cast<TLeft*>(&both)));
    ExpectSameAsDynamicCast<TLeft>(static_cast<TRoot*>(static_cast<TRight*>(&both)));
    ExpectSameAsDynamicCast<IFace>(static_cast<TRoot*>(static_cast<TRight*>(&both)));
    ExpectSameAsDynamicCast<TRoot>(static_cast<IFace*>(&both)); // ambiguous: none
    ExpectSameAsDynamicCast<IFace>(static_cast<TRoot*>(&left)); // not there: none
    ExpectSameAsDynamicCast<const TBoth>(static_cast<const TRoot*>(static_cast<const TRight*>(&both)));
    EXPECT_EQ(kvld::FastCast<IFace>(static_cast<TRoot*>(nullptr)), nullptr);
    EXPECT_EQ(kvld::FastCast<TBoth>(static_cast<IFace*>(&both)), &both);
}

TEST(FastCast, AnObjectBeingMadeCastsAsItsPartialClass)
{
    // Whichever order the table is filled in, each answer is dynamic_cast's.
    for (int round = 0; round < 2; ++round) {
        TShared alone;
        TOuter outer;
        EXPECT_EQ(alone.FSeen, alone.FExpected);
        EXPECT_EQ(outer.FSeen, outer.FExpected);
        EXPECT_EQ(outer.FSeen, static_cast<IFace*>(&outer));
        outer.Record();
        EXPECT_EQ(outer.FSeen, static_cast<IFace*>(&outer));
    }
}

namespace {

template <int N> struct TMany : TRoot, IFace {
    int FMany = N;
};

template <int... N> void CastEachInTurn(std::integer_sequence<int, N...>)
{
    std::tuple<TMany<N>...> objects;
    TRoot* const roots[] = {static_cast<TRoot*>(&std::get<N>(objects))...};
    // More classes than the table holds, each asked twice a round: evicted
    // answers come back as dynamic_cast's, never as another class's.
    for (int round = 0; round < 3; ++round)
        for (TRoot* root : roots)
            ExpectSameAsDynamicCast<IFace>(root);
}

} // namespace

TEST(FastCast, MoreClassesThanTheTableHoldsStillAnswerAsDynamicCast)
{
    CastEachInTurn(std::make_integer_sequence<int, 300>{});
}
