#include "BusiModel/Shapes/kvldTouchCandidates.h"

#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace kvld {
namespace {

using cad::TCadBox;

// The box of the shape's vertices and outlines, widened by 1 mm and a hundredth
// of its size (arcs stand a little outside their vertices); none when it has no
// geometry, nullopt when its geometry cannot be read.
std::optional<TCadBox> BoxOf(TCaDigitizerShape& Shape)
{
    TCadBox box;
    bool finite = true;
    const auto include = [&](double X, double Y) {
        finite = finite && std::isfinite(X) && std::isfinite(Y);
        box.Include(cad::TCadPoint{X, Y});
    };
    try {
        if (const TCaPointList* points = Shape.GetPointList())
            for (int i = 0; i < points->GetCount(); ++i)
                include(points->GetPoint(i)->GetX(), points->GetPoint(i)->GetY());
        // A footing clicked at a point reaches as far as its section.
        if (const TCaPointList* points = Shape.GetPointList(); points && points->GetCount() == 1)
            for (const GPointF& p : Shape.GetPlanOutline())
                include(p.X, p.Y);
        if (const TCaMultiPolygonList* polygons = Shape.GetMultiPolygonList())
            for (int i = 0; i < polygons->GetCount(); ++i) {
                const TCaMultiPolygon* polygon = polygons->GetPolygon(i);
                if (!polygon || polygon->GetOuterLoop().Count() == 0)
                    continue;
                // The bounds widen what they are given.
                double left = std::numeric_limits<double>::max();
                double bottom = left;
                double right = std::numeric_limits<double>::lowest();
                double top = right;
                polygon->GetBounds(left, bottom, right, top);
                include(left, bottom);
                include(right, top);
            }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!finite)
        return std::nullopt;
    if (box.IsEmpty())
        return box;
    const double margin = 1 + 0.01 * std::max(box.Width(), box.Height())
        + 1e-9 * std::max({std::abs(box.Left), std::abs(box.Right), std::abs(box.Bottom), std::abs(box.Top)});
    return TCadBox{box.Left - margin, box.Bottom - margin, box.Right + margin, box.Top + margin};
}

// The shape's host; nullopt when it cannot be read.
std::optional<TCaDigitizerShape*> HostOf(TCaDigitizerShape& Shape)
{
    try {
        return Shape.GetHostShape();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The host of an opening: that of its first hung vertex, as GetHostShape
// finds it (the kept point it reads besides belongs to construct pillars,
// which are no openings, and costs the kind's lookup). nullopt when the
// vertices cannot be read.
std::optional<TCaDigitizerShape*> OpeningHostOf(TCaDigitizerShape& Shape)
{
    try {
        const TCaPointList* points = Shape.GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i)
            if (auto* hung = FastCast<TCaBaseParasiticPoint>(points->GetPoint(i)))
                return hung->GetHostShape();
        return nullptr;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

TTouchFilter::TTouchFilter(TCaDigitizerShape& Shape) : FShape(&Shape), FBox(BoxOf(Shape))
{
    const std::optional<TCaDigitizerShape*> host = OpeningHostOf(Shape);
    FHost = host.value_or(nullptr);
    FHostUnknown = !host;
}

bool TTouchFilter::MayTouch(TCaDigitizerShape& Other) const
{
    if (!FBox || FHostUnknown || FHost == &Other)
        return true;
    const std::optional<TCadBox> box = BoxOf(Other);
    if (!box || FBox->Meets(*box))
        return true;
    // Apart, they touch only where one is an opening hung on the other.
    return HungOnShape(Other).value_or(true);
}

std::optional<bool> TTouchFilter::HungOnShape(TCaDigitizerShape& Other) const
{
    // An opening's host is the shape of the vertex its first hung point's
    // path names. Resolving that path for every opening of a large sheet
    // costs a lookup each; a vertex is found only under its own path, so an
    // opening whose path names none of this shape's vertices hangs elsewhere.
    try {
        const TCaPointList* points = Other.GetPointList();
        TCaBaseParasiticPoint* hung = nullptr;
        for (int i = 0; points && !hung && i < points->GetCount(); ++i)
            hung = FastCast<TCaBaseParasiticPoint>(points->GetPoint(i));
        if (!hung)
            return false;
        const std::vector<std::string>& paths = VertexPaths();
        if (std::find(paths.begin(), paths.end(), hung->GetFirstPath()) == paths.end())
            return false;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const std::optional<TCaDigitizerShape*> host = OpeningHostOf(Other);
    return !host || *host == FShape;
}

const std::vector<std::string>& TTouchFilter::VertexPaths() const
{
    if (!FVertexPaths) {
        std::vector<std::string> paths;
        if (const TCaPointList* own = FShape->GetPointList())
            for (int i = 0; i < own->GetCount(); ++i)
                paths.push_back(own->GetPoint(i)->GetIDPath());
        FVertexPaths = std::move(paths);
    }
    return *FVertexPaths;
}

std::vector<std::vector<std::size_t>> TouchCandidates(const std::vector<TCaDigitizerShape*>& Shapes)
{
    const std::size_t count = Shapes.size();
    std::vector<std::vector<std::size_t>> candidates(count);
    std::vector<TCadBox> boxes(count);
    std::vector<std::size_t> unbounded;
    TCadBox extents;
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::optional<TCadBox> box = BoxOf(*Shapes[i])) {
            boxes[i] = *box;
            if (!box->IsEmpty())
                extents.Include(*box);
        } else {
            unbounded.push_back(i);
        }
    }
    cad::TCadGridIndex grid;
    grid.Build(boxes, extents);
    const auto pair = [&](std::size_t A, std::size_t B) {
        if (A != B)
            candidates[std::min(A, B)].push_back(std::max(A, B));
    };
    for (std::size_t i = 0; i < count; ++i)
        if (!boxes[i].IsEmpty())
            for (const int j : grid.Query(boxes[i]))
                if (static_cast<std::size_t>(j) > i)
                    candidates[i].push_back(static_cast<std::size_t>(j));
    for (const std::size_t i : unbounded)
        for (std::size_t j = 0; j < count; ++j)
            pair(i, j);
    // An opening touches its host whatever their outlines.
    std::unordered_map<const TCaDigitizerShape*, std::size_t> indexOf;
    for (std::size_t i = 0; i < count; ++i)
        indexOf.emplace(Shapes[i], i);
    for (std::size_t i = 0; i < count; ++i) {
        TCaDigitizerShape* host = HostOf(*Shapes[i]).value_or(nullptr);
        if (const auto found = host ? indexOf.find(host) : indexOf.end(); found != indexOf.end())
            pair(i, found->second);
    }
    for (std::vector<std::size_t>& list : candidates) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return candidates;
}

} // namespace kvld

namespace kvld {
namespace {

// One list's plan shapes in order with the boxes BoxOf gave when last read.
struct TKeptBoxes {
    std::vector<TCaDigitizerShape*> FShapes;
    std::unordered_map<const TCaDigitizerShape*, std::size_t> FPlace;
    std::vector<TCadBox> FBoxes;
    // Handed out every time: no box, one vertex (a footing's outline follows
    // its section), a point graphic or an arc.
    std::vector<std::uint8_t> FAlways;
    std::vector<std::size_t> FAlwaysList;
    // An opening's box is kept as any other (it is read again when its host
    // moves it); it touches its host wherever it lies, so the openings are
    // also found by the path of the host vertex their first hung point names.
    std::vector<std::string> FHungPath;
    std::unordered_map<std::string, std::vector<std::size_t>> FHungOn;
    // Read again since the grid was built. Each is filed under the cells of
    // a grid as fine as the built one that its box met when read (a box
    // meeting many cells is kept aside), so that a question compares the
    // loose boxes near it rather than all of them.
    std::vector<std::uint8_t> FIsLoose;
    std::vector<std::size_t> FLoose;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> FLooseCells;
    std::vector<std::size_t> FLooseWide;
    // Places filed since the grid was built, old ones included: a shape
    // moved again and again is filed each time.
    std::size_t FLooseFiled = 0;
    double FCellLeft = 0;
    double FCellBottom = 0;
    double FCellWidth = 1;
    double FCellHeight = 1;
    cad::TCadGridIndex FGrid;
    // The list's order must be collected again.
    bool FStale = true;
};

struct TKeptLists {
    std::unordered_map<const TCaShapeList*, TKeptBoxes> FLists;
    std::unordered_set<const TCaDigitizerShape*> FChanged;
    std::uint64_t FRestoreSerial = 0;
    std::uint64_t FReads = 0;
};

// Never destroyed: shapes freed while the program ends still send their notice.
TKeptLists& Kept()
{
    static auto* kept = new TKeptLists;
    return *kept;
}

// The path of the host vertex that the shape's first hung point names, as
// TTouchFilter::HungOnShape reads it; empty without a hung point, nullopt
// when the vertices cannot be read.
std::optional<std::string> HungPathOf(TCaDigitizerShape& Shape)
{
    try {
        const TCaPointList* points = Shape.GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i)
            if (auto* hung = FastCast<TCaBaseParasiticPoint>(points->GetPoint(i)))
                return hung->GetFirstPath();
        return std::string();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The shape at Index filed under the host vertex path it hangs on.
void FileHung(TKeptBoxes& Boxes, std::size_t Index, std::string Path)
{
    std::string& filed = Boxes.FHungPath[Index];
    if (filed == Path)
        return;
    if (!filed.empty())
        if (const auto found = Boxes.FHungOn.find(filed); found != Boxes.FHungOn.end()) {
            std::erase(found->second, Index);
            if (found->second.empty())
                Boxes.FHungOn.erase(found);
        }
    filed = std::move(Path);
    if (!filed.empty())
        Boxes.FHungOn[filed].push_back(Index);
}

// Whether a point's host search may reach beyond the box of the shape's
// vertices and band by more than its pixel tolerance: a point graphic is hit
// within its door or window rectangle, an arc within its drawn outline.
bool ReachesOutsideBand(TCaDigitizerShape& Shape)
{
    try {
        if (dynamic_cast<TCaShapePoint*>(Shape.GetShapeGraphic()))
            return true;
        const TCaPointList* points = Shape.GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i)
            if (const auto* drawn = dynamic_cast<const TCaDigitizerPoint*>(points->GetPoint(i)); drawn && drawn->GetArc())
                return true;
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

// The box widened to where a point finds the shape as its host, short of the
// pixel tolerance: a point is caught inside the band drawn along a segment of
// the fill-up points, which lies within the line width and the band's offset
// of that segment (a band of width w offset by p from its base line keeps
// within w/2 + |p - w/2|, or w when drawn to one side). nullopt when its
// figures cannot be read.
std::optional<TCadBox> HostReachBox(TCaDigitizerShape& Shape, TCadBox Box)
{
    try {
        // As the band reads them: from its graphic's data.
        TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
        auto* data = graphic ? dynamic_cast<TCaDigitizerShapeData*>(graphic->GetData()) : nullptr;
        if (const TCaPointList* fills = data ? data->GetFillUpPointList() : nullptr)
            for (int i = 0; i < fills->GetCount(); ++i) {
                const double x = fills->GetPoint(i)->GetX();
                const double y = fills->GetPoint(i)->GetY();
                if (!std::isfinite(x) || !std::isfinite(y))
                    return std::nullopt;
                Box.Include(cad::TCadPoint{x, y});
            }
        double offset = 0;
        if (auto* band = data ? dynamic_cast<TCaLineAreaData*>(data->GetExtendShapeData()) : nullptr)
            offset = band->GetPX();
        const double reach = std::max(std::abs(Shape.GetLineWidth()), 1.0) + std::abs(offset);
        if (!std::isfinite(reach))
            return std::nullopt;
        return TCadBox{Box.Left - reach, Box.Bottom - reach, Box.Right + reach, Box.Top + reach};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ReadBox(TKeptBoxes& Boxes, std::size_t Index)
{
    TCaDigitizerShape& shape = *Boxes.FShapes[Index];
    ++Kept().FReads;
    std::optional<TCadBox> box = BoxOf(shape);
    const TCaPointList* points = shape.GetPointList();
    if (box && !box->IsEmpty())
        box = HostReachBox(shape, *box);
    std::optional<std::string> hungPath = HungPathOf(shape);
    const bool always = !box || !hungPath || (points && points->GetCount() == 1) || ReachesOutsideBand(shape);
    Boxes.FBoxes[Index] = box && !always ? *box : TCadBox{};
    FileHung(Boxes, Index, always ? std::string() : std::move(*hungPath));
    if (always && !Boxes.FAlways[Index])
        Boxes.FAlwaysList.push_back(Index);
    Boxes.FAlways[Index] = always;
}

// The cells of the loose boxes' grid that a box covers, clamped far outside
// any drawing.
struct TCellRange {
    std::int64_t FLeft = 0;
    std::int64_t FBottom = 0;
    std::int64_t FRight = -1;
    std::int64_t FTop = -1;
    std::uint64_t Count() const
    {
        return FRight < FLeft || FTop < FBottom
            ? 0
            : static_cast<std::uint64_t>(FRight - FLeft + 1) * static_cast<std::uint64_t>(FTop - FBottom + 1);
    }
};

std::int64_t CellOf(double Value, double Origin, double Size)
{
    constexpr double kLimit = 1 << 30;
    const double cell = std::floor((Value - Origin) / Size);
    if (!(cell > -kLimit)) // also NaN
        return static_cast<std::int64_t>(-kLimit);
    return static_cast<std::int64_t>(std::min(cell, kLimit));
}

TCellRange CellsOf(const TKeptBoxes& Boxes, const TCadBox& Box)
{
    return {CellOf(Box.Left, Boxes.FCellLeft, Boxes.FCellWidth), CellOf(Box.Bottom, Boxes.FCellBottom, Boxes.FCellHeight),
            CellOf(Box.Right, Boxes.FCellLeft, Boxes.FCellWidth), CellOf(Box.Top, Boxes.FCellBottom, Boxes.FCellHeight)};
}

std::uint64_t CellKey(std::int64_t X, std::int64_t Y)
{
    return (static_cast<std::uint64_t>(X + (std::int64_t{1} << 31)) << 32)
        | static_cast<std::uint64_t>(Y + (std::int64_t{1} << 31));
}

// The loose shape at Index filed where its box lies now; where it lay before
// it is still listed, and compared with its box when asked.
void FileLoose(TKeptBoxes& Boxes, std::size_t Index)
{
    constexpr std::uint64_t kMaxCells = 64;
    const TCadBox& box = Boxes.FBoxes[Index];
    if (box.IsEmpty()) // meets nothing
        return;
    const TCellRange cells = CellsOf(Boxes, box);
    if (cells.Count() > kMaxCells) {
        Boxes.FLooseWide.push_back(Index);
        ++Boxes.FLooseFiled;
        return;
    }
    Boxes.FLooseFiled += cells.Count();
    for (std::int64_t y = cells.FBottom; y <= cells.FTop; ++y)
        for (std::int64_t x = cells.FLeft; x <= cells.FRight; ++x)
            Boxes.FLooseCells[CellKey(x, y)].push_back(Index);
}

// The loose shapes whose boxes meet Box, some more than once.
void LooseMeeting(const TKeptBoxes& Boxes, const TCadBox& Box, std::vector<std::size_t>& Found)
{
    const auto take = [&](std::size_t I) {
        if (Boxes.FBoxes[I].Meets(Box))
            Found.push_back(I);
    };
    const TCellRange cells = Box.IsEmpty() ? TCellRange{} : CellsOf(Boxes, Box);
    if (cells.Count() > Boxes.FLoose.size()) {
        std::for_each(Boxes.FLoose.begin(), Boxes.FLoose.end(), take);
        return;
    }
    std::for_each(Boxes.FLooseWide.begin(), Boxes.FLooseWide.end(), take);
    for (std::int64_t y = cells.FBottom; y <= cells.FTop; ++y)
        for (std::int64_t x = cells.FLeft; x <= cells.FRight; ++x)
            if (const auto filed = Boxes.FLooseCells.find(CellKey(x, y)); filed != Boxes.FLooseCells.end())
                std::for_each(filed->second.begin(), filed->second.end(), take);
}

void BuildGrid(TKeptBoxes& Boxes)
{
    TCadBox extents;
    for (const TCadBox& box : Boxes.FBoxes)
        if (!box.IsEmpty())
            extents.Include(box);
    Boxes.FGrid.Build(Boxes.FBoxes, extents);
    // The loose boxes' cells as many as the built grid's, none under 1 mm.
    const double side = std::clamp(std::floor(std::sqrt(static_cast<double>(Boxes.FBoxes.size()))), 1.0, 1024.0);
    Boxes.FCellLeft = extents.IsEmpty() ? 0 : extents.Left;
    Boxes.FCellBottom = extents.IsEmpty() ? 0 : extents.Bottom;
    Boxes.FCellWidth = std::max(extents.Width() / side, 1.0);
    Boxes.FCellHeight = std::max(extents.Height() / side, 1.0);
    Boxes.FLooseCells.clear();
    Boxes.FLooseWide.clear();
    Boxes.FLooseFiled = 0;
    for (const std::size_t i : Boxes.FLoose)
        Boxes.FIsLoose[i] = 0;
    Boxes.FLoose.clear();
    Boxes.FAlwaysList.clear();
    for (std::size_t i = 0; i < Boxes.FAlways.size(); ++i)
        if (Boxes.FAlways[i])
            Boxes.FAlwaysList.push_back(i);
}

// The list's order collected again; boxes of shapes still held are kept.
void Collect(TKeptBoxes& Boxes, TCaShapeList& List)
{
    TKeptBoxes fresh;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* shape = dynamic_cast<TCaDigitizerShape*>(List.GetItem(i)))
            fresh.FShapes.push_back(shape);
    const std::size_t count = fresh.FShapes.size();
    fresh.FBoxes.resize(count);
    fresh.FAlways.resize(count);
    fresh.FIsLoose.resize(count);
    fresh.FHungPath.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        fresh.FPlace.emplace(fresh.FShapes[i], i);
        if (const auto held = Boxes.FPlace.find(fresh.FShapes[i]); held != Boxes.FPlace.end()) {
            fresh.FBoxes[i] = Boxes.FBoxes[held->second];
            fresh.FAlways[i] = Boxes.FAlways[held->second];
            FileHung(fresh, i, Boxes.FHungPath[held->second]);
        } else {
            ReadBox(fresh, i);
        }
    }
    BuildGrid(fresh);
    fresh.FStale = false;
    Boxes = std::move(fresh);
}

// Every announced change read into the lists that hold the shape; all
// forgotten when an undo or a redo wrote pages back.
void TakeNotices(TKeptLists& Lists)
{
    const std::uint64_t restored = TCaUndoRedoManager::GetInstance().RestoreSerial();
    if (restored != Lists.FRestoreSerial) {
        Lists.FRestoreSerial = restored;
        Lists.FLists.clear();
        Lists.FChanged.clear();
        return;
    }
    if (Lists.FChanged.empty())
        return;
    for (auto& [list, boxes] : Lists.FLists) {
        for (const TCaDigitizerShape* shape : Lists.FChanged)
            if (const auto found = boxes.FPlace.find(shape); found != boxes.FPlace.end()) {
                ReadBox(boxes, found->second);
                FileLoose(boxes, found->second);
                if (!boxes.FIsLoose[found->second]) {
                    boxes.FIsLoose[found->second] = 1;
                    boxes.FLoose.push_back(found->second);
                }
            }
    }
    Lists.FChanged.clear();
}

// The list's boxes brought up to date with the notices taken since.
TKeptBoxes& KeptBoxesOf(TCaShapeList& List)
{
    TKeptLists& lists = Kept();
    TakeNotices(lists);
    TKeptBoxes& boxes = lists.FLists[&List];
    if (boxes.FStale)
        Collect(boxes, List);
    // The grid again once the boxes read one by one, or the places they were
    // filed under, outweigh it.
    if (boxes.FLoose.size() > 64 + boxes.FShapes.size() / 8 || boxes.FLooseFiled > 4 * (64 + boxes.FShapes.size()))
        BuildGrid(boxes);
    return boxes;
}

// The shapes whose kept boxes meet Box, those handed out every time, the one
// at Extra and those hung on a vertex of HostPaths, in the list's order.
std::vector<TCaDigitizerShape*> NearIn(const TKeptBoxes& Boxes, const TCadBox& Box, const TCaDigitizerShape* Extra,
                                       const std::vector<std::string>& HostPaths = {})
{
    const TKeptBoxes& boxes = Boxes;
    const TCadBox& box = Box;
    std::vector<std::size_t> found;
    if (!box.IsEmpty())
        for (const int i : boxes.FGrid.Query(box))
            found.push_back(static_cast<std::size_t>(i));
    LooseMeeting(boxes, box, found);
    // Those no longer handed out every time stay listed until the grid is built again.
    std::copy_if(boxes.FAlwaysList.begin(), boxes.FAlwaysList.end(), std::back_inserter(found),
                 [&](std::size_t i) { return boxes.FAlways[i] != 0; });
    if (const auto extra = Extra ? boxes.FPlace.find(Extra) : boxes.FPlace.end(); extra != boxes.FPlace.end())
        found.push_back(extra->second);
    for (const std::string& path : HostPaths)
        if (const auto hung = boxes.FHungOn.find(path); hung != boxes.FHungOn.end())
            found.insert(found.end(), hung->second.begin(), hung->second.end());
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<TCaDigitizerShape*> shapes;
    shapes.reserve(found.size());
    for (const std::size_t i : found)
        shapes.push_back(boxes.FShapes[i]);
    return shapes;
}

} // namespace

std::vector<TCaDigitizerShape*> TouchCandidatesIn(TCaShapeList& List, const TTouchFilter& Filter)
{
    TKeptBoxes& boxes = KeptBoxesOf(List);
    if (Filter.MayTouchAll())
        return boxes.FShapes;
    if (boxes.FHungOn.empty())
        return NearIn(boxes, *Filter.Box(), Filter.Host());
    try {
        return NearIn(boxes, *Filter.Box(), Filter.Host(), Filter.VertexPaths());
    } catch (const std::exception&) {
        // Which openings hang on the shape cannot be told.
        return boxes.FShapes;
    }
}

std::vector<TCaDigitizerShape*> HostCandidatesIn(TCaShapeList& List, const cad::TCadBox& Box)
{
    return NearIn(KeptBoxesOf(List), Box, nullptr);
}

TCaShapeList* KeptShapeListOf(const TObject* Owner)
{
    if (!Owner)
        return nullptr;
    for (const auto& entry : Kept().FLists)
        if (entry.first->GetOwner() == Owner)
            return const_cast<TCaShapeList*>(entry.first);
    return nullptr;
}

void NoteShapeGeometryChanged(TCaDigitizerShape& Shape)
{
    if (TKeptLists& lists = Kept(); !lists.FLists.empty())
        lists.FChanged.insert(&Shape);
}

void NoteShapeAppended(TCaShapeList& List, TObject* Item)
{
    TKeptLists& lists = Kept();
    const auto found = lists.FLists.find(&List);
    if (found == lists.FLists.end())
        return;
    TKeptBoxes& boxes = found->second;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Item);
    if (boxes.FStale || !shape)
        return;
    if (boxes.FPlace.count(shape)) {
        boxes.FStale = true;
        return;
    }
    // Its vertices usually follow: the box is read at the next question.
    const std::size_t index = boxes.FShapes.size();
    boxes.FShapes.push_back(shape);
    boxes.FPlace.emplace(shape, index);
    boxes.FBoxes.emplace_back();
    boxes.FAlways.push_back(0);
    boxes.FIsLoose.push_back(0);
    boxes.FHungPath.emplace_back();
    lists.FChanged.insert(shape);
}

void NoteShapeListChanged(TCaShapeList& List)
{
    if (TKeptLists& lists = Kept(); !lists.FLists.empty())
        if (const auto found = lists.FLists.find(&List); found != lists.FLists.end())
            found->second.FStale = true;
}

void NoteShapeFreed(TCaDigitizerShape& Shape)
{
    TKeptLists& lists = Kept();
    if (lists.FLists.empty())
        return;
    lists.FChanged.erase(&Shape);
    // Its address may come back with another shape: nothing of it is kept.
    for (auto& [list, boxes] : lists.FLists)
        if (const auto found = boxes.FPlace.find(&Shape); found != boxes.FPlace.end()) {
            boxes.FShapes[found->second] = nullptr;
            boxes.FPlace.erase(found);
            boxes.FStale = true;
        }
}

void NoteShapeListFreed(TCaShapeList& List)
{
    if (TKeptLists& lists = Kept(); !lists.FLists.empty())
        lists.FLists.erase(&List);
}

std::uint64_t KeptShapeBoxReads() { return Kept().FReads; }

} // namespace kvld
