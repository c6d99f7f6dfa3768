#pragma once
// The loop identity rule shared by both loop classes: two closed loops are the
// same when one, started at the other's first point, runs through the same points
// in the same direction. A start found with the caller's tolerance that leads to a
// mismatch is followed by further starts found with the fixed tolerance 1e-6.
namespace kvld {

// Same(i, j, Tol): point i of this loop against point j of the other.
template <class SameFn> bool IsSameCyclicLoop(int Count, int OtherCount, double Tol, SameFn Same)
{
    if (Count != OtherCount)
        return false;
    if (Count == 0)
        return true;
    int start = 0;
    while (start < Count && !Same(0, start, Tol))
        ++start;
    while (start < Count) {
        bool all = true;
        for (int k = 1; k < Count && all; ++k)
            all = Same(k, (start + k) % Count, Tol);
        if (all)
            return true;
        ++start;
        while (start < Count && !Same(0, start, 1e-6))
            ++start;
    }
    return false;
}

} // namespace kvld
