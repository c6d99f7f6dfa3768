#pragma once
// What the polygon sections of pillars and pile caps share: the vertex layouts
// of the regular pentagon, hexagon and octagon (side a) and of the isosceles
// pentagon (B, C, D, E) and hexagon (A, B, C, H1, H2) around the base point,
// each starting on the -Y side and running on through the -X side; and the
// skeleton of a regular polygon's sketch.
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

class TCaParamDrawingList;

namespace kvld {

// Centre on the base point, vertex 1 at the circumradius on the -Y side, the
// side 3-4 parallel to X at the inradius on the +Y side.
std::vector<TShapePointDef> RegularPentagonOutline();
// Vertices 2 and 5 on the X axis at -a and +a, the sides 3-4 and 6-1 at
// +-a*cos(pi/6).
std::vector<TShapePointDef> RegularHexagonOutline();
// The sides 8-1, 2-3, 4-5 and 6-7 parallel to the axes at the inradius.
std::vector<TShapePointDef> RegularOctagonOutline();
// The apex B on the -Y side, the middle line E through the base point, the
// edge D at C on the +Y side. The texts name the codes in lower case.
std::vector<TShapePointDef> IsoscelesPentagonOutline();
// The edge A at H1 on the -Y side, the middle line B through the base point,
// the edge C at H2 on the +Y side.
std::vector<TShapePointDef> IsoscelesHexagonOutline();

// The sketch of a regular polygon in picture pixels: the filled polygon, the
// base point at Centre, the dimension of its side (two extension lines, two
// arrows from the side's middle outwards, the note "a"), then the title note
// Name centred below the polygon from TitleTop.
void AddRegularPolygonSketch(TCaParamDrawingList& List, std::span<const TSketchXY> Vertices, TSketchXY Centre,
                             const TSketchDimension& Side, double TitleTop, std::string_view Name);

// The sketches of the regular pentagon (side dimensioned below), hexagon
// (above) and octagon (right of it) about the picture's centre, titled Name;
// pillars and pile caps of these outlines share them.
void AddRegularPentagonSketch(TCaParamDrawingList& List, std::string_view Name);
void AddRegularHexagonSketch(TCaParamDrawingList& List, std::string_view Name);
void AddRegularOctagonSketch(TCaParamDrawingList& List, std::string_view Name);

// Two arrows along a dimension line at the coordinate Line across the span
// From..To (X along it for Above and Below, Y for Left and Right): from
// beside the middle outwards, ending short of the span's ends.
void AddArrowPair(TCaParamDrawingList& List, TDimSide Side, double From, double To, double Line);
// Note boxes of a label beside a dimension line: below or above a horizontal
// one centred on X, right of a vertical one centred on Y.
std::array<TSketchXY, 2> NoteBelow(double X, double Line);
std::array<TSketchXY, 2> NoteAbove(double X, double Line);
std::array<TSketchXY, 2> NoteRight(double Line, double Y);

// The picture's centre, where the regular polygons' sketches stand.
inline constexpr TSketchXY kPolygonSketchCentre{150, 150};

} // namespace kvld
