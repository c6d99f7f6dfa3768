#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaSteelComponentIntf.h"
#include "BusiModel/SteelShapes/kvldSteelGenerateInputs.h"
#include "BusiModel/SteelShapes/kvldSteelShapeClasses.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeListMemento.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cctype>
#include <cmath>

KVLD_DEFINE_CLASS(TCaSteelShapeManager, TCaBaseItemNotify, kvld::NewModelObject<TCaSteelShapeManager>, {})
KVLD_DEFINE_CLASS(TCaSteelShapeManagerMemenTo, TCaBaseItemMemoTo, nullptr, {})

namespace kvld {

namespace {
std::string Trimmed(std::string_view Text)
{
    // The cast keeps bytes above 127 from turning negative and being trimmed as blanks.
    const auto blank = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
    while (!Text.empty() && blank(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && blank(Text.back()))
        Text.remove_suffix(1);
    return std::string(Text);
}
} // namespace

// Reads a grade, a diameter and one or two spacings: "A10@100/200" gives A, 10, "100" and "200".
// Without an '@' the grade and diameter stay as the caller had them and both spacings are "0".
void ParseHoopNotation(std::string_view Text, THoopNotation& Notation)
{
    Notation.SpacingMin = "0";
    Notation.SpacingMax = "0";
    const std::string text = Trimmed(Text);
    const std::size_t at = text.find('@');
    if (at == std::string::npos)
        return;
    // A digit in second place means a grade of one character; otherwise the grade takes two, so
    // "AB12@150" gives AB and 12.
    if (text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]))) {
        Notation.Grade = text.substr(0, 1);
        Notation.Diameter = StrToFloat(text.substr(1, at - std::min<std::size_t>(at, 1)));
    } else {
        Notation.Grade = text.substr(0, 2);
        Notation.Diameter = StrToFloat(at > 2 ? text.substr(2, at - 2) : std::string());
    }
    const std::string rest = text.substr(at + 1);
    const std::size_t slash = rest.find('/');
    // A single spacing serves as both the smallest and the largest.
    if (slash == std::string::npos) {
        Notation.SpacingMin = rest;
        Notation.SpacingMax = rest;
    } else {
        Notation.SpacingMin = rest.substr(0, slash);
        Notation.SpacingMax = rest.substr(slash + 1);
    }
    // A side left empty counts as "0", so "A10@/200" gives "0" and "200".
    if (Notation.SpacingMin.empty())
        Notation.SpacingMin = "0";
    if (Notation.SpacingMax.empty())
        Notation.SpacingMax = "0";
}

// Reads only the number at the front, so "100(2)" gives 100. Text that doesn't start with a number
// gives 0.
double SpacingValue(std::string_view Text)
{
    std::size_t end = 0;
    while (end < Text.size() && (std::isdigit(static_cast<unsigned char>(Text[end])) || Text[end] == '.'))
        ++end;
    double value = 0;
    return TryStrToFloat(Text.substr(0, end), value) ? value : 0;
}

} // namespace kvld

namespace {

// Prune stops at these bars, and InvalidateShape reconnects the steel lines around them.
bool IsCornerBar(TCaCustomSteelDigitizerShape* Shape)
{
    const TCaShapeGraphic* graphic = Shape->GetShapeGraphic();
    return graphic && (graphic->Is<TCaFormalCornerSteelShape>() || graphic->Is<TCaExtendCornerSteelShape>());
}

// Each edge moved by Distance to the inside (either winding); every vertex is
// where its two moved edges meet, so the count stays.
kvld::PageVector<GPointF> OffsetInward(const std::vector<GPointF>& Points, double Distance)
{
    const std::size_t n = Points.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const GPointF& p = Points[i];
        const GPointF& q = Points[(i + 1) % n];
        // The sum is twice the signed area, and its sign tells which way round the points run.
        area += p.X * q.Y - q.X * p.Y;
    }
    const double side = area >= 0 ? 1.0 : -1.0;
    auto moved = [&](std::size_t i) {
        const GPointF& p = Points[i];
        const GPointF& q = Points[(i + 1) % n];
        const double len = std::hypot(q.X - p.X, q.Y - p.Y);
        // Turns the edge direction a quarter to the left, which is inward for a positive area;
        // side flips it for the other winding. In the square (0,0), (10,0), (10,10), (0,10) with
        // distance 2, the first edge moves up to y = 2. An edge without length is not moved.
        const double nx = len > 0 ? -(q.Y - p.Y) / len * side * Distance : 0;
        const double ny = len > 0 ? (q.X - p.X) / len * side * Distance : 0;
        return GLineSeg{{p.X + nx, p.Y + ny}, {q.X + nx, q.Y + ny}};
    };
    kvld::PageVector<GPointF> result;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping at the first point.
        const GLineSeg before = moved((i + n - 1) % n);
        const GLineSeg after = moved(i);
        const double d1x = before.P1.X - before.P0.X, d1y = before.P1.Y - before.P0.Y;
        const double d2x = after.P1.X - after.P0.X, d2y = after.P1.Y - after.P0.Y;
        const double cross = d1x * d2y - d1y * d2x;
        // Parallel neighbours have no single meeting point, so the moved start of the second edge
        // is taken. Each point still gives one result, which ComputeCornerPoints checks by count.
        if (std::abs(cross) < 1e-12) {
            result.push_back(after.P0);
            continue;
        }
        // t is the place of the meeting point along the edge before. At the first corner of that
        // square the edge before runs from (2,10) to (2,0), t is 80 / 100 = 0.8, and the corner
        // moves to (2,2).
        const double t = ((after.P0.X - before.P0.X) * d2y - (after.P0.Y - before.P0.Y) * d2x) / cross;
        result.push_back({before.P0.X + t * d1x, before.P0.Y + t * d1y});
    }
    return result;
}

