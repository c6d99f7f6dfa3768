/*
 * Checks how project data updaters are kept by version and run on a project that was saved by an
 * older program. A factory maps each version to a class, and a manager walks it and creates and
 * runs what lies above the project's file version. The updaters defined here only write their name
 * to one shared run list, so a test can read which ones ran and in what order. Two tests add
 * versions to the program-wide factory and swap in a recording progress or notifier. They must
 * undo both, because later tests use the same globals.
 */
#include "BusiModel/Project/unCaProjectDataUpdate.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "BusiModel/Project/unCaProjectDataUpdaters.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What the recording updaters ran, by the version they were registered for.
std::vector<std::string>& Runs()
{
    // Built on the first call and then shared by every test in the program, so a test has to clear
    // it before a run it wants to check.
    static std::vector<std::string> runs;
    return runs;
}

class TEarlyUpdater : public TCaProjectDataUpdater {
    KVLD_CLASS(TEarlyUpdater, TCaProjectDataUpdater)

public:
    int Execute(TCaProject*) override
    {
        Runs().push_back("early");
        return 0;
    }
};

class TLateUpdater : public TCaProjectDataUpdater {
    KVLD_CLASS(TLateUpdater, TCaProjectDataUpdater)

public:
    int Execute(TCaProject*) override
    {
        Runs().push_back("late");
        return 0;
    }
};

class TFailingUpdater : public TCaProjectDataUpdater {
    KVLD_CLASS(TFailingUpdater, TCaProjectDataUpdater)

public:
    int Execute(TCaProject*) override
    {
        Runs().push_back("failing");
        // The name is recorded before the throw, so the run list shows that this updater was
        // reached. The exception's text is expected again inside the message to the user.
        throw std::runtime_error("构件数据无法转换");
    }
};

// Counts the notifications, so a test can tell one call from none or from one per updater.
class TObserver : public TObject, public ICaProjectObserver {
public:
    void ProjectChanged(TCaProject*) override { ++FCalls; }
    int FCalls = 0;
};

} // namespace

// Registration hands over class info alone and no test constructs an updater, so the heap creator
// given here is what lets an instance be made during a run.
KVLD_DEFINE_CLASS(TEarlyUpdater, TCaProjectDataUpdater, &kvld::NewOnHeap<TEarlyUpdater>, {})
KVLD_DEFINE_CLASS(TLateUpdater, TCaProjectDataUpdater, &kvld::NewOnHeap<TLateUpdater>, {})
KVLD_DEFINE_CLASS(TFailingUpdater, TCaProjectDataUpdater, &kvld::NewOnHeap<TFailingUpdater>, {})

TEST(UpdateProjectDataFactory, KeepsVersionsInOrder)
{
    // A factory of its own, so these entries never reach the program-wide one.
    TCaUpdateProjectDataFactory factory;
    // Four registrations in mixed order give three entries. 1.00.0015 comes twice, and the later
    // class for it is dropped: the walk below still shows TEarlyUpdater there.
    factory.Register(TLateUpdater::StaticClassInfo(), "1.00.0020");
    factory.Register(TEarlyUpdater::StaticClassInfo(), "1.00.0011");
    factory.Register(TEarlyUpdater::StaticClassInfo(), "1.00.0015");
    factory.Register(TLateUpdater::StaticClassInfo(), "1.00.0015");
    EXPECT_EQ(factory.GetCount(), 3);

    TCaProjectDataUpdateMngr manager;
    std::vector<std::string> seen;
    // The manager is only passed through to the callback, by reference. A callback that leaves its
    // last argument alone goes on to the next version.
    factory.ForEach(
        [&](TCaProjectDataUpdateMngr& Manager, const std::string& Version, const kvld::TClassInfo& Class, bool&) {
            EXPECT_EQ(&Manager, &manager);
            seen.push_back(Version + " " + Class.FName);
        },
        manager);
    EXPECT_EQ(seen, (std::vector<std::string>{"1.00.0011 TEarlyUpdater", "1.00.0015 TEarlyUpdater",
                                              "1.00.0020 TLateUpdater"}));
    seen.clear();
    factory.ForEach(
        [&](TCaProjectDataUpdateMngr&, const std::string& Version, const kvld::TClassInfo&, bool& Continue) {
            seen.push_back(Version);
            // Clearing the flag stops the walk after the current entry: 1.00.0011 and 1.00.0015
            // are seen, 1.00.0020 is not.
            Continue = Version != "1.00.0015";
        },
        manager);
    EXPECT_EQ(seen, (std::vector<std::string>{"1.00.0011", "1.00.0015"}));

    EXPECT_EQ(factory.Unregister("1.00.0015"), 1);
    // Nothing is left under this version, so the answer is -1 and the count drops from 3 to 2 only
    // once.
    EXPECT_EQ(factory.Unregister("1.00.0015"), -1);
    EXPECT_EQ(factory.GetCount(), 2);
}

