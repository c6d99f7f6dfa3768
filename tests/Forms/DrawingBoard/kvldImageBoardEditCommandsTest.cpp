// The board's starts of the offset and the mirror copy: the offset dialog
// with the remembered distance, and the mirror copy's question asked of the
// board's form.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/ShapeEdit/unCaDragShapeLineCommand.h"
#include "BusiModel/Commands/ShapeEdit/unCaFlipCopyCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Commands/ShapeEdit/unCaOffsetDistanceCommand.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"
#include "Forms/BoardDialogs/kvldDistance.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/QuietBoardHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the offset dialog and the question answer; they record what they saw.
class TEditDialogs : public kvld::IBoardDialogs {
public:
    bool ShowVerifyEntry(kvld::TVerifyEntry&, int, int) override { return false; }
    int VerifyEntryHeight() override { return 0; }
    bool ShowVerifyFirstEntry(double&, double&, double, double, std::string_view, bool&, int, int) override
    {
        return false;
    }
    bool ShowSetGridLength(kvld::TSetGridLength&) override { return false; }
    bool HasGridLengthOption(std::string_view) override { return false; }
    void SaveGridLengthOption(std::string_view, std::string_view) override {}
    void FillGridLengthCombo() override {}
    bool ShowRegionProperty(TObject*, TCaProject*) override { return false; }
    bool AskRadius(std::string&) override { return false; }
    bool AskRectangle(std::string&, std::string&) override { return false; }
    kvld::TLoadedDialogAnswer ShowComponentProperties(TCaComponent&, std::string_view, IImageForm&) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    kvld::TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent&, TCaProject&, TCaBaseShape*) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    bool ShowScaleDialog() override { return false; }
    kvld::TLoadedDialogAnswer ShowNoteTemplateProperties(TCaTemplateComponent&, TCaProject&) override
    {
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    bool ShowSelectNoteComponent(TCaSysNoteComponent*&) override { return false; }
    TCaComponentSet* ShowNewShapeWizard(int) override { return nullptr; }
    bool ShowNoteEditor(TCaNote&, bool) override { return false; }
    bool ShowAreaEccentricity(TCaDigitizerShape&, int, int) override { return false; }
    bool ShowLineAreaEccentricity(int, int) override { return false; }
    std::string FloorBoxText() override { return "1"; }

    // The opening text is recorded before Answer is looked at, so a cancelled dialog leaves its
    // text in Shown too. With Answer false no button is clicked and Typed is ignored; otherwise
    // Measure decides between the two buttons.
    bool ShowDistance(kvld::TDistance& Dialog) override
    {
        Shown.push_back(Dialog.FormShowText());
        if (!Answer)
            return false;
        if (Measure)
            Dialog.BitBtn1Click();
        else
            Dialog.btnOkClick(Typed);
        return true;
    }
    bool ConfirmFlipCopyDelete() override
    {
        Shown.emplace_back("询问");
        return Answer;
    }

    // One Answer serves both the offset dialog and the mirror copy's question. Measure and Typed
    // matter just when it is true.
    bool Answer = true;
    bool Measure = false;
    std::string Typed;
    std::vector<std::string> Shown;
};

class BoardEditCommands : public kvld::test::PlanMediatorScene {
protected:
    // The command classes are registered before a test starts an action or looks a command up by
    // its class name. The board is given the address of Dialogs, not a copy, so a test can change
    // the answers between two actions.
    BoardEditCommands()
    {
        RegisterCommandClasses();
        Board->SetBoardDialogs(&Dialogs);
    }
    // Undoes the constructor in reverse. The mediator lets go of its current command before the
    // command list is cleared, or it would still point at a command of that list. Board is null
    // here when a test has reset it, hence the check.
    ~BoardEditCommands() override
    {
        if (Board)
            Board->GetMediator().SetCurrentCommand(nullptr);
        GetCommandList().Clear();
        UnregisterCommandClasses();
    }
    // Looks the command up by its registered class name and gives the list's own object, so what
    // an action set on it can be read back. The cast is to a reference: an object of another type
    // throws std::bad_cast instead of giving null.
    template <class T> T& Cached()
    {
        return dynamic_cast<T&>(*GetCommandList().GetCommand(T::StaticClassInfo().FName));
    }

    // Dialogs and Host stand before Board because members are destroyed in reverse order: the
    // board's pointer goes first, while both objects it was given still exist.
    TEditDialogs Dialogs;
    kvld::test::TQuietBoardHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
};