// Removes the pointer by address and leaves the shape alone.
void Forget(TCaSteelShapeManager::TShapeRefs& List, const TObject* Shape)
{
    List.erase(std::remove(List.begin(), List.end(), Shape), List.end());
}

TCaCustomSteelDigitizerShape* FindInLists(std::int32_t SIX, std::initializer_list<const TCaCustomSteelShapeList*> Lists)
{
    for (const TCaCustomSteelShapeList* list : Lists)
        if (TCaCustomSteelDigitizerShape* shape = list->FindBySIX(SIX))
            return shape;
    return nullptr;
}

// Compares the saved text of the shapes pair by pair, so the same shapes in another order count as
// different.
bool SameShapes(const TCaCustomSteelShapeList& A, const TCaCustomSteelShapeList& B)
{
    if (A.GetCount() != B.GetCount())
        return false;
    for (int i = 0; i < A.GetCount(); ++i) {
        TCaCustomSteelDigitizerShapeMememTo a;
        TCaCustomSteelDigitizerShapeMememTo b;
        a.SaveState(A.GetSteelShape(i));
        b.SaveState(B.GetSteelShape(i));
        if (a.GetText() != b.GetText())
            return false;
    }
    return true;
}

} // namespace

TCaSteelShapeManager::TCaSteelShapeManager()
    : FLongBars(kvld::MakeObject<TCaLongSteelList>()), FGroupedBars(kvld::MakeObject<TCaLongSteelList>()),
      FSteelLines(kvld::MakeObject<TCaSteelLineList>()), FHoops(kvld::MakeObject<TCaHoopSteelList>())
{
    kvld::RegisterSteelShapeClasses();
    FLongBars->SetOwner(this);
    FGroupedBars->SetOwner(this);
    FSteelLines->SetOwner(this);
    FHoops->SetOwner(this);
}

TCaSteelShapeManager::~TCaSteelShapeManager()
{
    // The lists are released while the manager's other members still exist, and the hoops and
    // lines go before the long bars they refer to.
    FHoops.reset();
    FSteelLines.reset();
    FGroupedBars.reset();
    FLongBars.reset();
    FSteelComponent = nullptr;
}

ICaSteelComponent* TCaSteelShapeManager::GetSteelComponent()
{
    // Only a found component is kept. As long as the owner is missing or is no component, the next
    // call asks again.
    if (!FSteelComponent)
        FSteelComponent = kvld::FastCast<ICaSteelComponent>(GetOwner());
    return FSteelComponent;
}

// ---- Questions of the section shapes -----------------------------------------

bool TCaSteelShapeManager::GetCornerPoint(int Index, double& X, double& Y)
{
    // Corner numbers start at 1. Outside the range X and Y are left untouched.
    if (Index < 1 || Index > static_cast<int>(FCornerPoints.size()))
        return false;
    X = FCornerPoints[Index - 1].X;
    Y = FCornerPoints[Index - 1].Y;
    return true;
}

bool TCaSteelShapeManager::GetLongBarCentre(std::int32_t SIX, double& X, double& Y)
{
    TCaCustomSteelDigitizerShape* bar = FLongBars->FindBySIX(SIX);
    auto* graphic = bar ? kvld::FastCast<TCaLongSteelShape>(bar->GetShapeGraphic()) : nullptr;
    return graphic && graphic->TryGetCenter(X, Y);
}

bool TCaSteelShapeManager::FindLongBar(std::int32_t SIX, TCaCustomSteelDigitizerShape*& Shape)
{
    Shape = FLongBars->FindBySIX(SIX);
    return Shape != nullptr;
}

bool TCaSteelShapeManager::AreFormalCornerBars(const std::vector<std::string>& Numbers)
{
    ICaSteelComponent* component = GetSteelComponent();
    if (!component || !component->IsRectangleSection())
        return false;
    // An empty list of numbers passes on a rectangular section, because there is no bar to fail
    // the test.
    return std::all_of(Numbers.begin(), Numbers.end(),
                       [&](const std::string& Text) { return FLongBars->HasFormalCornerWithSIX(Text); });
}

