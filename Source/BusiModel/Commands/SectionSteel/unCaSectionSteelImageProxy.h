#pragma once
// The image proxy of the section rebar editor: the centred section grid, the
// section's steel shape manager (held weakly: the component may go), fitting
// the view to the section and snapping picked points to the grid or to the
// section's key points.
#include "BusiModel/Commands/ShapeEditor/unCaParamShapeImageProxy.h"

class TCaSectionSteelCoordinate;
class TCaSteelShapeManager;

class TCaSectionSteelImageProxy : public TCaParamShapeImageProxy {
    KVLD_CLASS(TCaSectionSteelImageProxy, TCaParamShapeImageProxy)

public:
    TCaSectionSteelImageProxy();
    ~TCaSectionSteelImageProxy() override;

    void SetManager(TCaSteelShapeManager* Manager) { FManager = Manager; }
    TCaSteelShapeManager* GetManager() const { return FManager; }
    TCaSectionSteelCoordinate& GetSectionCoordinate() const;

    // The grid of that size and spacing, the same bounds for the proxy's own
    // shape, a blank picture of grid size, the origin at its centre.
    void SetBounds(int Width, int StepX, int StepY, int Height) override;
    // The zoom at which the section's outline, widened by 100 along X and 60
    // along Y on each side, fills the view (at most the largest zoom); false,
    // nothing changed, without an outline or a view.
    bool FitToSection();
    // With a current command: the first grid point within 15 / zoom of the
    // point in both coordinates, else a key point of the section near it; the
    // snap sign then shows there. False, and the sign hidden, otherwise.
    bool SnapPoint(double& OutX, double& OutY, double X, double Y);
    // The snap sign hidden when a snapping command ends.
    void ClearSnap() { HideSnap(); }

private:
    TCaSteelShapeManager* FManager = nullptr;
};
