/*
 * Builds DXF texts, reads them with ReadDxf, or through files with ReadCadFile, and checks the
 * TCadDocument that comes out. Entities point to their layer and block by index, so the tests look
 * up a name first or follow the index back to it. Many drawings put a plain line beside the entity
 * under test, which shows that a refused entity does not take the rest of the drawing with it.
 * Tests that need files write them into a folder of their own under the temporary directory and
 * remove it at the end.
 */
#include "BusiModel/Cad/kvldDxfReader.h"

#include "CadTestSupport.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace kvld::cad;

namespace {
// Compares within 1e-9, as the coordinates come from floating point arithmetic. A miss is reported
// at the lines of this helper, not at the caller's.
void ExpectNear(TCadPoint P, double X, double Y)
{
    EXPECT_NEAR(P.X, X, 1e-9);
    EXPECT_NEAR(P.Y, Y, 1e-9);
}
} // namespace

TEST(DxfReader, SmallDrawingKeepsEntitiesLayersBlocksAndTextBoxes)
{
    const TCadDocument d = ReadDxf(test::SmallDrawing());
    ASSERT_EQ(d.Entities.size(), 4u);
    const int wall = d.FindLayer("墙");
    ASSERT_GE(wall, 0);
    EXPECT_EQ(d.Layers[wall].Color, 1);
    EXPECT_TRUE(d.Layers[wall].Visible);
    const int axis = d.FindLayer("AXIS");
    ASSERT_GE(axis, 0);
    EXPECT_FALSE(d.Layers[axis].Visible);  // a negative colour switches a layer off
    // The sign of the colour only carries the switch: -3 in the layer table is colour 3, switched
    // off.
    EXPECT_EQ(d.Layers[axis].Color, 3);

    EXPECT_EQ(d.Entities[0].Kind, TCadEntityKind::Line);
    EXPECT_EQ(d.Entities[0].Layer, wall);
    EXPECT_EQ(d.Entities[1].Kind, TCadEntityKind::Polyline);
    EXPECT_TRUE(d.Entities[1].Closed);
    EXPECT_EQ(d.Entities[1].Points.size(), 3u);

    const TCadEntity& text = d.Entities[2];
    EXPECT_EQ(text.Kind, TCadEntityKind::Text);
    EXPECT_EQ(text.Text, "框架柱KZ1");  // decoded from GBK
    ASSERT_EQ(text.TextBox.size(), 4u);
    // 3 double-byte and 3 single-byte characters at half the height each.
    ExpectNear(text.TextBox[0], 10, 70);
    // The corner opposite the first. Double-byte characters count twice, so 3 * 2 + 3 = 9 half
    // heights of 2.5 make 22.5, and the box ends at x = 32.5.
    ExpectNear(text.TextBox[2], 10 + 9 * 2.5, 75);

    const TCadEntity& insert = d.Entities[3];
    EXPECT_EQ(insert.Kind, TCadEntityKind::Insert);
    ASSERT_GE(insert.Block, 0);
    EXPECT_EQ(d.Blocks[insert.Block].Name, "COL");
    // The block's line (0,0)-(10,0), doubled and turned by 90 at (200, 100).
    EXPECT_NEAR(insert.Extents.Left, 200, 1e-9);
    // The line of 10 becomes 20 long and points straight up from y = 100, which gives 120 here and
    // a left edge that stays at 200. Top is the larger y.
    EXPECT_NEAR(insert.Extents.Top, 120, 1e-9);
    EXPECT_NEAR(d.Extents.Left, 0, 1e-9);
    EXPECT_NEAR(d.Extents.Right, 200, 1e-9);
    EXPECT_NEAR(d.Extents.Top, 120, 1e-9);
}