TEST_F(BoardEditCommands, TheOffsetStartsWithTheDialogsDistanceWhichIsRemembered)
{
    Dialogs.Typed = "125";
    EXPECT_TRUE(Board->ExecuteAction("actDistance"));
    auto& command = Cached<TCaOffsetDistanceCommand>();
    // Addresses are compared: the running command must be the very object kept in the list.
    EXPECT_EQ(Board->GetMediator().GetCurrentCommand(), &command);
    EXPECT_DOUBLE_EQ(command.GetDistance(), 125);
    EXPECT_EQ(command.GetMode(), TCaOffsetDistanceCommand::kTypedMode);
    EXPECT_DOUBLE_EQ(Board->GetOffsetDistance(), 125);

    // The next offset shows the remembered distance; drawing keeps it.
    Board->GetMediator().SetCurrentCommand(nullptr);
    // Typed still holds "125", but Measure takes the other button, so the mode has to change while
    // the remembered distance stays 125.
    Dialogs.Measure = true;
    EXPECT_TRUE(Board->ExecuteAction("actDistance"));
    EXPECT_EQ(command.GetMode(), TCaOffsetDistanceCommand::kMeasuredMode);
    EXPECT_DOUBLE_EQ(Board->GetOffsetDistance(), 125);
    // One text per opening. The first is "0", as no distance was given before; the second is "130"
    // while the board holds 125, so the text and the number are checked apart.
    EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"0", "130"}));
}

TEST_F(BoardEditCommands, ACancelledOffsetDialogStartsNothing)
{
    // The dialog does open, but returns false before a button is clicked, so neither a command nor
    // a distance may come of it.
    Dialogs.Answer = false;
    Board->ExecuteAction("actDistance");
    EXPECT_EQ(Board->GetMediator().GetCurrentCommand(), nullptr);
    EXPECT_DOUBLE_EQ(Board->GetOffsetDistance(), 0);
}

TEST_F(BoardEditCommands, TheMirrorCopyAsksTheBoardsForm)
{
    Board->ExecuteAction("actFlipCopyObjects");
    auto& command = Cached<TCaFlipCopyCommand>();
    // The lines below call the handler, so the test stops here if the action did not set it.
    ASSERT_TRUE(command.OnConfirmDeleteSources);
    EXPECT_TRUE(command.OnConfirmDeleteSources());
    Dialogs.Answer = false;
    EXPECT_FALSE(command.OnConfirmDeleteSources());
    EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"询问", "询问"}));
    // Once the board is gone the question is answered No.
    Board.reset();
    // The command stays in the list after the board is gone and keeps its handler, which therefore
    // must not rely on a living board.
    EXPECT_FALSE(command.OnConfirmDeleteSources());
}

TEST_F(BoardEditCommands, TheSlabSteelDragsBoxShowsTheDistanceAndTakesTheKeys)
{
    kvld::TRecordingNotifier messages;
    // The recorder is a local of this test, so the old notifier has to be put back before it goes
    // out of scope. The last line does that; an ASSERT in between would return without reaching
    // it.
    kvld::INotifier* old = kvld::SetNotifier(&messages);
    auto& command = Cached<TCaDragShapeLineCommand>();
    // Wires the command to the board directly, without starting an action, so the handlers can be
    // called by hand below.
    Board->WireDragShapeLine(command);
    std::vector<std::string> shown;
    Board->OnShowDragDistanceBox = [&](int, int, const std::string& Text) { shown.push_back("show " + Text); };
    Board->OnDragDistanceBoxText = [&](const std::string& Text) { shown.push_back("text " + Text); };
    Board->OnHideDragDistanceBox = [&] { shown.emplace_back("hide"); };
    int refocused = 0;
    Board->OnRefocusDragDistanceBox = [&] { ++refocused; };

    command.OnShowBox(10, 10, "120.000");
    command.SetRefreshBox(true);
    command.KeyPress(U'5');
    EXPECT_FALSE(command.GetRefreshBox());
    // A letter is accepted while typing, giving "5x", and refused only at Enter, with the message
    // and one refocus. The refused text stays, so the backspace below turns it into "5", which is
    // in range.
    command.KeyPress(U'x');
    command.KeyPress(U'\r');
    EXPECT_EQ(messages.FMessages.back().FText, "请输入[-999999,999999]之间的值！");
    EXPECT_EQ(refocused, 1);
    // A number in range goes to the drag, which here has nothing to move and
    // resets (hiding the box).
    command.KeyPress(U'\b');
    command.KeyPress(U'\r');
    EXPECT_EQ(shown, (std::vector<std::string>{"show 120.000", "text 5", "text 5x", "text 5", "hide"}));
    EXPECT_EQ(Board->GetDragDistanceBox().GetText(), "");

    // 27 is the character code of Esc.
    command.KeyPress(27);
    EXPECT_EQ(command.GetState(), 3);
    kvld::SetNotifier(old);
}

} // namespace
