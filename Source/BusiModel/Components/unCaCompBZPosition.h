#pragma once
// The label positions of a component: two flags that the steel recalculation
// resets and the label commands set by kind. The pillar steel reads them as its
// lap zones: the first flag at the top, the second at the bottom. Held by value
// in its component, whose published CompBZPosition it is.
#include "Platform/Core/TObject.h"

class TCaCompBZPosition : public TObject {
    KVLD_CLASS(TCaCompBZPosition, TObject)

public:
    bool GetFirst() const { return FFirst; }
    bool GetSecond() const { return FSecond; }
    // Kind 0 both flags, 1 the second, 2 the first; other kinds nothing.
    void SetFlags(int Kind, bool Value)
    {
        if (Kind == 0 || Kind == 2)
            FFirst = Value;
        if (Kind == 0 || Kind == 1)
            FSecond = Value;
    }

private:
    bool FFirst = false;
    bool FSecond = false;
};
