/*
 * Turns handles and picks on the bound CAD drawing into entity lists, rectangles and texts for the
 * recognition engines built on it. Handles are resolved through the image's graphic, so without an
 * image lookups find nothing and the layer collectors do nothing. Those collectors share one walk
 * that filters by work area, layer and a class test, after matching the caller's list to the
 * drawing's load generation. The methods that read texts out of an entity share one recursive
 * visitor that looks into inserted blocks. The size tests need a coordinate translation from the
 * owner chain and answer false when there is none.
 */
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadPoint;

KVLD_DEFINE_CLASS(TCaCADDistinguishBase, TObject, nullptr, {})

namespace {

constexpr std::string_view kTextClass = "TsgDXFText";
constexpr std::string_view kLineClass = "TsgDXFLine";
constexpr std::string_view kPolylineClass = "TsgDXFPolyline";
// Owners are asked at most this far up, so that an owner loop cannot hang the walk.
constexpr int kMaxOwnerSteps = 64;
// In drawing units and per axis. Only the rectangle chain uses it; the corner and opposite tests
// compare with the much tighter Equal.
constexpr double kChainTolerance = 1e-4;
constexpr std::size_t kMaxTitleLength = 20;

// Matches the class name itself, so descendants fail here although IsText accepts them.
bool IsClass(const TCadEntity& Entity, std::string_view Name)
{
    return kvld::SameText(kvld::cad::CadClassOf(Entity).Name, Name);
}

bool SameLayer(const TCadDocument& Document, const TCadEntity& A, const TCadEntity& B)
{
    return kvld::SameText(kvld::LayerNameOf(Document, A), kvld::LayerNameOf(Document, B));
}

bool Near(double A, double B) { return std::abs(A - B) <= kChainTolerance; }
bool SamePoint(TCadPoint P, TCadPoint Q) { return Near(P.X, Q.X) && Near(P.Y, Q.Y); }
// Tells a turn from a straight run for lines parallel to the axes: after (0,0)-(10,0), a next end
// at (0,5) differs on both axes, while (-5,0) shares Y and is refused.
bool DiffersOnBothAxes(TCadPoint P, TCadPoint Q) { return !Near(P.X, Q.X) && !Near(P.Y, Q.Y); }

// Equal within a relative 1e-12 (at least 1e-12).
bool Equal(double A, double B)
{
    // The tolerance grows with the values: at 21000 it is 2.1e-8, while near zero the floor of
    // 1e-12 takes over.
    return std::abs(A - B) <= std::max(1e-12, 1e-12 * std::max(std::abs(A), std::abs(B)));
}
bool EqualPoint(TCadPoint P, TCadPoint Q) { return Equal(P.X, Q.X) && Equal(P.Y, Q.Y); }
bool DiffersBoth(TCadPoint P, TCadPoint Q) { return !Equal(P.X, Q.X) && !Equal(P.Y, Q.Y); }

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

// Visits the texts of an entity in stored order: a text itself, the entities of
// an insert's block (nested as deep as drawing goes).
template <class Visit> void VisitTexts(const TCadDocument& Document, const TCadEntity& Entity, Visit&& Seen, int Depth = 0)
{
    if (TCaCADDistinguishBase::IsText(&Entity)) {
        Seen(Entity);
        return;
    }
    // The index test keeps an insert without a valid block from reading outside Blocks, and the
    // depth limit ends the recursion when blocks contain each other.
    if (Entity.Kind != TCadEntityKind::Insert || Entity.Block < 0 ||
        Entity.Block >= static_cast<int>(Document.Blocks.size()) || Depth >= kvld::cad::kMaxBlockDepth)
        return;
    for (const TCadEntity& child : Document.Blocks[Entity.Block].Entities)
        VisitTexts(Document, child, Seen, Depth + 1);
}

} // namespace

TCaCADDistinguishBase::TCaCADDistinguishBase(TObject* Command) : FCommand(Command) {}

