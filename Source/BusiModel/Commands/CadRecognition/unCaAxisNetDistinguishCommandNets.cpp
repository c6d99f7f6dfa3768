// The nets an axis-net recognition makes of its built line list.
#include "BusiModel/Commands/CadRecognition/unCaAxisNetDistinguishCommand.h"

#include "BusiModel/AxisNet/unCaAssistantAxis.h"
#include "BusiModel/AxisNet/unCaAssistantAxisNet.h"
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* kStraightAxis = "TCaBeeLineAxis";
// Tolerance in degrees for taking two directions as perpendicular, not the right angle itself.
constexpr double kRightAngle = 1e-6;

// A half goes to the even neighbour.
double RoundHalfEven(double Value) { return std::nearbyint(Value); }

// The crossings of the infinite line through Line with those through the
// lines of Direction, bottom row first, left to right.
TSegmentIntersectPointList Crossings(TObject* Owner, const TCaAxisNetLine& Line,
                                     const TCaAxisNetDistinguishCommand::TDirection& Direction)
{
    // A line without an intersection adds no entry, so the list can be shorter than the direction,
    // or empty; callers check the count before using the first entry.
    TSegmentIntersectPointList list;
    list.SetOwner(Owner);
    for (const TCaAxisNetLine* other : Direction.Lines) {
        GPointF at;
        if (Line.IntersectionWith(*other, at))
            list.Add(other, at);
    }
    // Callers rely on this order: entry 0 supplies the net's corner and zero axis, and
    // neighbouring entries supply the spacings.
    list.SortPoints();
    return list;
}

void RemoveCrossedLines(TCaAxisNetDistinguishCommand::TDirection& Direction, const TSegmentIntersectPointList& Crossed)
{
    // Lines are matched by pointer; those of the direction that were not crossed stay for a later
    // net or an assistant axis.
    for (std::size_t k = 0; k < Crossed.Count(); ++k)
        std::erase(Direction.Lines, Crossed[k].GetLine());
}

// Holds back a new net's layout until its axes are in, also when adding
// one raises.
class TNetUpdate {
public:
    explicit TNetUpdate(TCaBaseAxisNet& Net) : FNet(Net) { FNet.BeginUpdate(); }
    // A copy would call EndUpdate a second time for a single BeginUpdate.
    TNetUpdate(const TNetUpdate&) = delete;
    TNetUpdate& operator=(const TNetUpdate&) = delete;
    ~TNetUpdate() { FNet.EndUpdate(); }

private:
    TCaBaseAxisNet& FNet;
};

} // namespace

std::vector<TCaAxisNetDistinguishCommand::TDirection> TCaAxisNetDistinguishCommand::Directions() const
{
    // The engine measures clockwise; the nets count counter-clockwise.
    std::vector<TDirection> directions;
    const kvld::axis::TAngleGroupList& groups = FLines.GetAngleGroups();
    for (std::size_t g = 0; g < groups.Count(); ++g) {
        TDirection direction;
        // A clockwise 30 becomes -30. Subtracting from 0.0 instead of negating keeps an angle of 0
        // from turning into -0.
        direction.Angle = 0.0 - groups[g].Angle;
        // Only pointers are copied, so erasing lines from a direction later leaves the groups in
        // FLines untouched. The pointers hold only until FLines is cleared or recognised again.
        direction.Lines.assign(groups[g].Lines.begin(), groups[g].Lines.end());
        directions.push_back(std::move(direction));
    }
    // With ascending angles a direction's partner at +90 degrees always stands after it, which is
    // why BuildOrthoAxisNets need not start from the last entry.
    std::stable_sort(directions.begin(), directions.end(),
                     [](const TDirection& A, const TDirection& B) { return A.Angle < B.Angle; });
    return directions;
}

