/*
 * Reads one product of the exchange file at a time and derives from it what building a component
 * needs: an outline, sizes and material grades. Remember sets the product that the reading methods
 * work on, and Reset drops it with all results. For the outline, ReadFaces turns the face list
 * into plan points and JoinFaces merges the triangles into a ring; PlaneThrough and FindSharedEdge
 * serve these steps. CentreLine and BandWidth reduce a ring to an axis and a width. The text
 * helpers decode escaped STEP text and pick numbers and grades out of it.
 */
#include "BusiModel/Ifc/unCaBaseBuilding.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"
#include "Platform/Core/kvldUtf16.h"
#include "Platform/Core/kvldUtf8Char.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaBaseBuilding, TObject, nullptr, {})

namespace kvld {

namespace {

// Compares plan positions with a tolerance of 0.1 and ignores Z, so corners at different heights
// can match.
bool SamePlanPoint(const TIfcPoint& A, const TIfcPoint& B)
{
    return std::abs(A.X - B.X) <= 0.1 && std::abs(A.Y - B.Y) <= 0.1;
}

} // namespace

// Uses the first three points. Dividing their normal by its Z part makes the result independent of
// the winding; a level face at height 3000 gives A = B = 0 and D = -3000.
std::optional<TIfcPlane> PlaneThrough(const TIfcPointList& Points)
{
    if (Points.size() < 3)
        return std::nullopt;
    const TIfcPoint& p = Points[0];
    const double ux = Points[1].X - p.X, uy = Points[1].Y - p.Y, uz = Points[1].Z - p.Z;
    const double vx = Points[2].X - p.X, vy = Points[2].Y - p.Y, vz = Points[2].Z - p.Z;
    const double nx = uy * vz - uz * vy;
    const double ny = uz * vx - ux * vz;
    const double nz = ux * vy - uy * vx;
    // The plan area of the two legs is practically 0: the face is vertical or its points are
    // collinear, and the division below would fail.
    if (std::abs(nz) < 1e-9)
        return std::nullopt;
    const double a = nx / nz;
    const double b = ny / nz;
    return TIfcPlane{a, b, -(a * p.X + b * p.Y + p.Z)};
}

std::optional<TIfcSharedEdge> FindSharedEdge(const TIfcPointList& Outline, const TIfcPointList& Triangle)
{
    if (Triangle.size() < 3 || Outline.size() < 2)
        return std::nullopt;
    // Walks the ring's edges, including the closing one, against the triangle's three sides. A
    // match on the side from point 1 to point 2 returns point 0, to be inserted between the ends
    // of the ring edge.
    for (std::size_t k = 0; k < Outline.size(); ++k) {
        const bool closing = k + 1 == Outline.size();
        const TIfcPoint& a = Outline[k];
        const TIfcPoint& b = Outline[closing ? 0 : k + 1];
        for (std::size_t t = 0; t < 3; ++t) {
            const TIfcPoint& c = Triangle[t];
            const TIfcPoint& d = Triangle[(t + 1) % 3];
            // Both directions are tried, since the faces may be wound either way.
            if ((SamePlanPoint(a, c) && SamePlanPoint(b, d)) || (SamePlanPoint(a, d) && SamePlanPoint(b, c)))
                // The closing edge takes its vertex after the last point: the same
                // place on the ring as before point 0.
                return TIfcSharedEdge{Triangle[(t + 2) % 3], k + 1};
        }
    }
    return std::nullopt;
}

// Finds pairs of parallel edges Width apart and returns the midpoints between their ends. A
// rectangle of 1000 by 200 with Width 200 gives (0, 100) and (1000, 100): its short sides are 1000
// apart and do not pair. The result is empty for an odd number of points or fewer than 4.
std::vector<TIfcPoint> CentreLine(const TIfcPointList& Outline, double Width)
{
    std::vector<TIfcPoint> line;
    const std::size_t n = Outline.size();
    if (n < 4 || n % 2 != 0)
        return line;
    const auto edge = [&](std::size_t K) {
        return GLineSeg{{Outline[K].X, Outline[K].Y}, {Outline[(K + 1) % n].X, Outline[(K + 1) % n].Y}};
    };
    const auto mid = [](const GPointF& A, const GPointF& B) { return TIfcPoint{(A.X + B.X) / 2, (A.Y + B.Y) / 2, 0}; };
    for (std::size_t i = 0; i < n; ++i) {
        const GLineSeg a = edge(i);
        for (std::size_t j = i + 1; j < n; ++j) {
            const GLineSeg b = edge(j);
            if (!IsSegmentsParallel(a, b, 0.01) || std::abs(GetPointLineDistance(a.P0, b) - Width) > 0.01)
                continue;
            // Each end with the nearer end of the other side.
            const bool straight = GetPointDistance(a.P0, b.P0) <= GetPointDistance(a.P0, b.P1);
            line.push_back(mid(a.P0, straight ? b.P0 : b.P1));
            line.push_back(mid(a.P1, straight ? b.P1 : b.P0));
            // An edge is paired with the first later edge that fits, so it adds at most two
            // points.
            break;
        }
    }
    // std::unique compares neighbours only, so the sort has to come first. The points therefore
    // come back by X, then Y, not in the order of the outline.
    kvld::StableSort(line.begin(), line.end(), [](const TIfcPoint& A, const TIfcPoint& B) {
        return A.X < B.X - 0.01 || (std::abs(A.X - B.X) <= 0.01 && A.Y < B.Y - 0.01);
    });
    line.erase(std::unique(line.begin(), line.end(),
                           [](const TIfcPoint& A, const TIfcPoint& B) {
                               return std::abs(A.X - B.X) <= 0.01 && std::abs(A.Y - B.Y) <= 0.01;
                           }),
               line.end());
    return line;
}

// Gathers the distances between parallel edges and takes the smallest for which CentreLine finds a
// line. For the 1000 by 200 rectangle the candidates are 200 and 1000, and 200 is the answer.
std::optional<double> BandWidth(const TIfcPointList& Outline)
{
    const std::size_t n = Outline.size();
    const auto edge = [&](std::size_t K) {
        return GLineSeg{{Outline[K].X, Outline[K].Y}, {Outline[(K + 1) % n].X, Outline[(K + 1) % n].Y}};
    };
    std::vector<double> widths;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (IsSegmentsParallel(edge(i), edge(j), 0.01))
                if (const double w = GetPointLineDistance(edge(i).P0, edge(j)); w > 0.01)
                    widths.push_back(w);
    std::sort(widths.begin(), widths.end());
    // CentreLine gets the unrounded distance, as it matches within 0.01; the rounding to 3
    // decimals is for the result.
    for (const double w : widths)
        if (CentreLine(Outline, w).size() >= 2)
            return std::round(w * 1000) / 1000;
    return std::nullopt;
}

} // namespace kvld