// The command, the image and the translation are held as plain pointers and are not deleted here,
// so they must outlive their use by the engine.
TCaCADDistinguishBase::~TCaCADDistinguishBase() = default;

bool TCaCADDistinguishBase::SetCadImage(TCaCadImage* Image)
{
    if (!Image)
        return false;
    FCadImage = Image;
    return true;
}

// Asks the engine itself first, then goes up owner by owner. A walk that finds nothing stores
// nothing, so the next call tries again, for example after an owner has been set.
ICaCoordTranslation* TCaCADDistinguishBase::GetCoordTranslation()
{
    if (FCoordTranslation)
        return FCoordTranslation;
    // Both pointers stand for the same object, one to test for the translation and one to reach
    // the next owner; they have to advance together.
    TObject* current = this;
    ICaOwnerLink* link = this;
    for (int step = 0; link && link->GetOwner() && step < kMaxOwnerSteps; ++step) {
        if (auto* translation = dynamic_cast<ICaCoordTranslation*>(current)) {
            FCoordTranslation = translation;
            break;
        }
        current = link->GetOwner();
        link = dynamic_cast<ICaOwnerLink*>(current);
        // An owner without an owner link is the end of the chain, so it is asked here, as the loop
        // condition would stop before testing it.
        if (!link) {
            FCoordTranslation = dynamic_cast<ICaCoordTranslation*>(current);
            break;
        }
    }
    return FCoordTranslation;
}

const TCaCadGraphic* TCaCADDistinguishBase::Graphic() const
{
    return FCadImage ? &FCadImage->GetCadGraphic() : nullptr;
}

const TCadDocument* TCaCADDistinguishBase::GetCADDrawing() const
{
    const TCaCadGraphic* graphic = Graphic();
    if (!graphic)
        return nullptr;
    // Raised before any handle is looked up by the collectors, so a drawing that is not loaded is
    // reported instead of looking like an empty result.
    if (!graphic->IsLoaded())
        throw kvld::Exception(kCadImageNotLoading);
    return &graphic->GetDocument();
}

const TCadEntity* TCaCADDistinguishBase::Entity(const kvld::cad::TCadEntityHandle& Handle) const
{
    const TCaCadGraphic* graphic = Graphic();
    return graphic ? graphic->Resolve(Handle) : nullptr;
}

bool TCaCADDistinguishBase::IsPointInWorkArea(double X, double Y) const
{
    const TCaCadGraphic* graphic = Graphic();
    return graphic && graphic->IsPointInWorkArea(X, Y);
}

bool TCaCADDistinguishBase::IsEntityInWorkArea(const kvld::cad::TCadEntityHandle& Handle) const
{
    const TCadEntity* entity = Entity(Handle);
    // Graphic() cannot be null here, because Entity only finds something through it.
    return entity && Graphic()->IsBoxInWorkArea(entity->Extents);
}

std::optional<kvld::cad::TCadEntityHandle> TCaCADDistinguishBase::EntityAt(double X, double Y) const
{
    const TCaCadGraphic* graphic = Graphic();
    return graphic ? graphic->EntityAt(X, Y) : std::nullopt;
}

