/*
 * Builds a pile cap definition from a matched outline and places an instance of it.
 * RecognizeEntity chains BuildEntitySet, which converts the points to model units and settles the
 * name, with PlaceAtOutline. In between, BuildComponentSet reuses the floor's definition of that
 * name or makes a new one from a chosen section class or from the outline itself. The rotation
 * travels through the definition: BuildComponentSet leaves it there and PlaceAtOutline moves it to
 * the instance, so placing has to follow building before the next cap is built. The section kind
 * and the new-definition flag describe the latest cap only.
 */
#include "BusiModel/Commands/PillarConversion/unCaDistinguishZCTBaseCommand.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PillarConversion/unCaCADSectionShapeFactory.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaBasePrjComp.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

KVLD_DEFINE_CLASS(TCaDistinguishZCTBaseCommand, TCaDistinguishAbnormityPillarBaseCommand, nullptr, {})

namespace {

constexpr double kTolerance = 0.0001;
// A section told to refresh itself (down, kind 1).
constexpr int kRefresh = 1;
constexpr std::uint8_t kGeometryChanged = 6;

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

// Twice the signed area: positive when the points run counter-clockwise.
double SignedArea(const TArrayGPointF& Points)
{
    double sum = 0;
    // The modulo pairs the last point with the first, so the list need not repeat its start. The
    // unit square (0,0), (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, twice its area.
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[(i + 1) % Points.size()];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

void Clockwise(TArrayGPointF& Points)
{
    // Reversing also changes which edge comes first, so code that uses the first edge has to read
    // it after this call. An empty or zero-area list stays as it is.
    if (SignedArea(Points) > 0)
        std::reverse(Points.begin(), Points.end());
}

// The direction of the segment in degrees in [0, 360).
double DirectionAngle(const GPointF& From, const GPointF& To)
{
    double angle = std::atan2(To.Y - From.Y, To.X - From.X) * 180 / std::numbers::pi;
    if (angle < 0)
        angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360; this second test brings it back to
    // 0 and keeps the range half open.
    return angle >= 360 ? angle - 360 : angle;
}

TArrayGPointF SectionOutline(TCaListParameterizeShape& Shape)
{
    TArrayGPointF points;
    for (int i = 0; i < Shape.GetSectionPointCount(); ++i) {
        double x = 0;
        double y = 0;
        bool arc = false;
        // Points the section does not deliver are left out, and the arc flag is dropped, so the
        // result may be shorter than the point count and describes corners only.
        if (Shape.GetSectionPoint(i, x, y, arc))
            points.push_back({x, y});
    }
    return points;
}

void Refresh(TCaBaseParameterizeShape& Shape)
{
    SendChangeNotify(&Shape, cdDownward, kRefresh);
    Shape.Calculate();
}

const char* RectClassOfPiles(std::string_view PileCount)
{
    static const std::map<std::string_view, const char*> classes = {
        {"0", "TCaRectPegStageParameterizeShape"},     {"1", "TCaRectOnePegStageParameterizeShape"},
        {"2", "TCaRectTwoPegStageParameterizeShape"},  {"4", "TCaRectFourPegStageParameterizeShape"},
        {"5", "TCaRectFivePegStageParameterizeShape"}, {"6", "TCaRectSixPegStageParameterizeShape"},
    };
    // The count is compared as text. One that is not in the table, such as "3", gives an empty
    // class name, and BuildComponentSet then falls back to a custom section.
    const auto found = classes.find(PileCount);
    return found == classes.end() ? "" : found->second;
}

std::string PolygonClassOfName(std::string_view Name, std::string_view PileCount)
{
    static const std::map<std::string_view, const char*> classes = {
        {"正五边形", "TCaPentagonPegStageParameterizeShape"},
        {"等腰五边形", "TCaDyPentagonPegStageParameterizeShape"},
        {"等腰六边形", "TCaDyHexagonPegStageParameterizeShape"},
        {"正六边形", "TCaHexagonPegStageParameterizeShape"},
    };
    // This is the one polygon whose class depends on the piles: "0" selects the plain class, and
    // every other count the three-peg one.
    if (Name == "等腰直角六边形")
        return PileCount == "0" ? "TCaDyzjHexagonPegStageParameterizeShape"
                                : "TCaDyzjHexagonThreePegStageParameterizeShape";
    const auto found = classes.find(Name);
    return found == classes.end() ? "" : found->second;
}

} // namespace

void TCaDistinguishZCTBaseCommand::AddComponentSet(TCaComponentSet* Set)
{
    TCaDistinguishAbnormityPillarBaseCommand::AddSetToProject(Set);
}

std::string TCaDistinguishZCTBaseCommand::GetPileCapName(const TCaMatchedEntity& Entity) const
{
    for (const kvld::cad::TCadEntity& text : Entity.Texts) {
        if (!IsTextEntity(text))
            continue;
        // A paragraph text names the cap by its first line.
        const std::string name = kvld::cad::FirstTextLine(text);
        // The upper-case copy serves the search only; a text "ct-1" matches and is returned as
        // "ct-1".
        const std::string upper = kvld::UpperCase(name);
        if (upper.find("CT") != std::string::npos || upper.find("ZT") != std::string::npos)
            return name;
    }
    // Without a measurable box the result stays empty rather than a bare prefix, which lets
    // BuildEntitySet put kUnrecognised in its place.
    const std::string size = OutlineSizeText(Entity);
    return size.empty() ? size : kUnnamedPrefix + size;
}

std::string TCaDistinguishZCTBaseCommand::OutlineSizeText(const TCaMatchedEntity& Entity) const
{
    TArrayGPointF corners;
    Entity.GetOutlineBoxPolygon(corners);
    if (corners.size() < 3 || !CadToModelPoints(corners))
        return {};
    const double first = Distance(corners[0], corners[1]);
    const double second = Distance(corners[1], corners[2]);
    // The box may start with either side, so the first edge is the width only if it is horizontal.
    // For corners (0,0), (0,600), (900,600) the first edge is 600 long and upright, which makes
    // the width 900 and the height 600.
    const bool level = std::fabs(corners[0].Y - corners[1].Y) <= kTolerance;
    const double width = level ? first : second;
    const double height = level ? second : first;
    return SectionValueText(width) + "*" + SectionValueText(height);
}

std::string TCaDistinguishZCTBaseCommand::GetPileCount(const TCaMatchedEntity& Entity)
{
    std::string count;
    Entity.GetInnerCountText(count);
    return count;
}

std::string TCaDistinguishZCTBaseCommand::ChooseShapeClass(const TArrayGPointF& Outline, std::string_view PileCount,
                                                           std::string& KindName)
{
    std::string shapeClass;
    // The vertex count decides first. Four vertices also need the pile count, five and six need
    // the shape recogniser to tell regular from isosceles forms, and a count without a case of its
    // own is treated as round.
    switch (Outline.size()) {
    case 3:
        KindName = "三角形";
        shapeClass = "TCaTrianglePegStageParameterizeShape";
        break;
    case 4:
        KindName = kRectKind;
        shapeClass = RectClassOfPiles(PileCount);
        break;
    case 5:
    case 6:
        RecognizeOutlineShape(Outline, KindName);
        shapeClass = PolygonClassOfName(KindName, PileCount);
        break;
    case 8:
        KindName = "正八边形";
        shapeClass = "TCaOctagonPegStageParameterizeShape";
        break;
    default:
        KindName = "圆形";
        shapeClass = "TCaRoundPegStageParameterizeShape";
        break;
    }
    // The kind follows the name and not the class: four vertices with three piles find no class,
    // yet still count as "矩形".
    FSectionKind = KindName == kRectKind ? "矩形" : "异形";
    return shapeClass;
}

void TCaDistinguishZCTBaseCommand::ComputeShapeParams(std::string_view KindName, const TArrayGPointF& Outline,
                                                      const TArrayGPointF& Piles, std::vector<std::string>& Params)
{
    // A kind the factory cannot create leaves Params as they were passed in.
    if (auto kind = GetCADSectionShapeFactory().CreateKind(KindName))
        GetSectionParams(*kind, {}, {}, Outline, Params, false, true, Piles);
}

TCaComponentSet* TCaDistinguishZCTBaseCommand::FindFloorComponentSet(std::string_view Name) const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    // The first match in list order wins. Without a project or a list the loop does not run and
    // the result is null.
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (TCaComponentSet* set = list->GetComponentSet(i); set && set->GetName() == Name && IsOnSheetFloor(set, sheet))
            return set;
    return nullptr;
}

