/*
 * Ties one drawing sheet to the project's axis nets and converts between the sheet's image
 * coordinates and the model. The sheet is the link's owner and supplies the scales; the nets
 * belong to the project at the root and are looked up anew on each call, only while FHAN is set.
 * The searches and forwarders start at GetAxisNetList and give an empty answer when it returns
 * null. The conversions count from FRefPoint, so moving that point shifts their results without
 * touching a net. The link is saved as a single element, which StartElement reads back in a fixed
 * order.
 */
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"

#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaAxisNetListLink, TCaBaseItemNotify, kvld::NewModelObject<TCaAxisNetListLink>, {})

TCaAxisNetListLink::TCaAxisNetListLink() { FRefPoint.SetOwner(this); }

// Asked for every point a recognition converts: the casts are remembered.
ICaBluePrint* TCaAxisNetListLink::Sheet() const { return kvld::FastCast<ICaBluePrint>(GetOwner()); }

// Clearing FHAN cuts the link off from the nets but keeps the reference point. The result may be
// null at any call, so callers test it each time and do not store it.
TCaAxisNetList* TCaAxisNetListLink::GetAxisNetList() const
{
    if (!FHAN)
        return nullptr;
    auto* project = kvld::FastCast<ICaProject>(const_cast<TCaAxisNetListLink*>(this)->GetRoot());
    return project ? kvld::FastCast<TCaAxisNetList>(project->GetAxisNetListItem()) : nullptr;
}

void TCaAxisNetListLink::ResetLink()
{
    FHAN = false;
    FRefPoint.SetXY(0, 0);
    FLK = true;
    FVisible = true;
}

void TCaAxisNetListLink::Assign(TObject* Source)
{
    auto* source = dynamic_cast<TCaAxisNetListLink*>(Source);
    // A null or foreign Source casts to null and leaves the link as it was, as does assigning the
    // link to itself.
    if (!source || source == this)
        return;
    TCaBaseItemNotify::Assign(Source);
    FLK = source->GetLocked();
    FVisible = source->FVisible;
    FHAN = source->FHAN;
    // Only the coordinates are taken over; FRefPoint stays a member owned by this link.
    FRefPoint.SetXY(source->GetRefX(), source->GetRefY());
}

TCaAxisPoint* TCaAxisNetListLink::GetDipPoint() const
{
    TCaAxisNetList* list = GetAxisNetList();
    return list ? &list->GetDipPoint() : nullptr;
}

void TCaAxisNetListLink::SetRefPoint(double X, double Y)
{
    // A coordinate that already has the value is not set again, while the link is marked modified
    // in either case.
    if (FRefPoint.GetX() != X)
        FRefPoint.SetX(X);
    if (FRefPoint.GetY() != Y)
        FRefPoint.SetY(Y);
    MarkModified();
}

// DX and DY are image units, because they are added to the reference point without a scale. The
// nets keep their model positions and only appear elsewhere on the sheet.
void TCaAxisNetListLink::MoveOriginBy(double DX, double DY)
{
    if (!FHAN)
        return;
    FRefPoint.SetXY(GetRefX() + DX, GetRefY() + DY);
    MarkModified();
}

// ---- Conversions ---------------------------------------------------------------------

double TCaAxisNetListLink::GetScaleX() { return kvld::HorzScaleOf(Sheet()); }
double TCaAxisNetListLink::GetScaleY() { return kvld::VertScaleOf(Sheet()); }

bool TCaAxisNetListLink::HasLinkedAxisNet()
{
    TCaAxisNetList* list = GetAxisNetList();
    return list && list->GetCount() > 0;
}

void TCaAxisNetListLink::GetRefPoint(double& X, double& Y)
{
    X = GetRefX();
    Y = GetRefY();
}

// With a horizontal scale of 50 and a reference X of 10, image X 30 becomes 50 * (30 - 10) = 1000.
// ModelToImage turns it back: 1000 / 50 + 10 = 30. The sheet is tested first because the
// single-coordinate methods would answer 0 and overwrite the caller's values.
void TCaAxisNetListLink::ImageToModel(double& MX, double& MY, double X, double Y)
{
    if (!Sheet())
        return;
    MX = ImageToModelX(X);
    MY = ImageToModelY(Y);
}

void TCaAxisNetListLink::ModelToImage(double& X, double& Y, double MX, double MY)
{
    if (!Sheet())
        return;
    X = ModelToImageX(MX);
    Y = ModelToImageY(MY);
}

// No scale is applied: the result is the distance from the reference point, still in image units.
// With a reference X of 10, image X 30 gives 20.
void TCaAxisNetListLink::ImageToModelOffset(double& DX, double& DY, double X, double Y)
{
    if (!Sheet())
        return;
    DX = X - GetRefX();
    DY = Y - GetRefY();
}

// The inverse of ImageToModelOffset. It needs only the reference point, so it writes its outputs
// even without a sheet.
void TCaAxisNetListLink::ModelToImageOffset(double& X, double& Y, double DX, double DY)
{
    X = GetRefX() + DX;
    Y = GetRefY() + DY;
}

