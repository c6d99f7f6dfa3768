/*
 * Connects the axis-net editor's commands with the nets of the current sheet. Its methods fetch
 * the link anew through GetAxisNetListLink, hold its flag set while they use the list, and treat a
 * missing link or list as nothing to do. It also remembers the last snap as a flag, a point and a
 * text, and answers hint queries from the current command.
 */
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

namespace {

// The link hands out the project's list only while it says the sheet has axis
// nets; the editor must reach the list before the first net exists, so the
// flag is held set for one piece of work and then put back.
class THasAxisNetScope {
public:
    // FWas takes the flag before the body sets it. Scopes can therefore nest: an inner one puts
    // back true, and the outermost one restores the original value.
    explicit THasAxisNetScope(TCaAxisNetListLink& Link) : FLink(Link), FWas(Link.GetHasAxisNet())
    {
        FLink.SetHasAxisNet(true);
    }
    ~THasAxisNetScope() { FLink.SetHasAxisNet(FWas); }
    // A copy would write the old flag back when it ended, while the first scope is still at work.
    THasAxisNetScope(const THasAxisNetScope&) = delete;
    THasAxisNetScope& operator=(const THasAxisNetScope&) = delete;

private:
    TCaAxisNetListLink& FLink;
    bool FWas;
};

constexpr double kSnapPixels = 20;

std::string SheetIdentity(const TObject* Sheet)
{
    // An object that is not a TCaBaseItem, or a null one, gives an empty path, so two such objects
    // compare as the same sheet.
    const auto* item = dynamic_cast<const TCaBaseItem*>(Sheet);
    return item ? item->GetIDPath() : std::string();
}

} // namespace

TCaAxisNetImageMediator::TCaAxisNetImageMediator() : FSnapPoint(kvld::MakeObject<TCaPoint>()) {}

TCaAxisNetImageMediator::~TCaAxisNetImageMediator() = default;

TCaAxisNetListLink* TCaAxisNetImageMediator::GetAxisNetListLink() const
{
    // Looked up on each call, so FLink follows a change of FBluePrint. Callers use this method and
    // not the field, which may still hold the previous sheet's link.
    FLink = FBluePrint ? dynamic_cast<TCaAxisNetListLink*>(FBluePrint->GetAxisNetListLink()) : nullptr;
    return FLink;
}

TCaBaseAxisNet* TCaAxisNetImageMediator::GetCurrentAxisNet() const
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    if (!link)
        return nullptr;
    THasAxisNetScope held(*link);
    TCaAxisNetList* list = link->GetAxisNetList();
    return list ? list->GetCurrentAxisNet() : nullptr;
}

void TCaAxisNetImageMediator::SetCurrentAxisNet(TCaBaseAxisNet* Net)
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    if (!link)
        return;
    THasAxisNetScope held(*link);
    if (TCaAxisNetList* list = link->GetAxisNetList())
        list->SetCurrentAxisNet(Net);
}

TCaAxisNetList* TCaAxisNetImageMediator::GetAxisNetList() const
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    if (!link)
        return nullptr;
    THasAxisNetScope held(*link);
    TCaAxisNetList* list = link->GetAxisNetList();
    if (!list)
        return nullptr;
    // The list draws and converts through the sheet it is attached to: after
    // the dialog chose another sheet, the list follows it.
    TObject* owner = link->GetOwner();
    // Sheets are compared by ID path, ignoring case, and not by address: two objects with the same
    // path count as one sheet and the list stays attached as it is. An owner that is no blueprint
    // is not attached either.
    if (!kvld::SameText(SheetIdentity(list->GetViewSheetObject()), SheetIdentity(owner)) &&
        dynamic_cast<ICaBluePrint*>(owner))
        list->SetViewSheet(owner);
    return list;
}

int TCaAxisNetImageMediator::SelectAxisNetAt(double X, double Y, double Scale, unsigned /*Shift*/)
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    if (!link)
        return 0;
    THasAxisNetScope held(*link);
    TCaAxisNetList* list = link->GetAxisNetList();
    return list && list->HitDipPoint(X, Y, Scale) ? 1 : 0;
}

bool TCaAxisNetImageMediator::SnapPoint(double& OutX, double& OutY, double X, double Y)
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    // Reset before the first exit, so a failed search leaves no earlier snap in force. OutX and
    // OutY are written only on a hit.
    FSnapped = false;
    if (!link || GetScale() == 0)
        return false;
    // Screen pixels become model units: at a scale of 0.1 the reach is 200. The check for a scale
    // of 0 above protects this division.
    double tolerance = kSnapPixels / GetScale();
    double x = 0;
    double y = 0;
    std::string kind;
    {
        THasAxisNetScope held(*link);
        if (!link->FindNearIntersection(tolerance, x, y, kind, X, Y))
            return false;
    }
    FSnapped = true;
    FSnapPoint->SetXY(x, y);
    FSnapText = kind;
    OutX = x;
    OutY = y;
    return true;
}

void TCaAxisNetImageMediator::SetSnapPoint(const std::string& Kind, double X, double Y)
{
    FSnapped = true;
    FSnapPoint->SetXY(X, Y);
    FSnapText = Kind;
    TCaBaseImageMediator::SetSnapPoint(Kind, X, Y);
}

void TCaAxisNetImageMediator::ClearSnapPoint()
{
    // Only the flag is reset; the point and the text keep their last values and mean something
    // only while FSnapped is true.
    FSnapped = false;
    TCaBaseImageMediator::ClearSnapPoint();
}

bool TCaAxisNetImageMediator::HasHint()
{
    TCaBaseCommand* command = GetCurrentCommand();
    return command && command->HasHint();
}

void TCaAxisNetImageMediator::GetHint(std::string& Hint)
{
    // Emptied first, so without a current command the caller gets an empty hint and not its old
    // text.
    Hint.clear();
    if (TCaBaseCommand* command = GetCurrentCommand())
        command->GetHint(Hint);
}

bool TCaAxisNetImageMediator::SelectNetsInRect(double X1, double Y1, double X2, double Y2)
{
    TCaAxisNetListLink* link = GetAxisNetListLink();
    if (!link)
        return true;
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    ImageToModel(ax, ay, X1, Y1);
    ImageToModel(bx, by, X2, Y2);
    // Truncation drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    ax = std::trunc(ax);
    ay = std::trunc(ay);
    bx = std::trunc(bx);
    by = std::trunc(by);
    // The corners are sorted after the conversion, so the rectangle may be dragged in any
    // direction: model corners (100, 50) and (20, 80) give 20 to 100 across and 50 to 80 up.
    const double left = std::min(ax, bx);
    const double right = std::max(ax, bx);
    const double low = std::min(ay, by);
    const double high = std::max(ay, by);
    THasAxisNetScope held(*link);
    TCaAxisNetList* list = link->GetAxisNetList();
    if (!list)
        return true;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseAxisNet* net = list->EntryAt(i);
        if (!net)
            continue;
        TCaAxisNetRect outline;
        net->GetOutline(outline);
        // The net must lie wholly inside, touching edges included, and outline.Top is taken as the
        // smaller Y. With a range of 20 to 100 across, an outline from 20 to 90 fits and one from
        // 10 to 90 does not. Nets that fail keep their present selection, so the rectangle only
        // adds to it.
        if (left <= outline.Left && right >= outline.Right && low <= outline.Top && high >= outline.Bottom)
            net->SetSelected(true);
    }
    return true;
}
