#pragma once
// The rules box "应用同名梁" as the same-name girder command asks it: the view
// that hosts the command answers it when it offers this interface (reached
// from the view by dynamic_cast); else the view's Yes/No box asks with the
// rules.

class ICaApplySameNameGirderDialog {
public:
    // Shown modally; true on "确定".
    virtual bool ConfirmApplySameNameGirder() = 0;

protected:
    ~ICaApplySameNameGirderDialog() = default;
};
