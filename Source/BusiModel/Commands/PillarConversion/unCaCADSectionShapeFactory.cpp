/*
 * Turns section outlines into parameter lines and holds the registry that maps a shape name to the
 * kind measuring it. GetSectionParams lets the kind write its lines and then, if asked, divides
 * them by the ratio GetDimensionRatio reads from a dimension text and the line beside it. The
 * kinds share the helpers here: CrossedLengthFor for side lengths, PilesNearestToEdge for pile
 * rows and SetSectionParam for writing. Lines must be appended before they can be set. The L
 * classifier works on the same box centre and crossed edges, but yields a name instead of values.
 */
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"

#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Commands/PillarConversion/unCaCADPolygonParams.h"
#include "BusiModel/Commands/PillarConversion/unCaCADProfileParams.h"
#include "BusiModel/Commands/PillarConversion/unCaCADRectangleParams.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

void TCaBaseCADSectionParam::ComputeParams(const TArrayGPointF&, TCaSectionParamLines&, bool,
                                           const TArrayGPointF&) const
{
}

// This is the middle of the extents, not the centroid; for an L with thin legs it lies in the open
// corner, outside the outline.
GPointF TCaBaseCADSectionParam::GetBoxCentre(const TArrayGPointF& Outline) const
{
    if (Outline.size() <= 2)
        return {};
    GPointF low = Outline[0], high = Outline[0];
    for (const GPointF& p : Outline) {
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
    }
    return {(low.X + high.X) / 2, (low.Y + high.Y) / 2};
}

TArrayGLineSeg TCaBaseCADSectionParam::EdgesCrossedByLine(const TArrayGPointF& Outline, const GLineEquation& Line)
{
    TArrayGLineSeg crossed;
    const std::size_t n = Outline.size();
    if (n < 2)
        return crossed;
    for (std::size_t i = 0; i < n; ++i) {
        const GLineSeg edge{Outline[i], Outline[(i + 1) % n]};
        GPointF at;
        if (GetLineSegmentIntersection(Line, edge, at))
            crossed.push_back(edge);
    }
    return crossed;
}

// Rounding here makes each value a whole number, which is what GetSectionParams later recognises
// as a length to scale.
std::string SectionValueText(double Value)
{
    return std::to_string(kvld::Round(Value));
}

void SetSectionParamText(TCaSectionParamLines& Params, std::string_view Name, const std::string& Text)
{
    // The '=' must follow the name directly, so setting "b" does not touch a line such as
    // "b1=200". The size test comes first and keeps the index within the line. Only the first
    // matching line changes.
    for (std::string& line : Params)
        if (line.size() > Name.size() && line.compare(0, Name.size(), Name) == 0 && line[Name.size()] == '=') {
            line = std::string(Name) + "=" + Text;
            return;
        }
}

void SetSectionParam(TCaSectionParamLines& Params, std::string_view Name, double Value)
{
    SetSectionParamText(Params, Name, SectionValueText(Value));
}

void AppendSectionParams(TCaSectionParamLines& Params, std::initializer_list<const char*> Lines)
{
    Params.insert(Params.end(), Lines.begin(), Lines.end());
}

double CrossedLengthFor(const TCaBaseCADSectionParam& Kind, const TArrayGPointF& Outline, const GLineSeg& Edge,
                        bool* Vertical, const char* Message)
{
    const GPointF centre = Kind.GetBoxCentre(Outline);
    // The foot and the centre give the direction of the measuring line. If the centre lies on the
    // edge's own line the two coincide and there is no direction, which the test for A and B both
    // 0 catches.
    const GPointF foot = GetPerpendicularFoot(centre, Edge);
    const GLineEquation line = GetLineEquationXY(centre.X, centre.Y, foot.X, foot.Y);
    // The comparison with 0 is exact, with no tolerance for a slightly tilted edge.
    if (Vertical)
        *Vertical = line.A == 0;
    const TArrayGLineSeg crossed = TCaBaseCADSectionParam::EdgesCrossedByLine(Outline, line);
    if (crossed.empty() || (line.A == 0 && line.B == 0))
        throw kvld::Exception(Message);
    // The first crossed edge in outline order need not be Edge itself; in a rectangle it may be
    // the opposite one, which has the same length.
    return GetPointDistance(crossed.front().P0, crossed.front().P1);
}