// The common walk of the layer collectors. Taken is the last test and sees only candidates that
// passed the others, so it can be limited to the class question.
template <class Take>
void TCaCADDistinguishBase::Collect(const kvld::cad::TCadEntityHandle& Reference, int Source, bool OnlyInWorkArea,
                                    kvld::TCadEntityList* List, Take&& Taken)
{
    if (!List)
        return;
    const TCadDocument* document = GetCADDrawing();
    const TCadEntity* reference = Entity(Reference);
    if (!document || !reference)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    // Must come before the first Contains: the list is matched to the current loading of the
    // drawing, so that handles of an earlier loading are not compared with new ones.
    List->Sync(graphic.GetGeneration());
    const auto offer = [&](const kvld::cad::TCadEntityHandle& Handle, const TCadEntity& Candidate) {
        // Contains lets a caller collect several times into the same list, from different samples,
        // without duplicates.
        if (Handle == Reference || List->Contains(Handle) ||
            (OnlyInWorkArea && !graphic.IsBoxInWorkArea(Candidate.Extents)))
            return;
        if (SameLayer(*document, *reference, Candidate) && Taken(Candidate))
            List->Add(Handle);
    };
    if (Source == kvld::kCadBlocks) {
        // Block definitions are walked directly, whether or not an insert uses them, and no
        // visibility test applies. The block number becomes part of the handle.
        for (std::size_t b = 0; b < document->Blocks.size(); ++b) {
            const std::vector<TCadEntity>& entities = document->Blocks[b].Entities;
            for (std::size_t i = 0; i < entities.size(); ++i)
                offer(graphic.HandleOf(static_cast<int>(b), i), entities[i]);
        }
    } else if (Source == kvld::kCadModelSpace) {
        // Hidden entities are left out in model space only. Block number -1 in the handle stands
        // for model space.
        for (std::size_t i = 0; i < document->Entities.size(); ++i)
            if (graphic.IsEntityVisible(i))
                offer(graphic.HandleOf(-1, i), document->Entities[i]);
    }
}

void TCaCADDistinguishBase::CollectWhere(const kvld::cad::TCadEntityHandle& Reference, int Source, bool OnlyInWorkArea,
                                         kvld::TCadEntityList* List,
                                         const std::function<bool(const kvld::cad::TCadEntity&)>& Taken)
{
    // Subclasses in other source files need this plain function, because the Collect template is
    // defined only here.
    Collect(Reference, Source, OnlyInWorkArea, List, Taken);
}

void TCaCADDistinguishBase::CollectLikeEntities(const kvld::cad::TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                                                kvld::TCadEntityList* List)
{
    const TCadEntity* sample = Entity(Sample);
    // An unresolved sample leaves the name empty, but that name is never compared, since Collect
    // returns before calling the test when the reference is missing.
    const std::string_view name = sample ? kvld::cad::CadClassOf(*sample).Name : std::string_view();
    Collect(Sample, Source, OnlyInWorkArea, List, [&](const TCadEntity& E) { return IsClass(E, name); });
}

void TCaCADDistinguishBase::CollectTextsOnLayer(const kvld::cad::TCadEntityHandle& Reference, int Source, bool OnlyInWorkArea,
                                                kvld::TCadEntityList* List)
{
    Collect(Reference, Source, OnlyInWorkArea, List, [](const TCadEntity& E) { return IsClass(E, kTextClass); });
}

void TCaCADDistinguishBase::CollectLinesOnTextLayer(const kvld::cad::TCadEntityHandle& Text, int Source, bool OnlyInWorkArea,
                                                    kvld::TCadEntityList* List)
{
    const TCadEntity* text = Entity(Text);
    if (!text || !IsClass(*text, kTextClass)) {
        // Still raised for a drawing that is not loaded, as every collector does.
        GetCADDrawing();
        return;
    }
    Collect(Text, Source, OnlyInWorkArea, List, [](const TCadEntity& E) { return IsClass(E, kLineClass); });
}

bool TCaCADDistinguishBase::HasTextOnLayer(const kvld::cad::TCadEntityHandle& Reference, int Source)
{
    const TCadDocument* document = GetCADDrawing();
    const TCadEntity* reference = Entity(Reference);
    if (!document || !reference)
        return false;
    const TCaCadGraphic& graphic = *Graphic();
    const auto isText = [&](const TCadEntity& E) { return IsClass(E, kTextClass) && SameLayer(*document, *reference, E); };
    if (Source == kvld::kCadBlocks)
        return std::any_of(document->Blocks.begin(), document->Blocks.end(), [&](const kvld::cad::TCadBlock& Block) {
            // The work area is tested once against the box of the whole block; after that one
            // matching text anywhere in the block is enough. In model space the box of the text
            // itself is tested.
            return graphic.IsBoxInWorkArea(Block.Extents) &&
                   std::any_of(Block.Entities.begin(), Block.Entities.end(), isText);
        });
    if (Source != kvld::kCadModelSpace)
        return false;
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if (graphic.IsEntityVisible(i) && isText(e) && graphic.IsBoxInWorkArea(e.Extents))
            return true;
    }
    return false;
}

