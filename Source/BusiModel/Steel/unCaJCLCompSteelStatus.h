#pragma once
// The status variables that the steel formula rules of foundation beams test:
// for a bar, a part of it ("左部长", "中部长", "右部长") and a status name, a
// short text such as "是" or "否".
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

class TCaJCLCompSteelStatus : public TObject {
    KVLD_CLASS(TCaJCLCompSteelStatus, TObject)

public:
    // Value stays empty for a nil bar and for names not answered here.
    static void GetJCLSteelStatus(TCaBaseCompSteel* Steel, std::string_view StatusName, std::string& Value,
                                  std::string_view PartName);
};