bool TCaSteelShapeManager::ShapeNeedsRecalc(std::int32_t SIX)
{
    for (const TCaCustomSteelShapeList* list :
         {static_cast<TCaCustomSteelShapeList*>(FLongBars.get()), static_cast<TCaCustomSteelShapeList*>(FSteelLines.get()),
          static_cast<TCaCustomSteelShapeList*>(FHoops.get())}) {
        // The first list that knows the number decides. A number found nowhere gives false, even
        // while RecalcAll is set.
        if (const TCaCustomSteelDigitizerShape* shape = list->FindBySIX(SIX))
            return shape->GetNeedReCalc() || FFlags.RecalcAll;
    }
    return false;
}

double TCaSteelShapeManager::GetMaxLongDiameter()
{
    // While the section is generated, the corner points are needed before there are any bars, so
    // the diameter has to come from the notation. Once the section is no longer generated, the
    // valid bars themselves decide.
    if (!FFlags.AutoGenerated)
        return FLongBars->GetMaxValidDiameter();
    return kvld::AskOnce(kvld::TSteelGenerateScope::InputsOf(*this), &kvld::TSteelGenerateInputs::NotationMaxDiameter,
                         [this] {
                             ICaSteelComponent* component = GetSteelComponent();
                             std::string notation;
                             if (!component || !component->GetAllLongBars(notation))
                                 return 0.0;
                             TCaCompSteelInfoList bars;
                             bars.Parse(notation, true, '+', true);
                             double result = 0;
                             for (int i = 0; i < bars.Count(); ++i)
                                 result = std::max(result, bars.Items(i)->Diameter);
                             return result;
                         });
}

double TCaSteelShapeManager::GetHoopDiameter()
{
    // Hoops that exist outrank the notation. During Generate the notation is used until the first
    // hoops have been added.
    if (FHoops->GetCount() > 0)
        return FHoops->GetMaxDiameter();
    return kvld::AskOnce(kvld::TSteelGenerateScope::InputsOf(*this), &kvld::TSteelGenerateInputs::HoopNotationDiameter,
                         [this] {
                             ICaSteelComponent* component = GetSteelComponent();
                             std::string text;
                             if (!component || !component->GetHoopText(text))
                                 return 0.0;
                             kvld::THoopNotation notation;
                             kvld::ParseHoopNotation(text, notation);
                             return notation.Diameter;
                         });
}

bool TCaSteelShapeManager::IsSeismic()
{
    ICaSteelComponent* component = GetSteelComponent();
    // Without a component the section is treated as seismic.
    return component ? component->IsSeismic() : true;
}

double TCaSteelShapeManager::GetCover()
{
    return kvld::AskOnce(kvld::TSteelGenerateScope::InputsOf(*this), &kvld::TSteelGenerateInputs::Cover, [this] {
        ICaSteelComponent* component = GetSteelComponent();
        if (!component)
            return 30.0;
        double value = 0;
        // A missing component and an unreadable text both fall back to a cover of 30.
        return kvld::TryStrToFloat(component->GetCoverText("30"), value) ? value : 30.0;
    });
}

TCaCustomParamPointList* TCaSteelShapeManager::GetSectionOutline() const
{
    // A const method can't store the component the way GetSteelComponent does, so it casts the
    // owner again until one is stored.
    ICaSteelComponent* component = FSteelComponent ? FSteelComponent : kvld::FastCast<ICaSteelComponent>(GetOwner());
    return component ? component->GetCustomPointList() : nullptr;
}

// ---- Refresh and prune -------------------------------------------------------

void TCaSteelShapeManager::Update(bool Freeze, bool SkipLayoutHoops)
{
    kvld::TUndoSuspendScope suspended;
    if (FFlags.AutoGenerated) {
        Generate(Freeze, SkipLayoutHoops);
    } else {
        // Makes ShapeNeedsRecalc answer true for every known shape until Prune resets the flag at
        // the end of Refresh.
        FFlags.RecalcAll = true;
        Refresh();
    }
}

double TCaSteelShapeManager::ComputeOffsetDistance()
{
    // The distance from the outline to a bar's centre: through the cover and the hoop to the
    // middle of the bar. A largest bar of 22, a hoop of 10 and a cover of 30 give 11 + 10 + 30 =
    // 51.
    return GetMaxLongDiameter() / 2 + GetHoopDiameter() + GetCover();
}

void TCaSteelShapeManager::ComputeCornerPoints()
{
    TCaCustomParamPointList* outline = GetSectionOutline();
    // Without an outline the earlier corner points stay.
    if (!outline || outline->GetCount() == 0)
        return;
    std::vector<GPointF> points;
    for (int i = 0; i < outline->GetCount(); ++i)
        points.push_back({outline->GetPoint(i)->GetX(), outline->GetPoint(i)->GetY()});
    kvld::PageVector<GPointF> moved = OffsetInward(points, ComputeOffsetDistance());
    FCornerPoints.clear();
    if (moved.size() == points.size())
        FCornerPoints = std::move(moved);
}