// A result of 0 can also be a real coordinate, that of the reference point, so callers that must
// tell the two apart have to know whether there is a sheet.
double TCaAxisNetListLink::ImageToModelX(double X) { return Sheet() ? GetScaleX() * (X - GetRefX()) : 0; }
double TCaAxisNetListLink::ImageToModelY(double Y) { return Sheet() ? GetScaleY() * (Y - GetRefY()) : 0; }
double TCaAxisNetListLink::ModelToImageX(double MX) { return Sheet() ? MX / GetScaleX() + GetRefX() : 0; }
double TCaAxisNetListLink::ModelToImageY(double MY) { return Sheet() ? MY / GetScaleY() + GetRefY() : 0; }

// ---- Forwarders ----------------------------------------------------------------------

void TCaAxisNetListLink::MoveBaseNetBy(TCaBaseAxisNet* Net, double DX, double DY)
{
    if (TCaAxisNetList* list = GetAxisNetList())
        list->MoveBaseNetBy(Net, DX, DY);
}

TCaBaseAxisNet* TCaAxisNetListLink::SyncBaseNet(TCaBaseAxisNet* Item)
{
    TCaAxisNetList* list = GetAxisNetList();
    return list ? list->SyncBaseNet(Item) : nullptr;
}

std::vector<TCaBaseAxisNet*> TCaAxisNetListLink::GetAxisNets()
{
    TCaAxisNetList* list = GetAxisNetList();
    return list ? list->GetAxisNets() : std::vector<TCaBaseAxisNet*>{};
}

// Compares the intersections of all nets in model coordinates, whatever their kind. The returned
// point still belongs to its net and must not be deleted; the outputs are written only when a
// point is found.
TCaAxisPoint* TCaAxisNetListLink::FindNearestIntersectionPoint(double& X, double& Y, std::string& NetClass,
                                                               double& Angle, double PX, double PY) const
{
    TCaAxisNetList* list = GetAxisNetList();
    if (!list)
        return nullptr;
    TCaAxisPoint* best = nullptr;
    TCaBaseAxisNet* bestNet = nullptr;
    double bestDistance = 1.7e308;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseAxisNet* net = list->EntryAt(i);
        TCaInterSectAxisPointList& points = net->GetIntersections();
        for (int k = 0; k < points.GetCount(); ++k) {
            TCaAxisPoint* point = points.GetPoint(k);
            // Rounding makes near ties equal, and the strict comparison then keeps the point met
            // first: distances 10.4 and 9.6 both count as 10, so the earlier one stays although
            // the later is closer.
            const double distance = std::nearbyint(std::hypot(point->GetX() - PX, point->GetY() - PY));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = point;
                bestNet = net;
            }
        }
    }
    if (!best)
        return nullptr;
    X = best->GetX();
    Y = best->GetY();
    Angle = best->GetAngle();
    // The assistant net is shut out of the ortho test by name and so falls to the last branch,
    // which also takes every net that matches neither test.
    if (bestNet->Is<TCaHeteroAxisNet>())
        NetClass = "TCaHeteroAxisNet";
    else if (bestNet->Is<TCaOrthoAxisNet>() && !bestNet->Is<TCaAssistantAxisNet>())
        NetClass = "TCaOrthoAxisNet";
    else
        NetClass = "TCaArcAxisNet";
    return best;
}

bool TCaAxisNetListLink::FindNearIntersection(double& Dist, double& X, double& Y, std::string& SnapKind, double PX,
                                              double PY)
{
    TCaAxisNetList* list = GetAxisNetList();
    if (!list)
        return false;
    const double scale = GetScaleX();
    // The nets measure in model units, so the image distance is scaled up here and back down at
    // the end. At scale 100 a Dist of 5 searches within 500, and a hit that leaves 200 is answered
    // as 2. Only the horizontal scale is used. The return above comes before this step, so Dist is
    // then unchanged.
    Dist *= scale;
    bool found = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        double x = 0;
        double y = 0;
        std::string kind;
        // Dist goes to each net in turn, so what one net leaves in it is the limit for the next.
        // The locals keep a net without a hit from disturbing an earlier result. Mind the argument
        // order: the outputs x and y stand on either side of PX and PY.
        if (list->EntryAt(i)->FindNearIntersection(Dist, x, PX, PY, y, kind)) {
            X = x;
            Y = y;
            SnapKind = kind;
            found = true;
        }
    }
    Dist /= scale;
    return found;
}

