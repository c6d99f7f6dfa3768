#pragma once
// What the extenders of pillars and walls down to the foundation share: the
// foundation floor and the storey above it with the sheets mapped to each, the
// foundation components under a set of plan points, and the parameters of a
// sheet component's instance on one floor.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaCompParam;
class TCaDigitizerShape;
class TCaProject;

namespace kvld {

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts);

struct TFoundationFloorSheets {
    std::string FFoundationFloorNo;
    std::string FUpperFloorNo;
    std::vector<TCaBluePrint*> FFoundationSheets;
    std::vector<TCaBluePrint*> FUpperSheets;

    // The building floors sorted by number: the first is the foundation floor,
    // the second the storey above; each sheet whose floor map lists one of
    // their number texts (case ignored) joins its list. False, lists empty,
    // without both floors.
    bool Collect(TCaProject& Project);
    // The same, refusing with a message that ends in Consequence (", 不能..."
    // what the caller makes) when the project has no sheets, lacks either
    // floor, or has no sheet mapped to one of them.
    bool CollectOrRefuse(TCaProject& Project, std::string_view Consequence);
};

// A foundation plan shape and its sheet component.
struct TFoundationHit {
    TCaDigitizerShape* FShape = nullptr;
    TCaBluePrintComponent* FComponent = nullptr;
};

// The drawn shape of the component's first section; nullptr without.
TCaDigitizerShape* FirstSectionShape(TCaBluePrintComponent& Component);
// The distinct sheet components of the sheet's plan shapes, in shape order.
std::vector<TCaBluePrintComponent*> SheetComponents(const TCaBluePrint& Sheet);
TArrayGPointF ShapeVertices(TCaDigitizerShape& Shape);
// On the sheets that have a scale and an axis net, in shape order, the plan
// shapes of the sub-classes whose component's first section has an outline
// holding one of the points inside or on its boundary.
std::vector<TFoundationHit> FoundationsUnder(const std::vector<TCaBluePrint*>& Sheets, const TArrayGPointF& Points,
                                             std::initializer_list<std::string_view> SubClasses);
// The parameter of the sheet component's instance on the floor; nullptr.
TCaCompParam* FloorParam(TCaBluePrintComponent& Component, const std::string& FloorNo, std::string_view Code);
double ParamNumber(TCaCompParam& Param);

} // namespace kvld
