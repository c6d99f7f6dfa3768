#pragma once
// Whether a value typed for a recognition option may be taken: code lists
// take ASCII commas, lengths are whole numbers in the range their caption
// allows.
#include <string>

class TCaCADSettingItem;

class TCaCADSettingValValidCheck {
public:
    // Value may be corrected in place ("，" made ","; leading zeros dropped);
    // Message is empty unless the value is refused.
    static bool CheckValue(const TCaCADSettingItem& Item, std::string& Value, std::string& Message);
};
