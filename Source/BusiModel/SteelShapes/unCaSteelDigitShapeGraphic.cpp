/*
 * Draws and hit-tests a steel symbol as lines between its points, and keeps the registry that
 * finds a graphic class for a symbol. Each concrete kind supplies index pairs through GetSegments;
 * HitTest and DrawOn ask for them afresh and skip pairs the present point list cannot serve.
 * PolylineSegments and StrokeSegments build two common pair patterns. The registry joins a
 * category or a sub-class with the steel type to form its keys, and when both keys are registered
 * FindForSymbol and CreateGraphic differ in which one they take.
 */
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaSteelDigitShapeGraphic, TCaDigitizerShapeGraphic, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelShapeNone, TCaSteelDigitShapeGraphic, nullptr, {})

namespace {

GPointF PointAt(const TCaPointList& Points, int Index)
{
    const TCaPoint* point = Points.GetPoint(Index);
    return {point->GetX(), point->GetY()};
}

// Only the pairs whose both points exist.
bool InRange(const std::pair<int, int>& Segment, int Count)
{
    // With 3 points the pair 2-3 fails, as index 3 is past the end. This lets a kind name pairs
    // for points that a symbol does not have yet.
    return Segment.first >= 0 && Segment.second >= 0 && Segment.first < Count && Segment.second < Count;
}

} // namespace

void TCaSteelDigitShapeGraphic::SetSteelKind(std::string_view Category, std::string_view SubClass,
                                             std::string_view SteelKind)
{
    FCategory = Category;
    FSubClass = SubClass;
    FSteelKind = SteelKind;
}

std::unique_ptr<TCaExtendShapeData> TCaSteelDigitShapeGraphic::CreateExtendData()
{
    return kvld::MakeObject<TCaExtendShapeData>();
}