std::string TCaDistinguishZCTBaseCommand::MakeFloorUniqueName(std::string_view Base, std::string_view FloorPath) const
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    std::string candidate(Base);
    // The lambda reads candidate by reference, so each call tests the latest name against the
    // whole list. With "CT1" and "CT1[1]" on the floor, base "CT1" ends as "CT1[2]"; the same
    // names on other floors do not count.
    const auto taken = [&] {
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (TCaComponentSet* set = list->GetComponentSet(i);
                set && set->GetName() == candidate && set->GetFloorIDPath() == FloorPath)
                return true;
        return false;
    };
    for (int n = 1; taken(); ++n)
        candidate = std::string(Base) + "[" + std::to_string(n) + "]";
    return candidate;
}

void TCaDistinguishZCTBaseCommand::RotateShape(TCaListParameterizeShape& Shape, const TArrayGPointF& Outline,
                                               std::string_view KindName, std::string_view PileCount,
                                               const TArrayGPointF* Piles) const
{
    TArrayGPointF outline = Outline;
    TArrayGPointF own = SectionOutline(Shape);
    // Both outlines are brought to the same winding before IsRotatedPolygon compares them and
    // before edges are taken by index.
    Clockwise(outline);
    Clockwise(own);
    // The section's present angle stays in force if none of the branches below finds another.
    double rotation = Shape.GetAngle();
    // A square looks the same after a quarter turn, so its outline cannot settle the direction.
    // For two or six piles the pile positions decide instead. The size test comes first because
    // three points are read.
    const bool square = KindName == kRectKind && outline.size() >= 3 &&
                        std::fabs(Distance(outline[0], outline[1]) - Distance(outline[1], outline[2])) <= kTolerance;
    if (square && Piles && Piles->size() >= 2 && PileCount == "2") {
        rotation = DirectionAngle((*Piles)[0], (*Piles)[1]);
    } else if (square && Piles && PileCount == "6") {
        TArrayGPointF nearest;
        // In a grid of two by three piles, an edge with exactly two nearest piles runs along the
        // short side, so the next edge gives the direction of the rows of three. Otherwise the
        // first edge gives it. If the first edge points at 90 degrees and has two nearest piles,
        // the next clockwise edge, at 0 degrees, is used.
        const bool along = PilesNearestToEdge({outline[0], outline[1]}, *Piles, nearest, kTolerance) &&
                           nearest.size() == 2;
        rotation = along ? DirectionAngle(outline[1], outline[2]) : DirectionAngle(outline[0], outline[1]);
    } else if (double angle = 0; !own.empty() && IsRotatedPolygon(own, outline, angle, kTolerance, kTolerance)) {
        // The match angle is in radians and is negated for the section: pi / 2 becomes -90
        // degrees.
        rotation = angle * -180 / std::numbers::pi;
    }
    if (rotation > 360)
        rotation -= 360;
    Shape.SetAngle(rotation);
    Refresh(Shape);
}

