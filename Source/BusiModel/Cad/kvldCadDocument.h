#pragma once
// A CAD drawing as the backdrop needs it: its layers, its blocks and the
// entities of model space, in drawing units with Y upwards. Texts are UTF-8 and
// carry the box they cover; every entity knows its extents.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace kvld::cad {

struct TCadPoint {
    double X = 0;
    double Y = 0;
    bool operator==(const TCadPoint&) const = default;
};

struct TCadBox {
    double Left = 0;
    double Bottom = 0;
    double Right = -1;
    double Top = -1;
    bool IsEmpty() const { return Right < Left || Top < Bottom; }
    void Include(TCadPoint P);
    void Include(const TCadBox& Box);
    bool Meets(const TCadBox& Box) const;
    double Width() const { return IsEmpty() ? 0 : Right - Left; }
    double Height() const { return IsEmpty() ? 0 : Top - Bottom; }
};

// A hatch is one closed boundary loop of a HATCH record: drawn, hit and
// snapped to as an outline, but of a kind of its own, so that no recognition
// reads its boundary as a second outline beside the lines it fills.
enum class TCadEntityKind : std::uint8_t { Point, Line, Polyline, Circle, Arc, Text, Insert, Hatch };

// The record a drawing stored an entity as, where a kind has several: the light
// polyline beside the full one; the paragraph text and the attribute definition
// beside the plain text. Attribute definitions are templates of the values an
// insert is given: they are kept for those who ask for them, never drawn,
// snapped to or written.
enum class TCadRecord : std::uint8_t { Plain, LwPolyline, MText, Attdef };

// Colour numbers of the drawing's palette: 0 by block, 256 by layer.
constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;

struct TCadEntity {
    TCadEntityKind Kind = TCadEntityKind::Point;
    TCadRecord Record = TCadRecord::Plain;
    int Layer = 0;
    int Color = kColorByLayer;
    // Point: 1; line: 2; polyline and hatch: its vertices; circle and arc: the centre;
    // text: the insertion point; insert: the insertion point.
    std::vector<TCadPoint> Points;
    bool Closed = false;
    double Radius = 0;
    // Arcs, counter-clockwise from StartAngle to EndAngle, in degrees.
    double StartAngle = 0;
    double EndAngle = 0;
    // Texts: height and rotation (degrees); inserts: rotation and scales.
    double Height = 0;
    double Rotation = 0;
    double ScaleX = 1;
    double ScaleY = 1;
    std::string Text;
    int Block = -1;
    // Texts: the corners of the box the text covers, counter-clockwise from the
    // lower left; empty otherwise.
    std::vector<TCadPoint> TextBox;
    // Texts aligned by a second point (DXF codes 11 and 21): that point.
    std::optional<TCadPoint> AlignPoint;
    TCadBox Extents;
    // Hidden by the user on the board; the drawing's file knows nothing of it.
    bool Visible = true;
    // Polylines: their global width (0 when the drawing gives none).
    double Width = 0;
    // The drawing's handle of the entity (group 5, hexadecimal); 0 when it has none.
    std::uint64_t Handle = 0;
};

struct TCadLayer {
    std::string Name;
    int Color = 7;
    bool Visible = true;
    bool Frozen = false;
    bool Plotting = true;
};

struct TCadBlock {
    std::string Name;
    TCadPoint Base;
    std::vector<TCadEntity> Entities;
    TCadBox Extents;
    // How many entities the block draws with its inserts expanded.
    std::size_t Weight = 0;
};

// A drawing expands to at most this many entities; inserts beyond it are dropped.
constexpr std::size_t kMaxExpandedEntities = 8'000'000;

// Inserts nest blocks at most this deep; deeper (or circular) nesting is not drawn.
constexpr int kMaxBlockDepth = 16;

class TCadDocument {
public:
    // The layer of that name, made (visible, colour 7) when missing.
    int LayerIndex(const std::string& Name);
    int FindLayer(const std::string& Name) const;
    int FindBlock(const std::string& Name) const;
    // The block of that name, made when missing; its entities are replaced when
    // a drawing defines a block twice.
    int AddBlock(const std::string& Name, TCadPoint Base);

    // Fills the extents of texts (their boxes), block contents and inserts, and
    // of the drawing; called once after reading. Inserts of unknown blocks, of
    // blocks that insert themselves, nested too deep or expanding beyond the
    // limit lose their block (Block -1) and draw nothing.
    void Finish();

    std::vector<TCadLayer> Layers;
    std::vector<TCadBlock> Blocks;
    std::vector<TCadEntity> Entities;
    TCadBox Extents;
    // The entities the drawing holds that were not read (leaders, pictures,
    // solids and the like), by record name, with their counts.
    std::map<std::string, int> LeftOut;
};

// "LEADER 3个、IMAGE 1个": the left-out entities as the user is told of them;
// empty when nothing was left out.
std::string LeftOutText(const TCadDocument& Document);

// An angle in degrees brought into one turn, [0, 360); a value that is not
// finite stays as it is.
double ReducedDegrees(double Degrees);

// The box of a text: every character as wide as its GBK bytes times half the
// height, turned by the rotation about the insertion point.
std::vector<TCadPoint> TextBoxOf(TCadPoint Insert, const std::string& Text, double Height, double Rotation);

// An affine map of drawing points: x' = A x + C y + E, y' = B x + D y + F.
struct TCadMatrix {
    double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;
    TCadPoint Apply(TCadPoint P) const { return {A * P.X + C * P.Y + E, B * P.X + D * P.Y + F}; }
    // This map followed by Outer.
    TCadMatrix Then(const TCadMatrix& Outer) const;
    // How much lengths grow (the larger of the two axis scales).
    double Scale() const;
    // A block's points as an insert places them: moved from the block's base,
    // scaled, turned and put at the insertion point.
    static TCadMatrix OfInsert(const TCadEntity& Insert, const TCadBlock& Block);
};

// The box around the mapped corners of Box.
TCadBox MappedBox(const TCadBox& Box, const TCadMatrix& Matrix);
// The extents of an entity mapped by the matrix (boxes of curves enclose them; an
// insert's extents are taken as they stand).
TCadBox MappedExtents(const TCadEntity& Entity, const TCadMatrix& Matrix);

} // namespace kvld::cad
