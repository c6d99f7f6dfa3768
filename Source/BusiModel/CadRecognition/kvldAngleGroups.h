#pragma once
// Lines grouped by their angle, as the wall engine (radians) and the axis net
// recognition (degrees) group them: groups in the order of their first line,
// lines in the order given; the groups own nothing of the lines.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <cmath>
#include <memory>
#include <vector>

namespace kvld {

template <class TLine> struct TAngleGroupOf {
    double Angle = 0;
    std::vector<TLine*> Lines;
};

template <class TLine> class TAngleGroupListOf {
public:
    using TGroup = TAngleGroupOf<TLine>;
    static constexpr double kSameAngle = 1e-6;

    // The first group of that angle within 1e-6; nullptr for none.
    TGroup* FindByAngle(double Angle) const
    {
        for (const auto& group : FGroups)
            if (std::abs(group->Angle - Angle) <= kSameAngle)
                return group.get();
        return nullptr;
    }
    // The first group whose angle is Angle + 90 within 1e-6.
    TGroup* FindPerpendicular(double Angle) const { return FindByAngle(Angle + 90); }
    // The line joins the group of its angle, a new one when none has it.
    void AddLine(TLine* Line, double Angle)
    {
        TGroup* group = FindByAngle(Angle);
        if (!group) {
            FGroups.push_back(std::make_unique<TGroup>());
            group = FGroups.back().get();
            group->Angle = Angle;
        }
        group->Lines.push_back(Line);
    }
    // Ascending angle, equal within the default tolerance.
    void SortByAngle()
    {
        kvld::StableSort(FGroups.begin(), FGroups.end(),
                         [](const auto& A, const auto& B) { return CompareValueAuto(A->Angle, B->Angle) < 0; });
    }
    void Clear() { FGroups.clear(); }
    std::size_t Count() const { return FGroups.size(); }
    TGroup& operator[](std::size_t Index) const { return *FGroups[Index]; }

private:
    std::vector<std::unique_ptr<TGroup>> FGroups;
};

} // namespace kvld
