#pragma once
// The question "询问" of the pillar conversion without its widgets: which
// pillars the walls get, "暗柱" (Kind 0, chosen at start) or "端柱" (Kind 1).
// The third choice "砼墙" answers nothing of its own: while it is chosen the
// kind stays as it was.
namespace kvld {

class TWallPillarDistConfirm {
public:
    // The rule of the buttons' clicks and of "确定": the kind follows the
    // chosen pillar button, none chosen keeps it.
    void Apply(bool HiddenChosen, bool EndChosen)
    {
        if (HiddenChosen)
            FKind = 0;
        else if (EndChosen)
            FKind = 1;
    }
    void Reset() { FKind = 0; }
    unsigned char GetKind() const { return FKind; }

private:
    unsigned char FKind = 0;
};

} // namespace kvld
