#pragma once
// Which of the shapes linked to a placed shape as touching it lie over it in a
// way the overlap check reports: the checker of the shape's kind judges each.
#include <vector>

class TObject;
class TCaDigitizerShape;

namespace kvld {

// The checker registered for the shape's category, else for its sub-class,
// judges Other; false when neither has a checker.
bool IsOverlapReported(TCaDigitizerShape& Shape, TCaDigitizerShape& Other);

// The sheet component of every shape of Shape's intersecting shapes, in list
// order, that IsOverlapReported accepts (entries whose shape is gone are
// passed over); true when List is not empty afterwards.
bool CollectOverlappingComponents(TCaDigitizerShape& Shape, std::vector<TObject*>& List);

} // namespace kvld
