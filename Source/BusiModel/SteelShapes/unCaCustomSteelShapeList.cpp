#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaCustomSteelShapeList, TCaDigitizerShapeList, kvld::NewModelObject<TCaCustomSteelShapeList>, {})
KVLD_DEFINE_CLASS(TCaLongSteelList, TCaCustomSteelShapeList, kvld::NewModelObject<TCaLongSteelList>, {})
KVLD_DEFINE_CLASS(TCaSteelLineList, TCaCustomSteelShapeList, kvld::NewModelObject<TCaSteelLineList>, {})

namespace {

constexpr double kLinePickDistance = 12;

TCaLongSteelShape* LongGraphicOf(const TCaCustomSteelDigitizerShape* Shape)
{
    return Shape ? dynamic_cast<TCaLongSteelShape*>(const_cast<TCaCustomSteelDigitizerShape*>(Shape)->GetShapeGraphic())
                 : nullptr;
}

// Corner and side bars count for overlaps even when they are not placed.
bool IsCounted(const TCaCustomSteelDigitizerShape& Shape)
{
    if (Shape.GetValid())
        return true;
    const TCaLongSteelShape* graphic = LongGraphicOf(&Shape);
    return dynamic_cast<const TCaSideSteelShape*>(graphic) || dynamic_cast<const TCaFormalCornerSteelShape*>(graphic) ||
           dynamic_cast<const TCaExtendCornerSteelShape*>(graphic);
}

GPointF CentreOf(const TCaCustomSteelDigitizerShape& Shape)
{
    GPointF p;
    if (TCaLongSteelShape* graphic = LongGraphicOf(&Shape))
        graphic->TryGetCenter(p.X, p.Y);
    return p;
}

void Toggle(TCaCustomSteelDigitizerShape& Shape) { Shape.SetSelected(!Shape.GetSelected()); }

} // namespace

TCaSteelLineShape* SteelLineGraphicOf(TCaCustomSteelDigitizerShape* Shape)
{
    return Shape ? dynamic_cast<TCaSteelLineShape*>(Shape->GetShapeGraphic()) : nullptr;
}

// ---- Base list -------------------------------------------------------------

TCaCustomSteelDigitizerShape* TCaCustomSteelShapeList::GetSteelShape(int Index) const
{
    return dynamic_cast<TCaCustomSteelDigitizerShape*>(GetItem(Index));
}

TCaCustomSteelDigitizerShape* TCaCustomSteelShapeList::FindBySIX(std::int32_t SIX) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCustomSteelDigitizerShape* shape = GetSteelShape(i); shape && shape->GetSIX() == SIX)
            return shape;
    return nullptr;
}

bool TCaCustomSteelShapeList::ShapeNeedsRecalc(std::int32_t SIX, bool& Found) const
{
    const TCaCustomSteelDigitizerShape* shape = FindBySIX(SIX);
    Found = shape != nullptr;
    return shape && shape->NeedsRecalc();
}

int TCaCustomSteelShapeList::RecalculateAll()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCustomSteelDigitizerShape* shape = GetSteelShape(i); shape && shape->NeedsRecalc())
            shape->Recalculate();
    return 0;
}

bool TCaCustomSteelShapeList::SetAllNeedReCalc(bool Value)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCustomSteelDigitizerShape* shape = GetSteelShape(i))
            shape->SetNeedReCalc(Value);
    return true;
}

int TCaCustomSteelShapeList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string head = "<" + name;
    AppendAttr(head, "ID", GetID());
    AppendAttr(head, "NM", GetName());
    WriteText(Stream, head + ">");
    try {
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), "Shape");
    } catch (...) {
        WriteText(Stream, "</" + name + ">");
        throw;
    }
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaCustomSteelShapeList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty()) {
        SetID(kvld::RequiredIDAttr(Attributes));
        RegisterIDPath();
        return saxContinue;
    }
    if (!kvld::SameText(Name, "Shape"))
        return saxContinue;
    // The list numbers the shape as it enters; the stored SIX then replaces it.
    auto shape = kvld::MakeObject<TCaCustomSteelDigitizerShape>();
    shape->SetOwner(this);
    TCaCustomSteelDigitizerShape* entry = shape.get();
    Add(shape.release());
    TObject* none = nullptr;
    entry->StartElement({}, Attributes, none);
    Child = entry;
    return saxContinue;
}

// ---- Long-bar list ---------------------------------------------------------

bool TCaLongSteelList::HasFormalCornerWithSIX(std::string_view Text) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        if (shape && dynamic_cast<TCaFormalCornerSteelShape*>(LongGraphicOf(shape)) &&
            std::to_string(shape->GetSIX()) == Text)
            return true;
    }
    return false;
}

