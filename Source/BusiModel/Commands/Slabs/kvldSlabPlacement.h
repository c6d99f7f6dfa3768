#pragma once
// What the slab and slab-opening commands share: the typed positioning of a
// picked point, the circle polygon, and the size boxes of their view.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>
#include <vector>

class ICaSlabSizeDialogs;
class TCaBaseDisposeCommand;
class TCaDigitizerShape;
class TObject;
class TCaImageMediator;
struct TCaImagePoint;

namespace kvld {

// The circle kept in the shape's round area data, when it holds one.
void RecordCircle(TCaDigitizerShape& Shape, GPointF Centre, double Radius);

// A typed radius checked as the radius boxes check it: a number of at most 20
// characters below Limit (or up to it with LimitAllowed); a refusal is shown.
bool AcceptsRadiusText(std::string_view Text, double Limit, bool LimitAllowed, double& Radius);

// The vertex positioning dialog for the pick at screen (X, Y) on the current
// sheet: on OK ImagePoint becomes the dialog's point; false without a sheet
// or when the dialog is cancelled.
bool PositionPickedVertex(TCaImageMediator* Mediator, int X, int Y, TCaImagePoint& ImagePoint);

// Whether the draw setting asks every first point to be positioned.
bool VerifiesPoints(TCaImageMediator* Mediator);

// With exactly one stored pick: its model point from its image point, then
// the command executes and resets (the commands that act on every click).
void ExecuteSinglePick(TCaBaseDisposeCommand& Command);

// The boxes the board's form gives the commands shown by Mediator; nullptr
// takes them back.
void SetSlabSizeDialogs(const TCaImageMediator* Mediator, ICaSlabSizeDialogs* Dialogs);
// The size boxes of the command's view, else those given for its mediator;
// nullptr when there are none.
ICaSlabSizeDialogs* SlabSizeDialogsOf(const TCaBaseDisposeCommand& Command);

// The slab an opening is cut from: the plan shape of the first added section
// of the opening's component; nullptr without one.
TCaDigitizerShape* FindOpeningHost(TCaDigitizerShape& Opening);

// A new opening of the current sheet component (round when Round) through
// the vertices, then Closing vertices offered again from the start; at the
// first vertex the slab refuses the opening is removed with its section and
// the user is told. The opening, or nullptr.
TCaDigitizerShape* PlaceSlabOpening(TCaImageMediator& Mediator, const std::vector<GPointF>& Vertices, bool Round,
                                    int Closing);

// Recalculates the open project and tells its views, Sender naming the cause.
void RecalculateProject(TObject* Sender);

} // namespace kvld
