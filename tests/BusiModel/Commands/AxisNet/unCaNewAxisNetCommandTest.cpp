// The axis-net creation commands of the editor: a net at a pick, the first
// net fixing the axis system's origin, the example net from its file, and
// assistant axes drawn by two picks.
#include "BusiModel/Commands/AxisNet/unCaNewAxisNetCommand.h"

#include "AxisNetEditorScene.h"
#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Commands/AxisNet/unCaNewAssistantAxisNetCommand.h"
#include "BusiModel/Commands/AxisNet/unCaNewTempAxisNetCommand.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The creation commands share one pattern: Start takes the registered command, gives it a name and
// rotation and makes it current, and a Pick or Click then plays the mouse events. The results are
// read from three places: the net list, the list's last insert point and the origin held by
// Link(). The orthogonal and example nets fix the origin when they come first, while arc and
// oblique nets set only the insert point. The assistant command differs in needing two picks for
// an axis and staying active afterwards.
class NewAxisNetCommand : public kvld::test::AxisNetEditorScene {
protected:
    // The command object belongs to the command list and is used again by later calls, so Reset
    // clears the progress of an earlier run. The name and rotation are set before Reset and must
    // survive it, as the nets created afterwards carry them.
    template <class T> T& Start(std::string_view Name = "轴网1", double Rotation = 0)
    {
        auto& command = dynamic_cast<T&>(*GetCommandList().GetCommand(T::StaticClassInfo().FName));
        command.SetMediator(&FMediator);
        command.SetImageProxy(&FProxy);
        command.SetNetInfo(Name, Rotation);
        command.Reset();
        FMediator.SetCurrentCommand(&command);
        EXPECT_TRUE(FMediator.StartCurrentCommand());
        return command;
    }
    // A press at Down and a release at Up of the button.
    static void Pick(TCaBaseCommand& Command, TCaImagePoint Down, TCaImagePoint Up,
                     TCaMouseButton Button = TCaMouseButton::Left)
    {
        // Press and release may differ, which lets a test tell which of the two positions a
        // command uses.
        Command.MouseDown(Button, 0, 0, 0, Down);
        Command.MouseUp(Button, 0, 0, 0, Up);
    }
    double RefX() { return Link().GetRefX(); }
    double RefY() { return Link().GetRefY(); }
};

TEST_F(NewAxisNetCommand, EveryCreationCommandIsRegistered)
{
    for (const char* name : {"TCaNewOrthoAxisNetCommand", "TCaNewHeteroAxisNetCommand", "TCaNewArcAxisNetCommand",
                             "TCaNewTempAxisNetCommand", "TCaNewAssistantAxisNetCommand"})
        EXPECT_NE(GetCommandList().GetCommand(name), nullptr) << name;
}

TEST_F(NewAxisNetCommand, TheFirstOrthogonalNetFixesTheOriginAtThePickAndASecondLeavesIt)
{
    auto& command = Start<TCaNewOrthoAxisNetCommand>("轴网1", 30);
    EXPECT_TRUE(FMediator.HasHint());
    std::string hint;
    FMediator.GetHint(hint);
    EXPECT_EQ(hint, "请选择轴网的起点位置");
    // The orthogonal net uses the press at (100, 300), not the release at (120, 330). The origin
    // keeps image coordinates, while the insert point has its Y turned over: 800 - 300 = 500.
    Pick(command, {100, 300}, {120, 330});
    EXPECT_FALSE(command.HasHint());
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_TRUE(Link().GetHasAxisNet());
    EXPECT_EQ(RefX(), 100);
    EXPECT_EQ(RefY(), 300);
    EXPECT_EQ(List().GetLastInsertPoint().GetX(), 100);
    EXPECT_EQ(List().GetLastInsertPoint().GetY(), 800 - 300);
    ASSERT_EQ(List().GetCount(), 1);
    auto* net = dynamic_cast<TCaOrthoAxisNet*>(List().EntryAt(0));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetName(), "轴网1");
    EXPECT_EQ(net->GetRotateAngle(), 30);
    EXPECT_TRUE(net->GetSelected());
    EXPECT_EQ(List().GetCurrentAxisNet(), net);
    EXPECT_EQ(net->GetDownAxisList().GetCount(), 0);
    EXPECT_EQ(List().GetViewSheetObject(), FSheet);

    // Any button creates the net.
    auto& again = Start<TCaNewOrthoAxisNetCommand>("轴网2");
    Pick(again, {400, 500}, {400, 500}, TCaMouseButton::Right);
    ASSERT_EQ(List().GetCount(), 2);
    EXPECT_EQ(List().EntryAt(1)->GetName(), "轴网2");
    EXPECT_EQ(RefX(), 100);
    // 500 is still the first pick's 800 - 300. Had the second pick replaced the insert point, its
    // image Y of 500 would have given 300.
    EXPECT_EQ(List().GetLastInsertPoint().GetY(), 500);
}