// ---- The factory ------------------------------------------------------------

std::string TCaCADSectionShapeFactory::GetKey(std::string_view Name) const
{
    std::string key(Name);
    // The lambda takes unsigned char because toupper is undefined for negative values, which the
    // bytes of Chinese names can be where char is signed.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

void TCaCADSectionShapeFactory::RegisterKind(TKindMaker Maker, const std::string& Name)
{
    if (!Name.empty())
        Classes[Name] = std::move(Maker);
}

void TCaCADSectionShapeFactory::UnregisterKind(const std::string& Name)
{
    Classes.erase(Name);
}

// The pointer leads into the map and stays good until the name is unregistered; registering the
// name again changes the maker behind it. The map's std::less<> lets a string_view be looked up
// without building a string.
const TCaCADSectionShapeFactory::TKindMaker* TCaCADSectionShapeFactory::FindKindClass(std::string_view Name) const
{
    const auto found = Classes.find(Name);
    return found == Classes.end() ? nullptr : &found->second;
}

std::unique_ptr<TCaBaseCADSectionParam> TCaCADSectionShapeFactory::CreateKind(std::string_view Name) const
{
    const TKindMaker* maker = FindKindClass(Name);
    return maker ? (*maker)() : nullptr;
}

namespace {

template <class Kind>
TCaCADSectionShapeFactory::TKindMaker MakerOf()
{
    return [] { return std::make_unique<Kind>(); };
}

// These names are matched exactly, so they must equal the recogniser's and the stored sections'
// names. The plain "L形" has no entry: it has to pass through TCaLagonShapeKind::Classify first.
void RegisterKinds(TCaCADSectionShapeFactory& Factory)
{
    Factory.RegisterKind(MakerOf<TCaRectangleParam>(), "矩形");
    Factory.RegisterKind(MakerOf<TCaBaragonParam>(), "一字形");
    for (const char* name : {"L-a形", "L-b形", "L-c形", "L-d形"})
        Factory.RegisterKind(MakerOf<TCaLagonShapeParam>(), name);
    Factory.RegisterKind(MakerOf<TCaCrossagonParam>(), "十字形");
    Factory.RegisterKind(MakerOf<TCaZagonShapeParam>(), "Z字形");
    Factory.RegisterKind(MakerOf<TCaLEagonParam>(), "L-e形");
    Factory.RegisterKind(MakerOf<TCaEPentagonParam>(), "正五边形");
    Factory.RegisterKind(MakerOf<TCaIsoscelesPentagonParam>(), "等腰五边形");
    Factory.RegisterKind(MakerOf<TCaEHexagonParam>(), "正六边形");
    Factory.RegisterKind(MakerOf<TCaIsoscelesHexagonParam>(), "等腰六边形");
    Factory.RegisterKind(MakerOf<TCaIsoscelesRightangleHexagonParam>(), "等腰直角六边形");
    Factory.RegisterKind(MakerOf<TCaEightagonParam>(), "正八边形");
    Factory.RegisterKind(MakerOf<TCaTagonParam>(), "T字形");
    Factory.RegisterKind(MakerOf<TCaIsocelesTriangleParam>(), "等腰三角形");
    Factory.RegisterKind(MakerOf<TCaCuboidParam>(), "长方体");
}

} // namespace

TCaCADSectionShapeFactory& GetCADSectionShapeFactory()
{
    // Built once, on the first call; later callers share the object, so a kind registered
    // afterwards is seen by them all.
    static TCaCADSectionShapeFactory factory = [] {
        TCaCADSectionShapeFactory made;
        RegisterKinds(made);
        return made;
    }();
    return factory;
}

// ---- Values and their scaling ---------------------------------------------

void GetSectionParams(const TCaBaseCADSectionParam& Kind, const std::vector<kvld::cad::TCadEntity>& Texts,
                      const std::vector<kvld::cad::TCadEntity>& Lines, const TArrayGPointF& Outline,
                      TCaSectionParamLines& Params, bool Scale, bool IsPileCap, const TArrayGPointF& Piles)
{
    Kind.ComputeParams(Outline, Params, IsPileCap, Piles);
    if (!Scale)
        return;
    // The ratio is taken once for the whole list, and lines that Params held before the call are
    // scaled along with the new ones.
    const double ratio = GetDimensionRatio(Texts, Lines);
    // A ratio that rounded to 0 would divide by zero: the values stay as drawn.
    if (!(ratio > 0))
        return;
    // At ratio 2, "b=800" becomes "b=400" while "45.5" stays. A default that the kind could not
    // replace is divided too.
    for (std::string& line : Params) {
        const std::size_t equals = line.find('=');
        std::int32_t value = 0;
        // Only whole values are lengths that scale; fractions (angles) stay.
        if (equals != std::string::npos && kvld::TryStrToInt(std::string_view(line).substr(equals + 1), value))
            line = line.substr(0, equals + 1) + SectionValueText(value / ratio);
    }
}

namespace {

// Reads the first two points only; an entity with fewer becomes a zero-length segment at the
// origin.
GLineSeg SegmentOf(const kvld::cad::TCadEntity& Line)
{
    if (Line.Points.size() < 2)
        return {};
    return {{Line.Points[0].X, Line.Points[0].Y}, {Line.Points[1].X, Line.Points[1].Y}};
}

// The tolerance grows with the values: near 1,000,000 it allows a difference of 0.000001, and
// below 1 it stays at 1e-12.
bool SameRelative(double A, double B)
{
    return std::fabs(A - B) <= 1e-12 * std::max({1.0, std::fabs(A), std::fabs(B)});
}

// The distance between the two points where other lines cross the line; the
// line's own length unless exactly two are found.
double MeasureBetweenCrossings(const std::vector<kvld::cad::TCadEntity>& Lines, std::size_t Index)
{
    const GLineSeg line = SegmentOf(Lines[Index]);
    TArrayGPointF crossings;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        GPointF at;
        if (i == Index || !GetSegmentsIntersection(line, SegmentOf(Lines[i]), at))
            continue;
        // Several lines may cross at one end of the dimension line, for example a tick and an
        // extension line. Counting that point once keeps the test for exactly two crossings
        // meaningful.
        const bool known = std::any_of(crossings.begin(), crossings.end(), [&](const GPointF& p) {
            return SameRelative(p.X, at.X) && SameRelative(p.Y, at.Y);
        });
        if (!known)
            crossings.push_back(at);
    }
    if (crossings.size() == 2)
        return GetPointDistance(crossings[0], crossings[1]);
    return GetPointDistance(line.P0, line.P1);
}

std::string WithoutAlignmentCodes(std::string Text)
{
    // "\A1;400" becomes "400". Other formatting codes stay, and the text then fails the
    // whole-number test.
    for (std::size_t at = Text.find("\\A1;"); at != std::string::npos; at = Text.find("\\A1;"))
        Text.erase(at, 4);
    return Text;
}

} // namespace

