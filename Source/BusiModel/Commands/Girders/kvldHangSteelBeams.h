#pragma once
// The main beams of a sheet and the span labels of their floor instances, as
// the placement and the deletion of hanging bars and additional hoops reach
// them.
#include <functional>
#include <vector>

class TCaBluePrint;
class TCaComponent;
class TCaDigitizerShape;
class TCaGirderLableList;
class TObject;

namespace kvld {

// The sheet's placed shapes of category "梁" and sub-class "框架梁" or
// "屋面框架梁", in list order.
std::vector<TCaDigitizerShape*> GetFrameBeamShapes(TCaBluePrint& Sheet);

// Visit is called with every floor instance of the sheet component (in
// order) that has a span label list.
void ForEachFloorLableList(TObject* BluePrintComponent,
                           const std::function<void(TCaComponent&, TCaGirderLableList&)>& Visit);

// The instance's steel counts as not calculated, so that its bars are made
// again from the labels.
void MarkSteelNotCalculated(TCaComponent& Component);

} // namespace kvld