// The program registers the girder and the apron/parapet updaters.
TEST(UpdateProjectDataFactory, ProgramRegistersItsUpdaters)
{
    RegisterProjectDataUpdateClasses();
    std::vector<std::string> seen;
    TCaProjectDataUpdateMngr manager;
    GetUpdateProjectDataFactory().ForEach(
        [&](TCaProjectDataUpdateMngr&, const std::string& Version, const kvld::TClassInfo& Class, bool&) {
            seen.push_back(Version + " " + Class.FName);
        },
        manager);
    // The list is compared as a whole, so an entry left behind in the shared factory by another
    // test would make this fail.
    EXPECT_EQ(seen, (std::vector<std::string>{"1.00.0013 TCaProjectData_UpdateGirderComp",
                                              "1.00.0015 TCaProjectData_DeleteBPComp"}));
}

// Only updaters above the project's version run, in version order; the project
// is recalculated and its observers told only when the last one applied.
TEST(ProjectDataUpdateMngr, RunsTheUpdatersAboveTheProjectsVersion)
{
    TCaUpdateProjectDataFactory& factory = GetUpdateProjectDataFactory();
    // Both versions lie above the program's own 1.00.0013 and 1.00.0015, and no case below starts
    // under 1.00.0015. Whether or not the program's updaters are registered by then, they stay out
    // of these runs.
    factory.Register(TEarlyUpdater::StaticClassInfo(), "1.00.0090");
    factory.Register(TLateUpdater::StaticClassInfo(), "1.00.0099");
    kvld::TRecordingProgress progress;
    // The recorder is a local object, so the previous progress has to be put back before the test
    // ends.
    kvld::IProgress* previous = kvld::SetProgress(&progress);

    struct TCase {
        const char* FVersion;
        std::vector<std::string> FRuns;
        bool FApplied;
    };
    // The comparison is strict. From 1.00.0095 only 1.00.0099 is above, so just "late" runs; a
    // project already at 1.00.0099 runs nothing, and neither does one at 2.00.0000.
    for (const TCase& c : {TCase{"1.00.0015", {"early", "late"}, true}, TCase{"1.00.0095", {"late"}, true},
                           TCase{"1.00.0099", {}, false}, TCase{"2.00.0000", {}, false}}) {
        TCaProject project;
        project.SetFileVersion(c.FVersion);
        TObserver observer;
        project.AddObserver(&observer);
        Runs().clear();
        progress.FCalls.clear();
        TCaProjectDataUpdateMngr manager;
        manager.Run(&project);
        EXPECT_EQ(Runs(), c.FRuns) << c.FVersion;
        EXPECT_EQ(manager.GetApplied(), c.FApplied) << c.FVersion;
        EXPECT_EQ(manager.GetProject(), &project);
        EXPECT_EQ(observer.FCalls, c.FApplied ? 1 : 0) << c.FVersion;
        ASSERT_FALSE(progress.FCalls.empty());
        // The message is hidden at the end even when no updater ran.
        EXPECT_EQ(progress.FCalls.back().FCall, kvld::TRecordingProgress::TCall::HideProgressMessage);
        if (!c.FRuns.empty()) {
            EXPECT_EQ(progress.FCalls.front().FText, "正在处理旧版本工程兼容，请稍候...");
        }
        // The observer is declared after the project and so is destroyed first; it must leave the
        // project's list while both exist.
        project.RemoveObserver(&observer);
    }
    kvld::SetProgress(previous);
    factory.Unregister("1.00.0090");
    factory.Unregister("1.00.0099");
}

// An updater that cannot finish is named to the user; the later ones still
// run and the project is recalculated.
TEST(ProjectDataUpdateMngr, AFailingUpdaterIsNamedAndTheOthersRun)
{
    TCaUpdateProjectDataFactory& factory = GetUpdateProjectDataFactory();
    // The failing updater has the lower version and runs first, so "late" in the run list proves
    // that the exception did not end the run.
    factory.Register(TFailingUpdater::StaticClassInfo(), "1.00.0090");
    factory.Register(TLateUpdater::StaticClassInfo(), "1.00.0099");
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaProject project;
    project.SetFileVersion("1.00.0015");
    Runs().clear();
    TCaProjectDataUpdateMngr manager;
    manager.Run(&project);
    // Globals are restored before the checks, because a failing ASSERT returns from the test at
    // once and the notifier is a local.
    kvld::SetNotifier(previous);
    factory.Unregister("1.00.0090");
    factory.Unregister("1.00.0099");
    EXPECT_EQ(Runs(), (std::vector<std::string>{"failing", "late"}));
    // The run counts as applied because the last updater finished, although the one before it
    // failed.
    EXPECT_TRUE(manager.GetApplied());
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    // The message is put together from the class name, the version and the exception's text.
    EXPECT_EQ(notifier.FMessages[0].FText,
              "旧版本工程升级步骤“TFailingUpdater 1.00.0090”未能完成：构件数据无法转换。该步骤已完成的部分保留。");
}