TCaComponentSet* TCaDistinguishZCTBaseCommand::BuildComponentSet(const TArrayGPointF& Outline,
                                                                 std::string_view PileCount,
                                                                 const TArrayGPointF* Piles)
{
    // Set before the lookup because callers read the flag afterwards to learn whether the
    // definition may be removed again.
    FNewDefinition = true;
    std::unique_ptr<TCaBaseParameterizeShape> working;
    std::string kind;
    TCaComponentSet* found = FindFloorComponentSet(FRecognisedName);
    if (found) {
        FNewDefinition = false;
        if (TCaBaseParameterizeShape* own = found->GetParameterizeShape()) {
            // Work is done on a copy, so the reused definition's section is not touched here; it
            // receives only the angle at the end.
            working = kvld::CreateParameterizeShape(own->ClassName());
            if (working) {
                working->Assign(own);
                kind = working->GetName();
            }
            // The reused section's own kind, not the last pile cap's, rules its steel layout.
            FSectionKind = kind.starts_with(kRectKind) ? "矩形" : "异形";
        }
    } else {
        const std::string shapeClass = ChooseShapeClass(Outline, PileCount, kind);
        if (TCaListParameterizeShape* stored =
                shapeClass.empty() ? nullptr : GetShapeStore()->FindShapeByClassName(shapeClass)) {
            // The stored section is a template for later caps too, so it is copied and not
            // altered.
            working = kvld::CreateParameterizeShape(stored->ClassName());
            if (working)
                working->Assign(stored);
        }
    }
    // Null when there is no working section or it is not a list section. A new definition then
    // gets a custom section made from the outline.
    auto* section = dynamic_cast<TCaListParameterizeShape*>(working.get());
    std::vector<std::string> params;
    // If the measuring is refused, params stays empty and a new set is created with that empty
    // list.
    if (section && MeasuresSection(*section, kind, PileCount))
        ComputeShapeParams(kind, Outline, Piles ? *Piles : TArrayGPointF{}, params);

    std::unique_ptr<TCaComponentSet> made;
    TCaBaseParameterizeShape* finalShape = nullptr;
    if (section && !found) {
        made = CreateSetWithSection(FRecognisedName, section, params);
        finalShape = made ? made->GetParameterizeShape() : nullptr;
    } else if (section) {
        // For a reused definition finalShape points into working, which frees it on return, so the
        // pointer must not be kept beyond this call.
        finalShape = section;
    } else if (!found) {
        made = CreateSetWithCustomSection(FRecognisedName, CreateCustomSection(FRecognisedName, Outline, 1.0));
        finalShape = made ? made->GetParameterizeShape() : nullptr;
    }
    if (!made && !found)
        return nullptr;
    // A custom section needs no turning, since it is made from the outline as it lies.
    if (section)
        if (auto* turned = dynamic_cast<TCaListParameterizeShape*>(finalShape))
            RotateShape(*turned, Outline, kind, PileCount, Piles);
    // finalShape is null when a reused definition has no list section, so an override of
    // AdjustShape has to accept null.
    AdjustShape(finalShape);
    if (made) {
        // release() empties made, so the pointer to return is taken first.
        TCaComponentSet* added = made.get();
        AddComponentSet(made.release());
        return added;
    }
    // Only the angle goes back from the working copy to the reused definition, where
    // PlaceAtOutline picks it up.
    if (auto* own = dynamic_cast<TCaListParameterizeShape*>(found->GetParameterizeShape()))
        if (auto* turned = dynamic_cast<TCaListParameterizeShape*>(finalShape))
            own->SetAngle(turned->GetAngle());
    return found;
}