using kvld::TIfcPoint;
using kvld::TIfcPointList;

TCaBaseBuilding::~TCaBaseBuilding() = default;

// The origin is in millimetres and in the file's own axes. It must be set before ReadFaces runs,
// which subtracts it from each point.
void TCaBaseBuilding::SetGridOrigin(double X, double Y)
{
    FGridOriginX = X;
    FGridOriginY = Y;
}

bool TCaBaseBuilding::HandlesIfcClass(std::string_view IfcClass) const
{
    return std::any_of(FIfcClasses.begin(), FIfcClasses.end(),
                       [&](const std::string& Name) { return kvld::SameText(Name, IfcClass); });
}

// Product is kept as a pointer into the parsed document, which must therefore stay alive and
// unchanged while this product is being read.
void TCaBaseBuilding::Remember(const nlohmann::json* Product, TCaProject* Project)
{
    FProduct = Product;
    FProject = Project;
}

// Clears what belongs to one product. The grid origin and the handled classes stay for the next
// one.
void TCaBaseBuilding::Reset()
{
    FProduct = nullptr;
    FProject = nullptr;
    FOutline.clear();
    FSheet = nullptr;
    FDefinition = nullptr;
    FInstance = nullptr;
    FComponent = nullptr;
    FShape = nullptr;
    FSubClass.clear();
    FSecondSubClass.clear();
    FNewDefinition = false;
}