TEST(DxfReader, TextDecoding)
{
    // The flag tells how the bytes are encoded: false for GBK, true for UTF-8.
    EXPECT_EQ(DecodeDxfText(kvld::Utf8ToGbk("钢筋"), false), "钢筋");
    EXPECT_EQ(DecodeDxfText("钢筋", true), "钢筋");
    // The escape takes exactly four hexadecimal digits. The B after them is a hexadecimal digit as
    // well, but has to stay text.
    EXPECT_EQ(DecodeDxfText("A\\U+4E2DB", true), "A中B");
    EXPECT_EQ(DecodeDxfText("\\U+4E2", true), "\\U+4E2");   // cut short: kept as written
    EXPECT_EQ(DecodeDxfText("\\U+D800x", true), "\\U+D800x");  // no surrogates
    // Each 0xEA opens a three-byte sequence that the next byte does not continue, so each becomes
    // one replacement character. Decoding then picks up again at 0xE2, and the intact character
    // behind the damage is kept.
    EXPECT_EQ(DecodeDxfText("A\xEA\xEA\xE2\x9D\xA4", true), "A\uFFFD\uFFFD\u2764");  // damaged UTF-8
}

TEST(DxfReader, HostileBlocksDrawNothing)
{
    // A block that inserts itself, and an insert of a block nobody defines.
    test::TDxfWriter w;
    w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "SELF")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0);
    w.Line("0", 0, 0, 1, 1);
    w(0, "INSERT")(8, "0")(2, "SELF")(10, 5.0)(20, 5.0)(30, 0.0);
    w(0, "ENDBLK")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    w(0, "INSERT")(8, "0")(2, "SELF")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "INSERT")(8, "0")(2, "NOWHERE")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "ENDSEC")(0, "EOF");
    const TCadDocument d = ReadDxf(w.Text());
    // Both inserts stay in the document, the one of the undefined block too; neither makes the
    // reading fail.
    ASSERT_EQ(d.Entities.size(), 2u);
    const int self = d.FindBlock("SELF");
    ASSERT_GE(self, 0);
    EXPECT_EQ(d.Blocks[self].Entities[1].Block, -1);  // the inner, circular insert is dropped
    EXPECT_EQ(d.Entities[0].Block, self);
    // Only the block's own line to (1, 1) counts. Had the inner insert at (5, 5) been followed
    // even once, the right edge would lie at 6 or beyond.
    EXPECT_NEAR(d.Entities[0].Extents.Right, 1, 1e-12);
}

