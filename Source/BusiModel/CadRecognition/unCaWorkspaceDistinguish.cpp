/*
 * Finds rectangular frames in a drawing and records them as workspaces. PickFrameAt takes a click
 * on a four-vertex polyline or on a line and fills the sample lists with entities like it;
 * FindFrames later turns those lists into records. A polyline is a frame by itself, while lines
 * must first be joined with their neighbours into a rectangle. Both paths share the sample lists,
 * and the neighbour search also trims the line list, so loops over it need a copy.
 */
#include "BusiModel/CadRecognition/unCaWorkspaceDistinguish.h"

#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include <vector>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadPoint;

KVLD_DEFINE_CLASS(TCaWorkspaceDistinguish, TCaCADDistinguishBase, nullptr, {})

namespace {

bool IsLine(const TCadEntity* Entity) { return Entity && kvld::IsCadEntityOf(*Entity, "TsgDXFLine"); }

} // namespace

TCaWorkspaceDistinguish::TCaWorkspaceDistinguish(TObject* Command) : TCaCADDistinguishBase(Command) {}

std::optional<TCadEntityHandle> TCaWorkspaceDistinguish::PickFrameAt(double X, double Y)
{
    const std::optional<TCadEntityHandle> picked = EntityAt(X, Y);
    const TCadEntity* entity = picked ? Entity(*picked) : nullptr;
    if (!entity)
        return std::nullopt;
    // A four-vertex polyline is settled here: if its box fails the frame test, the pick ends
    // without trying it as a line.
    if (IsFourVertexPolyline(entity)) {
        const kvld::cad::TCadBox& box = entity->Extents;
        if (!IsFrameBox({box.Left, box.Bottom}, {box.Right, box.Top}))
            return std::nullopt;
        kvld::TCadEntityList& polylines = GetSamplePolylines();
        CollectLikeEntities(*picked, kvld::kCadModelSpace, false, &polylines);
        polylines.Add(*picked);
        return picked;
    }
    return PickFrameLine(*picked);
}

std::optional<TCadEntityHandle> TCaWorkspaceDistinguish::PickFrameLine(const TCadEntityHandle& Line)
{
    if (!IsLine(Entity(Line)) || !IsFrameLine(Line))
        return std::nullopt;
    kvld::TCadEntityList& lines = GetSampleLines();
    // Collected before the test because LineClosesFrame looks for neighbours in this very list.
    // The collected lines stay listed even when the pick is refused.
    CollectLikeEntities(Line, kvld::kCadModelSpace, false, &lines);
    if (!LineClosesFrame(Line))
        return std::nullopt;
    GetSampleLines().Add(Line);
    return Line;
}

void TCaWorkspaceDistinguish::CollectFrameNeighbours(const TCadEntityHandle& Line, kvld::TCadEntityList& Candidates,
                                                     kvld::TCadEntityList& Out, const kvld::TCadEntityList* Skip)
{
    // Out starts empty and stays so if Line is not a usable line, which callers see as too few
    // sides.
    Out.Clear();
    const TCadEntity* line = Entity(Line);
    if (!IsLine(line) || line->Points.size() < 2)
        return;
    std::vector<TCadEntityHandle> kept;
    // Walks backwards, so kept ends up reversed and is read in reverse below. Candidates A, x, B,
    // C with x failing the test give kept C, B, A, and the list becomes A, B, C again.
    for (std::size_t k = Candidates.Count(); k-- > 0;) {
        const TCadEntityHandle candidate = Candidates[k];
        if (!IsFrameLine(candidate))
            continue;
        kept.push_back(candidate);
        // Lines passed over here are already in kept, so skipping them as neighbours does not
        // remove them from the candidates.
        if (candidate == Line || (Skip && Skip->Contains(candidate)))
            continue;
        CollectCornerLine(line->Points[0], line->Points[1], &Out, &candidate);
    }
    if (kept.size() != Candidates.Count()) {
        Candidates.Clear();
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            Candidates.Add(*it);
    }
    // The line counts as one of its own neighbours, so a full rectangle shows up as at least four
    // entries.
    Out.Add(Line);
}

bool TCaWorkspaceDistinguish::LineClosesFrame(const TCadEntityHandle& Line)
{
    kvld::TCadEntityList neighbours;
    CollectFrameNeighbours(Line, GetSampleLines(), neighbours);
    TCadPoint min;
    TCadPoint max;
    // The rectangle search runs only when four sides are possible; its corners are discarded, as
    // only the answer matters here.
    return neighbours.Count() >= 4 && FindRectangleOfLine(Line, neighbours, min, max, nullptr);
}

