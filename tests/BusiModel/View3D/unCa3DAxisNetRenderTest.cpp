/*
 * Axis nets are put into a list, rendered into a scene group, and the nodes left there are checked
 * for kind, count and position. The fixture owns both the list and the group; a short-lived render
 * is bound to them on each draw, so what the tests inspect lives in the group and not in the
 * render. Net coordinates are millimetres taken relative to the centre passed to Bind.
 */
#include "BusiModel/View3D/unCa3DAxisNetRender.h"

#include "BusiModel/AxisNet/kvldAxisNetClasses.h"
#include "BusiModel/AxisNet/unCaArcAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/View3D/kvldScene3D.h"

#include <gtest/gtest.h>

#include <cmath>

using kvld::TSceneNode;
using kvld::TSceneNodeKind;

namespace {

class Ca3DAxisNetRender : public ::testing::Test {
protected:
    void SetUp() override { kvld::RegisterAxisNetClasses(); }
    void TearDown() override { kvld::UnregisterAxisNetClasses(); }

    // The list is made the net's owner, so the returned reference is good while the fixture lives.
    // The check is EXPECT because gtest's fatal ASSERT can't be used in a function that returns a
    // value.
    template <class Net> Net& AddNet()
    {
        auto* net = kvld::NewObject<Net>();
        net->SetOwner(FNets.get());
        EXPECT_GE(FNets->Add(net), 0);
        return *net;
    }
    // Renders into a fresh container, centred at (1000, 2000).
    TSceneNode& Draw(std::uint8_t Mode)
    {
        // The same group is returned from each draw, so child references taken from an earlier
        // Draw must not be used after the next one.
        FContainer.DeleteChildren();
        TCa3DAxisNetRender render;
        render.Bind(FNets.get(), nullptr, {1000, 2000}, &FContainer);
        render.DrawAt(Mode);
        return FContainer;
    }

    std::unique_ptr<TCaAxisNetList> FNets = kvld::MakeObject<TCaAxisNetList>();
    TSceneNode FContainer{TSceneNodeKind::Group};
};

} // namespace

TEST_F(Ca3DAxisNetRender, StraightAxesWithBubblesAndLabels)
{
    TCaOrthoAxisNet& net = AddNet<TCaOrthoAxisNet>();
    net.BeginUpdate();
    net.GetDownAxisList().AddAxis("TCaBeeLineAxis", "3000", "", -1);
    net.GetLeftAxisList().AddAxis("TCaBeeLineAxis", "6000", "", -1);
    net.EndUpdate();
    // Counted from the lists, so the test doesn't depend on how many axes the two spacings yield.
    const int axes = net.GetDownAxisList().GetCount() + net.GetLeftAxisList().GetCount();
    ASSERT_GT(axes, 0);

    TSceneNode& scene = Draw(0);
    ASSERT_EQ(scene.GetChildCount(), axes * 3);
    // Each axis leaves three nodes in a fixed order: line, bubble, label.
    for (int i = 0; i < scene.GetChildCount(); i += 3) {
        const TSceneNode& line = scene.GetChild(i);
        const TSceneNode& bubble = scene.GetChild(i + 1);
        const TSceneNode& label = scene.GetChild(i + 2);
        ASSERT_EQ(line.Nodes.size(), 2U);
        EXPECT_EQ(line.Nodes[0].Y, 0);
        ASSERT_EQ(bubble.Nodes.size(), 360U);
        // Radius 250 mm, 2.5 scene units through the line scale, round the number point.
        const kvld::TPoint3D centre{(bubble.Nodes[89].X + bubble.Nodes[269].X) / 2, 0,
                                    (bubble.Nodes[179].Z + bubble.Nodes[359].Z) / 2};
        EXPECT_DOUBLE_EQ(std::hypot(bubble.Nodes[89].X - centre.X, bubble.Nodes[89].Z - centre.Z) * bubble.Scale.X,
                         2.5);
        EXPECT_EQ(label.GetKind(), TSceneNodeKind::Text);
        EXPECT_FALSE(label.Text.empty());
        // The bubble keeps its nodes in millimetres and is shrunk by its scale, while the label's
        // position is already in scene units, hence the division by 100.
        EXPECT_DOUBLE_EQ(label.Position.X, centre.X / 100);
        EXPECT_DOUBLE_EQ(label.Position.Z, centre.Z / 100);
        EXPECT_EQ(label.Up, (kvld::TPoint3D{0, 0, -1}));
    }
    // Relative to the scene centre: the first down axis starts at x = 0 of the net.
    EXPECT_DOUBLE_EQ(scene.GetChild(0).Nodes[0].X, -1000);
}

TEST_F(Ca3DAxisNetRender, ArcAxisHasANodePerDegree)
{
    TCaArcAxisNet& net = AddNet<TCaArcAxisNet>();
    net.BeginUpdate();
    net.GetLeftAxisList().AddAxis("TCaArcLineAxis", "3000", "", -1);
    net.GetDownAxisList().AddAxis("TCaRadialLineAxis", "90", "", -1);
    net.EndUpdate();
    TSceneNode& scene = Draw(0);
    int arcs = 0;
    for (int i = 0; i < scene.GetChildCount(); ++i) {
        const TSceneNode& node = scene.GetChild(i);
        // An arc over 90 degrees has 91 nodes, both ends included, which tells it from the bubbles
        // of 360 nodes.
        if (node.GetKind() == TSceneNodeKind::Lines && node.Nodes.size() == 91U) {
            ++arcs;
            // The expected starts are 0 - 1000 = -1000 for the first arc and 3000 - 1000 = 2000
            // for the second.
            EXPECT_DOUBLE_EQ(node.Nodes.front().X, -1000 + 3000 * (arcs == 1 ? 0 : 1)) << arcs;
        }
    }
    // The arc of radius 0 and the arc of radius 3000; radial axes are no straight or arc axes.
    EXPECT_EQ(arcs, 2);
}

TEST_F(Ca3DAxisNetRender, EmptyNetsAndOtherModesDrawNothing)
{
    AddNet<TCaOrthoAxisNet>();
    EXPECT_EQ(Draw(0).GetChildCount(), 0);
    TCaOrthoAxisNet& net = AddNet<TCaOrthoAxisNet>();
    net.GetDownAxisList().AddAxis("TCaBeeLineAxis", "3000", "", -1);
    EXPECT_EQ(Draw(1).GetChildCount(), 0) << "no sheet, no floor";
    EXPECT_EQ(Draw(2).GetChildCount(), 0);
    // The same nets do draw in mode 0, so the zeros above come from the mode and not from an empty
    // list.
    EXPECT_GT(Draw(0).GetChildCount(), 0);
}