std::string TCaBaseBuilding::ProductName() const
{
    const nlohmann::json* name = FProduct ? kvld::IfcOptional(*FProduct, "Name") : nullptr;
    return name ? kvld::IfcValueText(*name) : std::string();
}

// Returns the faces in file order, the first with all its points and the others cut to three. A
// missing FaceList or a malformed point raises EIfcImportError; without a product the result is
// empty.
std::vector<TIfcPointList> TCaBaseBuilding::ReadFaces() const
{
    std::vector<TIfcPointList> faces;
    if (!FProduct)
        return faces;
    for (const nlohmann::json& face : kvld::IfcArray(*FProduct, "FaceList")) {
        if (!face.is_array())
            throw kvld::EIfcImportError();
        TIfcPointList points;
        for (const nlohmann::json& point : face) {
            // Metres with 2 decimals of millimetres, relative to the grid origin,
            // the plan's y axis turned.
            const double x = RoundToDigit(kvld::IfcNumber(point, "x") * 1000, -2) - FGridOriginX;
            // The origin is subtracted before the sign is turned, as it is given in the unturned
            // axis. With an origin of 1000, 1.234567 m becomes 1234.57 and then -234.57.
            const double y = -(RoundToDigit(kvld::IfcNumber(point, "y") * 1000, -2) - FGridOriginY);
            const double z = RoundToDigit(kvld::IfcNumber(point, "z") * 1000, -2);
            points.push_back({x, y, z});
            if (!faces.empty() && points.size() == 3)
                break; // every face after the first is a triangle
        }
        faces.push_back(std::move(points));
    }
    if (!KeepsHighestFacesOnly())
        return faces;
    // D is the negated height of the plane at x = y = 0, so the smallest D marks the highest face.
    // With a top at 3000 and an underside at 2800, -3000 is below -2800 and the top stays.
    std::vector<TIfcPointList> kept;
    std::optional<double> lowestD;
    for (TIfcPointList& face : faces) {
        const std::optional<kvld::TIfcPlane> plane = kvld::PlaneThrough(face);
        if (!plane)
            continue; // a vertical face or collinear points lie on no level
        const std::optional<double> d = plane->D;
        // A clearly higher face discards those gathered so far; faces within 0.0001 of the best
        // one are added to it.
        if (!lowestD || *d < *lowestD - 0.0001) {
            kept.clear();
            lowestD = d;
            kept.push_back(std::move(face));
        } else if (std::abs(*d - *lowestD) <= 0.0001) {
            kept.push_back(std::move(face));
        }
    }
    return kept;
}

// Grows a ring from the first face by inserting, for each triangle that shares an edge, its third
// corner. A ring A, B, C and a triangle C, A, D share the closing edge, which gives A, B, C, D.
// With Several set, faces that do not join start further outlines; otherwise one such face empties
// the result.
std::vector<TIfcPointList> TCaBaseBuilding::JoinFaces(std::vector<TIfcPointList> Faces, bool Several)
{
    std::vector<TIfcPointList> outlines;
    auto remaining = Faces.begin();
    while (remaining != Faces.end()) {
        TIfcPointList outline = std::move(*remaining);
        remaining = Faces.erase(remaining);
        bool joined = true;
        while (joined && !Faces.empty()) {
            joined = false;
            for (auto face = Faces.begin(); face != Faces.end(); ++face)
                if (const auto edge = kvld::FindSharedEdge(outline, *face)) {
                    // Inserting the corner changes the ring's edges, so triangles that did not fit
                    // before may fit now. The scan starts again from the first face left, which
                    // also avoids the iterators that erase invalidates.
                    outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(edge->InsertAt), edge->Vertex);
                    Faces.erase(face);
                    joined = true;
                    break;
                }
        }
        if (!joined && !Several)
            return {}; // faces that do not join make no outline
        outlines.push_back(std::move(outline));
        // Erasing faces in the loop above invalidated this iterator, so it is taken afresh.
        remaining = Faces.begin();
    }
    return outlines;
}