bool TCaCADDistinguishBase::IsText(const TCadEntity* Entity)
{
    return Entity && kvld::cad::InheritsFrom(kvld::cad::CadClassOf(*Entity), kTextClass);
}

bool TCaCADDistinguishBase::IsFourVertexPolyline(const TCadEntity* Entity)
{
    return Entity && kvld::cad::InheritsFrom(kvld::cad::CadClassOf(*Entity), kPolylineClass) &&
           Entity->Points.size() == 4;
}

// Walks from the first end of Line towards its second end, taking one unvisited line per step. For
// (0,0)-(10,0) it may take (0,0)-(0,5), (0,5)-(10,5) and (10,5)-(10,0); the fourth line ends at
// (10,0), so Min is (0,0) and Max is (10,5). Min and Max stay untouched when nothing closes.
bool TCaCADDistinguishBase::FindRectangleOfLine(const kvld::cad::TCadEntityHandle& Line, const kvld::TCadEntityList& Candidates,
                                                TCadPoint& Min, TCadPoint& Max, kvld::TCadEntityList* Walked) const
{
    const TCadEntity* line = Entity(Line);
    if (!line || line->Kind != TCadEntityKind::Line || line->Points.size() < 2)
        return false;
    // The start line is recorded even if there are no candidates or no rectangle is found.
    if (Walked)
        Walked->Add(Line);
    if (Candidates.IsEmpty())
        return false;
    const TCadPoint p1 = line->Points[0];
    const TCadPoint p2 = line->Points[1];
    std::vector<bool> visited(Candidates.Count());
    // Candidates may include the start line; marking it visited keeps the chain from taking it as
    // its own neighbour.
    for (std::size_t k = 0; k < Candidates.Count(); ++k)
        visited[k] = Candidates[k] == Line;
    // s is the open end where the next line must join, e the other end of the line taken last, and
    // count the number of lines in the chain.
    TCadPoint s = p1;
    TCadPoint e = p2;
    int count = 1;
    bool found = false;
    // Corner is where the third and fourth lines meet, diagonally opposite p1, so these two points
    // alone span the box.
    const auto close = [&](TCadPoint Corner) {
        found = true;
        Min = {std::min(p1.X, Corner.X), std::min(p1.Y, Corner.Y)};
        Max = {std::max(p1.X, Corner.X), std::max(p1.Y, Corner.Y)};
    };
    while (!(s == p2) && count != 0) {
        bool matched = false;
        // Searches from the last candidate to the first and takes the first fit. The decrement
        // happens in the condition, so k is a valid index inside the body.
        for (std::size_t k = Candidates.Count(); k-- > 0 && !matched;) {
            const TCadEntity* c = visited[k] ? nullptr : Entity(Candidates[k]);
            if (!c || c->Kind != TCadEntityKind::Line || c->Points.size() < 2)
                continue;
            const TCadPoint c1 = c->Points[0];
            const TCadPoint c2 = c->Points[1];
            if (SamePoint(c1, s) && DiffersOnBothAxes(c2, e)) {
                // The increment belongs to each matched line, closing or not. A chain that is
                // longer than four no longer passes this test.
                if (++count == 4 && SamePoint(c2, p2))
                    close(c1);
                s = c2;
                e = c1;
                matched = true;
            } else if (SamePoint(c2, s) && DiffersOnBothAxes(c1, e)) {
                // The same step for a candidate stored in the opposite direction: its second point
                // joins the chain and its first becomes the open end.
                if (++count == 4 && SamePoint(c1, p2))
                    close(c2);
                s = c1;
                e = c2;
                matched = true;
            }
            if (matched) {
                // Visited marks survive a restart, so each candidate is taken at most once and the
                // outer loop ends. Walked can therefore also hold lines of chains that led
                // nowhere.
                visited[k] = true;
                if (Walked)
                    Walked->Add(Candidates[k]);
            }
        }
        // At a dead end, a chain of two or more lines starts over from the first line with the
        // candidates still unvisited. If even the first line finds no neighbour, count 0 ends the
        // search.
        if (!matched) {
            if (count < 2) {
                count = 0;
            } else {
                count = 1;
                s = p1;
                e = p2;
            }
        }
    }
    return found;
}