// One polyline can be a frame alone, but lines need four. This says only that a search is
// worthwhile, not that it will find a frame.
bool TCaWorkspaceDistinguish::HasCandidates() { return !GetSamplePolylines().IsEmpty() || GetSampleLines().Count() >= 4; }

void TCaWorkspaceDistinguish::AppendRecord(TCaWorkspaceDataList& List, TCadPoint First, TCadPoint Second)
{
    auto record = kvld::MakeUnrecorded<TCaWorkspaceData>();
    record->SetCadCorners({First.X, First.Y, Second.X, Second.Y});
    CadToImage(First.X, First.Y, record->BeginPoint().X, record->BeginPoint().Y);
    CadToImage(Second.X, Second.Y, record->EndPoint().X, record->EndPoint().Y);
    record->HasWorkspace = true;
    // The list takes over the record from here, hence the release.
    List.Add(record.release());
}

bool TCaWorkspaceDistinguish::AdmitLineFrame(TCaWorkspaceDataList& List, double AX, double AY, double BX,
                                             double BY) const
{
    // Of nested frames the inner one stays. A new frame from (10, 90) to (90, 10) removes one
    // found from (0, 100) to (100, 0). At most one record goes, searched from the last back.
    for (int i = List.Count(); i-- > 0;) {
        const TCaWorkspaceData* found = List.GetWorkspace(i);
        if (found && AX > found->BeginPoint().X && BX < found->EndPoint().X && AY < found->BeginPoint().Y &&
            BY > found->EndPoint().Y) {
            List.Delete(i);
            break;
        }
    }
    // The reverse case: a new frame that encloses a recorded one is refused. The comparisons are
    // strict, so frames sharing a side do not count as nested.
    for (int i = 0; i < List.Count(); ++i) {
        const TCaWorkspaceData* found = List.GetWorkspace(i);
        if (found && found->BeginPoint().X > AX && found->EndPoint().X < BX && found->BeginPoint().Y < AY &&
            found->EndPoint().Y > BY)
            return false;
    }
    return true;
}

void TCaWorkspaceDistinguish::FindFrames(TCaWorkspaceDataList& List)
{
    List.Clear();
    if (!GetCADDrawing())
        return;
    kvld::TCadEntityList& polylines = GetSamplePolylines();
    for (const TCadEntityHandle& handle : polylines) {
        const TCadEntity* polyline = Entity(handle);
        if (!polyline)
            continue;
        const kvld::cad::TCadBox& box = polyline->Extents;
        // Tested again because the list also holds polylines collected for their likeness to the
        // sample, whose boxes were not checked at the pick.
        if (IsFrameBox({box.Left, box.Bottom}, {box.Right, box.Top}))
            AppendRecord(List, {box.Left, box.Top}, {box.Right, box.Bottom});
    }
    kvld::TCadEntityList& lines = GetSampleLines();
    // Passed for writing only to FindRectangleOfLine; lines listed here neither start a new frame
    // nor serve as neighbours.
    kvld::TCadEntityList used;
    // The neighbour search drops short lines from the candidates as it goes.
    const std::vector<TCadEntityHandle> order(lines.begin(), lines.end());
    for (const TCadEntityHandle& line : order) {
        // The copied order can still name lines that an earlier round dropped from the candidates.
        if (used.Contains(line) || !lines.Contains(line))
            continue;
        kvld::TCadEntityList neighbours;
        CollectFrameNeighbours(line, lines, neighbours, &used);
        if (neighbours.Count() <= 3)
            continue;
        TCadPoint min;
        TCadPoint max;
        if (!FindRectangleOfLine(line, neighbours, min, max, &used))
            continue;
        double ax = 0, ay = 0, bx = 0, by = 0;
        // Recorded begin and end points are in image coordinates, so the corners are converted
        // before they are compared with them.
        CadToImage(min.X, min.Y, ax, ay);
        CadToImage(max.X, max.Y, bx, by);
        if (AdmitLineFrame(List, ax, ay, bx, by))
            AppendRecord(List, min, max);
    }
}

std::string TCaWorkspaceDistinguish::FindName(const kvld::TCadRect& Rect) const
{
    std::string name;
    const kvld::cad::TCadDocument* drawing = GetCADDrawing();
    if (!drawing)
        return name;
    const TCaCadGraphic& graphic = *Graphic();
    // The best score and the name are carried through the whole scan, so each text competes with
    // the best found so far. Without a suitable text the name stays empty.
    int best = 0;
    for (std::size_t i = 0; i < drawing->Entities.size(); ++i) {
        if (!graphic.IsEntityVisible(i))
            continue;
        const TCadEntityHandle handle = graphic.HandleOf(-1, i);
        if (IsEntityInRect(handle, Rect))
            FindBestTitleText(handle, best, name);
    }
    return name;
}
