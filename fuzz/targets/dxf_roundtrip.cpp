// The drawing splitter's round trip: any DXF text that reads is saved as a
// drawing piece, which either is refused with the writer's message (the file
// not written) or reads back as the same drawing.
#include "FuzzTarget.h"

#include "BusiModel/BluePrint/unCaSplitPiece.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/kvldDxfWriter.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

using namespace kvld;
using namespace kvld::cad;
namespace fs = std::filesystem;

namespace {

// The tolerance is absolute up to magnitude 1 and relative above it: 0.5 may differ by 1e-9,
// 1000000 by 0.001. A NaN on either side is never near, not even to another NaN.
bool Near(double A, double B) { return std::abs(A - B) <= 1e-9 * std::max({1.0, std::abs(A), std::abs(B)}); }

// Two angles on either side of the full turn count as equal: reduced values of 0 and
// 359.9999999999 differ by almost 360, which the second test accepts.
bool NearAngle(double A, double B)
{
    const double d = std::abs(ReducedDegrees(A) - ReducedDegrees(B));
    return d <= 1e-9 || std::abs(d - 360) <= 1e-9;
}

// An index outside the list stands for layer "0", so an entity without a valid layer equals one
// that reads back on "0".
std::string LayerName(const std::vector<std::string>& Names, int Layer)
{
    return Layer >= 0 && Layer < static_cast<int>(Names.size()) ? Names[Layer] : "0";
}

// The entities a written drawing keeps: inserts that lost their block draw
// nothing and are not written, nor are attribute definitions, which no sheet
// draws, nor hatches, which the R12 format cannot hold.
std::vector<const TCadEntity*> Written(const std::vector<TCadEntity>& Entities)
{
    // The pointers lead into Entities, which must stay alive and unchanged while the result is
    // used. File order is kept, since the comparison pairs entities by position. Entities without
    // points are dropped as well.
    std::vector<const TCadEntity*> kept;
    for (const TCadEntity& e : Entities)
        if ((e.Kind != TCadEntityKind::Insert || e.Block >= 0) && !e.Points.empty() && e.Record != TCadRecord::Attdef &&
            e.Kind != TCadEntityKind::Hatch)
            kept.push_back(&e);
    return kept;
}

// Used for the message of a finding only. std::to_string prints six decimals, so two entities that
// differ by 0.0000001 look alike here although Near tells them apart.
std::string Describe(const TCadEntity& E)
{
    std::string text = std::to_string(static_cast<int>(E.Kind)) + " [" + E.Text + "] colour " +
                       std::to_string(E.Color) + " radius " + std::to_string(E.Radius) + " height " +
                       std::to_string(E.Height) + " angles " + std::to_string(E.StartAngle) + " " +
                       std::to_string(E.EndAngle) + " " + std::to_string(E.Rotation) + " scales " +
                       std::to_string(E.ScaleX) + " " + std::to_string(E.ScaleY) + " block " + std::to_string(E.Block);
    for (const TCadPoint& p : E.Points)
        text += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    return text;
}

// The names each side's layers and blocks are written under (the writer's
// DxfLayerNames and DxfBlockNames).
struct TWrittenNames {
    // Both lists are indexed with the positions of the document's own Layers and Blocks, so a
    // position found in one is valid for the other.
    explicit TWrittenNames(const TCadDocument& D) : Layers(DxfLayerNames(D)), Blocks(DxfBlockNames(D)) {}
    std::vector<std::string> Layers;
    std::vector<std::string> Blocks;
};

// Entities are compared by the names their layers and blocks are written under.
void CompareEntities(const TWrittenNames& A, const TWrittenNames& B, const std::vector<TCadEntity>& EA,
                     const std::vector<TCadEntity>& EB, std::string_view Where)
{
    const auto a = Written(EA);
    const auto b = Written(EB);
    // Equal counts are needed before the loop, which uses one index for both lists.
    if (a.size() != b.size())
        fuzz::Finding("a saved piece reads back another number of entities", Where);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TCadEntity& x = *a[i];
        const TCadEntity& y = *b[i];
        // Texts are compared in the form DxfTextOf gives them, not as stored. The point counts are
        // compared here because the loop below indexes both point lists with one k and runs only
        // while same holds.
        bool same = x.Kind == y.Kind && x.Color == y.Color && x.Closed == y.Closed &&
                    x.Points.size() == y.Points.size() && LayerName(A.Layers, x.Layer) == LayerName(B.Layers, y.Layer) &&
                    Near(x.Radius, y.Radius) && Near(x.Height, y.Height) && Near(x.ScaleX, y.ScaleX) &&
                    Near(x.ScaleY, y.ScaleY) && NearAngle(x.StartAngle, y.StartAngle) &&
                    NearAngle(x.EndAngle, y.EndAngle) && NearAngle(x.Rotation, y.Rotation) &&
                    DxfTextOf(x.Text) == DxfTextOf(y.Text);
        for (std::size_t k = 0; same && k < x.Points.size(); ++k)
            same = Near(x.Points[k].X, y.Points[k].X) && Near(x.Points[k].Y, y.Points[k].Y);
        // Block indexes may differ between the two drawings, so the written names are compared.
        // Written has dropped inserts with a negative Block, and same already shows that y is an
        // insert too, so neither index is negative.
        if (same && x.Kind == TCadEntityKind::Insert)
            same = A.Blocks[x.Block] == B.Blocks[y.Block];
        if (!same)
            fuzz::Finding("a saved piece reads back another entity", Describe(x) + "\n" + Describe(y));
    }
}

} // namespace

