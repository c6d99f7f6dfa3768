#pragma once
// What a sheet asks of its axis-net link, which lies above the sheets: the
// image position of the model origin, whether it shows any axis net, the
// axes it shows as snap lines, and the axis crossing nearest to a point.
#include <string>

class TCaSnapLinesList;
class TObject;

class ICaBluePrintAxisLink {
public:
    virtual void GetRefPoint(double& X, double& Y) = 0;
    virtual void SetRefPoint(double, double) {}
    virtual bool HasLinkedAxisNet() = 0;
    // The sheet is linked to the project's axis nets (whether or not it holds
    // any yet).
    virtual bool IsLinkActive() { return false; }
    // Appends one line per axis of every net shown, in model coordinates.
    virtual void AddAxisSnapLines(TCaSnapLinesList&) {}
    // The snap lines it keeps of its axes gathered again.
    virtual void RebuildSnapLines() {}
    // The axis net of a line-area shape, found from its end points and line
    // width; nullptr for another shape or when there is none.
    virtual TObject* FindAxisNetForLine(TObject*) { return nullptr; }
    // The crossing of all nets nearest to (PX, PY) with the class text of its
    // net ("TCaOrthoAxisNet", "TCaHeteroAxisNet", "TCaArcAxisNet") and its
    // angle; false when there is none.
    virtual bool FindNearestAxisPoint(double&, double&, std::string&, double&, double, double) { return false; }

protected:
    ~ICaBluePrintAxisLink() = default;
};
