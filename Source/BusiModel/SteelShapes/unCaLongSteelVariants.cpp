/*
 * Places long bars from the corner points or other bars they name, and loads and saves those
 * names. Each kind keeps its numbers and reals in the same two arrays, and its layout table says
 * how many slots are used and under which attribute names. A kind's NeedsRecalc says whether it
 * may be out of date. Recalculate then looks up the centres it depends on, computes the new one
 * and passes it to MoveTo. When a lookup fails the bar stays where it is, and since Recalculate
 * returns 0 either way, the result does not tell a caller whether the bar moved.
 */
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/kvldFootOnSlopedLine.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManagerIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

// No creator is given here: Layout() is pure virtual, so only the data classes of the concrete
// kinds can be instantiated.
KVLD_DEFINE_CLASS(kvld::TLongSteelRefsData, TCaLongSteelExtendShapeData, nullptr, {})

#define KVLD_DEFINE_LONG_STEEL(Graphic, Data, ...)                                                                    \
    KVLD_DEFINE_CLASS(Data, TCaLongSteelExtendShapeData, kvld::NewModelObject<Data>, {})                            \
    KVLD_DEFINE_CLASS(Graphic, TCaLongSteelShape, nullptr, {})                                                        \
    const kvld::TLongSteelLayout& Data::Layout() const                                                                \
    {                                                                                                                  \
        static const kvld::TLongSteelLayout layout{__VA_ARGS__};                                                      \
        return layout;                                                                                                 \
    }

KVLD_DEFINE_LONG_STEEL(TCaFormalCornerSteelShape, TCaFormalCornerSteelExtendShapeData, {"PSPI"}, 1, {}, 0, true, false)
KVLD_DEFINE_LONG_STEEL(TCaExtendCornerSteelShape, TCaExtendCornerSteelExtendShapeData, {"SSI", "SEI", "ESI", "EEI"}, 4,
                       {}, 0, false, false)
KVLD_DEFINE_LONG_STEEL(TCaSideSteelShape, TCaSideSteelExtendShapeData, {"SLSI", "ELSI"}, 2, {"Scale"}, 1)
KVLD_DEFINE_LONG_STEEL(TCaAlignSteelShape, TCaAlignSteelExtendShapeData, {"SLSI", "ELSI"}, 2)
KVLD_DEFINE_LONG_STEEL(TCaPointSteelShape, TCaPointSteelExtendShapeData, {}, 0, {}, 0, true, false)
KVLD_DEFINE_LONG_STEEL(TCaScaleSteelShape, TCaScaleSteelExtendShapeData, {"SLSI", "ELSI"}, 2, {"Scale"}, 1)
KVLD_DEFINE_LONG_STEEL(TCaOffsetSteelShape, TCaOffsetSteelExtendShapeData, {"RI"}, 1, {"DisWay", "Radian"}, 2)
KVLD_DEFINE_LONG_STEEL(TCaHasAlignedSteelShape, TCaHasAlignedSteelExtendShapeData, {"SLSI", "ELSI"}, 2, {"Radian"}, 1)
KVLD_DEFINE_LONG_STEEL(TCaSteelShapeAlign, TCaSteelAlignExtendShapeData, {"SLSI", "ELSI", "LSI", "LEI"}, 4)

#undef KVLD_DEFINE_LONG_STEEL

// ---- Extended data ---------------------------------------------------------

void kvld::TLongSteelRefsData::Assign(TObject* Source)
{
    // Runs before the class check below, so data of a different long-bar kind still hands over its
    // X and Y.
    TCaLongSteelExtendShapeData::Assign(Source);
    auto* other = dynamic_cast<TLongSteelRefsData*>(Source);
    // A slot means something different in each kind: real 0 is Scale for a side bar but DisWay for
    // an offset bar. The arrays are therefore copied only between data of exactly the same class.
    if (!other || other == this || &other->ClassInfo() != &ClassInfo())
        return;
    FRefs = other->FRefs;
    FReals = other->FReals;
}

