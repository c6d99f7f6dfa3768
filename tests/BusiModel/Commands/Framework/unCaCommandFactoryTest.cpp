// The command registry: sorted by upper-cased class name, one class per name
// in any letter case, commands made by name outside the undo store.
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Girders/unCaDeleteHangSteelShapeCommand.h"
#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Small command classes feed factories local to a test, so order, lookup and creation are checked
// without touching the shared registry. The hanging-steel test does use the shared one, and
// compares counts because other classes may already be there. The last test leaves the registry
// aside and drives one base command through its states, logging its events.
class TCaZoomCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaZoomCommand, TCaBaseCommand)

public:
    // The initializer runs while the object is being constructed, so it records whether the undo
    // store was suspended at the moment the factory made the command.
    bool MadeSuspended = TCaUndoRedoManager::GetInstance().Suspended();
};
// Differs from TCaBreakCommand in the case of one letter, so both have the same upper-cased name
// and compete for one place in the registry.
class TCabreakCommand : public TCaBaseCommand {
    KVLD_CLASS(TCabreakCommand, TCaBaseCommand)
};
class TCaBreakCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaBreakCommand, TCaBaseCommand)
};
class TCaAxisCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaAxisCommand, TCaBaseCommand)
};
KVLD_DEFINE_CLASS_INLINE(TCaZoomCommand, TCaBaseCommand, kvld::NewCommandObject<TCaZoomCommand>, {})
KVLD_DEFINE_CLASS_INLINE(TCabreakCommand, TCaBaseCommand, kvld::NewCommandObject<TCabreakCommand>, {})
KVLD_DEFINE_CLASS_INLINE(TCaBreakCommand, TCaBaseCommand, kvld::NewCommandObject<TCaBreakCommand>, {})
KVLD_DEFINE_CLASS_INLINE(TCaAxisCommand, TCaBaseCommand, kvld::NewCommandObject<TCaAxisCommand>, {})

std::vector<std::string> Names(const TCaCommandFactory& Factory)
{
    // Collected by index, so a comparison with the result checks the order as well as the content.
    std::vector<std::string> names;
    for (int i = 0; i < Factory.GetCount(); ++i)
        names.emplace_back(Factory.GetClass(i)->FName);
    return names;
}

} // namespace

TEST(CommandFactory, KeepsTheClassesSortedByUpperCaseNameOncePerName)
{
    TCaCommandFactory factory;
    // "TCABREAKCOMMAND" sorts before "TCAZOOMCOMMAND" though 'b' follows 'Z'.
    EXPECT_EQ(factory.RegisterClass(TCaZoomCommand::StaticClassInfo()), 0);
    // RegisterClass answers the index where the class went in. This one goes in ahead of the zoom
    // command, and the axis command then ahead of both, so each lands at 0 and the zoom command
    // ends at 2.
    EXPECT_EQ(factory.RegisterClass(TCabreakCommand::StaticClassInfo()), 0);
    EXPECT_EQ(factory.RegisterClass(TCaAxisCommand::StaticClassInfo()), 0);
    EXPECT_EQ(factory.RegisterClass(TCaBreakCommand::StaticClassInfo()), -1) << "the name in another case is taken";
    EXPECT_EQ(Names(factory), (std::vector<std::string>{"TCaAxisCommand", "TCabreakCommand", "TCaZoomCommand"}));

    EXPECT_EQ(factory.IndexOf("tcazoomcommand"), 2);
    EXPECT_EQ(factory.FindClass("TCABREAKCOMMAND"), &TCabreakCommand::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("TCaMissingCommand"), nullptr);
    EXPECT_EQ(factory.GetClass(-1), nullptr);
    EXPECT_EQ(factory.GetClass(factory.GetCount()), nullptr);

    // This class was refused above, yet unregistering it removes TCabreakCommand: the name
    // decides, not the identity of the class info.
    factory.UnregisterClass(TCaBreakCommand::StaticClassInfo()); // found by its name in any case
    EXPECT_EQ(Names(factory), (std::vector<std::string>{"TCaAxisCommand", "TCaZoomCommand"}));
    EXPECT_EQ(TCaCommandFactory().IndexOf("TCaAxisCommand"), -1);
}

