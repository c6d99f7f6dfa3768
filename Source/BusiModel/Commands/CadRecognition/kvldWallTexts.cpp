#include "BusiModel/Commands/CadRecognition/kvldWallTexts.h"

#include <cmath>

namespace kvld::wall {

int RoundWallThickness(double Value)
{
    const int n = static_cast<int>(std::lround(Value));
    const int r = std::abs(n % 10);
    const int b = n - (n < 0 ? -r : r);
    if (r <= 2) {
        return b;
    }
    return r <= 7 ? b + 5 : b + 10;
}

std::string WallPositionText(std::uint8_t Outer)
{
    if (Outer == 0) {
        return "内墙";
    }
    return Outer == 1 ? "外墙" : "";
}

std::string WallLabel(const std::vector<std::string>& Texts)
{
    std::string label;
    for (const std::string& text : Texts) {
        if (text.find('Q') == std::string::npos) {
            continue;
        }
        const auto first = text.find_first_not_of(" \t");
        const auto last = text.find_last_not_of(" \t");
        label = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    }
    return label;
}

std::string WallName(int Kind, std::string_view Position, std::string_view Thickness, std::string_view Label)
{
    if (Kind == kLabelledConcreteWalls && !Label.empty()) {
        return std::string(Label);
    }
    std::string name = Kind == kBrickWalls ? "砖" : "砼";
    name.append(Position).append("(").append(Thickness).append(")");
    return name;
}

std::string WallSubClass(int Kind) { return Kind == kBrickWalls ? "砖墙" : "砼墙"; }

} // namespace kvld::wall
