// Slabs in the closed loops of wall or girder centre lines, and the reader
// of the segments they come from.
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInWallSubCommand.h"
#include "BusiModel/Commands/Slabs/unCaLinesReader.h"
#include "BusiModel/Commands/Slabs/unDisposeBoardInGirderCommand.h"

#include "BusiModel/Commands/Placement/BoxPickScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tests draw walls or girders with TwoRooms, click inside with a loop command and compare the
// result through SortedSlabs. The same plan serves both categories, so a difference in the result
// can come just from which hosts the command reads.
class SlabInLoops : public kvld::test::BoxPickScene {
protected:
    // The walls round the rooms (0, 0) - (3000, 4000) and (3000, 0) - (6000, 4000),
    // drawn room by room so that they meet end to end.
    void TwoRooms(std::string_view SubClass, std::string_view Category)
    {
        // The bottom side has a vertex at (3000, 0), where the dividing wall starts, and the top
        // side is split at (3000, 4000), where it ends. The four beams give seven segments, and
        // the dividing one belongs to both rooms.
        Beam({{0, 0}, {3000, 0}, {6000, 0}, {6000, 4000}}, SubClass, Category);
        Beam({{6000, 4000}, {3000, 4000}}, SubClass, Category);
        Beam({{3000, 4000}, {0, 4000}, {0, 0}}, SubClass, Category);
        Beam({{3000, 0}, {3000, 4000}}, SubClass, Category);
    }
    // The slabs' vertices, each list sorted, all sorted.
    std::vector<std::vector<GPointF>> SortedSlabs(TCaComponentSet* Definition)
    {
        const auto less = [](const GPointF& A, const GPointF& B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; };
        std::vector<std::vector<GPointF>> slabs;
        for (TCaDigitizerShape* shape : ShapesOf(Definition)) {
            std::vector<GPointF> points = Vertices(*shape);
            std::sort(points.begin(), points.end(), less);
            slabs.push_back(points);
        }
        // Passes the same point order down to the lists, so slabs are ranked by their smallest
        // corner first, then by the next one.
        std::sort(slabs.begin(), slabs.end(), [&](const auto& A, const auto& B) {
            return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(), less);
        });
        return slabs;
    }
};

// Must be written in the order SortedSlabs produces, by X and then by Y, or equal slabs would
// compare as different.
const std::vector<std::vector<GPointF>> kTwoRoomSlabs = {
    {{0, 0}, {0, 4000}, {3000, 0}, {3000, 4000}},
    {{3000, 0}, {3000, 4000}, {6000, 0}, {6000, 4000}},
};

// One click in the left room fills both rooms, so the clicked point does not choose a loop. The
// outer 6000 by 4000 outline is closed as well but adds no third slab.
TEST_F(SlabInLoops, EveryRoomTheHostsCloseGetsASlabAndTheOutlineRoundThemNone)
{
    TwoRooms("砖墙", "墙");
    // Starts halfway along the right wall and ends free, so it touches a loop without being part
    // of one.
    Beam({{6000, 2000}, {8000, 2000}}, "砖墙", "墙");  // closes nothing
    Beam({{0, 0}, {0, 6000}}, "框架梁", "梁");          // another category
    TCaComponentSet* slab = Define("板", "现浇板", DtArea);

    auto& command = StartOnMediator<TCaDisposeBoardInWallSubCommand>();
    Click(command, 1000, 1000);
    EXPECT_EQ(SortedSlabs(slab), kTwoRoomSlabs);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请在墙围成的封闭区域内点击");
}

// The same girders are offered to both commands. The wall command finds no hosts and stays silent,
// without a slab or a message; the girder command then fills both rooms from the same click.
TEST_F(SlabInLoops, TheGirderCommandReadsGirdersOnlyAndNoLoopMakesNothing)
{
    TwoRooms("框架梁", "梁");
    TCaComponentSet* slab = Define("板", "现浇板", DtArea);
    auto& walls = StartOnMediator<TCaDisposeBoardInWallSubCommand>();
    Click(walls, 1000, 1000);
    EXPECT_TRUE(ShapesOf(slab).empty());
    EXPECT_TRUE(MessageTexts().empty());

    auto& girders = StartOnMediator<TCaDisposeBoardInGirderCommand>();
    std::string hint;
    girders.GetHint(hint);
    EXPECT_EQ(hint, "请在梁围成的封闭区域内点击");
    Click(girders, 1000, 1000);
    EXPECT_EQ(SortedSlabs(slab), kTwoRoomSlabs);
}

// A host with n vertices gives n - 1 segments: the bent wall has three and yields two, with none
// from its last vertex back to its first. Each segment carries the ID of the shape it came from.
TEST_F(SlabInLoops, TheReaderJoinsConsecutiveVerticesOfVisibleHostsOfTheWord)
{
    TCaDigitizerShape* bent = Beam({{0, 0}, {3000, 0}, {3000, 2000}}, "砖墙", "墙");
    TCaDigitizerShape* hidden = Beam({{0, 5000}, {1000, 5000}}, "砖墙", "墙");
    // Visibility is switched on the component set behind the shape, not on the shape itself.
    FMediator.GetComponentSetOfShape(hidden)->SetVisible(false);
    TCaDigitizerShape* girder = Beam({{0, 6000}, {1000, 6000}}, "框架梁", "梁");

    TGCompLineSegList segments;
    // All three shapes are passed in, so the reader itself has to drop the hidden wall and the
    // girder. The word selects by category.
    TCaLinesReader().ReadSegments({bent, hidden, girder}, segments, "墙");
    ASSERT_EQ(segments.size(), 2u) << "no closing segment, nothing of the hidden wall or the girder";
    EXPECT_EQ(segments[0].Start(), (GPointF{0, 0}));
    EXPECT_EQ(segments[0].End(), (GPointF{3000, 0}));
    EXPECT_EQ(segments[1].Start(), (GPointF{3000, 0}));
    EXPECT_EQ(segments[1].End(), (GPointF{3000, 2000}));
    EXPECT_EQ(segments[1].IDPath, bent->GetID());
}

TEST_F(SlabInLoops, TheLoopCommandsStartThroughTheManagerWithTheirHostWords)
{
    const std::pair<const char*, const char*> cases[] = {{"TCaDisposeBoardInWallSubCommand", "墙"},
                                                         {"TCaDisposeBoardInGirderCommand", "梁"}};
    for (const auto& [name, word] : cases) {
        // Both commands are reached through their common base class, and the host word tells them
        // apart.
        auto* command = dynamic_cast<TCaDisposeBoardInWallCommand*>(StartThroughManager(name));
        ASSERT_NE(command, nullptr) << name;
        EXPECT_EQ(command->GetHostWord(), word);
    }
}

} // namespace