void TCaSteelShapeManager::Refresh()
{
    TCaCustomParamPointList* outline = GetSectionOutline();
    if (!outline || outline->GetCount() == 0)
        return;
    // The order follows the references: corner bars need the corner points, steel lines need their
    // end bars, and hoops need the bars they enclose. Prune comes after them because it resets the
    // marks for recalculation.
    ComputeCornerPoints();
    FLongBars->RecalculateAll();
    FSteelLines->RecalculateAll();
    FHoops->RecalculateAll();
    Prune();
    // Cleared before the component is asked, so no points of an earlier state remain when there
    // are no areas.
    FExtendAreaPoints.clear();
    std::vector<std::vector<GPointF>> areas;
    ICaSteelComponent* component = GetSteelComponent();
    if (!component || !component->GetExtendAreaOutlines(areas))
        return;
    const double distance = ComputeOffsetDistance();
    for (const std::vector<GPointF>& area : areas) {
        const kvld::PageVector<GPointF> moved = OffsetInward(area, distance);
        // The points of all areas go into one flat list, since SnapToExtendAreaPoint looks for
        // single points and not for edges.
        FExtendAreaPoints.insert(FExtendAreaPoints.end(), moved.begin(), moved.end());
    }
}

// A bar is in use while it is valid or while a long bar or hoop refers to it. Steel lines don't
// count, so a line can't keep a removed bar alive.
bool TCaSteelShapeManager::IsBarInUse(std::int32_t SIX) const
{
    if (const TCaCustomSteelDigitizerShape* bar = FLongBars->FindBySIX(SIX); bar && bar->GetValid())
        return true;
    auto refers = [SIX](const TCaCustomSteelShapeList& List) {
        for (int i = 0; i < List.GetCount(); ++i)
            if (List.GetSteelShape(i)->RefersToSteel(SIX))
                return true;
        return false;
    };
    return refers(*FLongBars) || refers(*FHoops);
}

void TCaSteelShapeManager::Prune()
{
    auto drop = [this](TCaCustomSteelShapeList& List, int Index) {
        // The references are dropped first, because Delete would leave them pointing at a removed
        // shape.
        const TObject* shape = List.GetItem(Index);
        for (TShapeRefs* refs : {&FLayoutHoops, &FParamHoops, &FPlaceholderBars})
            Forget(*refs, shape);
        List.Delete(Index);
    };
    // Hoops go first, since a removed hoop may free the bars it referred to. Walking from the back
    // keeps the remaining indexes valid after a deletion.
    for (int i = FHoops->GetCount() - 1; i >= 0; --i) {
        TCaCustomSteelDigitizerShape* hoop = FHoops->GetSteelShape(i);
        if (!hoop->GetValid() && !IsBarInUse(hoop->GetSIX()))
            drop(*FHoops, i);
    }
    for (int i = FLongBars->GetCount() - 1; i >= 0; --i) {
        TCaCustomSteelDigitizerShape* bar = FLongBars->GetSteelShape(i);
        // The first corner bar met from the back ends the walk: it and all bars before it stay,
        // even invalid ones. Their steel lines can still go below.
        if (IsCornerBar(bar))
            break;
        if (!IsBarInUse(bar->GetSIX()))
            drop(*FLongBars, i);
    }
    for (int i = FSteelLines->GetCount() - 1; i >= 0; --i) {
        TCaSteelLineShape* line = SteelLineGraphicOf(FSteelLines->GetSteelShape(i));
        // Lines come last, when it is settled which bars remain. One end bar out of use is enough
        // to remove a line.
        if (line && (!IsBarInUse(line->GetSLSI()) || !IsBarInUse(line->GetELSI())))
            drop(*FSteelLines, i);
    }
    FFlags.RecalcAll = false;
    FLongBars->SetAllNeedReCalc(false);
    FSteelLines->SetAllNeedReCalc(false);
    FHoops->SetAllNeedReCalc(false);
}

// ---- Adding and removing shapes ----------------------------------------------

TCaCustomSteelDigitizerShape* TCaSteelShapeManager::AddShape(std::unique_ptr<TCaCustomSteelDigitizerShape> Shape)
{
    // A null shape, or one whose graphic fits none of the three lists, gives nullptr, and the
    // unique pointer frees the shape.
    if (!Shape)
        return nullptr;
    const TCaShapeGraphic* graphic = Shape->GetShapeGraphic();
    TCaCustomSteelShapeList* list = nullptr;
    if (graphic && graphic->Is<TCaLongSteelShape>())
        list = FLongBars.get();
    else if (graphic && graphic->Is<TCaHoopSteelShape>())
        list = FHoops.get();
    else if (graphic && graphic->Is<TCaSteelLineShape>())
        list = FSteelLines.get();
    if (!list)
        return nullptr;
    // The plain pointer is taken before release hands the shape to the list. The owner is the list
    // and not the manager, which is how InvalidateShape recognises a hoop.
    TCaCustomSteelDigitizerShape* added = Shape.get();
    added->SetOwner(list);
    list->Add(Shape.release());
    return added;
}