void kvld::TLongSteelRefsData::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaLongSteelExtendShapeData::ReadAttributes(Attributes);
    // Layout() is virtual, so this one body reads the attributes of each kind. Slots past RefCount
    // and RealCount are not touched.
    const TLongSteelLayout& layout = Layout();
    for (int i = 0; i < layout.RefCount; ++i) {
        if (layout.Required) {
            FRefs.at(i) = RequiredIntAttr(Attributes, layout.Refs.at(i));
        } else {
            // For the optional kinds a missing or unreadable number becomes 0 and the load goes
            // on: an extend corner bar with SSI "3" and no SEI reads as 3 and 0.
            std::string text;
            std::int32_t value = 0;
            FRefs.at(i) = Attributes.TryGetValue(layout.Refs.at(i), text) && TryStrToInt(text, value) ? value : 0;
        }
    }
    // Reals are required whatever the Required flag says; the kinds that clear the flag have no
    // reals.
    for (int i = 0; i < layout.RealCount; ++i)
        FReals.at(i) = RequiredFloatAttr(Attributes, layout.Reals.at(i));
}

bool kvld::TLongSteelRefsData::RefersToSteel(std::int32_t Index) const
{
    const TLongSteelLayout& layout = Layout();
    // The formal corner bar clears Refers because its number names a corner point, which must not
    // be mistaken for a bar with the same number.
    if (!layout.Refers)
        return false;
    // Stops at RefCount because unused slots hold 0 and would otherwise match an Index of 0.
    for (int i = 0; i < layout.RefCount; ++i)
        if (FRefs.at(i) == Index)
            return true;
    return false;
}

void kvld::TLongSteelRefsData::AppendOwnAttributes(std::string& Text)
{
    TCaLongSteelExtendShapeData::AppendOwnAttributes(Text);
    const TLongSteelLayout& layout = Layout();
    // Uses the same layout as ReadAttributes, so the names written are the names read back. Zero
    // values are written too, which the required kinds need in order to load again.
    for (int i = 0; i < layout.RefCount; ++i)
        AppendAttr(Text, layout.Refs.at(i), XmlIntToStr(FRefs.at(i)));
    for (int i = 0; i < layout.RealCount; ++i)
        AppendAttr(Text, layout.Reals.at(i), XmlFloatToStr(FReals.at(i)));
}

// ---- Colours ---------------------------------------------------------------

namespace {
kvld::TColor32 Pick(bool Selected, kvld::TColor32 Plain) { return Selected ? kvld::kSteelBlue : Plain; }
} // namespace

// Gives the circle and its text the same colour, with selection taking precedence over the colour
// of the kind. The has-aligned bar is not in the list below because it uses the colours of
// TCaLongSteelShape.
#define KVLD_LONG_STEEL_COLOURS(Graphic, Plain)                                                                       \
    kvld::TColor32 Graphic::GetDrawColor() { return Pick(GetSelected(), Plain); }                                     \
    kvld::TColor32 Graphic::GetTextColor() { return Pick(GetSelected(), Plain); }

KVLD_LONG_STEEL_COLOURS(TCaFormalCornerSteelShape, kvld::kSteelYellow)
KVLD_LONG_STEEL_COLOURS(TCaExtendCornerSteelShape, kvld::kSteelYellow)
KVLD_LONG_STEEL_COLOURS(TCaSideSteelShape, kvld::kSteelMagenta)
KVLD_LONG_STEEL_COLOURS(TCaAlignSteelShape, kvld::kSteelCyan)
KVLD_LONG_STEEL_COLOURS(TCaPointSteelShape, kvld::kSteelCyan)
KVLD_LONG_STEEL_COLOURS(TCaScaleSteelShape, kvld::kSteelCyan)
KVLD_LONG_STEEL_COLOURS(TCaOffsetSteelShape, kvld::kSteelCyan)
KVLD_LONG_STEEL_COLOURS(TCaSteelShapeAlign, kvld::kSteelCyan)

#undef KVLD_LONG_STEEL_COLOURS

kvld::TColor32 TCaHasAlignedSteelShape::GetDrawColor() { return TCaLongSteelShape::GetDrawColor(); }
kvld::TColor32 TCaHasAlignedSteelShape::GetTextColor() { return TCaLongSteelShape::GetTextColor(); }