double GetDimensionRatio(const std::vector<kvld::cad::TCadEntity>& Texts,
                         const std::vector<kvld::cad::TCadEntity>& Lines)
{
    if (Texts.empty() || Lines.empty() || Texts.front().Points.empty())
        return 1.0;
    const GPointF reference{Texts.front().Points[0].X, Texts.front().Points[0].Y};
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const GLineSeg line = SegmentOf(Lines[i]);
        const GPointF middle{(line.P0.X + line.P1.X) / 2, (line.P0.Y + line.P1.Y) / 2};
        // The first line whose middle is closer than 400 is used, even if a later one is nearer,
        // and its result ends the search.
        if (GetPointDistance(reference, middle) >= 400)
            continue;
        std::int32_t dimension = 0;
        // A dimension text that is no whole number measures nothing.
        if (!kvld::TryStrToInt(WithoutAlignmentCodes(Texts.front().Text), dimension) || dimension == 0)
            return 1.0;
        const double measured = static_cast<double>(kvld::Round(MeasureBetweenCrossings(Lines, i)));
        // A line of 2000 with the text 1000 gives 2. A line of 400 with the same text gives 0.4,
        // rounded to 0, which GetSectionParams refuses as a divisor.
        return static_cast<double>(kvld::Round(measured / dimension));
    }
    return 1.0;
}