// A steel line only connects two bars, so it has diameter 0 and no grade.
void TCaSteelShapeManager::AddSteelLine(std::int32_t From, std::int32_t To)
{
    AddShape(TCaSteelShapeBuilder::CreateSteelLine(From, To, 0, ""));
}

void TCaSteelShapeManager::ClearShapes()
{
    // The reference lists are emptied before the shapes they point to. The number counter starts
    // again at the end, when no shape is left in the three lists.
    FLayoutHoops.clear();
    FParamHoops.clear();
    FPlaceholderBars.clear();
    FLongBars->Clear();
    FSteelLines->Clear();
    FHoops->Clear();
    FIDGenerator.LoadFromString("0");
}

void TCaSteelShapeManager::ApplyHoopNotation()
{
    // An empty notation is replaced and stays replaced: the default gives grade A, diameter 10 and
    // 100 for both spacings.
    if (FHoopNotation.view().empty())
        FHoopNotation = "A10@100";
    kvld::THoopNotation notation;
    kvld::ParseHoopNotation(FHoopNotation.view(), notation);
    for (int i = 0; i < FHoops->GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* hoop = FHoops->GetSteelShape(i);
        hoop->SetDiameter(notation.Diameter);
        hoop->SetSteelLevel(notation.Grade);
        if (auto* graphic = dynamic_cast<TCaHoopSteelShape*>(hoop->GetShapeGraphic()); graphic && graphic->HoopData()) {
            graphic->HoopData()->SetSpacingMin(kvld::SpacingValue(notation.SpacingMin));
            graphic->HoopData()->SetSpacingMax(kvld::SpacingValue(notation.SpacingMax));
        }
    }
    // The hoop diameter is part of the offset distance, so the corner points and everything placed
    // on them have to be computed again.
    Refresh();
}

void TCaSteelShapeManager::DeleteSelected()
{
    // Works on a copy of the selection. InvalidateShape only marks the shapes; it is the Refresh
    // at the end that removes what can go.
    for (TCaCustomSteelDigitizerShape* shape : GetSelectedShapes()) {
        if (!shape->GetSelected())
            continue;
        InvalidateShape(shape);
        // Keeps the next Update from generating the section anew and bringing the deleted shape
        // back.
        FFlags.AutoGenerated = false;
    }
    FFlags.RecalcAll = true;
    Refresh();
}

void TCaSteelShapeManager::InvalidateShape(TCaCustomSteelDigitizerShape* Shape)
{
    if (!Shape)
        return;
    Shape->SetSelected(false);
    // The shape is not removed here, because others may still refer to its number. Prune decides
    // that.
    Shape->SetValid(false);
    if (Shape->GetOwner() == FHoops.get())
        FFlags.HoopsChanged = true;
    if (IsCornerBar(Shape))
        ReconnectLinesAt(Shape->GetSIX());
}

void TCaSteelShapeManager::ReconnectLinesAt(std::int32_t SIX)
{
    std::vector<TCaSteelLineShape*> lines;
    // The lines are gathered first, since AddSteelLine below lengthens the list being read.
    for (int i = 0; i < FSteelLines->GetCount(); ++i)
        if (TCaSteelLineShape* line = SteelLineGraphicOf(FSteelLines->GetSteelShape(i));
            line && (line->GetSLSI() == SIX || line->GetELSI() == SIX))
            lines.push_back(line);
    auto segment = [](const TCaSteelLineShape* Line) {
        GLineSeg s;
        Line->GetEndPoints(s.P0.X, s.P0.Y, s.P1.X, s.P1.Y);
        return s;
    };
    // The test comes before the decrement, so the unsigned index stops after 0 without being used
    // below it.
    for (std::size_t j = lines.size(); j-- > 0;) {
        const TCaSteelLineShape* later = lines[j];
        for (std::size_t k = 0; k < j; ++k) {
            const TCaSteelLineShape* earlier = lines[k];
            if (!IsSegmentsParallel(segment(later), segment(earlier), 0.01))
                continue;
            if (later->GetSLSI() == earlier->GetELSI())
                AddSteelLine(earlier->GetSLSI(), later->GetELSI());
            else if (later->GetELSI() == earlier->GetSLSI())
                AddSteelLine(later->GetSLSI(), earlier->GetELSI());
            // A line is paired with the first parallel line found and with no other.
            break;
        }
    }
}

// ---- Selection and hit tests -------------------------------------------------

void TCaSteelShapeManager::DeselectAll()
{
    FLongBars->UnselectAll();
    FSteelLines->UnselectAll();
    FHoops->UnselectAll();
}

std::vector<TCaCustomSteelDigitizerShape*> TCaSteelShapeManager::GetSelectedShapes() const
{
    std::vector<TCaCustomSteelDigitizerShape*> selected;
    // Steel lines are left out on purpose of the result: DeleteSelected acts on this list, and so
    // never invalidates a line directly.
    for (const TCaCustomSteelShapeList* list : {static_cast<TCaCustomSteelShapeList*>(FLongBars.get()),
                                                static_cast<TCaCustomSteelShapeList*>(FHoops.get())})
        for (int i = 0; i < list->GetCount(); ++i)
            if (TCaCustomSteelDigitizerShape* shape = list->GetSteelShape(i); shape->GetSelected())
                selected.push_back(shape);
    return selected;
}

