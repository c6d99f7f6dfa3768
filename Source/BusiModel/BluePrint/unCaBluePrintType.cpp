#include "BusiModel/BluePrint/unCaBluePrintType.h"

KVLD_DEFINE_CLASS(TCaBluePrintType, TObject, nullptr, {})

TCaBluePrintType::TCaBluePrintType() : FKinds{"结构-柱图", "结构-梁图", "建筑平面图", "结构-平面图", "结构-基础图"} {}

std::string TCaBluePrintType::GetTypeFromName(std::string_view Name)
{
    const auto holds = [Name](std::string_view Word) { return Name.find(Word) != std::string_view::npos; };
    if (holds("柱"))
        return "结构-柱图";
    if (holds("基础") || holds("桩"))
        return "结构-基础图";
    if (holds("梁"))
        return "结构-梁图";
    if (!holds("平面"))
        return {};
    return holds("结构") ? "结构-平面图" : "建筑平面图";
}
