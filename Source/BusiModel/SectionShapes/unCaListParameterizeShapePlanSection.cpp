// A section as the plan shapes drawn from it see it: placed at a point and
// evaluated there, its outline and peg points, offsets, angle and sizes.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"

void TCaListParameterizeShape::PlaceSectionAt(double X, double Y)
{
    SetBasePoint(X, Y);
    // The points follow the base point only once they hear of it.
    ForwardChangeNotify(this, this, cdDownward, nullptr, 3);
    Calculate();
}

bool TCaListParameterizeShape::IsRoundSection() { return Is<TCaRoundParameterizeShape>(); }

double TCaListParameterizeShape::GetSectionRadius()
{
    auto* round = dynamic_cast<TCaRoundParameterizeShape*>(this);
    return round ? round->GetRadius() : 0;
}

int TCaListParameterizeShape::GetSectionPointCount() { return FOutlinePointList->Count(); }

bool TCaListParameterizeShape::GetSectionPoint(int Index, double& X, double& Y, bool& Arc)
{
    if (!FOutlinePointList->GetPointXY(Index, X, Y))
        return false;
    Arc = FOutlinePointList->GetIsArcPoint(Index);
    return true;
}

int TCaListParameterizeShape::GetSectionPegPointCount() { return FPegPointList->Count(); }

bool TCaListParameterizeShape::GetSectionPegPoint(int Index, double& X, double& Y)
{
    return FPegPointList->GetPointXY(Index, X, Y);
}

double TCaListParameterizeShape::GetSectionWidth()
{
    double width = 0;
    return GetWidth(width) ? width : 0;
}