// ---- Piles -----------------------------------------------------------------

namespace {

void InsertPileSorted(TArrayGPointF& Result, const GPointF& Pile)
{
    constexpr double tol = 1e-4;
    if (!Result.empty() && std::fabs(Result.back().X - Pile.X) <= tol && std::fabs(Result.back().Y - Pile.Y) <= tol)
        return;
    // X values within the tolerance count as equal, so piles in an upright row are ordered by Y
    // despite tiny differences in X. upper_bound needs the list to be sorted by this same order
    // already.
    const auto before = [&](const GPointF& a, const GPointF& b) {
        if (std::fabs(a.X - b.X) > tol)
            return a.X < b.X;
        return std::fabs(a.Y - b.Y) > tol && a.Y < b.Y;
    };
    Result.insert(std::upper_bound(Result.begin(), Result.end(), Pile, before), Pile);
}

} // namespace

bool PilesNearestToEdge(const GLineSeg& Edge, const TArrayGPointF& Piles, TArrayGPointF& Result, double Tolerance)
{
    double best = 2147483647.0;
    for (const GPointF& pile : Piles) {
        const double d = GetPointLineDistance(pile, Edge, 1e-4);
        // A pile nearer by more than the tolerance starts a new group; one within it joins without
        // moving best. At tolerance 1, distances 300, 299.5, 1400 and 300.4 leave the first,
        // second and fourth pile.
        if (d < best - Tolerance) {
            Result.clear();
            Result.push_back(pile);
            best = d;
        } else if (std::fabs(d - best) <= Tolerance) {
            InsertPileSorted(Result, pile);
        }
    }
    return Result.size() >= 2;
}

// ---- The L classifier ----------------------------------------------------------

namespace {

GLineSeg LongestCrossed(const TArrayGPointF& Outline, const GLineEquation& Line)
{
    const TArrayGLineSeg crossed = TCaBaseCADSectionParam::EdgesCrossedByLine(Outline, Line);
    if (crossed.empty())
        throw kvld::Exception("L形abcd匹配失败！");
    GLineSeg longest = crossed.front();
    // On equal lengths the earlier edge stays.
    for (const GLineSeg& edge : crossed)
        if (GetPointDistance(edge.P0, edge.P1) > GetPointDistance(longest.P0, longest.P1))
            longest = edge;
    return longest;
}

} // namespace

void TCaLagonShapeKind::Classify(const TArrayGPointF& Outline, std::string& Name) const
{
    // Cleared before measuring, so the name is left empty if LongestCrossed throws.
    Name.clear();
    const GPointF c = GetBoxCentre(Outline);
    // Both legs are found by their outer edge, which is longer than the inner one. For an L in a
    // 600 box with 200 wide legs at the left and bottom, the level line meets edges of 400 at
    // x=200 and 600 at x=0; 0 is left of 300, so right is false. The 1000 only gives the line a
    // direction.
    const bool right = LongestCrossed(Outline, GetLineEquationXY(c.X, c.Y, c.X + 1000, c.Y)).P0.X > c.X;
    const bool top = LongestCrossed(Outline, GetLineEquationXY(c.X, c.Y, c.X, c.Y + 1000)).P0.Y > c.Y;
    if (!right && !top)
        Name = "L-a形";
    else if (right && !top)
        Name = "L-b形";
    else if (right)
        Name = "L-c形";
    else
        Name = "L-d形";
}
