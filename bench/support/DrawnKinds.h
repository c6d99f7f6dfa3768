#pragma once
// The component kinds the drawn-floor benchmarks place: a definition of one
// template whose rows measure the drawn shape and give its volume.
#include <array>
#include <memory>
#include <vector>

class TCaBaseFloor;
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaListParameterizeShape;
class TCaProject;
struct GPointF;
namespace kvld {
struct TShapeGraphicClass;
}

namespace kvld::bench {

struct TKind {
    const char* Name;
    const char* Category;
    const char* SubClass;
    const char* Digitizer;
    const char* Measure;
    const char* MeasureCode;
    const char* Expr; // of "体积", in m3
    std::vector<std::array<const char*, 2>> Props; // number parameters in mm
};

// The kinds the drawn floors share: a pillar 3000 high, a beam (band 300
// wide, 600 deep) and a slab 120 thick under the floor's top at 3000.
extern const TKind kDrawnPillar;
extern const TKind kDrawnBeam;
extern const TKind kDrawnSlab;

// A rectangular section B wide and H high, for the steel of a component.
std::unique_ptr<TCaListParameterizeShape> RectangleSection(double B, double H);

// A definition of the kind in the project's definition list.
TCaComponentSet* Define(TCaProject& Project, const TKind& Kind);

// Storeys 2 to Storeys above the default floors, 3000 high, and the floors
// that follow them.
void AddStoreys(TCaProject& Project, int Storeys);

// A sheet component of the definition with one floor instance on Floor.
TCaBluePrintComponent* PlaceOnFloor(TCaProject& Project, TCaComponentSet& Definition, TCaBaseFloor& Floor);

// A new sheet of the project for the floor, with an axis net.
TCaBluePrint& NewFloorSheet(TCaProject& Project, TCaBaseFloor& Floor);

// A shape of the component on the sheet through the points; a band (Width > 0)
// is drawn on its centre line.
TCaDigitizerShape* DrawShape(TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                             const kvld::TShapeGraphicClass* Graphic, const std::vector<GPointF>& Points,
                             double Width = 0);

// A door of the component 900 wide centred at X on the wall's first edge (at
// height Y of the plan), hung by its first vertex.
TCaDigitizerShape* HangDoor(TCaBluePrint& Sheet, TCaBluePrintComponent& Component, TCaDigitizerShape& Wall,
                            double X, double Y);

} // namespace kvld::bench
