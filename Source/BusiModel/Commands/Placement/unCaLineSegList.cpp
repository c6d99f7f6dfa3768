/*
 * Keeps segments in groups by key and reduces each group to its longest one. Adding a segment
 * looks up its group and creates it on first use, so groups stay in the order their keys first
 * appeared. Collecting hands out copies, so the caller's list is independent of the groups.
 */
#include "BusiModel/Commands/Placement/unCaLineSegList.h"

#include <cmath>

double TCaLineSeg::GetLength() const { return std::hypot(EndX - StartX, EndY - StartY); }

void TCaLineSegGroup::Add(double StartX, double StartY, double EndX, double EndY)
{
    FSegments.push_back(std::make_unique<TCaLineSeg>(TCaLineSeg{StartX, StartY, EndX, EndY}));
}

TCaLineSeg* TCaLineSegGroup::GetLongest() const
{
    TCaLineSeg* longest = nullptr;
    // The strict comparison against 0 decides ties: lengths 3, 5, 5 give the second segment.
    double length = 0;
    for (const auto& segment : FSegments)
        if (const double candidate = segment->GetLength(); candidate > length) {
            longest = segment.get();
            length = candidate;
        }
    return longest;
}

void TCaCaLineSegList::Add(std::string_view Key, double StartX, double StartY, double EndX, double EndY)
{
    FindGroup(Key).Add(StartX, StartY, EndX, EndY);
}

TCaLineSegGroup& TCaCaLineSegList::FindGroup(std::string_view Key)
{
    for (const auto& group : FGroups)
        if (group->GetKey() == Key)
            return *group;
    // Groups are held by pointer, so a returned reference stays valid when the vector grows.
    return *FGroups.emplace_back(std::make_unique<TCaLineSegGroup>(Key));
}

void TCaCaLineSegList::CollectLongest(TCaLineSegs* Target) const
{
    if (!Target)
        return;
    Target->clear();
    for (const auto& group : FGroups)
        if (const TCaLineSeg* longest = group->GetLongest())
            Target->push_back(std::make_unique<TCaLineSeg>(*longest));
}
