#pragma once
// dxflib reads a DXF text line by line into a buffer of fixed size and trusts
// the counts an entity announces. A longer line stops its stream without ending
// it, so the read never returns; a vertex, knot, control-point or fit-point
// count is allocated and filled before one point is read, so 60 bytes can ask
// for gigabytes. A drawing's text is made safe for it first: each line is cut
// to what the buffer holds, and each such count to the number of groups its
// entity has, which no drawing of that entity can exceed.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::cad {

// The longest line dxflib reads whole, a "\r" before its "\n" included.
inline constexpr std::size_t kMaxDxfLine = 1023;

// Content with every line of more than kMaxDxfLine bytes cut to that length (its
// "\r" dropped first), and every count of LWPOLYLINE (90), SPLINE (72, 73, 74) and
// LEADER (76) that is negative or exceeds the groups up to the entity's end
// (the next group 0 or 9, either of which starts an entity for dxflib) replaced
// by that number of groups. Every other byte is kept.
std::string BoundedDxfText(std::string_view Content);

// What dxflib does not tell of the records it reports: for each polyline, in
// order, whether it was a light one (LWPOLYLINE); for each text, whether it was
// an attribute definition (ATTDEF), which dxflib does not read at all and
// which TextsForAttdefs therefore renames TEXT, so that its default value
// comes in as the text.
struct TDxfRecordKinds {
    std::vector<bool> LwPolylines;
    std::vector<bool> Attdefs;
    // For each polyline, in order, its global width: a light one's constant
    // width (43), a full one's default width when its start and end widths
    // agree (40, 41); 0 otherwise.
    std::vector<double> PolylineWidths;
    // For each dimension, in order, the block that draws it (group 2).
    std::vector<std::string> DimensionBlocks;
    // The entities of model space and the blocks that the reader does not
    // take, by their record name, with their counts.
    std::map<std::string, int> LeftOut;
};

// A binary DXF ("AutoCAD Binary DXF" and its two-byte group codes) as the
// text form dxflib reads; any other content as it is. A binary drawing cut
// short or with a group code of no known kind ends where it stops being read.
std::string AsciiDxfText(std::string_view Content);

// Content with every ATTDEF record named TEXT, and Kinds filled in.
std::string TextsForAttdefs(std::string_view Content, TDxfRecordKinds& Kinds);

} // namespace kvld::cad