void TCaCADDistinguishBase::CollectCornerLine(TCadPoint A, TCadPoint B, kvld::TCadEntityList* List,
                                              const kvld::cad::TCadEntityHandle* Line) const
{
    const TCadEntity* line = Line ? Entity(*Line) : nullptr;
    if (!List || !line || line->Kind != TCadEntityKind::Line || line->Points.size() < 2)
        return;
    if (IsCornerOrOppositeLine(A, B, line->Points[0], line->Points[1]))
        List->Add(*Line);
}

bool TCaCADDistinguishBase::IsCornerOrOppositeLine(TCadPoint A, TCadPoint B, TCadPoint Q1, TCadPoint Q2)
{
    // The two segments share an end and their other ends differ in both X and Y, as with
    // (0,0)-(10,0) and (0,0)-(0,5). The four calls below cover each pairing of ends.
    const auto corner = [](TCadPoint End, TCadPoint Other, TCadPoint Shared, TCadPoint Far) {
        return EqualPoint(End, Shared) && DiffersBoth(Other, Far);
    };
    if (corner(A, B, Q1, Q2) || corner(A, B, Q2, Q1) || corner(B, A, Q1, Q2) || corner(B, A, Q2, Q1))
        return true;
    // Ends are compared in pairs, so (0,0)-(10,0) and (0,5)-(10,5) match along X. The second call
    // swaps Q1 and Q2 for a line drawn the other way round.
    const auto opposite = [](TCadPoint A1, TCadPoint B1, TCadPoint R1, TCadPoint R2) {
        const bool alongY = Equal(A1.Y, R1.Y) && Equal(B1.Y, R2.Y) && !Equal(A1.X, R1.X) && !Equal(B1.X, R2.X);
        const bool alongX = Equal(A1.X, R1.X) && Equal(B1.X, R2.X) && !Equal(A1.Y, R1.Y) && !Equal(B1.Y, R2.Y);
        return alongY || alongX;
    };
    return opposite(A, B, Q1, Q2) || opposite(A, B, Q2, Q1);
}

bool TCaCADDistinguishBase::IsPointInRect(const kvld::TCadRect& Rect, double X, double Y)
{
    // Points on the edge count as inside, and min and max accept the rectangle's corners in either
    // order.
    return std::min(Rect.X1, Rect.X2) <= X && X <= std::max(Rect.X1, Rect.X2) && std::min(Rect.Y1, Rect.Y2) <= Y &&
           Y <= std::max(Rect.Y1, Rect.Y2);
}

bool TCaCADDistinguishBase::IsEntityInRect(const kvld::cad::TCadEntityHandle& Handle, const kvld::TCadRect& Rect) const
{
    const TCadEntity* entity = Entity(Handle);
    if (!entity || entity->Extents.IsEmpty())
        return false;
    const kvld::cad::TCadBox& box = entity->Extents;
    // Two opposite corners inside mean the whole box is inside; an entity that only crosses the
    // rectangle is refused.
    return IsPointInRect(Rect, box.Left, box.Bottom) && IsPointInRect(Rect, box.Right, box.Top);
}

void TCaCADDistinguishBase::GetLastText(const kvld::cad::TCadEntityHandle& Handle, std::string& Text) const
{
    const TCadEntity* entity = Entity(Handle);
    // Each visited text overwrites the one before, so the last remains; without any text the
    // caller's string is unchanged. The drawing cannot be null once the entity has been resolved.
    if (entity)
        VisitTexts(*GetCADDrawing(), *entity, [&](const TCadEntity& E) { Text = E.Text; });
}