// Pairs each direction with the one 90 degrees above it, such as -30 with 60, and makes a net of
// the lines that cross. After a net the index stays put, so lines left in the same direction can
// form another one. The loop still ends, because every net removes at least the line of l3[0] and
// every failed attempt advances the index.
void TCaAxisNetDistinguishCommand::BuildOrthoAxisNets(std::vector<TDirection>& Directions)
{
    TCaBaseImageMediator* mediator = GetViewMediator();
    if (!mediator)
        return;
    bool first = !mediator->BluePrintHasAxisNet();
    std::size_t i = 0;
    // The size is tested first because size() - 2 is unsigned and would wrap to a huge value with
    // fewer than two directions.
    while (Directions.size() >= 2 && i <= Directions.size() - 2) {
        TDirection& g = Directions[i];
        const auto across = std::find_if(Directions.begin(), Directions.end(), [&](const TDirection& D) {
            return std::abs(D.Angle - (g.Angle + 90)) <= kRightAngle;
        });
        if (g.Lines.empty() || across == Directions.end() || across->Lines.empty()) {
            ++i;
            continue;
        }
        TDirection& g2 = *across;
        // Both lists start from one line: l3 holds the lines of g2 along g's first line, l4 the
        // lines of g along the line of l3[0]. With two lines at 0 degrees and three at 90, all
        // crossing, l3 has three entries and becomes the down axes, l4 has two and becomes the
        // left axes.
        const TSegmentIntersectPointList l3 = Crossings(this, *g.Lines.front(), g2);
        if (l3.Count() == 0) {
            ++i;
            continue;
        }
        const TSegmentIntersectPointList l4 = Crossings(this, *l3[0].GetLine(), g);
        if (l4.Count() == 0) {
            ++i;
            continue;
        }
        // The choice between the two first crossings is made in drawing coordinates; only the
        // chosen point is converted to image coordinates.
        const GPointF corner = ImageOf(l3[0].LowerOf(l4[0]));
        // Done once, and only if the sheet had no axis net before: later nets keep the origin and
        // reference set by the first.
        if (first) {
            mediator->SetAxisNetOriginIfUnset(corner.X, corner.Y);
            FInsertPoint.SetXY(corner.X, corner.Y);
            mediator->SetAxisNetReference(corner.X, corner.Y, GetCadImage() ? GetCadImage()->GetHeight() : 0);
            first = false;
        }
        TCaOrthoAxisNet* net = mediator->AddOrthoAxisNet("轴网1");
        if (!net)
            return;
        net->SetInsertPointFromImage(corner.X, corner.Y);
        const double angle = 0.0 - l4[0].GetLine()->GetAngle();
        // The two negations cancel out, leaving the line's clockwise angle in whole degrees: 29.7
        // gives -29.7, rounds to -30 and is set as 30.
        net->SetRotateAngle(0.0 - RoundHalfEven(angle));
        {
            // Laid out and crossed once when all its axes are in: each axis
            // appended alone would lay out the whole net and cross every pair
            // of its axes again, and nothing reads the net's layout meanwhile.
            const TNetUpdate update(*net);
            AddAxesFromIntersections(net->GetDownAxisList(), l3);
            AddAxesFromIntersections(net->GetLeftAxisList(), l4);
        }
        RemoveCrossedLines(g2, l3);
        RemoveCrossedLines(g, l4);
        // Comes last because erasing moves the entries and invalidates g and g2. If g itself was
        // emptied, i now points at the direction that followed it.
        std::erase_if(Directions, [](const TDirection& D) { return D.Lines.empty(); });
    }
}

