/*
 * Measures the entities of a drawing and works out the extents of its blocks and inserts. Finish
 * first builds the text boxes, because MappedExtents measures a text by them, then resolves a
 * block before placing an insert of it, and joins the top-level results into the document's
 * Extents. A block's extents are in its own coordinates, and OfInsert gives the matrix that
 * carries them to where the insert stands. Boxes grow through Include, which ignores points that
 * are not finite.
 */
#include "BusiModel/Cad/kvldCadDocument.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "Platform/Core/kvldEncoding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvld::cad {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

void IncludeArc(TCadBox& Box, const TCadMatrix& M, TCadPoint Centre, double Radius, double Start, double End)
{
    if (!std::isfinite(Start) || !std::isfinite(End))
        return;
    // The end points and every quarter point the arc passes; enough for a box.
    const auto at = [&](double Degrees) {
        Box.Include(M.Apply({Centre.X + Radius * std::cos(Degrees * kDegree),
                             Centre.Y + Radius * std::sin(Degrees * kDegree)}));
    };
    // Counter-clockwise from Start, at most one turn; both taken into one turn
    // first, so that the loop below runs at most five times whatever was read.
    double sweep = End - Start;
    // Only a negative sweep is wrapped: from 350 to 10 it is -340 and becomes 20, so the arc runs
    // to 370 and passes the quarter point at 360. Wrapping a sweep of 360 as well would shrink a
    // circle to one point.
    if (sweep < 0) {
        sweep = std::fmod(sweep, 360.0);
        if (sweep < 0)
            sweep += 360;
    }
    // The difference of two finite angles can overflow, and fmod then yields no number; such an
    // arc is measured as a full circle.
    sweep = std::isfinite(sweep) ? std::min(sweep, 360.0) : 360.0;
    // Start may be reduced only after the sweep is taken, or the difference to End would change.
    Start = ReducedDegrees(Start);
    End = Start + sweep;
    at(Start);
    at(End);
    for (double q = std::ceil(Start / 90) * 90; q < End; q += 90)
        at(q);
}

} // namespace

double ReducedDegrees(double Degrees)
{
    if (!std::isfinite(Degrees))
        return Degrees;
    const double turn = std::fmod(Degrees, 360.0);
    // fmod keeps the sign, so -90 comes out as -90 and is lifted to 270. A tiny negative rest plus
    // 360 would round to 360 itself, so the result is held just below it.
    return turn < 0 ? std::min(turn + 360, std::nextafter(360.0, 0.0)) : turn;
}

void TCadBox::Include(TCadPoint P)
{
    if (!std::isfinite(P.X) || !std::isfinite(P.Y))
        return;
    // The first point sets all four sides, since an empty box has none to compare with.
    if (IsEmpty()) {
        Left = Right = P.X;
        Bottom = Top = P.Y;
        return;
    }
    Left = std::min(Left, P.X);
    Right = std::max(Right, P.X);
    Bottom = std::min(Bottom, P.Y);
    Top = std::max(Top, P.Y);
}

void TCadBox::Include(const TCadBox& Box)
{
    if (Box.IsEmpty())
        return;
    // Two opposite corners are enough, because the sides are parallel to the axes.
    Include(TCadPoint{Box.Left, Box.Bottom});
    Include(TCadPoint{Box.Right, Box.Top});
}

bool TCadBox::Meets(const TCadBox& Box) const
{
    // Boxes that only touch at an edge or a corner count as meeting; an empty box meets nothing.
    return !IsEmpty() && !Box.IsEmpty() && Left <= Box.Right && Box.Left <= Right && Bottom <= Box.Top &&
           Box.Bottom <= Top;
}

TCadMatrix TCadMatrix::Then(const TCadMatrix& O) const
{
    // This matrix is applied first and O second, and the order matters: a move by -5 in X followed
    // by a scale of 2 gives an E of -10, the other way round -5.
    return {O.A * A + O.C * B, O.B * A + O.D * B, O.A * C + O.C * D,
            O.B * C + O.D * D, O.A * E + O.C * F + O.E, O.B * E + O.D * F + O.F};
}

// The longer of the two mapped unit vectors, so scales of 2 and 3 give 3.
double TCadMatrix::Scale() const { return std::max(std::hypot(A, B), std::hypot(C, D)); }

TCadMatrix TCadMatrix::OfInsert(const TCadEntity& Insert, const TCadBlock& Block)
{
    const double c = std::cos(Insert.Rotation * kDegree);
    const double s = std::sin(Insert.Rotation * kDegree);
    const TCadPoint at = Insert.Points.empty() ? TCadPoint{} : Insert.Points[0];
    const TCadMatrix toBase{1, 0, 0, 1, -Block.Base.X, -Block.Base.Y};
    const TCadMatrix place{c * Insert.ScaleX, s * Insert.ScaleX, -s * Insert.ScaleY, c * Insert.ScaleY, at.X, at.Y};
    // The block's base goes to the origin before scaling and rotating, so that it lands exactly on
    // the insertion point. With base (10,0), scale 2, rotation 90 and insertion at (100,100), the
    // block point (11,0) becomes (1,0) and then (100,102).
    return toBase.Then(place);
}