TEST(CommandFactory, MakesCommandsByNameWithTheUndoStoreSuspended)
{
    TCaCommandFactory factory;
    factory.RegisterClass(TCaZoomCommand::StaticClassInfo());
    factory.RegisterClass(TCaBaseCommand::StaticClassInfo()); // abstract: no factory
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    // The undo manager is shared by the whole process, so its flag is saved here and restored at
    // the end. It is cleared in between so that a true seen by the constructor can only come from
    // the factory.
    const bool wasSuspended = undo.Suspended();
    undo.SetSuspended(false);

    std::unique_ptr<TCaBaseCommand> made = factory.CreateCommand("tcazoomcommand");
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->ClassName(), "TCaZoomCommand");
    EXPECT_TRUE(static_cast<TCaZoomCommand&>(*made).MadeSuspended);
    EXPECT_EQ(factory.CreateCommand("TCaBaseCommand"), nullptr);
    EXPECT_EQ(factory.CreateCommand("TCaUnknownCommand"), nullptr);
    EXPECT_FALSE(undo.Suspended()) << "the flag is put back";
    undo.SetSuspended(wasSuspended);
}

TEST(CommandFactory, TheHangingSteelCommandsRegisterOnceAndLeave)
{
    TCaCommandFactory& factory = GetCommandFactory();
    const int before = factory.GetCount();
    RegisterCommandClasses();
    const int once = factory.GetCount();
    RegisterCommandClasses();
    ASSERT_EQ(factory.GetCount(), once) << "each class once";
    ASSERT_GE(once, before + 2);
    // "TCADELETE..." sorts before "TCAGIRDER...".
    EXPECT_LT(factory.IndexOf("TCaDeleteHangSteelShapeCommand"), factory.IndexOf("TCaGirderHangSteelDisposeCommand"));
    EXPECT_NE(dynamic_cast<TCaGirderHangSteelDisposeCommand*>(
                  factory.CreateCommand("TCaGirderHangSteelDisposeCommand").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TCaDeleteHangSteelShapeCommand*>(
                  factory.CreateCommand("TCaDeleteHangSteelShapeCommand").get()),
              nullptr);
    // Two starts need two ends.
    UnregisterCommandClasses();
    EXPECT_EQ(factory.GetCount(), once);
    UnregisterCommandClasses();
    EXPECT_EQ(factory.GetCount(), before);
    EXPECT_EQ(factory.FindClass("TCaGirderHangSteelDisposeCommand"), nullptr);
}

TEST(BaseCommand, FinishesOnceAndCollectsPointsBeforeTheyCount)
{
    TCaBaseCommand command;
    std::vector<std::string> events;
    // All three handlers write to one log, so the final comparison checks their order and also
    // that Start and AddPoint raise none of them.
    command.OnFinished = [&](TCaBaseCommand*) { events.push_back("finished"); };
    command.OnBeforeExecute = [&](TCaBaseCommand*) { events.push_back("before"); };
    command.OnAfterExecute = [&](TCaBaseCommand*) { events.push_back("after"); };

    EXPECT_TRUE(command.Start());
    EXPECT_EQ(command.GetState(), 1);
    command.AddPoint(0, 10, 20, {1.5, 2.5});
    EXPECT_EQ(command.GetState(), 2);
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_DOUBLE_EQ(command.GetPoints().GetPoint(0)->ScreenY, 20);
    EXPECT_DOUBLE_EQ(command.GetPoints().GetPoint(0)->ImageX, 1.5);
    EXPECT_EQ(command.GetPoints().GetPoint(1), nullptr);
    EXPECT_EQ(command.GetPoints().GetPoint(-1), nullptr);

    EXPECT_TRUE(command.Execute());
    // State 3 means finished. Setting it twice and then cancelling still gives a single
    // "finished", because the notice belongs to the change of state and not to the call.
    command.SetState(3);
    command.SetState(3);
    command.Cancel(&command); // as Finish: the points go, no second notice
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after", "finished"}));
    EXPECT_FALSE(command.CanRun());
    // Run answers true even though CanRun is false, and the command is not left running, so the
    // answer alone does not tell that anything ran.
    EXPECT_TRUE(command.Run());
    EXPECT_FALSE(command.GetRunning());
}
