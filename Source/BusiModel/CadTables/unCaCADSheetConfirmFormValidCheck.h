#pragma once
// The check of one cell of a recognised table against the meaning of its
// column (its caption) and the table kind (1 shear-wall body, 2 coupling beam,
// 3 hidden beam, 4 pillar, 5 door/window, 6 independent foundation). A valid
// value may come back in normal form; an invalid one comes with its message.
// Captions without a rule accept anything. No state.
#include <string>
#include <string_view>

class TCaWorkRowList;
class TCaWorkRow;

class TCaCADSheetConfirmFormValidCheck {
public:
    static bool CheckCell(const TCaWorkRowList* Rows, const TCaWorkRow* Row, int Kind, std::string& Message,
                          std::string& Value, std::string_view Caption, std::string_view PropName);

    static bool CheckNumber(const TCaWorkRowList& Rows, const TCaWorkRow* Row, std::string& Message, std::string& Value,
                            std::string_view Caption, std::string_view PropName);
    static bool CheckWallThickness(std::string& Message, std::string& Value);
    static bool CheckRowCount(std::string& Message, std::string& Value);
    static bool CheckSectionSize(std::string& Message, std::string& Value, std::string_view Caption);
    static bool CheckElevation(std::string& Message, std::string& Value);
    static bool CheckPillarSize(std::string& Message, std::string& Value);
    static bool CheckSteel(int Kind, std::string& Message, std::string& Value, std::string_view Caption);
};

namespace kvld {
// The start and end of an elevation range "3~6", trimmed; false without "~".
bool SplitElevation(std::string_view Value, std::string& Start, std::string& End);
} // namespace kvld