// ---- Formal and extend corner bars -----------------------------------------

void TCaFormalCornerSteelShape::SetSteelIndex(std::int32_t Index)
{
    // The bar's own number doubles as its corner number, so bar 3 sits on corner point 3. The
    // position follows at the next Recalculate, not here.
    if (auto* data = KindData())
        data->SetRef(0, Index);
}

// PSPI is not a bar number, so there is no bar to ask ShapeNeedsRecalc about; the manager's
// general answer is used instead.
bool TCaFormalCornerSteelShape::NeedsRecalc() { return ManagerRecalcAll(); }

int TCaFormalCornerSteelShape::Recalculate()
{
    double x = 0;
    double y = 0;
    if (ICaSteelShapeManager* manager = GetSteelShapeManager(); manager && manager->GetCornerPoint(Ref(0), x, y))
        MoveTo(x, y);
    return 0;
}

bool TCaExtendCornerSteelShape::NeedsRecalc() { return ManagerRecalcAll(); }

int TCaExtendCornerSteelShape::Recalculate()
{
    // Slots 0 and 1 give the first line, 2 and 3 the second. All four centres must be found before
    // anything is computed.
    std::array<GPointF, 4> centres;
    for (int i = 0; i < 4; ++i)
        if (!CentreOf(Ref(i), centres.at(i).X, centres.at(i).Y))
            return 0;
    const GLineEquation first = GetLineEquation(centres[0], centres[1]);
    const GLineEquation second = GetLineEquation(centres[2], centres[3]);
    GPointF cross;
    // Lines without a usable crossing, such as parallel ones, leave the bar in place. For example,
    // a line through (0, 0) and (100, 0) and one through (40, 50) and (40, 90) put it at (40, 0),
    // outside the second pair of bars.
    if (GetLinesIntersection(first, second, cross, 1e-6))
        MoveTo(cross.X, cross.Y);
    return 0;
}

bool TCaExtendCornerSteelShape::MatchesCorner(std::int32_t S1, std::int32_t S2, std::int32_t E1, std::int32_t E2) const
{
    // Compares a pair without regard to order. Bars 1, 2, 2, 3 in SSI, SEI, ESI, EEI match the
    // call (2, 1, 3, 2) directly and (3, 2, 1, 2) with the two lines exchanged.
    const auto bothAmong = [](std::int32_t A, std::int32_t B, std::int32_t X, std::int32_t Y) {
        return (A == X || A == Y) && (B == X || B == Y);
    };
    const std::int32_t ssi = GetSSI();
    const std::int32_t sei = GetSEI();
    const std::int32_t esi = GetESI();
    const std::int32_t eei = GetEEI();
    return (bothAmong(ssi, sei, S1, S2) && bothAmong(esi, eei, E1, E2)) ||
           (bothAmong(esi, eei, S1, S2) && bothAmong(ssi, sei, E1, E2));
}

// ---- Bars placed from two bars ---------------------------------------------

bool TCaSideSteelShape::IsOnEdge(std::int32_t StartSIX, std::int32_t EndSIX)
{
    return (Ref(0) == StartSIX && Ref(1) == EndSIX) || (Ref(0) == EndSIX && Ref(1) == StartSIX);
}

bool TCaSideSteelShape::NeedsRecalc() { return AnyRefNeedsRecalc(2); }

int TCaSideSteelShape::Recalculate()
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Scale 0 gives the start bar and 1 the end bar; values outside that range are not clamped and
    // land beyond the bars. With bars at (0, 0) and (200, 100), Scale 0.25 gives (50, 25).
    if (FirstTwoCentres(x1, y1, x2, y2))
        MoveTo(x1 + Real(0) * (x2 - x1), y1 + Real(0) * (y2 - y1));
    return 0;
}

bool TCaScaleSteelShape::NeedsRecalc() { return AnyRefNeedsRecalc(2); }

int TCaScaleSteelShape::Recalculate()
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Algebraically the same point as for the side bar: from x1 = 10 to x2 = 50 with Scale 0.25,
    // 10 - (10 - 50) * 0.25 = 20.
    if (FirstTwoCentres(x1, y1, x2, y2))
        MoveTo(x1 - (x1 - x2) * Real(0), y1 - (y1 - y2) * Real(0));
    return 0;
}

