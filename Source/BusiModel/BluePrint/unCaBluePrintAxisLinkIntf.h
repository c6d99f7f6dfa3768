#pragma once
// What a sheet asks of its axis-net link, which lies above the sheets: the
// image position of the model origin, whether it shows any axis net, and the
// axes it shows as snap lines.

class TCaSnapLinesList;

class ICaBluePrintAxisLink {
public:
    virtual void GetRefPoint(double& X, double& Y) = 0;
    virtual bool HasLinkedAxisNet() = 0;
    // Appends one line per axis of every net shown, in model coordinates.
    virtual void AddAxisSnapLines(TCaSnapLinesList&) {}

protected:
    ~ICaBluePrintAxisLink() = default;
};