TEST(DxfReader, FilesByExtension)
{
    const auto folder = std::filesystem::temp_directory_path() / "kvld-dxf-reader-test";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read below.
    std::ofstream(folder / "plan.dxf") << test::SmallDrawing();
    std::ofstream(folder / "plan.DWG") << "AC1015";
    std::ofstream(folder / "junk.dxf") << "nothing of a drawing";
    EXPECT_EQ(ReadCadFile(folder / "plan.dxf").Entities.size(), 4u);
    // Only plan.DWG exists; the other two were never written. All three must give the same
    // message, so the extension has to decide before the file is looked at.
    for (const char* name : {"plan.DWG", "absent.dwg", "x.dwt"}) {
        try {
            ReadCadFile(folder / name);
            ADD_FAILURE() << name;
        } catch (const kvld::Exception& e) {
            EXPECT_STREQ(e.what(), kDwgNotSupported);
        }
    }
    // One file holds no drawing and the other does not exist. Both end in the same message,
    // followed by the path.
    for (const char* name : {"junk.dxf", "absent.dxf"}) {
        try {
            ReadCadFile(folder / name);
            ADD_FAILURE() << name;
        } catch (const kvld::Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string(kCadReadFailed) + "\r\n" + (folder / name).string());
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(DxfReader, TheDrawingKindsAreKnownByExtensionAndOnlyDxfIsRead)
{
    struct TRow {
        const char* Extension;
        const char* Description;
        bool Read;
    };
    // The rows stand in the order of CadDrawingFormats, as the two are compared index by index. A
    // new format needs its row at the same place.
    const TRow rows[] = {
        {"dwg", "AutoCAD DWG", false},
        {"dwt", "AutoCAD DWT", false},
        {"gp2", "AutoCAD DWG", false},
        {"dxf", "AutoCAD DXF", true},
    };
    const auto formats = CadDrawingFormats();
    ASSERT_EQ(formats.size(), std::size(rows));
    const auto folder = std::filesystem::temp_directory_path() / "kvld-dxf-kinds-test";
    std::filesystem::create_directories(folder);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TRow& row = rows[i];
        EXPECT_EQ(formats[i].Extension, row.Extension);
        EXPECT_EQ(formats[i].Description, row.Description) << row.Extension;
        EXPECT_EQ(formats[i].Read, row.Read) << row.Extension;
        const std::string upper = "." + kvld::UpperCase(row.Extension);
        // Addresses are compared, so the search must give back the very element of the list. That
        // holds only while CadDrawingFormats hands out a view of shared elements and not a copy.
        // The search also has to accept the leading dot and capitals, which the list's own
        // extensions lack.
        EXPECT_EQ(FindCadDrawingFormat(upper), &formats[i]) << upper;

        // Every kind holds the same DXF text: only the kind that is read opens it.
        const auto file = folder / ("plan" + upper);
        std::ofstream(file) << test::SmallDrawing();
        // Either way out is checked against the row: a file that opens must be of a kind marked as
        // read, one that is refused must not be.
        try {
            EXPECT_EQ(ReadCadFile(file).Entities.size(), 4u);
            EXPECT_TRUE(row.Read) << row.Extension;
        } catch (const kvld::Exception& e) {
            EXPECT_FALSE(row.Read) << row.Extension;
            EXPECT_STREQ(e.what(), kDwgNotSupported);
        }
    }

    // A DXF text under any other name is no drawing of a known kind.
    for (const char* name : {"plan.txt", "plan", "plan.dxf.bak"}) {
        std::ofstream(folder / name) << test::SmallDrawing();
        // Gives ".txt", an empty text and ".bak": only the part from the last dot counts, so
        // "plan.dxf.bak" is no DXF, and the message for "plan" ends in empty brackets.
        const std::string extension = std::filesystem::path(name).extension().string();
        EXPECT_EQ(FindCadDrawingFormat(extension), nullptr) << name;
        try {
            ReadCadFile(folder / name);
            ADD_FAILURE() << name;
        } catch (const kvld::Exception& e) {
            EXPECT_EQ(std::string(e.what()), "不支持的文件扩展名！(" + extension + ")");
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(DxfReader, ValuesThatCannotBeDrawnLeaveTheirEntityOut)
{
    // Each row: one entity of model space beside a plain line; Kept tells
    // whether it is read, with its angles taken into one turn.
    struct TCase {
        const char* Name;
        std::string Entity;
        bool Kept;
        // Degrees, compared for arcs only; the other kinds put 0. The start of -725 plus three
        // turns, 1080, is 355.
        double Start;
    };
    // The numbers are passed as text, since values such as "1e400" or "inf" have to reach the
    // reader exactly as spelled.
    const auto arc = [](const char* Radius, const char* Start, const char* End) {
        return "0\nARC\n8\n0\n10\n1\n20\n1\n30\n0\n40\n" + std::string(Radius) + "\n50\n" + Start + "\n51\n" + End +
               "\n";
    };
    // dxflib reads "inf" and "nan" as 0 and a number beyond the doubles as the
    // largest double; a text's angle overflows on its way to radians.
    const std::vector<TCase> cases = {
        {"huge start angle", arc("2", "1e20", "90"), true, std::fmod(1e20, 360.0)},
        {"negative turns", arc("2", "-725", "90"), true, 355},
        {"start angle beyond the doubles", arc("2", "1e400", "-1e400"), true, std::fmod(DBL_MAX, 360.0)},
        {"start angle inf", arc("2", "inf", "90"), true, 0},
        {"radius beyond the doubles", arc("1e400", "0", "90"), true, 0},
        {"circle radius nan", "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\nnan\n", true, 0},
        {"text angle overflowing", "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2\n50\n1.7e308\n1\nA\n", false, 0},
        {"text angle 1e300", "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2\n50\n1e300\n1\nA\n", true, 0},
        {"insert rotation beyond the doubles", "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n50\n-1e400\n", true, 0},
        {"insert scale too small to be written back", "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n41\n1e-300\n", true, 0},
        {"vertex beyond the doubles", "0\nLWPOLYLINE\n8\n0\n90\n2\n10\n0\n20\n0\n10\n1e400\n20\n1\n", true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TDxfWriter w;
        // Block B is there for the insert rows, which need something to draw.
        w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "B")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0);
        w.Line("0", 0, 0, 1, 1);
        w(0, "ENDBLK")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 1, 1);
        const auto start = std::chrono::steady_clock::now();
        const TCadDocument d = ReadDxf(w.Text() + c.Entity + "0\nENDSEC\n0\nEOF\n");
        // Angles must come into one turn in a single step. Near 1e20 the doubles lie thousands
        // apart, so taking away 360 leaves the value unchanged and a loop of subtractions would
        // never end.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        ASSERT_EQ(d.Entities.size(), c.Kept ? 2u : 1u);
        EXPECT_FALSE(d.Extents.IsEmpty());
        if (!c.Kept)
            continue;
        const TCadEntity& e = d.Entities[1];
        // All three angles are checked whatever the kind of entity. The range excludes 360 itself,
        // and a NaN fails the comparisons as well.
        for (const double angle : {e.StartAngle, e.EndAngle, e.Rotation}) {
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, 360);
        }
        if (e.Kind == TCadEntityKind::Arc) {
            EXPECT_NEAR(e.StartAngle, c.Start, 1e-9);
        }
        // A scale of 1e-300 is replaced by 1, not kept and not a reason to drop the insert.
        EXPECT_EQ(e.ScaleX, 1);
        EXPECT_TRUE(d.Extents.Meets(e.Extents));
    }
}

TEST(DxfReader, OverlongLinesAndAnnouncedCountsOpenAtOnce)
{
    // Each row: a text dxflib never finished reading, or one whose few bytes made
    // it allocate and fill gigabytes; each beside a plain line, which is read.
    struct TCase {
        const char* Name;
        std::string Entity;
        // 0 stands for an entity that does not come in, which leaves the plain line alone in the
        // document. The polyline keeps the two vertices it really has, not the number it
        // announced.
        std::size_t Points;  // of the entity read after the line, if any
    };
    const std::vector<TCase> cases = {
        {"a text longer than a line", "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n2\n1\n" + std::string(5000, 'x') + "\n", 1},
        {"a vertex count of 100 million", "0\nLWPOLYLINE\n8\n0\n90\n100000000\n10\n0\n20\n0\n10\n3\n20\n4\n", 2},
        {"a knot count of 100 million", "0\nSPLINE\n8\n0\n72\n100000000\n40\n0\n", 0},
        {"a leader of 100 million vertices", "0\nLEADER\n8\n0\n76\n100000000\n10\n0\n20\n0\n", 0},
    };
    // Processor time of this thread, not time on the clock, so that a busy machine does not fail
    // the test. Work moved to another thread would not be counted here.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 1, 1);
        const double start = cpuSeconds();
        const TCadDocument d = ReadDxf(w.Text() + c.Entity + "0\nENDSEC\n0\nEOF\n");
        EXPECT_LT(cpuSeconds() - start, 1.0);
        ASSERT_EQ(d.Entities.size(), c.Points > 0 ? 2u : 1u);
        EXPECT_EQ(d.Entities[0].Kind, TCadEntityKind::Line);
        if (c.Points > 0) {
            EXPECT_EQ(d.Entities[1].Points.size(), c.Points);
        }
    }
}

