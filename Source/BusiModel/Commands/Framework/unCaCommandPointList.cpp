#include "BusiModel/Commands/Framework/unCaCommandPointList.h"

int TCaCommandPointList::AddPoint(int X, int Y, double ImageX, double ImageY)
{
    FPoints.push_back({static_cast<double>(X), static_cast<double>(Y), ImageX, ImageY, 0, 0});
    return GetCount() - 1;
}

void TCaCommandPointList::Delete(int Index)
{
    if (Index >= 0 && Index < GetCount())
        FPoints.erase(FPoints.begin() + Index);
}

TCaCommandPoint* TCaCommandPointList::GetPoint(int Index)
{
    return Index >= 0 && Index < GetCount() ? &FPoints[static_cast<std::size_t>(Index)] : nullptr;
}
