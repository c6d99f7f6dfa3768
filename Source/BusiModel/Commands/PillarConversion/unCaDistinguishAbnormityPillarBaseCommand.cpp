/*
 * Gives pillar recognition commands a common base that turns a CAD outline and its label into a
 * placed pillar. RecognizeOutline is the main path: it converts the outline from CAD through image
 * to model coordinates, derives the sub-class from the label, then creates a definition and places
 * the pillar. Separate helpers look up definitions by name and floor, and others run a selection
 * box whose corners live in the command's point list. The number of points held is the box's
 * state, and it decides what a right click does.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishAbnormityPillarBaseCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/Commands/PillarConversion/kvldDragBox.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaDistinguishAbnormityPillarBaseCommand, TCaCovertPillarDisposeBaseCommand, nullptr, {})

namespace {

constexpr kvld::TColor32 kOpaqueRed = 0xFFFF0000;

} // namespace

bool TCaDistinguishAbnormityPillarBaseCommand::DoStart()
{
    const bool started = TCaCovertPillarDisposeBaseCommand::DoStart();
    FProject = TCaBaseImageMediator::GetProject();
    return started;
}

std::string TCaDistinguishAbnormityPillarBaseCommand::GetShapeCategory()
{
    // Hidden and end pillars count as part of the wall; every other sub-class, an empty one
    // included, falls under "柱".
    return GetSubClass() == "暗柱" || GetSubClass() == "端柱" ? "墙" : "柱";
}

std::string TCaDistinguishAbnormityPillarBaseCommand::MakeSetName(std::string_view Name)
{
    // Only an unrecognised name without '*' gets a name from the base. A label such as "KZ1", or a
    // name that already carries '*', is kept letter for letter.
    if (Name.find("未识别") != std::string_view::npos && Name.find('*') == std::string_view::npos)
        return TCaCovertPillarDisposeBaseCommand::MakeSetName(Name);
    return std::string(Name);
}

// The CAD settings decide first; the label itself is looked at only if they yield nothing. Then
// "kz-1" becomes "砼柱" because the test ignores case, while "GBZ2" does not contain "KZ" and
// becomes "暗柱".
std::string TCaDistinguishAbnormityPillarBaseCommand::GetSubClassName() const
{
    std::string kind;
    if (const TCaCADSettingList* settings = kvld::CADSettingList())
        settings->GetSubClassForText("柱", GetPillarName(), kind);
    if (!kind.empty())
        return kind;
    return kvld::UpperCase(GetPillarName()).find("KZ") != std::string::npos ? "砼柱" : "暗柱";
}

bool TCaDistinguishAbnormityPillarBaseCommand::IsAllDigits(std::string_view Text)
{
    // Empty text also counts as all digits, and IsUsableLabel depends on that.
    return std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

bool TCaDistinguishAbnormityPillarBaseCommand::IsUsableLabel(std::string_view Text)
{
    // The order matters: empty text is already refused by the digit test, so front() is never
    // called on it. "12" is refused and "KZ1" accepted.
    return !IsAllDigits(Text) && Text.front() != '\\';
}

void TCaDistinguishAbnormityPillarBaseCommand::ShowWarning(std::string_view Text)
{
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "提示");
}

bool TCaDistinguishAbnormityPillarBaseCommand::IsOnSheetFloor(const TObject* Definition, TCaBluePrint* Sheet)
{
    const auto* set = dynamic_cast<const TCaComponentSet*>(Definition);
    TCaBluePrintMapToFloor* mapping = Sheet ? Sheet->GetMapToFloor() : nullptr;
    // Floors are compared by ID path; a missing sheet or mapping, or an object that is no
    // component set, gives false.
    return set && mapping && set->GetFloorIDPath() == mapping->GetIDPath();
}

TCaComponentSet* TCaDistinguishAbnormityPillarBaseCommand::FindSetByNameAndFloor(TCaComponentSetList* Definitions,
                                                                                 TCaBluePrint* Sheet,
                                                                                 std::string_view Name)
{
    // The first match in list order wins, and a definition of the same name on another floor is
    // passed over. Without a list the loop does not run and the result is nullptr.
    for (int i = 0; Definitions && i < Definitions->GetCount(); ++i)
        if (TCaComponentSet* set = Definitions->GetComponentSet(i);
            set && kvld::SameText(set->GetName(), Name) && IsOnSheetFloor(set, Sheet))
            return set;
    return nullptr;
}

TCaComponentSet* TCaDistinguishAbnormityPillarBaseCommand::FindSetOnSheetFloor(std::string_view Name) const
{
    TCaProject* project = GetProject();
    return FindSetByNameAndFloor(project ? project->GetComponentSetList() : nullptr,
                                 GetMediator() ? GetMediator()->GetBluePrint() : nullptr, Name);
}

TCaCadImage* TCaDistinguishAbnormityPillarBaseCommand::GetCadImage() const
{
    TCaImageProxy* proxy = GetProxy();
    // Null when the sheet shows something other than a CAD image; the CAD conversions below then
    // return false.
    return proxy ? dynamic_cast<TCaCadImage*>(proxy->GetImage()) : nullptr;
}

bool TCaDistinguishAbnormityPillarBaseCommand::CadToImagePoint(const GPointF& Cad, GPointF& Image) const
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return false;
    const kvld::cad::TCadPoint p = image->CadToImage(Cad.X, Cad.Y);
    Image = {p.X, p.Y};
    return true;
}

bool TCaDistinguishAbnormityPillarBaseCommand::ImageToCadPoint(const GPointF& Image, GPointF& Cad) const
{
    TCaCadImage* image = GetCadImage();
    if (!image)
        return false;
    const kvld::cad::TCadPoint p = image->ImageToCad(Image.X, Image.Y);
    Cad = {p.X, p.Y};
    return true;
}

bool TCaDistinguishAbnormityPillarBaseCommand::ImageToModelPoint(const GPointF& Image, GPointF& Model) const
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!sheet)
        return false;
    sheet->ImageToModel(Image.X, Image.Y, Model.X, Model.Y);
    return true;
}

bool TCaDistinguishAbnormityPillarBaseCommand::CadToModelPoint(const GPointF& Cad, GPointF& Model) const
{
    // The local image point allows Cad and Model to be the same variable, as in CadToModelPoints.
    GPointF image;
    return CadToImagePoint(Cad, image) && ImageToModelPoint(image, Model);
}

bool TCaDistinguishAbnormityPillarBaseCommand::CadToModelPoints(TArrayGPointF& Points) const
{
    // Points are converted in place, so after a failure the list may be partly in model and partly
    // in CAD coordinates and should be dropped.
    for (GPointF& p : Points)
        if (!CadToModelPoint(p, p))
            return false;
    return true;
}

TCaComponentSet* TCaDistinguishAbnormityPillarBaseCommand::RecognizeOutline(const TArrayGPointF& CadOutline,
                                                                           std::string_view Label)
{
    // Works on a copy, so the caller's CAD outline stays as it was even if a conversion fails
    // halfway. At least four points are needed.
    TArrayGPointF outline = CadOutline;
    if (outline.size() <= 3 || !CadToModelPoints(outline))
        return nullptr;
    // The name has to be set before the sub-class, because GetSubClassName reads it, and both
    // before the definition is created.
    SetPillarName(Label);
    SetSubClass(GetSubClassName());
    TCaComponentSet* set = CreateSetForOutline(outline);
    if (!set || !PlacePillarAtOutline(set, outline))
        return nullptr;
    // A matched definition takes precedence over the one created above, so the caller gets the one
    // to go on with.
    return GetMatchedSet() ? GetMatchedSet() : set;
}

void TCaDistinguishAbnormityPillarBaseCommand::RecalculateProject()
{
    TCaProject* project = GetProject();
    if (!project)
        return;
    // Calculated before the observers are told, so that they find the new results.
    project->Calculate();
    project->NotifyObservers(this);
}

void TCaDistinguishAbnormityPillarBaseCommand::DrawEntityBox(kvld::TBitmap32& Buffer,
                                                             const kvld::cad::TCadBox& Box) const
{
    TCaImageProxy* proxy = GetProxy();
    GPointF a;
    GPointF b;
    if (!proxy || Box.IsEmpty() || !CadToImagePoint({Box.Left, Box.Top}, a) ||
        !CadToImagePoint({Box.Right, Box.Bottom}, b))
        return;
    const int ax = proxy->ImageToScreenX(a.X);
    const int ay = proxy->ImageToScreenY(a.Y);
    const int bx = proxy->ImageToScreenX(b.X);
    const int by = proxy->ImageToScreenY(b.Y);
    kvld::TBitmapShapeCanvas canvas(Buffer);
    // The conversion may turn the box over, so the corners are sorted first: with ay = 300 and by
    // = 120 the top is 120.
    canvas.FrameRect({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)}, kOpaqueRed);
}

// When this is the mediator's current command it is ended through the mediator, otherwise it
// finishes on its own.
void TCaDistinguishAbnormityPillarBaseCommand::EndSelf()
{
    TCaImageMediator* mediator = GetMediator();
    if (mediator && mediator->GetCurrentCommand() == this)
        mediator->EndCurrentCommand();
    else
        Finish();
}

void TCaDistinguishAbnormityPillarBaseCommand::AddBoxCorner(int X, int Y, TCaImagePoint ImagePoint)
{
    // A third corner begins a new box. Press and release each add one, so a drag leaves exactly
    // two, and so does a click without movement, with both in the same place.
    if (GetPoints().GetCount() >= 2)
        GetPoints().Clear();
    AddPoint(0, X, Y, ImagePoint);
}

void TCaDistinguishAbnormityPillarBaseCommand::BoxMouseDown(TCaMouseButton Button, int X, int Y,
                                                            TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        AddBoxCorner(X, Y, ImagePoint);
    else if (Button == TCaMouseButton::Right)
        FBoxRightPress = {static_cast<double>(X), static_cast<double>(Y)};
}

void TCaDistinguishAbnormityPillarBaseCommand::BoxMouseUp(TCaMouseButton Button, int X, int Y,
                                                          TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left) {
        AddBoxCorner(X, Y, ImagePoint);
        return;
    }
    if (Button != TCaMouseButton::Right || FBoxRightPress.X != X || FBoxRightPress.Y != Y)
        return;
    switch (GetPoints().GetCount()) {
    case 0:
        EndSelf();
        break;
    case 1:
        // Only the box begun is dropped.
        GetPoints().Clear();
        SetState(1);
        break;
    default:
        // The command stays for the next box.
        SetCanFinish(false);
        Execute();
        SetCanFinish(true);
        Reset();
        break;
    }
}

bool TCaDistinguishAbnormityPillarBaseCommand::GetBoxModelCorners(GPointF& A, GPointF& B)
{
    TCaCommandPointList& points = GetPoints();
    // The count is tested first, so neither corner is read unless both exist. They come out in the
    // order picked, not sorted.
    return points.GetCount() == 2 &&
           ImageToModelPoint({points.GetPoint(0)->ImageX, points.GetPoint(0)->ImageY}, A) &&
           ImageToModelPoint({points.GetPoint(1)->ImageX, points.GetPoint(1)->ImageY}, B);
}

// An empty list passes once the box is complete; without a complete box the answer is false.
bool TCaDistinguishAbnormityPillarBaseCommand::AllInBox(const TArrayGPointF& Model)
{
    GPointF a;
    GPointF b;
    return GetBoxModelCorners(a, b) &&
           std::all_of(Model.begin(), Model.end(), [&](const GPointF& p) { return kvld::IsInDragBox(a, b, p); });
}

void TCaDistinguishAbnormityPillarBaseCommand::PaintBox(kvld::TBitmap32& Buffer)
{
    TCaCommandPointList& points = GetPoints();
    TCaImageProxy* proxy = GetProxy();
    if (!proxy || points.GetCount() == 0)
        return;
    const TCaCommandPoint& first = *points.GetPoint(0);
    // While one corner is held the box stretches to FBoxCursor, which has to be in image
    // coordinates like the corners.
    const GPointF other = points.GetCount() > 1 ? GPointF{points.GetPoint(1)->ImageX, points.GetPoint(1)->ImageY}
                                                : FBoxCursor;
    kvld::PaintDragBox(Buffer, *proxy, {first.ImageX, first.ImageY}, other, points.GetCount() > 1);
}
