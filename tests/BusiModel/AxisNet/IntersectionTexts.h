#pragma once
// The points of an intersection list as texts, to compare two lists whole:
// where each lies, its kind and angle, and the numbers of its axes in order.
#include "BusiModel/AxisNet/unCaAxisPoint.h"
#include "BusiModel/AxisNet/unCaBaseAxis.h"

#include <sstream>
#include <string>
#include <vector>

namespace kvld::test {

inline std::vector<std::string> IntersectionTexts(const TCaInterSectAxisPointList& List)
{
    std::vector<std::string> points;
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaInterSectAxisPoint* point = List.GetPoint(i);
        std::ostringstream text;
        text.precision(17);
        text << point->GetX() << ' ' << point->GetY() << ' ' << int{point->GetKind()} << ' ' << point->GetAngle();
        for (int k = 0; k < point->AxisCount(); ++k)
            text << ' ' << point->GetAxis(k)->GetAxisNo();
        points.push_back(text.str());
    }
    return points;
}

} // namespace kvld::test