TEST_F(NewAxisNetCommand, AFirstArcOrObliqueNetPutsOnlyTheBasePointAtTheRelease)
{
    auto& arc = Start<TCaNewArcAxisNetCommand>("弧网");
    // Here the release counts: the insert point becomes (150, 800 - 350 = 450), and the origin
    // stays at 0 although this is the first net.
    Pick(arc, {100, 300}, {150, 350});
    EXPECT_EQ(RefX(), 0);
    EXPECT_EQ(RefY(), 0);
    EXPECT_EQ(List().GetLastInsertPoint().GetX(), 150);
    EXPECT_EQ(List().GetLastInsertPoint().GetY(), 800 - 350);
    ASSERT_EQ(List().GetCount(), 1);
    EXPECT_NE(dynamic_cast<TCaArcAxisNet*>(List().EntryAt(0)), nullptr);

    // Emptying the list makes the oblique net a first net again, so the same rule is tested for
    // it.
    List().Clear();
    auto& oblique = Start<TCaNewHeteroAxisNetCommand>();
    // The third value is the angle between the axes, which Start does not pass. It has to be set
    // before the pick that creates the net.
    oblique.SetNetInfo("斜网", 10, 60);
    Pick(oblique, {200, 100}, {210, 120}, TCaMouseButton::Middle);
    EXPECT_EQ(RefX(), 0);
    EXPECT_EQ(List().GetLastInsertPoint().GetX(), 210);
    ASSERT_EQ(List().GetCount(), 1);
    auto* net = dynamic_cast<TCaHeteroAxisNet*>(List().EntryAt(0));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetName(), "斜网");
    EXPECT_EQ(net->GetRotateAngle(), 10);
    EXPECT_EQ(oblique.GetAxisAngle(), 60);
}

TEST_F(NewAxisNetCommand, WithoutAMediatorTheCommandOnlyEnds)
{
    auto& command = Start<TCaNewOrthoAxisNetCommand>();
    // The mediator is removed only after Start, which needs it to make the command current and
    // start it.
    command.SetMediator(nullptr);
    Pick(command, {1, 1}, {1, 1});
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(List().GetCount(), 0);
}

// The example the program ships: four bays of 3600 and depths of 6000, 2400
// and 6000, so "示例轴网" gives a net the user can draw on at once.
TEST_F(NewAxisNetCommand, TheShippedExampleGivesBaysAndDepths)
{
    // The scope directs the program data folder to the shipped resources and must be in place
    // before LoadExample looks for the file.
    const kvld::test::TProgramDataScope shipped(KVLD_RESOURCES);
    auto& command = dynamic_cast<TCaNewTempAxisNetCommand&>(*GetCommandList().GetCommand("TCaNewTempAxisNetCommand"));
    command.LoadExample();
    EXPECT_EQ(command.GetXSpacings(), (std::vector<double>{3600, 3600, 3600, 3600}));
    EXPECT_EQ(command.GetYSpacings(), (std::vector<double>{6000, 2400, 6000}));
}

