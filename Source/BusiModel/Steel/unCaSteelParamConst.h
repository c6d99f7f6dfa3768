#pragma once
// The vocabulary of reinforcing steel: the kinds of hoops and how their counts
// are entered, the left/right order of bar ends, the steel grades in their
// three written forms (full name "HRB400(C)", grade code "HRB400", letters
// "C") and the captions of the fields of a girder notation. Every conversion
// compares exactly and answers an empty text for an unknown input.
#include <string>
#include <string_view>

enum THoopSteelType : int { hstOuter = 0, hstBSide = 1, hstHSide = 2, hstCustom = 3 };
enum TSteelNumReceiveType : int {
    hsnrtDirectCount = 0,
    hsnrtCountLevelDiameter = 1,
    hsnrtDistance = 2,
    hsnrtLevelDiameterDistance = 3,
    hsnrtUnKnow = 4
};
enum TCaEndianType : int { etLeftBigEndian = 0, etLeftLittleEndian = 1, etRightBigEndian = 2, etRightLittleEndian = 3 };

// "HRB400(C)" gives "C"; the four kinds without letters give themselves.
std::string GradeNameToLetter(std::string_view GradeName);
// The grade group of the anchorage tables, such as "HRB400(C) HRBF400(CF) RRB400(D)".
std::string GradeLetterToGradeGroup(std::string_view Letters);
std::string GradeLetterToGradeName(std::string_view Letters);
std::string GradeLetterToGradeCode(std::string_view Letters);
std::string GradeCodeToLetter(std::string_view GradeCode);
// "SpanNo" gives "跨号".
std::string GirderSteelFieldCaption(std::string_view Key);
