#pragma once
// The label positions of a component: two flags that the steel recalculation
// resets and the label commands set by kind.

struct TCaCompBZPosition {
    bool FFirst = false;
    bool FSecond = false;

    // Kind 0 both flags, 1 the second, 2 the first; other kinds nothing.
    void SetFlags(int Kind, bool Value)
    {
        if (Kind == 0 || Kind == 2)
            FFirst = Value;
        if (Kind == 0 || Kind == 1)
            FSecond = Value;
    }
};
