#pragma once
// The fixed orders components are processed and listed in, by category and
// sub-class (categories compared without regard to case).
#include <string_view>

class TCaComponentSortOrder {
public:
    static int GetPriority(std::string_view Category, std::string_view SubClass);
    static int GetSecondPriority(std::string_view Category, std::string_view SubClass);
    // The order of the components entered by hand; 10000 for a kind without a row.
    static int GetManualInputSortPriority(std::string_view Category, std::string_view SubClass);
};
