#pragma once
// How a component is placed on the plan (its digitizer type) and the table that
// converts between the type, its name in the parameter "数字化类型", the index of
// its picture in the property grids and the class of the plan shape made for it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TDigitizerType : std::int32_t {
    DtNone = 0,
    DtPoint,
    DtLines,
    DtSegment,
    DtArea,
    DtLineArea,
    DtBoardSteelLine,
    DtSpanBoardSteelLine,
    DtNote,
};

// Clears the list and adds the pick list "无", "点", "线", "面", "线式面", "便签"
// ("线段" is not offered).
void FillDigitizerTypeNames(std::vector<std::string>& Names);
// The type whose name is accepted when read (any letter case); DtNone for any
// other text, the empty text and "线段" among them.
TDigitizerType TextToDigitizerType(std::string_view Text);
// The name of the type; Text is left as it was for a type without a name.
// These operations take the low seven bits of the code.
void DigitizerTypeToText(std::int32_t Code, std::string& Text);
// The picture index; -1 for the types without a picture.
int DigitizerTypeToShapeIndex(std::int32_t Code);
int TextToShapeIndex(std::string_view Text);
// The class of the plan shape; empty for the types without one.
void DigitizerTypeToShapeClassName(std::int32_t Code, std::string& Name);
void TextToShapeClassName(std::string_view Text, std::string& Name);