// Text that does not read ends the run early. Otherwise the drawing is saved, the piece is read
// back, and entities, blocks and layers are compared in that order, with the drawing first read as
// the reference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TCadDocument drawing;
    try {
        drawing = ReadDxf(fuzz::AsText(Data, Size));
    } catch (const Exception&) {
        return 0;
    }
    // The folder must hold no earlier piece.dxf, or the check after a refusal would take an old
    // file for a newly written one.
    const fs::path piece = fuzz::FreshScratchFolder() / "piece.dxf";
    // The input's length picks the kind of piece: 10 bytes save a model piece, 11 a layout piece.
    // The same flag picks the tag expected below.
    const bool model = Size % 2 == 0;
    try {
        SaveSplitPiece(drawing, piece, model);
    } catch (const EWriteError& e) {
        // Only the out-of-range message is an accepted refusal; a write error with another text is
        // a finding.
        if (std::string_view(e.what()) != kDxfOutOfRange)
            fuzz::Finding("a piece was refused for another reason", e.what());
        if (fs::exists(piece))
            fuzz::Finding("a refused piece was written");
        return 0;
    }
    std::ifstream in(piece, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The length compared is that of the model tag for both kinds, so a layout piece matches only
    // if the layout tag is equally long. A file that ends within the tag does not match either.
    if (bytes.compare(kSplitPieceTagOffset, kSplitPieceModelTag.size(),
                      model ? kSplitPieceModelTag : kSplitPieceLayoutTag) != 0)
        fuzz::Finding("a saved piece lacks its tag");
    TCadDocument back;
    try {
        back = ReadCadFile(piece);
    } catch (const Exception& e) {
        fuzz::Finding("a saved piece does not read", e.what());
    }
    // Layers and blocks are matched by the names they are written under: two
    // names cut to one are written apart.
    const TWrittenNames written(drawing);
    const TWrittenNames read(back);
    CompareEntities(written, read, drawing.Entities, back.Entities, "model space");
    for (std::size_t i = 0; i < drawing.Blocks.size(); ++i) {
        const TCadBlock& block = drawing.Blocks[i];
        // Blocks are looked up by written name because their order may change on the way through
        // the file.
        const auto at = std::find(read.Blocks.begin(), read.Blocks.end(), written.Blocks[i]);
        const std::string name = LowerCase(block.Name);
        // The test ignores ASCII case and looks at the start only, so "*Paper_Space0" is skipped
        // like "*PAPER_SPACE".
        if (name.starts_with("*model_space") || name.starts_with("*paper_space"))
            continue;
        // An empty block may be missing from the piece; one that has entities must be there, even
        // if its entities are of kinds that are not written.
        if (at == read.Blocks.end() && !block.Entities.empty())
            fuzz::Finding("a saved piece lost a block", block.Name);
        // The offset of the name found in read.Blocks is the block's index in back.Blocks.
        if (at != read.Blocks.end())
            CompareEntities(written, read, block.Entities, back.Blocks[at - read.Blocks.begin()].Entities, block.Name);
    }
    for (std::size_t i = 0; i < drawing.Layers.size(); ++i) {
        const TCadLayer& layer = drawing.Layers[i];
        const auto at = std::find(read.Layers.begin(), read.Layers.end(), written.Layers[i]);
        // Turns the position of the name into the layer at the same position in back.Layers, or
        // into the end when the name is missing.
        const auto found = at == read.Layers.end() ? back.Layers.end() : back.Layers.begin() + (at - read.Layers.begin());
        // The test for a missing layer comes first, so that found is not dereferenced at the end.
        // Unlike an empty block, a layer must come back even when no entity uses it.
        if (found == back.Layers.end() || found->Color != layer.Color || found->Visible != layer.Visible ||
            found->Frozen != layer.Frozen)
            fuzz::Finding("a saved piece reads back another layer",
                          "[" + layer.Name + "] " + std::to_string(layer.Color) + (layer.Visible ? " on" : " off") +
                              (layer.Frozen ? " frozen" : "") +
                              (found == back.Layers.end()
                                   ? std::string(" missing")
                                   : " read as " + std::to_string(found->Color) + (found->Visible ? " on" : " off") +
                                         (found->Frozen ? " frozen" : "")));
    }
    return 0;
}
