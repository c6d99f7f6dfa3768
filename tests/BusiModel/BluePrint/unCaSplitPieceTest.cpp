/*
 * Cuts a DXF drawing into pieces and checks what each saved file holds. A piece starts as a
 * freshly read document; CutEntitiesToRect drops what lies outside a rectangle given in image
 * coordinates, using the loaded image to convert, and SaveSplitPiece writes the rest with a tag at
 * a fixed offset. Separate tests cover the rectangle of a piece, failing writes, and whether a
 * paper layout is kept for a piece.
 */
#include "BusiModel/BluePrint/unCaSplitPiece.h"

#include "BusiModel/BluePrint/SplitDrawing.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFileFault.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace kvld;
using kvld::cad::TCadDocument;
using kvld::cad::TCadEntityKind;

namespace {

struct SplitPiece : ::testing::Test {
    test::TTempFolder Folder;
    // The initialiser writes into Folder, so Folder has to stay declared above it: members are
    // initialised in the order of their declaration.
    std::filesystem::path Drawing = Folder.Write("plan.dxf", test::SplitDrawing());
    TCaCadImage Image;

    void SetUp() override { ASSERT_TRUE(Image.LoadFromFile(Drawing)); }

    // The layer names of the drawing's entities, in order.
    static std::vector<std::string> Layers(const TCadDocument& Document)
    {
        std::vector<std::string> names;
        // An entity holds its layer as an index into the document's layer table, so names are
        // looked up there.
        for (const auto& e : Document.Entities)
            names.push_back(Document.Layers[e.Layer].Name);
        return names;
    }
};

} // namespace

TEST(SplitPieceRect, CornersAreTruncatedTowardZeroAndOrdered)
{
    // The corners come right before left. X is swapped to 10 and 120, and -3.7 becomes -3, where
    // rounding down would give -4.
    const TCaSplitPiece piece("A", 120.9f, -3.7f, 10.2f, 55.5f);
    EXPECT_EQ(piece.Name, "A");
    // The expected value is the float 120.9f widened to double; the double literal 120.9 is a
    // slightly different number and would not match.
    EXPECT_DOUBLE_EQ(piece.X1, static_cast<double>(120.9f));  // single precision kept
    EXPECT_EQ(piece.Rect.Left, 10);
    EXPECT_EQ(piece.Rect.Top, -3);
    EXPECT_EQ(piece.Rect.Right, 120);
    EXPECT_EQ(piece.Rect.Bottom, 55);
}

TEST_F(SplitPiece, EachPieceSavedHoldsTheEntitiesInsideItsFrameOnly)
{
    struct TCase {
        TRect Rect;
        std::vector<std::string> Layers;
        std::vector<TCadEntityKind> Kinds;
    };
    const TCase cases[] = {
        {test::kSplitLeftPart, {"LEFT", "LEFT"}, {TCadEntityKind::Line, TCadEntityKind::Text}},
        {test::kSplitRightPart, {"RIGHT", "RIGHT"}, {TCadEntityKind::Circle, TCadEntityKind::Polyline}},
    };
    int index = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(index);
        // Each piece is cut from a fresh load, converted by the splitter's image.
        TCadDocument drawing = cad::ReadCadFile(Drawing);
        // The cut removes entities from the document itself, so a second part could not be taken
        // from what the first cut left.
        CutEntitiesToRect(drawing, Image, c.Rect);
        // The index is raised before use, so the left part is piece1.dxf, the name read again
        // after the loop.
        const auto file = Folder.Path() / ("piece" + std::to_string(++index) + ".dxf");
        SaveSplitPiece(drawing, file, true);

        const TCadDocument back = cad::ReadCadFile(file);
        EXPECT_EQ(Layers(back), c.Layers);
        ASSERT_EQ(back.Entities.size(), c.Kinds.size());
        for (std::size_t i = 0; i < c.Kinds.size(); ++i)
            EXPECT_EQ(back.Entities[i].Kind, c.Kinds[i]);
        EXPECT_EQ(test::ReadBytes(file).substr(kSplitPieceTagOffset, 6), "kvcf_M");
    }
    // Entity 1 of the left part is its text; the Chinese characters must survive both the writing
    // and the reading.
    EXPECT_EQ(cad::ReadCadFile(Folder.Path() / "piece1.dxf").Entities[1].Text, "左图");
}

TEST_F(SplitPiece, EntityTouchingTheRightOrBottomEdgeIsOutside)
{
    // The left part's line ends at image (100, 10); its text lies left of x 100.
    for (const auto& [right, kept] : {std::pair{101, 2u}, {100, 1u}}) {
        // With the right edge at 101 the line's end at 100 lies inside and both entities stay. At
        // 100 it touches the edge, the line goes and the text remains, so right and bottom are
        // exclusive.
        TCadDocument drawing = cad::ReadCadFile(Drawing);
        CutEntitiesToRect(drawing, Image, {-5, -5, right, 70});
        EXPECT_EQ(drawing.Entities.size(), kept) << right;
    }
    TCadDocument drawing = cad::ReadCadFile(Drawing);
    CutEntitiesToRect(drawing, Image, test::kSplitRightPart);
    EXPECT_DOUBLE_EQ(drawing.Extents.Left, 250);  // the extents follow the cut
    EXPECT_DOUBLE_EQ(drawing.Extents.Right, 350);
}