TEST(DxfReader, ALayerWithoutANameIsLayerZero)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(0, "LAYER")(2, "")(70, "0")(62, "3")(0, "ENDTAB")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("", 0, 0, 1, 1);
    w(0, "ENDSEC")(0, "EOF");
    const TCadDocument d = ReadDxf(w.Text());
    ASSERT_EQ(d.Entities.size(), 1u);
    // Follows the line's own layer index, so the line itself must have landed on layer 0, not just
    // the table entry.
    EXPECT_EQ(d.Layers[d.Entities[0].Layer].Name, "0");
    EXPECT_EQ(d.FindLayer(""), -1);
}

// A title frame on the active paper layout stays out of model space, whose
// extents are the plan's alone.
TEST(DxfReader, EntitiesOfTheActivePaperLayoutGoToItsBlock)
{
    test::TDxfWriter w;
    // The layout's block is defined without entities, so what it holds after reading can only have
    // come from the ENTITIES section.
    w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "*Paper_Space")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "ENDBLK")(0, "ENDSEC")(0, "SECTION")(2, "ENTITIES");
    w.Line("0", 0, 0, 10, 10);
    w(0, "LINE")(67, "1")(8, "0")(10, 0.0)(20, 0.0)(30, 0.0)(11, 5000.0)(21, 5000.0)(31, 0.0);
    w(0, "LWPOLYLINE")(67, "1")(8, "0")(90, "2")(10, 0.0)(20, 0.0)(10, 420.0)(20, 297.0);
    // Has no group 67 although the entity before it does: the mark for paper space holds for one
    // entity and must not carry over to the next.
    w(0, "TEXT")(8, "0")(10, 1.0)(20, 1.0)(30, 0.0)(40, 1.0)(1, "A");
    w(0, "ENDSEC")(0, "EOF");
    const TCadDocument d = ReadDxf(w.Text());
    ASSERT_EQ(d.Entities.size(), 2u);
    EXPECT_EQ(d.Entities[0].Kind, TCadEntityKind::Line);
    EXPECT_EQ(d.Entities[1].Kind, TCadEntityKind::Text);
    const int paper = d.FindBlock(kActivePaperSpace);
    ASSERT_GE(paper, 0);
    ASSERT_EQ(d.Blocks[paper].Entities.size(), 2u);
    EXPECT_EQ(d.Blocks[paper].Entities[1].Kind, TCadEntityKind::Polyline);
    // The model's line ends at x = 10, while the paper's entities reach 420 and 5000. A single one
    // of them in the extents would break this bound.
    EXPECT_LT(d.Extents.Width(), 100);
}