TCadBox MappedBox(const TCadBox& Box, const TCadMatrix& M)
{
    TCadBox box;
    // All four corners are mapped, because after a rotation any of them may be the outermost.
    if (!Box.IsEmpty())
        for (const TCadPoint p : {TCadPoint{Box.Left, Box.Bottom}, TCadPoint{Box.Right, Box.Bottom},
                                  TCadPoint{Box.Right, Box.Top}, TCadPoint{Box.Left, Box.Top}})
            box.Include(M.Apply(p));
    return box;
}

TCadBox MappedExtents(const TCadEntity& Entity, const TCadMatrix& M)
{
    TCadBox box;
    switch (Entity.Kind) {
    case TCadEntityKind::Circle:
        if (!Entity.Points.empty())
            IncludeArc(box, M, Entity.Points[0], Entity.Radius, 0, 360);
        break;
    case TCadEntityKind::Arc:
        if (!Entity.Points.empty())
            IncludeArc(box, M, Entity.Points[0], Entity.Radius, Entity.StartAngle, Entity.EndAngle);
        break;
    case TCadEntityKind::Text:
        // Without a text box the extents stay empty, so the boxes have to be built before this is
        // called.
        for (const TCadPoint& p : Entity.TextBox)
            box.Include(M.Apply(p));
        break;
    case TCadEntityKind::Insert:
        // The insert's own extents must be settled already. They include its placement, so M is
        // applied on top of that and does not repeat it.
        box = MappedBox(Entity.Extents, M);
        break;
    default:
        for (const TCadPoint& p : Entity.Points)
            box.Include(M.Apply(p));
    }
    return box;
}

std::vector<TCadPoint> TextBoxOf(TCadPoint Insert, const std::string& Text, double Height, double Rotation)
{
    // Each counted unit is half a height wide: a length of 6 at height 300 gives 900.
    const double width = static_cast<double>(GbkLength(Text)) * Height / 2;
    const double c = std::cos(Rotation * kDegree);
    const double s = std::sin(Rotation * kDegree);
    // U runs along the text and V upwards from it, both turned about the insertion point.
    const auto at = [&](double U, double V) { return TCadPoint{Insert.X + U * c - V * s, Insert.Y + U * s + V * c}; };
    return {at(0, 0), at(width, 0), at(width, Height), at(0, Height)};
}

std::vector<TCadPoint> ParagraphBoxOf(const TCadEntity& Paragraph)
{
    // Its lines are set as the paragraph's pieces are: 5/3 of the height apart.
    std::size_t widest = 0;
    std::size_t line = 0;
    std::size_t lastLine = 0;
    std::size_t start = 0;
    const std::string& text = Paragraph.Text;
    // The loop goes one past the last character so that a final line without a line break is
    // measured too.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\n')
            continue;
        const std::size_t length = GbkLength(text.substr(start, at - start));
        // An empty line moves the next one down but does not count as the last line itself, so
        // trailing line breaks do not lengthen the box.
        if (length > 0) {
            widest = std::max(widest, length);
            lastLine = line;
        }
        ++line;
        start = at + 1;
    }
    const double height = Paragraph.Height;
    const double width = static_cast<double>(widest) * height / 2;
    // "AB\n\nABCD\n" has its last filled line at index 2. At height 3, with a widest length of 4,
    // the width is 6 and the drop 10, so the box reaches from 10 below the insertion point to 3
    // above it.
    const double down = static_cast<double>(lastLine) * height * 5 / 3;
    const double c = std::cos(Paragraph.Rotation * kDegree);
    const double s = std::sin(Paragraph.Rotation * kDegree);
    // The paragraph must have a point; Finish checks this before it calls.
    const TCadPoint insert = Paragraph.Points.front();
    const auto at = [&](double U, double V) { return TCadPoint{insert.X + U * c - V * s, insert.Y + U * s + V * c}; };
    return {at(0, -down), at(width, -down), at(width, height), at(0, height)};
}

int TCadDocument::FindLayer(const std::string& Name) const
{
    const auto it = std::find_if(Layers.begin(), Layers.end(), [&](const TCadLayer& l) { return l.Name == Name; });
    return it == Layers.end() ? -1 : static_cast<int>(it - Layers.begin());
}

int TCadDocument::LayerIndex(const std::string& Name)
{
    const int found = FindLayer(Name);
    if (found >= 0)
        return found;
    // A missing layer is appended, so a valid index is returned in either case and the indices
    // given out earlier stay right.
    Layers.push_back({Name, 7, true});
    return static_cast<int>(Layers.size()) - 1;
}