bool TCaSteelShapeManager::HasSelectedValidShape() const
{
    for (const TCaCustomSteelShapeList* list : {static_cast<TCaCustomSteelShapeList*>(FLongBars.get()),
                                                static_cast<TCaCustomSteelShapeList*>(FHoops.get())})
        for (int i = 0; i < list->GetCount(); ++i)
            if (const TCaCustomSteelDigitizerShape* shape = list->GetSteelShape(i);
                shape->GetSelected() && shape->GetValid())
                return true;
    return false;
}

TCaCustomSteelDigitizerShape* TCaSteelShapeManager::LongBarAt(bool Toggle, double X, double Y)
{
    return FLongBars->FindBarAt(Toggle, X, Y, 1);
}

TCaCustomSteelDigitizerShape* TCaSteelShapeManager::SteelLineAt(bool Toggle, double X, double Y)
{
    return FSteelLines->FindSteelLineAt(Toggle, X, Y, 1);
}

TCaCustomSteelDigitizerShape* TCaSteelShapeManager::HoopAt(bool Toggle, double X, double Y)
{
    return FHoops->HoopAt(Toggle, X, Y);
}

bool TCaSteelShapeManager::OverlapsLongBar(std::int32_t SIX, double X, double Y, double Diameter) const
{
    return FLongBars->OverlapsValidBar(SIX, X, Y, Diameter);
}

TCaCustomSteelDigitizerShape* TCaSteelShapeManager::FindOuterRectangleHoop() const
{
    // The first outer hoop in list order wins; nullptr means there is none.
    for (int i = 0; i < FHoops->GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* hoop = FHoops->GetSteelShape(i);
        if (auto* graphic = dynamic_cast<TCaRectangleHoopSteelShape*>(hoop->GetShapeGraphic());
            graphic && graphic->IsOuterHoop())
            return hoop;
    }
    return nullptr;
}

bool TCaSteelShapeManager::SnapToExtendAreaPoint(double& X, double& Y, double PX, double PY) const
{
    const float px = static_cast<float>(PX);
    const float py = static_cast<float>(PY);
    // Starts as the largest distance that still snaps and then shrinks to the best found. A point
    // exactly 1 away counts, and of two equally near points the later one wins. X and Y are left
    // alone when nothing is near enough.
    float best = 1.0f;
    bool found = false;
    for (const GPointF& p : FExtendAreaPoints) {
        const float d = std::hypot(static_cast<float>(p.X) - px, static_cast<float>(p.Y) - py);
        if (d <= best) {
            best = d;
            X = p.X;
            Y = p.Y;
            found = true;
        }
    }
    return found;
}

// ---- Notation of the bars ----------------------------------------------------

void TCaSteelShapeManager::BuildGroupedBars()
{
    FGroupedBars->Clear();
    for (int i = 0; i < FLongBars->GetCount(); ++i) {
        const TCaCustomSteelDigitizerShape* bar = FLongBars->GetSteelShape(i);
        if (!bar->GetValid())
            continue;
        // The copy carries only number, grade and diameter, without a graphic, which is all
        // BuildNotationText needs.
        auto copy = kvld::MakeObject<TCaCustomSteelDigitizerShape>();
        copy->SetOwner(FGroupedBars.get());
        copy->SetSteelIndex(bar->GetSIX());
        copy->SetSteelLevel(bar->GetSteelLevel());
        copy->SetDiameter(bar->GetDiameter());
        int at = -1;
        for (int k = 0; k < FGroupedBars->GetCount() && at < 0; ++k) {
            const TCaCustomSteelDigitizerShape* entry = FGroupedBars->GetSteelShape(k);
            if (entry->GetDiameter() == bar->GetDiameter() && entry->GetSteelLevel() == bar->GetSteelLevel())
                at = k;
        }
        // A bar goes in front of the first equal one, so equal bars always stand together. C22,
        // C20, C22 becomes C22, C22, C20, with the third bar ahead of the first.
        if (at < 0)
            FGroupedBars->Add(copy.release());
        else
            FGroupedBars->Insert(at, copy.release());
    }
}

// Counts runs of neighbouring equal bars, so the grouped order above gives "2C22+1C20". In an
// ungrouped list, equal bars that stand apart would form separate terms. An empty list gives an
// empty text.
std::string TCaSteelShapeManager::BuildNotationText(const TCaCustomSteelShapeList& List)
{
    std::string text;
    int i = 0;
    while (i < List.GetCount()) {
        const TCaCustomSteelDigitizerShape* first = List.GetSteelShape(i);
        int count = 1;
        while (i + count < List.GetCount() && List.GetSteelShape(i + count)->GetDiameter() == first->GetDiameter()
               && List.GetSteelShape(i + count)->GetSteelLevel() == first->GetSteelLevel())
            ++count;
        if (!text.empty())
            text += '+';
        text += std::to_string(count) + first->GetSteelLevel() + kvld::FloatToStr(first->GetDiameter());
        i += count;
    }
    return text;
}