// Best goes in and out, so a caller can pass several entities in turn and keep the overall winner.
void TCaCADDistinguishBase::FindBestTitleText(const kvld::cad::TCadEntityHandle& Handle, int& Best, std::string& Text) const
{
    const TCadEntity* entity = Entity(Handle);
    if (!entity)
        return;
    VisitTexts(*GetCADDrawing(), *entity, [&](const TCadEntity& E) {
        // Starts at 0 for each text, because ScoreTitleText adds to the counter it is given.
        int score = 0;
        ScoreTitleText(E.Text, score);
        if (score > Best) {
            Best = score;
            Text = E.Text;
        }
    });
}

bool TCaCADDistinguishBase::HasChineseNumeral(std::string_view Text)
{
    static constexpr std::array<std::string_view, 10> kNumerals{"一", "二", "三", "四", "五",
                                                                "六", "七", "八", "九", "十"};
    // Searching by bytes is enough, since in UTF-8 a complete character cannot match in the middle
    // of another.
    return std::any_of(kNumerals.begin(), kNumerals.end(), [&](std::string_view N) { return Contains(Text, N); });
}

void TCaCADDistinguishBase::ScoreTitleText(std::string_view Text, int& Counter)
{
    if (kvld::Utf8Length(Text) > kMaxTitleLength || Contains(Text, "说明") || Contains(Text, "注"))
        return;
    static constexpr std::array<std::string_view, 7> kWords{"屋", "梁", "板", "基", "层", "图", "平面"};
    // Each sign counts once however often it occurs. "二层梁平面图" scores 5: one for the numeral and
    // one each for 梁, 层, 图 and 平面.
    Counter += HasChineseNumeral(Text) ? 1 : 0;
    for (std::string_view word : kWords)
        Counter += Contains(Text, word) ? 1 : 0;
}

void TCaCADDistinguishBase::TextAndCharIndexAt(const kvld::cad::TCadEntityHandle& Handle, int& Index, std::string& Text,
                                               TCadPoint At) const
{
    const TCadEntity* entity = Entity(Handle);
    if (!entity)
        return;
    VisitTexts(*GetCADDrawing(), *entity, [&](const TCadEntity& E) {
        Text = E.Text;
        const double width = std::abs(E.Extents.Right - E.Extents.Left);
        // A text without width has no character under any point but its first.
        const double share = width > 0 ? std::abs(At.X - E.Extents.Left) / width : 0;
        // With 10 characters in a box from 100 to 200, X 125 gives a share of 0.25, and 2.5 is
        // rounded up to 3. The left edge gives 0. Characters are treated as equally wide.
        Index = static_cast<int>(std::ceil(share * static_cast<double>(kvld::Utf8Length(E.Text))));
    });
}

bool TCaCADDistinguishBase::CadToImage(double X, double Y, double& ImageX, double& ImageY)
{
    ICaCoordTranslation* translation = GetCoordTranslation();
    if (!translation)
        return false;
    translation->CadToImage(X, Y, ImageX, ImageY);
    return true;
}

// Translates both points and subtracts afterwards, so a shift of origin in the translation cancels
// out. The differences keep their sign, which is why callers use abs or hypot.
bool TCaCADDistinguishBase::ModelDelta(TCadPoint P, TCadPoint Q, double& DX, double& DY)
{
    ICaCoordTranslation* translation = GetCoordTranslation();
    if (!translation)
        return false;
    double px = 0, py = 0, qx = 0, qy = 0;
    translation->CadToModel(P.X, P.Y, px, py);
    translation->CadToModel(Q.X, Q.Y, qx, qy);
    DX = qx - px;
    DY = qy - py;
    return true;
}