int TCadDocument::FindBlock(const std::string& Name) const
{
    const auto it = std::find_if(Blocks.begin(), Blocks.end(), [&](const TCadBlock& b) { return b.Name == Name; });
    return it == Blocks.end() ? -1 : static_cast<int>(it - Blocks.begin());
}

int TCadDocument::AddBlock(const std::string& Name, TCadPoint Base)
{
    int index = FindBlock(Name);
    if (index < 0) {
        Blocks.push_back({Name, Base, {}, {}});
        return static_cast<int>(Blocks.size()) - 1;
    }
    // Defining a block again keeps its index, so inserts that already refer to it stay valid and
    // get the new content. The old entities are dropped and not mixed with the new ones.
    Blocks[index].Base = Base;
    Blocks[index].Entities.clear();
    return index;
}

void TCadDocument::Finish()
{
    const auto prepare = [](TCadEntity& e) {
        // The test for a point protects both box functions, which read the first one unasked.
        if (e.Kind == TCadEntityKind::Text && !e.Points.empty())
            e.TextBox = e.Record == TCadRecord::MText ? ParagraphBoxOf(e) : TextBoxOf(e.Points[0], e.Text, e.Height, e.Rotation);
    };
    for (TCadBlock& block : Blocks)
        for (TCadEntity& e : block.Entities)
            prepare(e);
    for (TCadEntity& e : Entities)
        prepare(e);

    // Blocks in dependency order: a block's extents need those of the blocks it
    // inserts.
    std::vector<int> state(Blocks.size(), 0);  // 0 open, 1 in progress, 2 done
    // Settles one insert: it either receives its extents and adds the block's weight to the
    // surrounding total, or it is cut off with block -1 and empty extents.
    const auto place = [&](TCadEntity& Insert, std::size_t& Weight, const auto& Resolve, int Depth) {
        Insert.Extents = {};
        const bool known = Insert.Block >= 0 && Insert.Block < static_cast<int>(Blocks.size());
        if (known && Depth < kMaxBlockDepth)
            Resolve(Insert.Block, Depth + 1);
        // The index is tested first because state is read with it. A block still in progress here
        // means a cycle: if A inserts B and B inserts A, the insert inside B finds A in state 1
        // and is cut off, while A keeps its insert of B.
        if (!known || Depth >= kMaxBlockDepth || state[Insert.Block] != 2 ||
            Weight + Blocks[Insert.Block].Weight > kMaxExpandedEntities) {
            Insert.Block = -1;
            return;
        }
        const TCadBlock& block = Blocks[Insert.Block];
        // The weight counts entities as if all inserts were expanded, so a block of 10 lines
        // inserted 3 times adds 30.
        Weight += block.Weight;
        Insert.Extents = MappedBox(block.Extents, TCadMatrix::OfInsert(Insert, block));
    };
    // The lambda receives itself as an argument, since it has no name of its own to call.
    const auto resolve = [&](auto& self, int Index, int Depth) -> void {
        // A finished block is not measured again, and one in progress returns at once, which ends
        // the recursion of a cycle.
        if (state[Index] != 0)
            return;
        state[Index] = 1;
        TCadBlock& block = Blocks[Index];
        block.Extents = {};
        block.Weight = 0;
        for (TCadEntity& e : block.Entities) {
            if (e.Kind == TCadEntityKind::Insert) {
                place(e, block.Weight, [&](int I, int D) { self(self, I, D); }, Depth);
            } else {
                e.Extents = MappedExtents(e, {});
                ++block.Weight;
            }
            // An insert that was cut off has empty extents and adds nothing here.
            block.Extents.Include(e.Extents);
        }
        state[Index] = 2;
    };
    const auto resolveTop = [&](int Index, int Depth) { resolve(resolve, Index, Depth); };

    Extents = {};
    std::size_t weight = 0;
    // The top level has its own weight total and starts at depth 0. Blocks are resolved only when
    // an insert reached from here needs them.
    for (TCadEntity& e : Entities) {
        if (e.Kind == TCadEntityKind::Insert) {
            place(e, weight, resolveTop, 0);
        } else {
            e.Extents = MappedExtents(e, {});
            ++weight;
        }
        Extents.Include(e.Extents);
    }
}

} // namespace kvld::cad

namespace kvld::cad {

std::string LeftOutText(const TCadDocument& Document)
{
    std::string text;
    // The separator goes before each entry but the first, as in "A 3个、B 1个". The text is empty
    // when nothing was left out.
    for (const auto& [kind, count] : Document.LeftOut)
        text += (text.empty() ? "" : "、") + kind + " " + std::to_string(count) + "个";
    return text;
}

} // namespace kvld::cad