// Atlas drawings key their values by the entities' handles, which a DXF writes
// in hexadecimal; an entity without one has handle 0.
TEST(DxfReader, EntityHandlesAreReadAsHexadecimal)
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w(0, "TEXT")(5, "1F")(8, "A")(10, 0.0)(20, 0.0)(30, 0.0)(40, 5.0)(1, "x");
    w(0, "LINE")(5, "2a0")(8, "A")(10, 0.0)(20, 0.0)(30, 0.0)(11, 9.0)(21, 9.0)(31, 0.0);
    // Follows an entity that has a handle, so it also shows that 2A0 is not carried over.
    w.Line("A", 0, 0, 1, 1);
    w(0, "ENDSEC")(0, "EOF");
    const TCadDocument d = ReadDxf(w.Text());
    ASSERT_EQ(d.Entities.size(), 3u);
    EXPECT_EQ(d.Entities[0].Handle, 0x1Fu);
    EXPECT_EQ(d.Entities[1].Handle, 0x2A0u);
    EXPECT_EQ(d.Entities[2].Handle, 0u);
}

// A light polyline's constant width is its global width; a full polyline has
// one when its default start and end widths agree, whatever its vertices say.
TEST(DxfReader, PolylinesKeepTheirGlobalWidth)
{
    struct TCase {
        const char* Type;
        const char* Start;  // group 43 of a light one, 40 of a full one
        const char* End;    // group 41 of a full one; nullptr for none
        double Width;
    };
    // A start of 8 with an end of 2 disagrees, and so does a start of 8 with no end given; both
    // give 0.
    for (const TCase c : {TCase{"LWPOLYLINE", "6", nullptr, 6}, TCase{"LWPOLYLINE", nullptr, nullptr, 0},
                          TCase{"POLYLINE", "8", "8", 8}, TCase{"POLYLINE", "8", "2", 0},
                          TCase{"POLYLINE", "8", nullptr, 0}, TCase{"POLYLINE", nullptr, nullptr, 0}}) {
        const bool light = std::string_view(c.Type) == "LWPOLYLINE";
        test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w(0, c.Type)(8, "P");
        if (light) {
            w(90, "2")(70, "0");
            if (c.Start)
                w(43, c.Start);
            w(10, 0.0)(20, 0.0)(10, 100.0)(20, 0.0);
        } else {
            w(66, "1")(10, 0.0)(20, 0.0)(30, 0.0)(70, "0");
            if (c.Start)
                w(40, c.Start);
            if (c.End)
                w(41, c.End);
            // The vertices carry a width of 3, which no row expects, so a width taken from a
            // vertex instead of the polyline's own groups would show.
            for (const double x : {0.0, 100.0})
                w(0, "VERTEX")(8, "P")(10, x)(20, 0.0)(30, 0.0)(40, "3")(41, "3");
            w(0, "SEQEND")(8, "P");
        }
        w.Line("P", 0, 0, 1, 1);
        w(0, "ENDSEC")(0, "EOF");
        const TCadDocument d = ReadDxf(w.Text());
        // The polyline and the line only: the VERTEX and SEQEND records must not come in as
        // entities of their own.
        ASSERT_EQ(d.Entities.size(), 2u) << c.Type;
        EXPECT_EQ(d.Entities[0].Kind, TCadEntityKind::Polyline);
        EXPECT_EQ(d.Entities[0].Record == TCadRecord::LwPolyline, light);
        EXPECT_EQ(d.Entities[0].Points.size(), 2u);
        EXPECT_DOUBLE_EQ(d.Entities[0].Width, c.Width) << c.Type << " " << (c.Start ? c.Start : "-") << " "
                                                       << (c.End ? c.End : "-");
    }
}