TEST_F(SplitPiece, LayoutTagIsWrittenForAPaperSpaceLayout)
{
    const auto file = Folder.Path() / "layout.dxf";
    SaveSplitPiece(cad::ReadCadFile(Drawing), file, false);
    const std::string bytes = test::ReadBytes(file);
    // The last argument chooses the tag: false gives kvcf_L here, true gave kvcf_M at the same
    // offset.
    EXPECT_EQ(bytes.substr(kSplitPieceTagOffset, 6), "kvcf_L");
    // The tag lies inside the first comment, so the file still reads.
    EXPECT_EQ(bytes.rfind("999\n", 0), 0u);
    // No cut was made, so all five entities of the drawing must come back.
    EXPECT_EQ(cad::ReadCadFile(file).Entities.size(), 5u);
}

TEST_F(SplitPiece, WriteFailureRaisesAndLeavesNoFileBehind)
{
    for (const TFileCall failing : {TFileCall::Create, TFileCall::Write, TFileCall::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        // A new folder for each failing call keeps the emptiness check below free of files from
        // another round.
        const test::TTempFolder target;
        // The hook returns an error number to make a call fail and 0 to let it through. It stays
        // in force until the end of the loop body, so any clean-up in SaveSplitPiece runs under it
        // too.
        TFileFaultScope fault([&](TFileCall Call) { return Call == failing ? ENOSPC : 0; });
        EXPECT_THROW(SaveSplitPiece(cad::ReadCadFile(Drawing), target.Path() / "a.dxf", true), EWriteError);
        // Saving has to go through a rename, or failing that call would not raise. Neither the
        // final file nor one written on the way may remain.
        EXPECT_TRUE(std::filesystem::is_empty(target.Path()));
    }
}

TEST_F(SplitPiece, LayoutIsKeptWhenItsViewportWindowMeetsThePiece)
{
    // A viewport of paper 40 × 20 showing 60 units of height: a window of 120
    // by 60 units about its centre.
    TCaSplitViewport viewport;
    viewport.Box = {0, 0, 40, 20};
    viewport.ViewHeight = 60;
    viewport.PaperWidth = 40;
    viewport.PaperHeight = 20;
    viewport.Centre = {300, 30};
    // The paper is 40 / 20 = 2 times as wide as high, so 60 units of height show 120 of width: 300
    // - 60 to 300 + 60 across and 30 - 30 to 30 + 30 up.
    const cad::TCadBox window = SplitViewportWindow(viewport);
    EXPECT_DOUBLE_EQ(window.Left, 240);
    EXPECT_DOUBLE_EQ(window.Right, 360);
    EXPECT_DOUBLE_EQ(window.Bottom, 0);
    EXPECT_DOUBLE_EQ(window.Top, 60);

    struct TCase {
        double CentreX;
        double CentreY;
        bool Empty;
        bool TargetAtOrigin;
        bool Kept;
    };
    // The window keeps its 120 by 60 and moves with the centre: 60 gives x from 0 to 120, 600
    // gives 540 to 660, and a centre y of 300 gives 270 to 330.
    const TCase cases[] = {
        {300, 30, false, true, true},     // over the right part
        {300, 30, true, true, false},     // over it, but the layout is empty
        {60, 30, false, true, false},     // wholly left of the right part
        {600, 30, false, true, false},    // wholly right of it
        {300, 300, false, true, false},   // above it
        {600, 30, false, false, true},    // looking elsewhere: only emptiness counts
        {600, 30, true, false, false},
    };
    for (const TCase& c : cases) {
        // Box, view height and paper size carry over from above; the centre and the target flag
        // are all that changes in the viewport between cases.
        viewport.Centre = {c.CentreX, c.CentreY};
        viewport.TargetAtOrigin = c.TargetAtOrigin;
        EXPECT_EQ(IsSplitLayoutKept(viewport, c.Empty, Image, test::kSplitRightPart), c.Kept)
            << c.CentreX << " " << c.CentreY << " " << c.Empty << " " << c.TargetAtOrigin;
    }

    viewport.Box = {};  // an empty viewport shows nothing
    // The centre is still (600, 30) from the last case, yet the window is all zeros and not a
    // point at that centre.
    const cad::TCadBox none = SplitViewportWindow(viewport);
    EXPECT_EQ(none.Left, 0);
    EXPECT_EQ(none.Right, 0);
    EXPECT_EQ(none.Top, 0);
    EXPECT_EQ(none.Bottom, 0);
}
