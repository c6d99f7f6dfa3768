/*
 * Checks the lifetime of a context that owns parts looked up by their type: parts are made in the
 * order added and freed in reverse, so a destructor still reaches earlier parts but not those
 * already freed. The parts note this in a log that outlives the context, and the tests compare it
 * once the context's scope has closed. Two contexts cannot exist at once, and a new one starts
 * without the parts, class registrations, library folder or notifier of the last.
 */
#include "Platform/Core/kvldContextCore.h"

#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TContextCore;

// A part that notes its start-up and shut-down, and whether the context still
// reaches the parts added before it while it is freed.
struct TNotedPart {
    TNotedPart(std::vector<std::string>& Log, std::string Name) : FLog(Log), FName(std::move(Name))
    {
        FLog.push_back("+" + FName);
    }
    ~TNotedPart() { FLog.push_back("-" + FName); }
    // Held by reference, so a test must declare its log before the context: the destructors still
    // write to it while the context goes.
    std::vector<std::string>& FLog;
    std::string FName;
};
// Each N is a type of its own and so a separate part.
template <int N> struct TPart : TNotedPart {
    using TNotedPart::TNotedPart;
};
struct TLastPart : TNotedPart {
    TLastPart(std::vector<std::string>& Log) : TNotedPart(Log, "last") {}
    // This body runs before the base destructor, which is why "first still there" is logged ahead
    // of "-last".
    ~TLastPart() { FLog.push_back(kvld::ContextCore().Part<TPart<1>>().FName + " still there"); }
};

TEST(ContextCore, PartsStartInTheirOrderAndShutDownTheOtherWayRound)
{
    // Comes before the context below, because making one while another lives throws.
    kvld::test::TWithoutSuiteContext noSuite;
    std::vector<std::string> log;
    {
        TContextCore context;
        context.AddPart<TPart<1>>(log, "first");
        context.AddPart<TPart<2>>(log, "second");
        context.AddPart<TLastPart>(log);
        EXPECT_EQ(&kvld::ContextCore(), &context);
        EXPECT_EQ(context.Part<TPart<2>>().FName, "second");
        // The refused part is not even constructed: the log compared below holds no "+again".
        EXPECT_THROW(context.AddPart<TPart<2>>(log, "again"), kvld::EAssertionFailed);
        EXPECT_THROW(context.Part<TPart<3>>(), kvld::EAssertionFailed);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"+first", "+second", "+last", "first still there", "-last",
                                             "-second", "-first"}));
    EXPECT_EQ(kvld::CurrentContextCore(), nullptr);
    EXPECT_THROW(kvld::ContextCore(), kvld::EAssertionFailed);

    // A later context reaches its own parts only, never those of the one before.
    TContextCore fresh;
    // A lookup that remembered its answer beyond the end of the earlier context would be caught
    // here.
    EXPECT_THROW(fresh.Part<TPart<1>>(), kvld::EAssertionFailed);
    fresh.AddPart<TPart<2>>(log, "fresh second");
    EXPECT_EQ(fresh.Part<TPart<2>>().FName, "fresh second");
}

// A part freed at shut-down is no longer reached by the parts freed after it.
struct TFirstPart : TNotedPart {
    TFirstPart(std::vector<std::string>& Log) : TNotedPart(Log, "first") {}
    ~TFirstPart()
    {
        // The lookup is expected to throw, and a destructor is noexcept by default, so an
        // exception leaving it would end the program.
        try {
            kvld::ContextCore().Part<TPart<4>>();
            FLog.push_back("later part reached");
        } catch (const kvld::EAssertionFailed&) {
            FLog.push_back("later part gone");
        }
    }
};

TEST(ContextCore, PartsFreedAreNotReachedAnyMore)
{
    kvld::test::TWithoutSuiteContext noSuite;
    std::vector<std::string> log;
    {
        TContextCore context;
        context.AddPart<TFirstPart>(log);
        // Added last and so freed first: it is gone when the destructor of the first part asks for
        // it.
        context.AddPart<TPart<4>>(log, "later");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"+first", "+later", "-later", "later part gone", "-first"}));
}

TEST(ContextCore, OneAtATimeAndEachStartsFresh)
{
    kvld::test::TWithoutSuiteContext noSuite;
    static const kvld::TClassInfo kInfo{"TNoted", nullptr, nullptr, {}};
    // Declared outside the context's scope so that its messages can still be counted after the
    // context has ended.
    kvld::TRecordingNotifier notifier;
    {
        TContextCore context;
        EXPECT_THROW(TContextCore second, kvld::EAssertionFailed);
        EXPECT_EQ(kvld::CurrentContextCore(), &context);
        kvld::TClassRegistry::Instance().Register(kInfo);
        kvld::SetLibraryRootFolder("/libraries");
        kvld::SetNotifier(&notifier);
        kvld::ShowError("x");
    }
    TContextCore fresh;
    EXPECT_EQ(kvld::TClassRegistry::Instance().Find("TNoted"), nullptr);
    EXPECT_TRUE(kvld::LibraryRootFolder().empty());
    kvld::ShowError("y");
    EXPECT_EQ(notifier.FMessages.size(), 1u) << "the notifier of the old context is gone with it";
    // "y" went to the fresh context's own notifier; the cast to a reference would throw if that
    // were not a recording one.
    EXPECT_EQ(dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages.size(), 1u);
}

} // namespace