// FOutline is replaced even when the answer is false, and is then empty or has fewer than 3
// points.
bool TCaBaseBuilding::BuildOutline()
{
    std::vector<TIfcPointList> outlines = JoinFaces(ReadFaces(), false);
    FOutline = outlines.empty() ? TIfcPointList() : std::move(outlines.front());
    return FOutline.size() >= 3;
}

// Returns the first number in Text, rounded to Digits decimals, or 0 when there is none:
// "b200x400" gives 200.
double TCaBaseBuilding::ExtractNumber(std::string_view Text, int Digits)
{
    // The hex digits of a "\X2\" run spell characters, not the number.
    std::string decoded;
    if (Text.find("\\X2\\") != std::string_view::npos)
        for (const std::string& piece : SplitStepText(Text))
            decoded += piece;
    const std::string_view scanned = decoded.empty() ? Text : std::string_view(decoded);
    const auto isDigit = [](char C) { return C >= '0' && C <= '9'; };
    std::size_t i = 0;
    while (i < scanned.size() && !isDigit(scanned[i]))
        ++i;
    std::string copied;
    // A point is taken only after a digit, so "250..5" stops at the second point with "250.", and
    // the trailing point is then removed.
    for (; i < scanned.size(); ++i) {
        const char c = scanned[i];
        if (isDigit(c) || (c == '.' && !copied.empty() && copied.back() != '.'))
            copied.push_back(c);
        else
            break;
    }
    if (!copied.empty() && copied.back() == '.')
        copied.pop_back();
    double number = 0;
    if (!kvld::TryStrToFloat(copied, number))
        return 0;
    return RoundToDigit(number, static_cast<std::int8_t>(-Digits));
}

// Cuts the text into plain stretches and decoded "\X2\" runs, in order. A plain "ab", a run of
// four hex digits and a plain "30" give three pieces. GradeAfter relies on this split, as it looks
// for a label in one piece and its value in the next.
std::vector<std::string> TCaBaseBuilding::SplitStepText(std::string_view Text)
{
    constexpr std::string_view kRunStart = "\\X2\\";
    constexpr std::string_view kRunEnd = "\\X0\\";
    std::vector<std::string> pieces;
    std::string_view rest = TrimText(Text);
    while (!rest.empty()) {
        const std::size_t start = rest.find(kRunStart);
        if (start == std::string_view::npos) {
            pieces.emplace_back(rest);
            break;
        }
        if (start > 0)
            pieces.emplace_back(rest.substr(0, start));
        rest.remove_prefix(start + kRunStart.size());
        const std::size_t end = rest.find(kRunEnd);
        const std::string_view hex = rest.substr(0, end);
        // The units of a run are gathered before conversion, because a character outside the basic
        // plane takes two of them.
        std::u16string units;
        // Four hex digits make one UTF-16 unit; a shorter remainder is dropped, and a group with a
        // wrong digit is skipped alone.
        for (std::size_t k = 0; k + 4 <= hex.size(); k += 4) {
            std::uint32_t unit = 0;
            bool valid = true;
            for (char c : hex.substr(k, 4)) {
                const int digit = c >= '0' && c <= '9' ? c - '0'
                                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                         : -1;
                valid = valid && digit >= 0;
                unit = unit * 16 + static_cast<std::uint32_t>(std::max(digit, 0));
            }
            if (valid)
                units.push_back(static_cast<char16_t>(unit));
        }
        if (!units.empty())
            pieces.push_back(kvld::Utf16ToUtf8(units));
        // A run without its end marker reaches to the end of the text, so the loop stops here.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kRunEnd.size());
    }
    return pieces;
}

std::string TCaBaseBuilding::RemoveQuotes(std::string_view Text)
{
    std::string result(Text);
    std::erase(result, '\'');
    return result;
}

// "A:B:123" gives "A:B"; a name without a colon is returned whole.
std::string TCaBaseBuilding::NameBeforeLastColon(std::string_view Name)
{
    const std::size_t colon = Name.rfind(':');
    return std::string(colon == std::string_view::npos ? Name : Name.substr(0, colon));
}