bool TCaLongSteelList::Overlaps(std::int32_t SIX, double X, double Y, double Diameter, bool ValidOnly) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        if (!shape || shape->GetSIX() == SIX || !(ValidOnly ? shape->GetValid() : IsCounted(*shape)))
            continue;
        const GPointF c = CentreOf(*shape);
        if (GetDistanceXY(c.X, c.Y, X, Y) <= (shape->GetDiameter() + Diameter) / 2)
            return true;
    }
    return false;
}

bool TCaLongSteelList::OverlapsOtherBar(std::int32_t SIX, double X, double Y, double Diameter) const
{
    return Overlaps(SIX, X, Y, Diameter, false);
}

bool TCaLongSteelList::OverlapsValidBar(std::int32_t SIX, double X, double Y, double Diameter) const
{
    return Overlaps(SIX, X, Y, Diameter, true);
}

bool TCaLongSteelList::HasOverlaps() const
{
    for (int i = 0; i < GetCount(); ++i) {
        const TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        if (!shape || !IsCounted(*shape))
            continue;
        const GPointF c = CentreOf(*shape);
        if (OverlapsOtherBar(shape->GetSIX(), c.X, c.Y, shape->GetDiameter()))
            return true;
    }
    return false;
}

double TCaLongSteelList::GetMaxValidDiameter() const
{
    double most = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaCustomSteelDigitizerShape* shape = GetSteelShape(i); shape && shape->GetValid())
            most = std::max(most, shape->GetDiameter());
    return most;
}

TCaCustomSteelDigitizerShape* TCaLongSteelList::FindExtendCorner(std::int32_t S1, std::int32_t S2, std::int32_t E1,
                                                                 std::int32_t E2) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        auto* corner = dynamic_cast<TCaExtendCornerSteelShape*>(LongGraphicOf(shape));
        if (corner && corner->MatchesCorner(S1, S2, E1, E2))
            return shape;
    }
    return nullptr;
}

TCaCustomSteelDigitizerShape* TCaLongSteelList::FindBarAt(bool ToggleIt, double X, double Y, double)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        if (!shape || !shape->GetValid())
            continue;
        const GPointF c = CentreOf(*shape);
        if (GetDistanceXY(c.X, c.Y, X, Y) <= shape->GetDiameter() / 2) {
            if (ToggleIt)
                Toggle(*shape);
            return shape;
        }
    }
    return nullptr;
}

void TCaLongSteelList::SetValidOnEdge(std::int32_t StartSIX, std::int32_t EndSIX, bool Value)
{
    std::vector<TCaCustomSteelDigitizerShape*> bars;
    CollectOnEdge(StartSIX, EndSIX, bars);
    for (TCaCustomSteelDigitizerShape* bar : bars)
        bar->SetValid(Value);
}

bool TCaLongSteelList::CollectOnEdge(std::int32_t StartSIX, std::int32_t EndSIX,
                                     std::vector<TCaCustomSteelDigitizerShape*>& List)
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        if (TCaLongSteelShape* graphic = LongGraphicOf(shape); graphic && graphic->IsOnEdge(StartSIX, EndSIX))
            List.push_back(shape);
    }
    return true;
}

int TCaLongSteelList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "LSL"))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Steel-line list -------------------------------------------------------

bool TCaSteelLineList::SortByLength()
{
    if (GetCount() <= 1)
        return true;
    const auto length = [](TObject* Item) {
        TCaSteelLineShape* line = SteelLineGraphicOf(dynamic_cast<TCaCustomSteelDigitizerShape*>(Item));
        return line ? line->GetLength() : 0.0;
    };
    const auto six = [](TObject* Item) {
        const auto* shape = dynamic_cast<TCaCustomSteelDigitizerShape*>(Item);
        return shape ? shape->GetSIX() : 0;
    };
    FItems.Sort([&](TObject* A, TObject* B) {
        const double la = length(A);
        const double lb = length(B);
        if (la != lb)
            return la > lb ? -1 : 1;
        return six(A) < six(B) ? -1 : (six(A) > six(B) ? 1 : 0);
    });
    return true;
}

TCaCustomSteelDigitizerShape* TCaSteelLineList::FindSteelLineAt(bool ToggleIt, double X, double Y, double)
{
    TCaCustomSteelDigitizerShape* chosen = nullptr;
    double longest = 0;
    for (int i = 0; i < GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = GetSteelShape(i);
        TCaSteelLineShape* line = SteelLineGraphicOf(shape);
        if (!line || !shape->GetValid())
            continue;
        GLineSeg segment;
        line->GetEndPoints(segment.P0.X, segment.P0.Y, segment.P1.X, segment.P1.Y);
        GPointF nearest;
        if (GetPointSegmentDistance({X, Y}, segment, nearest) >= kLinePickDistance)
            continue;
        if (const double length = line->GetLength(); length > longest) {
            longest = length;
            chosen = shape;
        }
    }
    if (chosen && ToggleIt)
        Toggle(*chosen);
    return chosen;
}

int TCaSteelLineList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SLL"))
        Action = saxActionPop;
    return saxContinue;
}
