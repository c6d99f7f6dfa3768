// The steps that turn candidate wall lines into walls: grouping by angle,
// merging collinear pieces, pairing parallel lines, extending walls to their
// junctions, centre lines and the inner/outer flag.
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/kvldRecognitionMediator.h"
#include "BusiModel/CadRecognition/kvldWallClassifierSegments.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortestWallLine = 400;
constexpr double kShortestWall = 200;
constexpr double kThickestWall = 500;
constexpr double kFarthestPartnerStart = 1500;

bool SameDouble(double A, double B)
{
    return std::abs(A - B) <= 1e-12 * std::max({1.0, std::abs(A), std::abs(B)});
}

GPointF Mid(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

template <class T> void Erase(std::vector<T*>& Lines, const T* Line)
{
    Lines.erase(std::find(Lines.begin(), Lines.end(), Line));
}

} // namespace

void TCaDistinguishList::ClearAngleGroups() { FAngleGroups.Clear(); }

void TCaDistinguishList::GroupByAngle()
{
    for (const auto& line : FItems)
        FAngleGroups.AddLine(line.get(), line->GetAngle());
}

void TCaDistinguishList::MergeCollinearLines()
{
    for (std::size_t g = 0; g < FAngleGroups.Count(); ++g) {
        std::vector<TCaWallLine*>& lines = FAngleGroups[g].Lines;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            TCaWallLine& b = *lines[j];
            std::size_t k = j + 1;
            while (k < lines.size()) {
                TCaWallLine& c = *lines[k];
                const kvld::wall::TSegment& bs = b.GetSegment();
                const kvld::wall::TSegment& cs = c.GetSegment();
                const bool within = (SameDouble(bs.End.X, cs.Start.X) && bs.End.Y > cs.End.Y) ||
                                    (SameDouble(bs.End.Y, cs.Start.Y) && bs.End.X > cs.End.X);
                if (c.IsCollinearWith(b) && (within || GetPointDistance(bs.End, cs.Start) < FMergeDistance)) {
                    b.MergeWith(c);
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
                } else {
                    ++k;
                }
            }
        }
    }
}

