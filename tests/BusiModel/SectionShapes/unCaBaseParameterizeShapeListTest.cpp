// A shape list file is data: each entry names a class and a file, and only a
// known class read from the folder's own file under exactly that shape's
// storage name makes a shape.
#include "BusiModel/SectionShapes/unCaBaseParameterizeShapeList.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ElementHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(BaseParameterizeShapeList, LoadsAnEntryOnlyInItsExactExpectedForm)
{
    kvld::test::TTempFolder root;
    // A rectangle pillar's file (storage name "矩形柱.xml") in the list's
    // folder, and copies of it outside, below and under other names.
    const std::string pillar = kvld::test::Written(*kvld::test::NewShape("TCaRectangleParameterizeShape"));
    for (const char* file : {"list/矩形柱.xml", "矩形柱.xml", "list/sub/矩形柱.xml", "list/圆形柱.xml",
                             "list/矩形柱.XML", "list/矩形柱.xml ", "list/.矩形柱.xml"})
        root.Write(file, pillar);
    const std::string outside = (root.Path() / "矩形柱.xml").string();

    struct TCase {
        std::string FFile;
        std::string FClass;
        bool FLoaded;
    };
    const std::string rectangle = "TCaRectangleParameterizeShape";
    const TCase cases[] = {
        {"矩形柱.xml", rectangle, true},
        {"矩形柱.xml", "TCaNoSuchShape", false},
        {"矩形柱.xml", "", false},
        {"矩形柱.xml", "TCaParameterizeShapeParam", false}, // a class, but no shape
        {"缺少.xml", rectangle, false},
        {"", rectangle, false},
        {"../矩形柱.xml", rectangle, false},
        {"sub/../矩形柱.xml", rectangle, false},
        {"..\\矩形柱.xml", rectangle, false},
        {outside, rectangle, false},
        {"sub/矩形柱.xml", rectangle, false},
        {"sub\\矩形柱.xml", rectangle, false},
        {"圆形柱.xml", rectangle, false}, // a rectangle under the round pillar's name
        {"矩形柱.XML", rectangle, false},
        {"矩形柱.xml ", rectangle, false},
        {".矩形柱.xml", rectangle, false},
    };
    for (const TCase& c : cases) {
        root.Write("list/参数化图形.xml", "<PSPLIST><PMSP FN=\"" + c.FFile + "\" PSTP=\"" + c.FClass + "\"/></PSPLIST>");
        TCaSystemParameterizeShapeList list;
        EXPECT_EQ(list.LoadFromFile(root.Path() / "list" / "参数化图形.xml"), 0);
        EXPECT_EQ(list.Count(), c.FLoaded ? 1 : 0) << "\"" << c.FFile << "\" " << c.FClass;
    }
}