void TCaAxisNetDistinguishCommand::AddAxesFromIntersections(TCaAxisList& Axes, const TSegmentIntersectPointList& Crossings)
{
    // A spacing needs two crossings, so with fewer nothing is appended.
    if (Crossings.Count() < 2)
        return;
    Axes.AppendZeroAxis(kStraightAxis, Crossings[0].GetLine()->GetLabelText());
    for (std::size_t k = 1; k < Crossings.Count(); ++k) {
        // Rounds the spacing to a multiple of ten: 2996.4 becomes 299.64, then 300, then 3000.
        // Exact halves go to the even ten, so 3005 gives 3000 and 3015 gives 3020.
        const double spacing = RoundHalfEven(Crossings[k - 1].ModelDistanceTo(Crossings[k]) / 10) * 10;
        // The cast to an integer keeps decimals out of the text, giving "3000" instead of
        // "3000.000000".
        Axes.AppendAxis(kStraightAxis, std::to_string(static_cast<long long>(spacing)),
                        Crossings[k].GetLine()->GetLabelText());
    }
}

void TCaAxisNetDistinguishCommand::BuildAssistantAxes(const std::vector<TDirection>& Directions)
{
    TCaBaseImageMediator* mediator = GetViewMediator();
    if (!mediator)
        return;
    // Read before GetAssistantAxisNet, so that the net returned there cannot count as one already
    // on the sheet.
    const bool noNet = !mediator->BluePrintHasAxisNet();
    TCaAssistantAxisNet* net = mediator->GetAssistantAxisNet(FInsertPoint);
    if (!net)
        return;
    std::vector<const TCaAxisNetLine*> leftovers;
    // The unlabelled lines go in first, ahead of those the orthogonal nets left over; without a
    // label pick this group is not used.
    if (FHasLabels)
        leftovers.assign(FLines.GetUnlabelledGroup().Lines.begin(), FLines.GetUnlabelledGroup().Lines.end());
    for (const TDirection& direction : Directions)
        leftovers.insert(leftovers.end(), direction.Lines.begin(), direction.Lines.end());
    for (const TCaAxisNetLine* line : leftovers) {
        // On a sheet without any net, the first leftover line alone fixes the insert point.
        if (noNet && line == leftovers.front()) {
            const GPointF start = ImageOf(line->GetSegment().Start);
            net->SetInsertPointFromImage(start.X, start.Y);
        }
        std::unique_ptr<TCaAssistantAxis> axis = CreateAssistantAxis(*line);
        TCaAxisList& side = net->GetUpAxisList();
        axis->SetOwner(&side);
        // The list takes over the axis only when Add returns an index; otherwise the unique_ptr
        // keeps it and deletes it.
        if (side.Add(axis.get()) >= 0)
            axis.release();
    }
    // With no leftover lines the net stays empty and is taken off the sheet again.
    if (!net->HasAnyAxis())
        mediator->RemoveAxisNet(net);
}

std::unique_ptr<TCaAssistantAxis> TCaAxisNetDistinguishCommand::CreateAssistantAxis(const TCaAxisNetLine& Line)
{
    auto axis = kvld::MakeObject<TCaAssistantAxis>();
    const auto place = [this](TCaAxisPoint& Point, const GPointF& At) {
        const GPointF image = ImageOf(At);
        double x = 0;
        double y = 0;
        // Uses the view mediator unchecked, so a caller must make sure there is one, as
        // BuildAssistantAxes does.
        GetViewMediator()->ImageToModel(x, y, image.X, image.Y);
        Point.SetXY(x, y);
        Point.SetChanged(true);
    };
    place(*axis->GetBeginPoint(), Line.GetSegment().Start);
    place(*axis->GetEndPoint(), Line.GetSegment().End);
    axis->SetAxisNo(Line.GetLabelText());
    const GLineSeg drawn{axis->GetBeginPoint()->GetGPointF(), axis->GetEndPoint()->GetGPointF()};
    const GLineSeg reference{{-1000, 0}, {1000, 0}};
    double angle = GetSegmentsAngle(drawn, reference, 1e-6) * 180 / std::numbers::pi + 90;
    // Folds angles strictly between 45 and 90 onto their complement: 60 becomes 30, while 45 and
    // 90 stay.
    if (angle > 45 && angle < 90)
        angle = 90 - angle;
    axis->SetAxisAngle(angle);
    return axis;
}
