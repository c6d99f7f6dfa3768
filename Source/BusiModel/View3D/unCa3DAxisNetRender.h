#pragma once
// The project's axis nets drawn flat at one elevation of the 3D scene: every
// straight axis as a line, every arc axis as a polyline through whole
// degrees, each with its number bubble (a circle of 250 mm) and its label,
// in the colours of the axis-net drawing settings.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>

class TCaAxisNetList;
class TCaBaseAxisNet;
class TCaBaseAxis;
class TCaBluePrint;

namespace kvld {
class TSceneNode;
} // namespace kvld

class TCa3DAxisNetRender {
public:
    void Bind(TCaAxisNetList* AxisNets, TCaBluePrint* Sheet, const GPointF& Centre, kvld::TSceneNode* Container);
    // Mode 0 at elevation 0, mode 1 at the bottom of the sheet's current floor
    // (nothing without one); other modes draw nothing.
    void DrawAt(std::uint8_t Mode);

    double GetElevation() const { return Elevation; }

    static constexpr double kBubbleRadius = 250;
    static constexpr double kLineScale = 0.01;
    static constexpr double kTextScale = 0.08;
    // The label font of the scene.
    static constexpr const char* kFontName = "Arial";
    static constexpr int kFontSize = 32;

private:
    void DrawAxisNet(TCaBaseAxisNet& Net);
    void DrawBubble(TCaBaseAxis& Axis);

    TCaAxisNetList* AxisNets = nullptr;
    TCaBluePrint* Sheet = nullptr;
    kvld::TSceneNode* Container = nullptr;
    double Elevation = 0;
    double CentreX = 0;
    double CentreY = 0;
};