// Tries the value as a number, then its whole text, then the first number within the text: "250
// mm" gives 250. A null gives 0.
double TCaBaseBuilding::PropertyNumber(const nlohmann::json& Value)
{
    if (Value.is_number())
        return Value.get<double>();
    const std::string text = kvld::IfcValueText(Value);
    double number = 0;
    return kvld::TryStrToFloat(text, number) ? number : ExtractNumber(text, 3);
}

std::optional<double> TCaBaseBuilding::BodyHeight() const
{
    const nlohmann::json* height = FProduct ? kvld::IfcOptional(*FProduct, "OverallHeight") : nullptr;
    const double value = height ? PropertyNumber(*height) : 0;
    // PropertyNumber answers 0 for unreadable values, so these count as no height, like a missing
    // entry.
    return value > 0.001 ? std::optional<double>(value) : std::nullopt;
}

// The span points into the product's own array and is valid only as long as that array. A missing
// or non-array set gives an empty span, so loops over it do nothing.
std::span<const nlohmann::json> TCaBaseBuilding::Properties() const
{
    const nlohmann::json* set = FProduct ? kvld::IfcOptional(*FProduct, "PropertySet") : nullptr;
    if (!set || !set->is_array())
        return {};
    const auto& items = set->get_ref<const nlohmann::json::array_t&>();
    return {items.data(), items.size()};
}

// Returns the first match. Each property looked at on the way must have a Name that is a text or
// number, or IfcText raises.
const nlohmann::json* TCaBaseBuilding::FindProperty(std::string_view Name) const
{
    for (const nlohmann::json& property : Properties())
        if (kvld::SameText(kvld::IfcText(property, "Name"), Name))
            return &property;
    return nullptr;
}

namespace {

// The part of Piece from the first Letter on; without its last character when
// DropLast.
std::string FromLetter(std::string_view Piece, char Letter, bool DropLast)
{
    // Letter must occur in Piece, since substr throws for a position of npos; GradeAfter checks
    // this first.
    std::string_view from = Piece.substr(Piece.find(Letter));
    if (DropLast && !from.empty())
        from = from.substr(0, kvld::Utf8PrevChar(from, from.size()));
    return std::string(from);
}

// The piece after the first piece holding Marker, when it holds Letter.
std::optional<std::string> GradeAfter(const std::vector<std::string>& Pieces, std::string_view Marker, char Letter,
                                      bool DropLast)
{
    // The last piece has no successor and is not tried as a marker. A marker whose next piece
    // lacks Letter does not end the search.
    for (std::size_t i = 0; i + 1 < Pieces.size(); ++i)
        if (Pieces[i].find(Marker) != std::string::npos && Pieces[i + 1].find(Letter) != std::string::npos)
            return FromLetter(Pieces[i + 1], Letter, DropLast);
    return std::nullopt;
}

} // namespace

// The strength property decides at once wherever it stands. A mark only replaces the default of
// C30, and a later mark with a grade replaces an earlier one.
std::string TCaBaseBuilding::GetConcreteGrade() const
{
    std::string grade = "C30";
    for (const nlohmann::json& property : Properties()) {
        const std::string name = kvld::IfcText(property, "Name");
        if (name == "混凝土强度等级")
            return kvld::IfcValueText(kvld::IfcRequired(property, "Value"));
        // The last character of the piece after the label is dropped: "C35;" gives "C35".
        if (name == "标记")
            if (auto found = GradeAfter(SplitStepText(kvld::IfcValueText(kvld::IfcRequired(property, "Value"))),
                                        "等级", 'C', true))
                grade = std::move(*found);
    }
    return grade;
}

std::string TCaBaseBuilding::GetBrickGrade() const
{
    const nlohmann::json* mark = FindProperty("标记");
    if (!mark)
        return "MU10";
    // Here the piece is kept to its end, so "MU15" stays whole. A mark without a grade falls back
    // to MU10, as does a missing mark.
    const auto found =
        GradeAfter(SplitStepText(kvld::IfcValueText(kvld::IfcRequired(*mark, "Value"))), "砖强度等级", 'M', false);
    return found.value_or("MU10");
}