class NewTempAxisNet : public NewAxisNetCommand {
protected:
    NewTempAxisNet() { std::filesystem::create_directories(FFolder.Path() / "系统数据"); }
    void WriteExample(const std::string& Body)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the command reads it.
        std::ofstream(FFolder.Path() / "系统数据" / "示例轴网.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                                     << Body;
    }
    TCaBaseAxisNet& Place(TCaImagePoint At)
    {
        // Each placement starts the command afresh and picks once; the net just added is then the
        // last entry of the list.
        Pick(Start<TCaNewTempAxisNetCommand>(), At, At);
        return *List().EntryAt(List().GetCount() - 1);
    }
    static std::vector<double> Spacings(TCaAxisList& Side)
    {
        std::vector<double> spacings;
        // An axis holds its distance from the one before it, so the first is skipped: four axes
        // give three spacings, and an empty side gives an empty vector.
        for (int i = 1; i < Side.GetCount(); ++i)
            spacings.push_back(Side.AxisAt(i)->GetAxisInterVal());
        return spacings;
    }
    kvld::test::TTempFolder FFolder;
    // FData must stay declared after FFolder. It is built from the folder's path, and it is
    // destroyed first, so the program data folder is redirected back before the temporary folder
    // goes.
    kvld::test::TProgramDataScope FData{FFolder.Path()};
};

TEST_F(NewTempAxisNet, TheExampleFilesSpacingsBecomeBaysAndDepthsUnderAUniqueName)
{
    // The sides cross over: spacings under LeftAxisList become the bays on the net's down side,
    // and those under DownAxisList the depths on its left side. The 9 under Other must turn up in
    // neither.
    WriteExample("<AxisNet><LeftAxisList><A AxisInterVal=\"3000\"/><A AxisInterVal=\"3600\"/>"
                 "<A AxisInterVal=\"4200\"/></LeftAxisList><Other><A AxisInterVal=\"9\"/></Other>"
                 "<DownAxisList><A AxisInterVal=\"6000\"/><A AxisInterVal=\"2400\"/></DownAxisList></AxisNet>");
    TCaBaseAxisNet& first = Place({100, 300});
    EXPECT_EQ(first.GetName(), "示例轴网");
    EXPECT_EQ(Spacings(first.GetDownAxisList()), (std::vector<double>{3000, 3600, 4200}));
    EXPECT_EQ(Spacings(first.GetLeftAxisList()), (std::vector<double>{6000, 2400}));
    EXPECT_EQ(first.GetRotateAngle(), 0);
    EXPECT_TRUE(first.GetSelected());
    EXPECT_EQ(List().GetCurrentAxisNet(), &first);
    EXPECT_EQ(RefX(), 100);
    EXPECT_TRUE(Link().GetHasAxisNet());
    // A taken name gets "[1]" appended until it is free. The third net finds both the plain name
    // and the one with "[1]" in use, so it ends with "[1][1]".
    EXPECT_EQ(Place({500, 300}).GetName(), "示例轴网[1]");
    EXPECT_EQ(Place({900, 300}).GetName(), "示例轴网[1][1]");
    EXPECT_EQ(RefX(), 100);
}

TEST_F(NewTempAxisNet, AMissingOrBrokenFileGivesWhatCouldBeRead)
{
    // No example file has been written yet. The net is still created, only without axes.
    TCaBaseAxisNet& bare = Place({100, 300});
    EXPECT_EQ(bare.GetDownAxisList().GetCount(), 0);
    EXPECT_EQ(bare.GetLeftAxisList().GetCount(), 0);

    // Reading stops at the value "x", which is no number. The 3000 before it is kept, and the 6000
    // that follows is never reached although it is well formed.
    WriteExample("<AxisNet><LeftAxisList><A AxisInterVal=\"3000\"/><A AxisInterVal=\"x\"/></LeftAxisList>"
                 "<DownAxisList><A AxisInterVal=\"6000\"/></DownAxisList></AxisNet>");
    auto& command = dynamic_cast<TCaNewTempAxisNetCommand&>(*GetCommandList().GetCommand("TCaNewTempAxisNetCommand"));
    command.LoadExample();
    EXPECT_EQ(command.GetXSpacings(), (std::vector<double>{3000}));
    EXPECT_TRUE(command.GetYSpacings().empty());
}