void TCaAxisNetListLink::CollectIntersectionsInRect(const GPointF& Corner1, const GPointF& Corner2, bool ToImage,
                                                    std::vector<std::unique_ptr<TCaAxisPoint>>& Points)
{
    Points.clear();
    TCaAxisNetList* list = GetAxisNetList();
    if (!list)
        return;
    // The corners may come in any order, such as right to left.
    const auto [minX, maxX] = std::minmax(Corner1.X, Corner2.X);
    const auto [minY, maxY] = std::minmax(Corner1.Y, Corner2.Y);
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaInterSectAxisPointList& points = list->EntryAt(i)->GetIntersections();
        for (int k = 0; k < points.GetCount(); ++k) {
            TCaInterSectAxisPoint* point = points.GetPoint(k);
            if (!point || point->GetKind() != 1)
                continue;
            double x = point->GetX();
            double y = point->GetY();
            // The rectangle is in model coordinates, so this test must come before the conversion
            // to image coordinates.
            if (x < minX || x > maxX || y < minY || y > maxY)
                continue;
            if (ToImage)
                ModelToImage(x, y, point->GetX(), point->GetY());
            // The copy carries position and angle only, not the kind or the axes, and stays valid
            // when the net's own intersections change.
            auto copy = kvld::MakeObject<TCaAxisPoint>();
            copy->SetXY(x, y);
            copy->SetAngle(point->GetAngle());
            Points.push_back(std::move(copy));
        }
    }
}

// The order of the list decides, not the distance: once a net answers, later nets are not asked
// even if one of their axes is closer.
TCaBaseAxis* TCaAxisNetListLink::FindAxisAt(double X, double Y, double Scale) const
{
    TCaAxisNetList* list = GetAxisNetList();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->GetCount(); ++i)
        if (TCaBaseAxis* axis = list->EntryAt(i)->FindAxisAt(X, Y, Scale))
            return axis;
    return nullptr;
}

TCaBaseAxis* TCaAxisNetListLink::FindLeftRightAxisOfNearestNet(const GLineSeg& Segment) const
{
    TCaAxisNetList* list = GetAxisNetList();
    return list ? list->FindLeftRightAxisOfNearestNet(Segment) : nullptr;
}

TCaBaseAxis* TCaAxisNetListLink::FindDownUpAxisOfNearestNet(const GLineSeg& Segment) const
{
    TCaAxisNetList* list = GetAxisNetList();
    return list ? list->FindDownUpAxisOfNearestNet(Segment) : nullptr;
}

void TCaAxisNetListLink::SelectAll()
{
    // The link is selected even when no list can be reached. Nets that are already selected are
    // skipped below.
    SetSelected(true);
    TCaAxisNetList* list = GetAxisNetList();
    if (!list)
        return;
    list->SetSelected(true);
    for (int i = 0; i < list->GetCount(); ++i)
        if (!list->EntryAt(i)->GetSelected())
            list->EntryAt(i)->SetSelected(true);
}

// ---- Element -------------------------------------------------------------------------

int TCaAxisNetListLink::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<AxisNetListLink";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "LK", XmlBoolToStr(FLK));
    AppendAttr(text, "Visible", XmlBoolToStr(FVisible));
    AppendAttr(text, "RefX", XmlFloatToStr(GetRefX()));
    AppendAttr(text, "RefY", XmlFloatToStr(GetRefY()));
    AppendAttr(text, "HAN", XmlBoolToStr(FHAN));
    WriteText(Stream, text + "/>");
    return 0;
}

namespace {

// A missing attribute comes back as empty text, the same as an empty one.
std::string ValueOf(const TCaSAXAttributes& Attributes, const char* Code)
{
    std::string text;
    Attributes.TryGetValue(Code, text);
    return text;
}

// Field changes only when the text is T or F. A missing attribute therefore counts as a failure
// and leaves the old value standing.
bool ReadBool(const TCaSAXAttributes& Attributes, const char* Code, bool& Field)
{
    const std::string text = ValueOf(Attributes, Code);
    if (!kvld::SameText(text, "T") && !kvld::SameText(text, "F"))
        return false;
    Field = XmlStrToBool(text);
    return true;
}

} // namespace

// In this order; the first value that does not convert ends the reading.
int TCaAxisNetListLink::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // An empty Name is accepted as the link's own element.
    if (!Name.empty() && !kvld::SameText(Name, "AxisNetListLink"))
        return saxContinue;
    int id = 0;
    if (!kvld::TryStrToInt(ValueOf(Attributes, "ID"), id))
        return saxContinue;
    SetIDValue(static_cast<std::uint32_t>(id));
    double x = 0;
    double y = 0;
    // The tests run left to right and each flag is stored at once, so a bad HAN still leaves the
    // new LK in place. RefX is likewise stored before RefY is looked at.
    if (!ReadBool(Attributes, "LK", FLK) || !ReadBool(Attributes, "HAN", FHAN)
        || !kvld::TryStrToFloat(ValueOf(Attributes, "RefX"), x))
        return saxContinue;
    FRefPoint.SetX(x);
    if (!kvld::TryStrToFloat(ValueOf(Attributes, "RefY"), y))
        return saxContinue;
    FRefPoint.SetY(y);
    // Visible is optional: when it is missing or is neither T nor F, the link keeps its present
    // visibility and nothing read before is lost.
    const std::string visible = ValueOf(Attributes, "Visible");
    if (!visible.empty())
        ReadBool(Attributes, "Visible", FVisible);
    return saxContinue;
}
