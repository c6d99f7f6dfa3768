#pragma once
// The offset box "偏移距离" as the span offset asks it: the view that hosts the
// command answers it when it offers this interface (reached from the view by
// dynamic_cast); without it no box opens and the offset is not changed.

class ICaSpanOffSetDialog {
public:
    // Shown modally with Value offered, its note on the span's left edge line
    // shown and values above Maximum refused; true on OK with the typed value.
    virtual bool AskSpanOffSet(double& Value, double Maximum, int Decimals) = 0;

protected:
    ~ICaSpanOffSetDialog() = default;
};