TEST_F(NewTempAxisNet, ThePreviewHangsUpAndToTheRightOfTheCursor)
{
    // The spacings are small because the preview is drawn at one pixel per unit here, and all of
    // it has to fit into the 300 by 300 view.
    WriteExample("<AxisNet><LeftAxisList><A AxisInterVal=\"30\"/><A AxisInterVal=\"40\"/></LeftAxisList>"
                 "<DownAxisList><A AxisInterVal=\"50\"/></DownAxisList></AxisNet>");
    auto& command = Start<TCaNewTempAxisNetCommand>();
    kvld::TBitmap32 view(300, 300);
    view.Clear(0xFFFFFFFF);
    command.Paint(view, 100, 200, {});
    EXPECT_EQ(command.GetXSpacings(), (std::vector<double>{30, 40}));
    // Bays at x = 130 and 170 from y = 150 to 200; the depth line at y = 150.
    EXPECT_NE(view.PixelS(130, 175), 0xFFFFFFFFu);
    EXPECT_NE(view.PixelS(170, 175), 0xFFFFFFFFu);
    EXPECT_NE(view.PixelS(150, 150), 0xFFFFFFFFu);
    // These two pixels lie left of the cursor's x of 100 and below its y of 200, where a preview
    // hanging up and to the right has nothing to draw.
    EXPECT_EQ(view.PixelS(90, 175), 0xFFFFFFFFu);
    EXPECT_EQ(view.PixelS(150, 210), 0xFFFFFFFFu);
}

class NewAssistantAxis : public NewAxisNetCommand {
protected:
    TCaNewAssistantAxisNetCommand& StartAssistant()
    {
        auto& command = Start<TCaNewAssistantAxisNetCommand>("辅助轴网");
        // The prompt reads FAnswer and FAccept through this at the moment it is called, so a test
        // can change the answer between picks without starting the command again.
        command.SetAxisNoPrompt([this](std::string& AxisNo) {
            ++FPrompts;
            AxisNo = FAnswer;
            return FAccept;
        });
        return command;
    }
    static void Click(TCaBaseCommand& Command, TCaImagePoint At, TCaMouseButton Button = TCaMouseButton::Left)
    {
        Command.MouseDown(Button, 0, 0, 0, At);
        Command.MouseUp(Button, 0, 0, 0, At);
    }
    TCaAssistantAxisNet* AssistantNet()
    {
        // Only the first entry is looked at, and any other kind of net there gives null. Where an
        // orthogonal net exists already, the assistant net is therefore expected ahead of it.
        return List().GetCount() ? dynamic_cast<TCaAssistantAxisNet*>(List().EntryAt(0)) : nullptr;
    }
    int FPrompts = 0;
    std::string FAnswer = "F1";
    bool FAccept = true;
};

TEST_F(NewAssistantAxis, ARightClickDropsTheStartPointAndASecondEndsTheCommand)
{
    auto& command = StartAssistant();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择辅助轴线的起点位置/右键结束");
    Click(command, {10, 10});
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择辅助轴线的终点位置/右键重新布置起点");
    // The same right click has two meanings: with a start point pending it only drops that point,
    // and with none pending it ends the command.
    Click(command, {10, 10}, TCaMouseButton::Right);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    command.GetHint(hint);
    EXPECT_EQ(hint, "左键选择辅助轴线的起点位置/右键结束");
    EXPECT_NE(command.GetState(), 3);
    Click(command, {10, 10}, TCaMouseButton::Right);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(FPrompts, 0);
}