void TCaDistinguishList::DropShortLines()
{
    for (std::size_t g = 0; g < FAngleGroups.Count(); ++g) {
        std::vector<TCaWallLine*>& lines = FAngleGroups[g].Lines;
        for (std::size_t k = lines.size(); k-- > 0;)
            if (lines[k]->Length() < kShortestWallLine)
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void TCaDistinguishList::PairWallLines()
{
    FWalls.clear();
    const std::size_t groups = FAngleGroups.Count();
    for (std::size_t g = 0; g < groups; ++g) {
        std::vector<TCaWallLine*>& lines = FAngleGroups[g].Lines;
        while (!lines.empty()) {
            TCaWallLine* a = lines.front();
            if (TCaWallLine* p = FindPartner(*a, FAngleGroups[g])) {
                a->TakeAttachments(*p);
                auto wall = std::make_unique<TCaWallObject>();
                wall->LineA = a;
                wall->LineB = p;
                FWalls.push_back(std::move(wall));
                Erase(lines, p);
            }
            Erase(lines, a);
        }
    }
}

TCaWallLine* TCaDistinguishList::FindPartner(const TCaWallLine& Line, const kvld::wall::TAngleGroup& Group) const
{
    double bound = kThickestWall;
    TCaWallLine* result = nullptr;
    for (TCaWallLine* b : Group.Lines) {
        if (b == &Line)
            continue;
        if (Line.Thickness(*b) >= bound)
            continue;
        const double d = GetPointDistance(Line.GetSegment().Start, b->GetSegment().Start);
        if (d >= kFarthestPartnerStart)
            continue;
        // The next candidate's thickness must stay below this start distance.
        result = b;
        bound = d;
    }
    return result;
}

void TCaDistinguishList::ExtendToJunctions()
{
    for (std::size_t i = 0; i < FWalls.size(); ++i) {
        TCaWallLine& a = *FWalls[i]->LineA;
        TCaWallLine& b = *FWalls[i]->LineB;
        // The longer line measures both ends, as long as it was before the start moved.
        const TCaWallLine& r = a.Length() > b.Length() ? a : b;
        for (const bool start : {true, false}) {
            double best = FExtendDistance;
            const TCaWallObject* junction = nullptr;
            for (std::size_t v = 0; v < FWalls.size(); ++v) {
                const TCaWallObject& other = *FWalls[v];
                if (v == i || a.GetAngle() == other.LineA->GetAngle())
                    continue;
                const double s = start ? std::min(r.StartDistanceTo(*other.LineA), r.StartDistanceTo(*other.LineB))
                                       : std::min(r.EndDistanceTo(*other.LineA), r.EndDistanceTo(*other.LineB));
                if (s < best) {
                    best = s;
                    junction = &other;
                }
            }
            if (!junction)
                continue;
            if (start) {
                const GPointF na = Mid(a.StartFootOn(*junction->LineA), a.StartFootOn(*junction->LineB));
                const GPointF nb = Mid(b.StartFootOn(*junction->LineA), b.StartFootOn(*junction->LineB));
                a.SetStart(na);
                b.SetStart(nb);
            } else {
                const GPointF na = Mid(a.EndFootOn(*junction->LineA), a.EndFootOn(*junction->LineB));
                const GPointF nb = Mid(b.EndFootOn(*junction->LineA), b.EndFootOn(*junction->LineB));
                a.SetEnd(na);
                b.SetEnd(nb);
            }
        }
    }
}

void TCaDistinguishList::DropShortWalls()
{
    for (std::size_t k = FWalls.size(); k-- > 0;)
        if (FWalls[k]->LineA->Length() < kShortestWall)
            FWalls.erase(FWalls.begin() + static_cast<std::ptrdiff_t>(k));
}

void TCaDistinguishList::ComputeCentreLines()
{
    for (const auto& wall : FWalls) {
        const GPointF s = Mid(wall->LineA->GetSegment().Start, wall->LineB->GetSegment().Start);
        const GPointF e = Mid(wall->LineA->GetSegment().End, wall->LineB->GetSegment().End);
        wall->CentreStartX = s.X;
        wall->CentreStartY = s.Y;
        wall->CentreEndX = e.X;
        wall->CentreEndY = e.Y;
    }
}

GPointF TCaDistinguishList::ToModel(double X, double Y) const
{
    // Drawing points go to the sheet's image and from there through the
    // view's mediator; without the two the command's translation converts
    // them, and without a command the drawing points serve, since only the
    // shape of the outline matters here.
    GPointF model{X, Y};
    if (FConversionImage && FMediator) {
        const kvld::cad::TCadPoint image = FConversionImage->CadToImage(X, Y);
        FMediator->ImageToModel(image.X, image.Y, model.X, model.Y);
        return model;
    }
    ICaCoordTranslation* translation = FEngine ? FEngine->GetCoordTranslation() : nullptr;
    if (translation)
        translation->CadToModel(X, Y, model.X, model.Y);
    return model;
}

void TCaDistinguishList::ClassifyInnerOuter()
{
    TGCompLineSegList segments;
    for (const auto& wall : FWalls) {
        const GPointF s = ToModel(wall->CentreStartX, wall->CentreStartY);
        const GPointF e = ToModel(wall->CentreEndX, wall->CentreEndY);
        kvld::AddClassifierSegment(segments, {s.X, s.Y, e.X, e.Y, {}});
    }
    TCaLinesClassifier classifier;
    TGCompLoopList outlines;
    classifier.ClassifyOuter(segments, outlines);
    std::vector<TArrayGPointF> polygons;
    for (const TGCompLineSegList& outline : outlines)
        polygons.push_back(TCaLinesClassifier::ToPointArray(outline));
    for (const auto& wall : FWalls) {
        const GPointF mid = ToModel((wall->CentreStartX + wall->CentreEndX) / 2, (wall->CentreStartY + wall->CentreEndY) / 2);
        const bool inside = std::any_of(polygons.begin(), polygons.end(), [&](const TArrayGPointF& P) {
            return PointInPolygon(P.data(), static_cast<int>(P.size()), mid, 1, 1) == 0;
        });
        wall->Outer = inside ? 0 : 1;
    }
}