void TCaSteelShapeManager::Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    for (int i = 0; i < FLongBars->GetCount(); ++i)
        FLongBars->GetSteelShape(i)->Draw(Bitmap, Plain, View);
    if (FShowSteelLines)
        for (int i = 0; i < FSteelLines->GetCount(); ++i)
            FSteelLines->GetSteelShape(i)->Draw(Bitmap, Plain, View);
    // Two passes over the hoops draw the selected ones last, so they lie on top of the others.
    for (const bool selected : {false, true})
        for (int i = 0; i < FHoops->GetCount(); ++i)
            if (TCaCustomSteelDigitizerShape* hoop = FHoops->GetSteelShape(i); hoop->GetSelected() == selected)
                hoop->Draw(Bitmap, Plain, View);
}

bool TCaSteelShapeManager::DrawHoopTo(std::int32_t SIX, kvld::TBitmap32& Canvas, const kvld::TRect& Rect) const
{
    TCaCustomSteelDigitizerShape* hoop = FHoops->FindBySIX(SIX);
    auto* graphic = hoop ? dynamic_cast<TCaHoopSteelShape*>(hoop->GetShapeGraphic()) : nullptr;
    // A number that belongs to no hoop gives false and leaves the canvas as it was.
    if (!graphic)
        return false;
    graphic->DrawPreview(Canvas, Rect);
    return true;
}

// ---- Copy, compare, store ----------------------------------------------------

void TCaSteelShapeManager::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaSteelShapeManager*>(Source);
    if (!other || other == this)
        return;
    kvld::TUndoSuspendScope suspended;
    TCaBaseItemNotify::Assign(Source);
    // Every switch but RecalcAll.
    const bool recalcAll = FFlags.RecalcAll;
    FFlags = other->FFlags;
    FFlags.RecalcAll = recalcAll;
    // Shapes entering the lists draw numbers; the counter is not copied.
    const std::string counter = FIDGenerator.SaveToString();
    FLongBars->Assign(other->FLongBars.get());
    FSteelLines->Assign(other->FSteelLines.get());
    FHoops->Assign(other->FHoops.get());
    // The copied lists hold new shapes: the hoop references follow by number.
    auto follow = [this](TShapeRefs& Mine, const TShapeRefs& Theirs) {
        Mine.clear();
        // The other manager's pointers can't be taken over, since those shapes belong to its
        // lists. A number without a hoop here leaves no entry.
        for (const TCaCustomSteelDigitizerShape* shape : Theirs)
            if (TCaCustomSteelDigitizerShape* own = FHoops->FindBySIX(shape->GetSIX()))
                Mine.push_back(own);
    };
    follow(FLayoutHoops, other->FLayoutHoops);
    follow(FParamHoops, other->FParamHoops);
    FHoopNotation = other->FHoopNotation.view();
    FGroupedBars->Assign(other->FGroupedBars.get());
    FCornerPoints = other->FCornerPoints;
    FExtendAreaPoints = other->FExtendAreaPoints;
    FIDGenerator.LoadFromString(counter);
}

// Only the three shape lists are compared; switches, hoop notation and grouped bars play no part.
bool TCaSteelShapeManager::Equals(TObject* Other)
{
    auto* other = dynamic_cast<TCaSteelShapeManager*>(Other);
    return other && SameShapes(*FLongBars, *other->FLongBars) && SameShapes(*FSteelLines, *other->FSteelLines)
           && SameShapes(*FHoops, *other->FHoops);
}

// ReadAttributes reads these names back, so both must change together. HasOverlap and RecalcAll
// are not written.
std::string TCaSteelShapeManager::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "GSD", XmlBoolToStr(FFlags.AutoGenerated));
    AppendAttr(text, "ISHSC", XmlBoolToStr(FFlags.HoopsChanged));
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "MX", FIDGenerator.SaveToString());
    AppendAttr(text, "GCSD", XmlBoolToStr(FFlags.CrossBarsFromNotation));
    return text;
}

int TCaSteelShapeManager::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<SSM" + GetXmlAttributes() + ">");
    // CreateChild finds the list again by these tags. Corner and area points are not written, as
    // Refresh computes them from the outline.
    WriteChild(Stream, FLongBars.get(), "LSL");
    WriteChild(Stream, FSteelLines.get(), "SLL");
    WriteChild(Stream, FHoops.get(), "HSL");
    WriteText(Stream, "</SSM>");
    return 0;
}

void TCaSteelShapeManager::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FFlags.AutoGenerated = XmlStrToBool(Attributes.GetValueFromName("GSD"));
    // ISHSC and GCSD may be absent and then count as "F"; the other attributes are read without
    // such a default.
    FFlags.HoopsChanged = XmlStrToBool(Attributes.GetValueOr("ISHSC", "F"));
    SetID(kvld::RequiredIDAttr(Attributes));
    FIDGenerator.LoadFromString(Attributes.GetValueFromName("MX"));
    FFlags.CrossBarsFromNotation = XmlStrToBool(Attributes.GetValueOr("GCSD", "F"));
}