TEST_F(NewAssistantAxis, TwoPicksAddANumberedAxisThatKeepsItsEndsAndTheCommandStays)
{
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    // The net is selected beforehand so that the next check shows that starting the command clears
    // the selection.
    List().EntryAt(0)->SetSelected(true);
    auto& command = StartAssistant();
    EXPECT_FALSE(List().EntryAt(0)->GetSelected());
    Click(command, {0, 0});
    Click(command, {0, 1000});
    EXPECT_EQ(FPrompts, 1);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_NE(command.GetState(), 3);
    TCaAssistantAxisNet* net = AssistantNet();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetName(), "辅轴");
    EXPECT_TRUE(net->GetSelected());
    EXPECT_EQ(List().GetCurrentAxisNet(), net);
    ASSERT_EQ(net->GetUpAxisList().GetCount(), 1);
    auto* axis = dynamic_cast<TCaAssistantAxis*>(net->GetUpAxisList().AxisAt(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->GetAxisNo(), "F1");
    EXPECT_DOUBLE_EQ(axis->GetAxisAngle(), 90);
    EXPECT_TRUE(axis->GetNoRenumber());
    EXPECT_TRUE(axis->GetBeginPoint()->GetChanged());

    // A relayout recomputes the axes of the nets, so it is the step that could move the ends. They
    // must still be the two picks, (0, 0) and (0, 1000).
    List().RelayoutAll();
    EXPECT_DOUBLE_EQ(axis->GetBeginPoint()->GetX(), 0);
    EXPECT_DOUBLE_EQ(axis->GetBeginPoint()->GetY(), 0);
    EXPECT_DOUBLE_EQ(axis->GetEndPoint()->GetX(), 0);
    EXPECT_DOUBLE_EQ(axis->GetEndPoint()->GetY(), 1000);

    // A second axis joins the same net; a cancelled prompt adds none.
    FAnswer = "";
    Click(command, {100, 0});
    Click(command, {500, 400});
    ASSERT_EQ(net->GetUpAxisList().GetCount(), 2);
    EXPECT_EQ(net->GetUpAxisList().AxisAt(1)->GetAxisNo(), "");
    EXPECT_DOUBLE_EQ(net->GetUpAxisList().AxisAt(1)->GetAxisAngle(), 45 + 90);
    // An empty number that was accepted has just added an axis; it is the prompt's false result
    // that prevents one. The two picks are dropped all the same, and the command waits for a new
    // start point.
    FAccept = false;
    Click(command, {100, 0});
    Click(command, {500, 0});
    EXPECT_EQ(net->GetUpAxisList().GetCount(), 2);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_NE(command.GetState(), 3);
}

TEST_F(NewAssistantAxis, PicksSnapToANetCrossingWithinTwentyPixels)
{
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    const GPointF crossing = Crossing(2900, 100);
    const double cx = crossing.X;
    const double cy = crossing.Y;
    Link().SetHasAxisNet(true);
    auto& command = StartAssistant();
    // The offsets 15 and -10 put the click about 18.0 from the crossing, within the limit of 20,
    // so the crossing is stored instead of the click.
    Click(command, {cx + 15, cy - 10});
    ASSERT_EQ(command.GetPoints().GetCount(), 1);
    EXPECT_DOUBLE_EQ(command.GetPoints().GetPoint(0)->ImageX, FSheet->ModelToImageX(cx));
    EXPECT_DOUBLE_EQ(command.GetPoints().GetPoint(0)->ImageY, FSheet->ModelToImageY(cy));
    // Far from the crossing the cursor keeps its own position, so it is not held by the earlier
    // snap.
    command.MouseMove(0, 0, 0, {cx + 500, cy + 500});
    EXPECT_DOUBLE_EQ(command.GetCursorX(), cx + 500);
}

TEST_F(NewAssistantAxis, ARubberBandFollowsTheCursorFromThePendingPoint)
{
    auto& command = StartAssistant();
    kvld::TBitmap32 view(200, 200);
    view.Clear(0xFFFFFFFF);
    command.MouseMove(0, 0, 0, {10, 100});
    command.Paint(view, 0, 0, {});
    // The view is not cleared between the two paintings, so this check is what ties the later red
    // pixel to the pending point.
    EXPECT_EQ(view.PixelS(10, 50), 0xFFFFFFFFu);
    Click(command, {10, 10});
    // The band now runs from the pick at (10, 10) to the cursor at (10, 100) and so passes through
    // the tested pixel (10, 50).
    command.MouseMove(0, 0, 0, {10, 100});
    command.Paint(view, 0, 0, {});
    EXPECT_EQ(view.PixelS(10, 50), 0xFFFF0000u);
}

TEST_F(NewAssistantAxis, TheFirstPickOfAnEmptyListIsItsBasePoint)
{
    auto& command = StartAssistant();
    // One pick is enough to set the base point, before there is any axis: X stays 40 and Y becomes
    // 800 - 300 = 500.
    Click(command, {40, 300});
    EXPECT_EQ(List().GetLastInsertPoint().GetX(), 40);
    EXPECT_EQ(List().GetLastInsertPoint().GetY(), 800 - 300);
}

} // namespace