bool TCaAlignSteelShape::NeedsRecalc() { return AnyRefNeedsRecalc(2); }

int TCaAlignSteelShape::Recalculate()
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    // Takes one coordinate from each bar, so the order of the two matters: start (10, 20) and end
    // (70, 90) give (70, 20), while exchanging them gives (10, 90).
    if (FirstTwoCentres(x1, y1, x2, y2))
        MoveTo(x2, y1);
    return 0;
}

// Answers for the two named bars although Recalculate below moves nothing; Radian plays no part in
// placing the bar.
bool TCaHasAlignedSteelShape::NeedsRecalc() { return AnyRefNeedsRecalc(2); }
int TCaHasAlignedSteelShape::Recalculate() { return 0; }

// Names no bars, so no change elsewhere can make its position out of date.
bool TCaPointSteelShape::NeedsRecalc() { return false; }
int TCaPointSteelShape::Recalculate() { return 0; }

// ---- Offset bar ------------------------------------------------------------

bool TCaOffsetSteelShape::NeedsRecalc() { return AnyRefNeedsRecalc(1); }

// Real(0) is the distance and Real(1) the angle in radians. From a reference bar at (100, 100),
// distance 50 and angle pi/2 give about (100, 50).
bool TCaOffsetSteelShape::TryGetCenter(double& X, double& Y)
{
    double x0 = 0;
    double y0 = 0;
    if (!CentreOf(Ref(0), x0, y0)) {
        // The stored centre is still handed out so that callers have a position, but the result is
        // false whatever the base answers, to show it was not derived from the reference bar.
        TCaLongSteelShape::TryGetCenter(X, Y);
        return false;
    }
    X = x0 + std::cos(Real(1)) * Real(0);
    Y = y0 - std::sin(Real(1)) * Real(0);
    return true;
}

int TCaOffsetSteelShape::Recalculate()
{
    double x = 0;
    double y = 0;
    // On false the coordinates are only the stored fallback, so there is nothing to move to.
    if (TryGetCenter(x, y))
        MoveTo(x, y);
    return 0;
}

// ---- Shape-align bar -------------------------------------------------------

bool TCaSteelShapeAlign::NeedsRecalc() { return AnyRefNeedsRecalc(4); }

int TCaSteelShapeAlign::Recalculate()
{
    // In slot order: a point on the guide line, the bar to project, and the two bars giving the
    // direction. With (0, 0), (30, 50) and a horizontal direction, the foot is (30, 0).
    std::array<GPointF, 4> p;
    for (int i = 0; i < 4; ++i)
        if (!CentreOf(Ref(i), p.at(i).X, p.at(i).Y))
            return 0;
    // The same foot the aligning command checked for overlaps when it placed
    // the bar.
    const GPointF foot = GetFootOnSlopedLine(p[0], GetLineSlope(GetLineEquation(p[2], p[3])), p[1]);
    MoveTo(foot.X, foot.Y);
    return 0;
}

// ---- Registration ----------------------------------------------------------

void kvld::RegisterLongSteelClasses()
{
    // A kind needs an entry in both registries, one for its graphic and one for its extended data.
    // TLongSteelRefsData is left out because it is abstract.
    TCaShapeGraphicFactory& graphics = GetShapeGraphicFactory();
    TCaExtendShapeDataFactory& data = GetExtendShapeDataFactory();
    graphics.RegisterClass(SteelGraphicClassOf<TCaLongSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaFormalCornerSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaExtendCornerSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaSideSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaAlignSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaPointSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaScaleSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaOffsetSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaHasAlignedSteelShape>());
    graphics.RegisterClass(SteelGraphicClassOf<TCaSteelShapeAlign>());
    data.RegisterClass(TCaFormalCornerSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaExtendCornerSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaSideSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaAlignSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaPointSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaScaleSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaOffsetSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaHasAlignedSteelExtendShapeData::StaticClassInfo());
    data.RegisterClass(TCaSteelAlignExtendShapeData::StaticClassInfo());
}