// False can also mean that no translation was found, so it does not prove that the box is larger
// than Size.
bool TCaCADDistinguishBase::IsBoxWithinModelSize(double Size, TCadPoint P, TCadPoint Q)
{
    double dx = 0, dy = 0;
    return ModelDelta(P, Q, dx, dy) && std::abs(dx) <= Size && std::abs(dy) <= Size;
}

bool TCaCADDistinguishBase::IsLineNotLongerThan(const kvld::cad::TCadEntityHandle& Line, double Length)
{
    const TCadEntity* line = Entity(Line);
    double dx = 0, dy = 0;
    return line && line->Kind == TCadEntityKind::Line && line->Points.size() >= 2 &&
           ModelDelta(line->Points[0], line->Points[1], dx, dy) && std::hypot(dx, dy) <= Length;
}

bool TCaCADDistinguishBase::IsFrameBox(TCadPoint P, TCadPoint Q)
{
    double dx = 0, dy = 0;
    // Both sides must reach the minimum, whereas IsFrameLine measures the slanted length: 15000 by
    // 20000 gives 25000 and passes there with the default of 21000, but fails here.
    return ModelDelta(P, Q, dx, dy) && std::abs(dx) >= FMinFrameLength && std::abs(dy) >= FMinFrameLength;
}

bool TCaCADDistinguishBase::IsFrameLine(const kvld::cad::TCadEntityHandle& Line)
{
    const TCadEntity* line = Entity(Line);
    double dx = 0, dy = 0;
    return line && line->Kind == TCadEntityKind::Line && line->Points.size() >= 2 &&
           ModelDelta(line->Points[0], line->Points[1], dx, dy) && std::hypot(dx, dy) >= FMinFrameLength;
}

kvld::TCadEntityList& TCaCADDistinguishBase::GetSampleLines()
{
    // The list is brought up to date only when it is fetched, so fetch it again after a reload
    // instead of keeping the reference. Without an image it is returned as it stands.
    if (const TCaCadGraphic* graphic = Graphic())
        FSampleLines.Sync(graphic->GetGeneration());
    return FSampleLines;
}

kvld::TCadEntityList& TCaCADDistinguishBase::GetSamplePolylines()
{
    if (const TCaCadGraphic* graphic = Graphic())
        FSamplePolylines.Sync(graphic->GetGeneration());
    return FSamplePolylines;
}

bool TCaCADDistinguishBase::IsPointInGrownBox(const kvld::cad::TCadBox& Box, double X, double Y)
{
    // The margin is in drawing units and lets very thin boxes be hit. Empty boxes are refused
    // before their limits are used.
    return !Box.IsEmpty() && Box.Left - 1 <= X && X <= Box.Right + 1 && Box.Bottom - 1 <= Y && Y <= Box.Top + 1;
}

double TCaCADDistinguishBase::BoxArea(const kvld::cad::TCadBox& Box)
{
    return (Box.Right - Box.Left) * (Box.Top - Box.Bottom);
}

std::optional<kvld::cad::TCadEntityHandle> TCaCADDistinguishBase::SmallestTextAt(double X, double Y) const
{
    const TCadDocument* document = GetCADDrawing();
    if (!document || !IsPointInWorkArea(X, Y))
        return std::nullopt;
    const TCaCadGraphic& graphic = *Graphic();
    // Starts above any practical area, so the first hit is taken; after that only a strictly
    // smaller box replaces it.
    double best = 1.7e308;
    std::optional<kvld::cad::TCadEntityHandle> found;
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if (!graphic.IsEntityVisible(i) || !graphic.IsBoxInWorkArea(e.Extents))
            continue;
        // A paragraph text counts as an insert does, by the plain texts it holds.
        if (IsPointInGrownBox(e.Extents, X, Y) && BoxArea(e.Extents) < best &&
            ((IsText(&e) && (e.Record != kvld::cad::TCadRecord::MText || !kvld::cad::MTextPieces(e).empty())) ||
             kvld::InsertedText(*document, e))) {
            best = BoxArea(e.Extents);
            found = graphic.HandleOf(-1, i);
        }
    }
    return found;
}
