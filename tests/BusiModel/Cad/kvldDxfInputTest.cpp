/*
 * Feeds small DXF texts to BoundedDxfText and compares the text it gives back byte for byte. A
 * line is cut to 1023 characters, and a count that an LWPOLYLINE, SPLINE or LEADER announces comes
 * down to the number of groups the entity really holds. Rows that need no bounding expect their
 * input back unchanged.
 */
#include "BusiModel/Cad/kvldDxfInput.h"

#include "CadTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kvld::cad;

TEST(DxfInput, LongLinesAndAllocatedCountsAreBoundedAndAllElseKept)
{
    struct TCase {
        const char* Name;
        std::string In;
        std::string Out;
    };
    const std::string x1023(1023, 'x');
    const std::string x1024(1024, 'x');
    // The closing group 0 ends the entity, so its groups can be counted: 76, 10 and 20 make 3, the
    // layer's group 8 left out. Type is a std::string so that a zero byte inside it survives;
    // Groups, a plain C string, would stop there.
    const auto entity = [](const std::string& Type, const char* Groups) {
        return "0\n" + Type + "\n8\n0\n" + Groups + "0\nENDSEC\n";
    };
    using namespace std::string_literals;
    const std::vector<TCase> cases = {
        {"a drawing within the bounds", test::SmallDrawing(), test::SmallDrawing()},
        {"a line as long as the buffer", "1\n" + x1023 + "\n", "1\n" + x1023 + "\n"},
        {"a line one longer", "1\n" + x1024 + "\n0\nEOF\n", "1\n" + x1023 + "\n0\nEOF\n"},
        {"its \"\\r\" counts", "1\n" + x1023 + "\r\n0\nEOF", "1\n" + x1023 + "\n0\nEOF"},
        {"the last line without its break", "1\n" + x1024, "1\n" + x1023},
        // The count's own group and the four of the two vertices.
        {"a vertex count beyond the entity", entity("LWPOLYLINE", "90\n500000000\n10\n1\n20\n1\n10\n2\n20\n2\n"),
         entity("LWPOLYLINE", "90\n5\n10\n1\n20\n1\n10\n2\n20\n2\n")},
        {"a negative count", entity("LWPOLYLINE", "90\n-3\n10\n1\n20\n1\n"), entity("LWPOLYLINE", "90\n3\n10\n1\n20\n1\n")},
        {"a count within the entity", entity("LWPOLYLINE", " 90\r\n 2\r\n10\n1\n20\n1\n"),
         entity("LWPOLYLINE", " 90\r\n 2\r\n10\n1\n20\n1\n")},
        {"every spline count", entity("SPLINE", "72\n9999999\n73\n88888888\n74\n7777777\n40\n0\n"),
         entity("SPLINE", "72\n4\n73\n4\n74\n4\n40\n0\n")},
        {"a leader's vertex count", entity(" LEADER\r", "76\n2147483647\n10\n1\n20\n1\n"),
         entity(" LEADER\r", "76\n3\n10\n1\n20\n1\n")},
        {"an entity type ended by a zero byte", entity("LEADER\0\0x"s, "76\n500000000\n10\n1\n"),
         entity("LEADER\0\0x"s, "76\n2\n10\n1\n")},
        {"an entity started by group 9", "9\nLWPOLYLINE\n90\n500000000\n10\n1\n20\n1\n9\n$X\n",
         "9\nLWPOLYLINE\n90\n3\n10\n1\n20\n1\n9\n$X\n"},
        {"a count group of another entity", entity("HATCH", "91\n500000000\n90\n500000000\n"),
         entity("HATCH", "91\n500000000\n90\n500000000\n")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Whole texts are compared, so spaces and "\r" around an unchanged count must survive too.
        EXPECT_EQ(BoundedDxfText(c.In), c.Out);
    }
}