TEST(DxfReader, ProgressRisesWithTheShareReadEveryFewHundredEntities)
{
    const auto drawing = [](int Lines) {
        test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        for (int i = 0; i < Lines; ++i)
            w.Line("0", i, 0, i, 10);
        w(0, "ENDSEC")(0, "EOF");
        return w.Text();
    };
    std::vector<int> heard;
    const TCadReadProgress progress = [&](int Percent) { heard.push_back(Percent); };

    EXPECT_EQ(ReadDxf(drawing(3000), progress).Entities.size(), 3000u);
    // One report for each full batch of kDxfProgressEntities entities; a batch begun but not
    // filled gives none.
    ASSERT_EQ(heard.size(), 3000 / kDxfProgressEntities);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // Whole percentages that rise strictly between 0 and 100 leave room for at most 99
        // reports. A much smaller kDxfProgressEntities, or a much longer drawing here, would
        // repeat a percentage and fail.
        EXPECT_GT(heard[i], i == 0 ? 0 : heard[i - 1]);
        EXPECT_LT(heard[i], 100);
    }
    // A small drawing reads before any report is due.
    heard.clear();
    // One entity short of the first full batch.
    EXPECT_EQ(ReadDxf(drawing(kDxfProgressEntities - 1), progress).Entities.size(), kDxfProgressEntities - 1);
    EXPECT_TRUE(heard.empty());
}

// A plan as a CAD program saves it: its paragraph texts read as their plain
// texts, line by line, and their boxes cover every line.
TEST(DxfReader, ParagraphTextsOfACadProgramsPlanReadAsPlainLines)
{
    const TCadDocument plan = ReadCadFile(std::filesystem::path(KVLD_TEST_DATA) / "cad" / "floor_plan.dxf");
    std::vector<std::string> paragraphs;
    for (const TCadEntity& e : plan.Entities)
        if (e.Record == TCadRecord::MText) {
            // Backslashes and braces belong to the formatting codes of paragraph text, so one left
            // over means a code was not taken out.
            EXPECT_EQ(e.Text.find_first_of("\\{}"), std::string::npos) << e.Text;
            paragraphs.push_back(e.Text);
        }
    ASSERT_EQ(paragraphs.size(), 21u);
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "KZ1"), 8);
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "KZ2"), 1);
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "KL1(2) 300x600\nA8@100/200(2)"), 1);
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "一层结构平面图"), 1);
    const auto label = std::find_if(plan.Entities.begin(), plan.Entities.end(),
                                    [](const TCadEntity& e) { return e.Text.starts_with("KL1(2)"); });
    // Must stop the test here, as the lines below go through the iterator.
    ASSERT_NE(label, plan.Entities.end());
    // Two lines of 200: the second one line spacing below the first.
    EXPECT_NEAR(label->Extents.Bottom, 6700 - 200.0 * 5 / 3, 1e-6);
    // The first line runs from 6900 down to 6700. The line spacing is 5/3 of the height, 333.3, so
    // the second line ends at about 6366.7.
    EXPECT_NEAR(label->Extents.Top, 6900, 1e-6);
    // The longest line sets the width: "KL1(2) 300x600" has 14 characters against 13 in the second
    // line, each half the height of 200 wide, which makes 1400.
    EXPECT_NEAR(label->Extents.Right - label->Extents.Left, 14 * 100, 1e-6);
}