int TCaSteelDigitShapeGraphic::HitTest(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return 0;
    // Points go first because a point at the end of a segment also lies within reach of that
    // segment. On an unselected symbol the same place therefore answers 3 instead of 1.
    // HitTestVertex and HitTestEdge compare with exactly these two codes.
    if (GetSelected() && points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    const int count = points->GetCount();
    const GPointF at{X, Y};
    // The reach is in model units and shrinks as Scale grows: 24 units at Scale 0.5, 6 units at
    // Scale 2.
    const double reach = 12 / Scale;
    const TSegments segments = GetSegments();
    const bool near = std::any_of(segments.begin(), segments.end(), [&](const std::pair<int, int>& s) {
        if (!InRange(s, count))
            return false;
        GPointF foot;
        return GetPointSegmentDistance(at, {PointAt(*points, s.first), PointAt(*points, s.second)}, foot) <= reach;
    });
    return near ? 3 : 0;
}

void TCaSteelDigitShapeGraphic::DrawOn(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    TCaPointList* points = GetPointList();
    if (!GetVisible() || !points)
        return;
    const kvld::TShapeDrawSettings& settings = kvld::ShapeDrawSettings();
    const kvld::TColor32 own = GetColor();
    // The transparency goes into the solid line only; the dashed selection line below uses the
    // colour as GetColor gives it.
    const kvld::TColor32 color = kvld::WithAlpha(own, settings.LinearTransparency);
    // Plain suppresses the selection style even on a selected symbol.
    const bool selected = !Plain && GetSelected();
    const int count = points->GetCount();
    for (const std::pair<int, int>& s : GetSegments()) {
        if (!InRange(s, count))
            continue;
        const GPointF a = PointAt(*points, s.first), b = PointAt(*points, s.second);
        const GPointF sa = ModelToScreen(a.X, a.Y, View), sb = ModelToScreen(b.X, b.Y, View);
        Canvas.DrawLine(color, sa.X, sa.Y, sb.X, sb.Y, color, settings.LineWidth);
        if (selected)
            Canvas.DrawDashedLine(kvld::kOpaqueWhite, own, sa.X, sa.Y, sb.X, sb.Y);
    }
}

const kvld::TShapeGraphicClass* TCaSteelShapeNone::GetGraphicClass() const
{
    return kvld::GraphicClassOf<TCaSteelShapeNone>();
}

TCaSteelDigitShapeGraphic::TSegments kvld::PolylineSegments(int Count)
{
    TCaSteelDigitShapeGraphic::TSegments segments;
    // Count 4 gives 0-1, 1-2 and 2-3; a Count of 0 or 1 gives no pair.
    for (int i = 1; i < Count; ++i)
        segments.emplace_back(i - 1, i);
    return segments;
}

TCaSteelDigitShapeGraphic::TSegments kvld::StrokeSegments(int Count)
{
    TCaSteelDigitShapeGraphic::TSegments segments;
    // Stepping by two keeps the strokes apart: for Count 5, i takes 1 and 3, giving 0-1 and 2-3.
    for (int i = 1; i < Count; i += 2)
        segments.emplace_back(i - 1, i);
    return segments;
}

void TCaSteelShapeGraphicFactory::Register(const kvld::TShapeGraphicClass* Class, std::string_view Category,
                                           std::string_view SubClass, std::string_view SteelType)
{
    // An empty steel type would leave the bare category or sub-class as the key.
    if (SteelType.empty())
        return;
    if (!Category.empty())
        FClasses[std::string(Category) + std::string(SteelType)] = Class;
    if (!SubClass.empty())
        FClasses[std::string(SubClass) + std::string(SteelType)] = Class;
}

void TCaSteelShapeGraphicFactory::Unregister(std::string_view Category, std::string_view SubClass,
                                             std::string_view SteelType)
{
    // The entry goes by key alone, whichever class it holds at that moment; a key that is not
    // registered is simply passed over.
    if (SteelType.empty())
        return;
    if (!Category.empty())
        FClasses.erase(std::string(Category) + std::string(SteelType));
    if (!SubClass.empty())
        FClasses.erase(std::string(SubClass) + std::string(SteelType));
}

const kvld::TShapeGraphicClass* TCaSteelShapeGraphicFactory::FindClass(std::string_view Key) const
{
    // Keys match exactly, letter case included. Neither Register nor the lookups call
    // NormalizeName, so callers must use the same spelling on both sides.
    const auto it = FClasses.find(std::string(Key));
    return it == FClasses.end() ? nullptr : it->second;
}

const kvld::TShapeGraphicClass* TCaSteelShapeGraphicFactory::FindForSymbol(std::string_view Category,
                                                                           std::string_view SubClass,
                                                                           std::string_view SteelType) const
{
    if (SteelType.empty())
        return nullptr;
    const kvld::TShapeGraphicClass* found = nullptr;
    if (!Category.empty())
        found = FindClass(std::string(Category) + std::string(SteelType));
    // A sub-class entry wins over the category's: with A under the category key and B under the
    // sub-class key the answer is B, and A remains when the sub-class key is missing.
    if (!SubClass.empty())
        if (const kvld::TShapeGraphicClass* bySubClass = FindClass(std::string(SubClass) + std::string(SteelType)))
            found = bySubClass;
    return found;
}

TCaShapeGraphic* TCaSteelShapeGraphicFactory::CreateGraphic(TCaShapeData* Data, std::string_view Category,
                                                            std::string_view SubClass,
                                                            std::string_view SteelType) const
{
    if (SteelType.empty())
        return nullptr;
    // Here the category key wins and the sub-class key is tried only when it finds nothing, so the
    // same A and B as in FindForSymbol give A. Changing one order to match the other changes which
    // graphic a symbol gets.
    const kvld::TShapeGraphicClass* found = FindClass(std::string(Category) + std::string(SteelType));
    if (!found)
        found = FindClass(std::string(SubClass) + std::string(SteelType));
    // A registered class without a Create function also gives nullptr, so callers must check the
    // result.
    return found && found->Create ? found->Create(Data) : nullptr;
}

std::string TCaSteelShapeGraphicFactory::NormalizeName(std::string_view Text) { return kvld::UpperCase(Text); }

TCaSteelShapeGraphicFactory& GetSteelShapeGraphicFactory()
{
    return kvld::ContextCore().Part<TCaSteelShapeGraphicFactory>();
}