TCaComponentSet* TCaDistinguishZCTBaseCommand::BuildEntitySet(const TCaMatchedEntity& Entity, TArrayGPointF& Outline,
                                                              bool NameFromEntity)
{
    Outline = Entity.Outline;
    if (Outline.size() < 3 || !CadToModelPoints(Outline))
        return nullptr;
    if (NameFromEntity)
        FRecognisedName = GetPileCapName(Entity);
    if (FRecognisedName.empty())
        FRecognisedName = kUnrecognised;
    FSubClassName = GetSubClassName();
    SetSubClass(FSubClassName);
    TArrayGPointF piles;
    // Piles count only if they are both found and converted. Otherwise the cap is built with "0"
    // piles, and four vertices then select the rectangular class for that count.
    if (Entity.BuildLoopOfInnerEntities(piles) && CadToModelPoints(piles))
        return BuildComponentSet(Outline, GetPileCount(Entity), &piles);
    return BuildComponentSet(Outline, "0", nullptr);
}

bool TCaDistinguishZCTBaseCommand::PlaceAtOutline(TCaComponentSet* Set, const TArrayGPointF& Outline)
{
    if (!Set || !PlacePillarAtOutline(Set, Outline))
        return false;
    TCaImageMediator* mediator = GetMediator();
    // The new instance is read back as the mediator's current shape, so nothing may change the
    // current shape between the placing and this line.
    auto* shape = mediator ? dynamic_cast<TCaDigitizerShape*>(mediator->GetCurrentShape()) : nullptr;
    auto* component = shape ? dynamic_cast<TCaBasePrjComp*>(shape->GetPrjComponent()) : nullptr;
    auto* own = component ? dynamic_cast<TCaListParameterizeShape*>(component->GetParameterizeShape()) : nullptr;
    auto* definition = dynamic_cast<TCaListParameterizeShape*>(Set->GetParameterizeShape());
    // A custom section has no angle to hand over; the instance stands as placed and this still
    // counts as success.
    if (!own || !definition)
        return true;
    // The instance has to take the angle before the definition is reset: a definition at 30
    // degrees leaves the instance at 30 and itself at 0.
    own->SetAngle(definition->GetAngle());
    Refresh(*own);
    definition->SetAngle(0);
    Refresh(*definition);
    // The turned instance stays centred over the outline.
    const auto [minX, maxX] = std::minmax_element(Outline.begin(), Outline.end(),
                                                  [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    const auto [minY, maxY] = std::minmax_element(Outline.begin(), Outline.end(),
                                                  [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
    // This is the middle of the bounding box, not the centroid. With x from 100 to 500 the centre
    // is 300, and an instance centred at 280 moves by 20.
    const GPointF centre{(minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2};
    const GPointF placed = shape->GetBoundsCentre();
    shape->MoveBy(centre.X - placed.X, centre.Y - placed.Y);
    // Sent after the turn and the move, so receivers see the final geometry.
    SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
    return true;
}

bool TCaDistinguishZCTBaseCommand::RecognizeEntity(const TCaMatchedEntity& Entity)
{
    TArrayGPointF outline;
    TCaComponentSet* set = BuildEntitySet(Entity, outline);
    return set && PlaceAtOutline(set, outline);
}
