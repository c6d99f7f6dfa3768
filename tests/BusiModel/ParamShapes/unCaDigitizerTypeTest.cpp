/*
 * Checks the conversions between the digitizer types, their Chinese names, the shape indexes and
 * the shape class names. The conversions are not symmetrical, since some types share an index and
 * one name is written but not read back. Output strings are filled beforehand to tell a value that
 * was overwritten from one that was left alone.
 */
#include "BusiModel/ParamShapes/unCaDigitizerType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DigitizerType, NamesPicturesAndShapeClasses)
{
    struct TCase {
        const char* Text;
        TDigitizerType Type;
        int ShapeIndex;
        const char* ShapeClass;
    };
    // Unknown and empty texts fall back to DtNone. DtArea and DtLineArea share index 3, so an
    // index alone does not identify the type.
    for (const TCase& c : {TCase{"无", DtNone, -1, "TCaShapeNone"}, TCase{"点", DtPoint, 0, "TCaShapePoint"},
                           TCase{"线", DtLines, 1, "TCaShapeLine"}, TCase{"面", DtArea, 3, "TCaShapeArea"},
                           TCase{"线式面", DtLineArea, 3, "TCaShapeLineArea"}, TCase{"便签", DtNote, -1, ""},
                           TCase{"线段", DtNone, -1, "TCaShapeNone"}, TCase{"", DtNone, -1, "TCaShapeNone"},
                           TCase{"圆", DtNone, -1, "TCaShapeNone"}}) {
        EXPECT_EQ(TextToDigitizerType(c.Text), c.Type) << c.Text;
        EXPECT_EQ(TextToShapeIndex(c.Text), c.ShapeIndex) << c.Text;
        // The preset shows that the name is replaced even when the result is empty, as for 便签.
        std::string name = "x";
        TextToShapeClassName(c.Text, name);
        EXPECT_EQ(name, c.ShapeClass) << c.Text;
    }
    EXPECT_EQ(DigitizerTypeToShapeIndex(DtSegment), 2);
    std::string name;
    DigitizerTypeToShapeClassName(DtSegment, name);
    EXPECT_EQ(name, "TCaShapeSegment");
    DigitizerTypeToShapeClassName(0x80 | DtPoint, name);
    EXPECT_EQ(name, "TCaShapePoint") << "the low seven bits";
    DigitizerTypeToShapeClassName(DtBoardSteelLine, name);
    EXPECT_EQ(name, "");
}

TEST(DigitizerType, TextOfATypeAndThePickList)
{
    std::string text = "面";
    DigitizerTypeToText(DtSegment, text);
    EXPECT_EQ(text, "线段") << "written as 线段, though never read as it";
    // Unlike the class name look-up, which empties its output for a type without a class, this one
    // leaves the text as it was for a code without a name.
    for (std::int32_t code : {6, 7, 9, 127}) {
        text = "面";
        DigitizerTypeToText(code, text);
        EXPECT_EQ(text, "面") << code;
    }
    DigitizerTypeToText(0x80 | DtNote, text);
    EXPECT_EQ(text, "便签");

    // The old entry must disappear: the list is replaced, not extended.
    std::vector<std::string> names{"旧"};
    FillDigitizerTypeNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"无", "点", "线", "面", "线式面", "便签"}));
}