void TCaSteelShapeManager::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code,
                                       TObject*& Child)
{
    TCaCustomSteelShapeList* list = nullptr;
    if (kvld::SameText(Name, "LSL"))
        list = FLongBars.get();
    else if (kvld::SameText(Name, "SLL"))
        list = FSteelLines.get();
    else if (kvld::SameText(Name, "HSL"))
        list = FHoops.get();
    if (!list)
        return;
    // The manager's own list is emptied and reused, not replaced, so its owner and the pointers to
    // the list stay valid. An unknown name returns above with Code and Child unchanged.
    list->Clear();
    list->SetXmlTag(Name);
    TObject* none = nullptr;
    // The list reads the attributes of its own tag here and then becomes the child that receives
    // the elements inside it.
    Code = list->StartElement({}, Attributes, none);
    Child = list;
}

int TCaSteelShapeManager::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    return TCaBaseItemNotify::StartElement(Name, Attributes, Child);
}

int TCaSteelShapeManager::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SSM"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento -----------------------------------------------------------------

TCaSteelShapeManagerMemenTo::TCaSteelShapeManagerMemenTo() = default;
TCaSteelShapeManagerMemenTo::~TCaSteelShapeManagerMemenTo() = default;

namespace {

// Numbers are kept in place of pointers, because a shape may no longer be the same object when the
// state is restored.
std::vector<std::int32_t> NumbersOf(const TCaSteelShapeManager::TShapeRefs& List)
{
    std::vector<std::int32_t> numbers;
    for (const TCaCustomSteelDigitizerShape* shape : List)
        numbers.push_back(shape->GetSIX());
    return numbers;
}

template <class TMemento> std::unique_ptr<TCaMemenTo> SaveList(TObject* List)
{
    auto memento = std::make_unique<TMemento>();
    memento->SaveState(List);
    return memento;
}

} // namespace

void TCaSteelShapeManagerMemenTo::SaveState(TObject* Object)
{
    auto* manager = dynamic_cast<TCaSteelShapeManager*>(Object);
    // An object of another type leaves the memento unfilled. RestoreState recognises that by the
    // missing FLongBars and does nothing.
    if (!manager)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FCounter = manager->FIDGenerator.SaveToString();
    FFlags = manager->FFlags;
    FLongBars = SaveList<TCaLongSteelListMememTo>(manager->FLongBars.get());
    FGroupedBars = SaveList<TCaLongSteelListMememTo>(manager->FGroupedBars.get());
    FHoops = SaveList<TCaCustomSteelShapeListMemenTo>(manager->FHoops.get());
    FSteelLines = SaveList<TCaSteelLineListMememTo>(manager->FSteelLines.get());
    FCornerPoints.assign(manager->FCornerPoints.begin(), manager->FCornerPoints.end());
    FExtendAreaPoints.assign(manager->FExtendAreaPoints.begin(), manager->FExtendAreaPoints.end());
    FLayoutHoops = NumbersOf(manager->FLayoutHoops);
    FParamHoops = NumbersOf(manager->FParamHoops);
    FPlaceholderBars = NumbersOf(manager->FPlaceholderBars);
}

void TCaSteelShapeManagerMemenTo::RestoreState(TObject* Object)
{
    auto* manager = dynamic_cast<TCaSteelShapeManager*>(Object);
    if (!manager || !FLongBars)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    manager->FFlags = FFlags;
    // Restoring the lists may replace their shapes, so the pointers to them are cleared beforehand
    // and refilled by number afterwards.
    for (TCaSteelShapeManager::TShapeRefs* refs : {&manager->FLayoutHoops, &manager->FParamHoops,
                                                   &manager->FPlaceholderBars})
        refs->clear();
    FLongBars->RestoreState(manager->FLongBars.get());
    FGroupedBars->RestoreState(manager->FGroupedBars.get());
    FHoops->RestoreState(manager->FHoops.get());
    FSteelLines->RestoreState(manager->FSteelLines.get());
    manager->FCornerPoints.assign(FCornerPoints.begin(), FCornerPoints.end());
    manager->FExtendAreaPoints.assign(FExtendAreaPoints.begin(), FExtendAreaPoints.end());
    auto refill = [manager](TCaSteelShapeManager::TShapeRefs& Refs, const std::vector<std::int32_t>& Numbers) {
        for (const std::int32_t number : Numbers)
            if (TCaCustomSteelDigitizerShape* shape = FindInLists(number, {manager->FLongBars.get(), manager->FHoops.get()}))
                Refs.push_back(shape);
    };
    refill(manager->FLayoutHoops, FLayoutHoops);
    refill(manager->FParamHoops, FParamHoops);
    refill(manager->FPlaceholderBars, FPlaceholderBars);
    // Shapes entering the lists draw numbers, so the counter is set back last, after every list is
    // restored.
    manager->FIDGenerator.LoadFromString(FCounter);
}
