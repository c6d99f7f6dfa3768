#pragma once
// The kinds of drawing a sheet can be, and the kind a sheet's name suggests:
// the dialogs that add sheets preset a new sheet's kind from its name.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBluePrintType : public TObject {
    KVLD_CLASS(TCaBluePrintType, TObject)

public:
    TCaBluePrintType();

    // "结构-柱图", "结构-梁图", "建筑平面图", "结构-平面图", "结构-基础图".
    const std::vector<std::string>& GetKindNames() const { return FKinds; }

    // The first rule that applies, plain substring tests: 柱 a pillar drawing;
    // 基础 or 桩 a foundation drawing; 梁 a beam drawing; without 平面 no kind;
    // with 结构 a structural plan, else an architectural plan.
    static std::string GetTypeFromName(std::string_view Name);

private:
    std::vector<std::string> FKinds;
};
