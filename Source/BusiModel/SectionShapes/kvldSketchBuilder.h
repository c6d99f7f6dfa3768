#pragma once
// Building the example sketch of a fixed section shape: elements made by class
// name through the sketch-element factory, with their points in picture pixels
// (x to the right, y down) and their texts, appended in the order given; and
// the dimension group that labels one parameter.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class TCaParamDrawingList;

namespace kvld {

struct TSketchXY {
    double X = 0;
    double Y = 0;
};

// A new element of the registered class ClassName with the points and the text,
// appended to the list; nothing when the class is not registered.
void AddSketchElement(TCaParamDrawingList& List, std::string_view ClassName, std::initializer_list<TSketchXY> Points,
                      std::string_view Text = {});
void AddSketchElement(TCaParamDrawingList& List, std::string_view ClassName, std::span<const TSketchXY> Points,
                      std::string_view Text = {});

// The title note of a sketch: its box kSketchSpacingLarge wide centred on
// CentreX, kSketchSpacingMiddle high from Top.
void AddSketchTitle(TCaParamDrawingList& List, double CentreX, double Top, std::string_view Text);

enum class TDimSide { Above, Below, Left, Right };

// One dimension group: two extension lines across the band at the span's ends,
// two arrows from beside the middle towards the ends and a note with the label.
// The band starts DimGap off the figure's edge and grows away from it. Along a
// horizontal span (Above, Below) the lines run from the edge outwards; along a
// vertical span (Left, Right) from the band's outer side inwards. The options
// state where a sketch departs from that layout.
struct TSketchDimension {
    TSketchDimension(std::string_view Label, TDimSide Side, double From, double To, double Edge) :
        Label(Label), Side(Side), From(From), To(To), Edge(Edge)
    {
    }
    TSketchDimension& WithoutFirstLine()
    {
        FirstLine = false;
        return *this;
    }
    TSketchDimension& WithoutSecondLine()
    {
        SecondLine = false;
        return *this;
    }
    TSketchDimension& FirstArrowFrom(double Value)
    {
        FirstArrowStart = Value;
        return *this;
    }
    TSketchDimension& SecondArrowFrom(double Value)
    {
        SecondArrowStart = Value;
        return *this;
    }
    TSketchDimension& LinesBetween(double Inner, double Outer)
    {
        LineExtent = TSketchXY{Inner, Outer};
        return *this;
    }
    TSketchDimension& NoteBox(TSketchXY From, TSketchXY To)
    {
        NoteFrom = From;
        NoteTo = To;
        return *this;
    }

    std::string_view Label;
    TDimSide Side;
    double From; // the span, From < To
    double To;
    double Edge;
    bool FirstLine = true;
    bool SecondLine = true;
    std::optional<double> FirstArrowStart;  // instead of middle - 10
    std::optional<double> SecondArrowStart; // instead of middle + 10
    // Instead of the band's sides for both lines: the lines' inner and outer
    // coordinate across the span.
    std::optional<TSketchXY> LineExtent;
    // Instead of the standard box (middle ± 8 along, the band across).
    std::optional<TSketchXY> NoteFrom;
    std::optional<TSketchXY> NoteTo;
};

// A group whose notes sit in the band beside the arrow line: above or below
// the figure DimTextWidth - 2 * DimArrowGap wide, beside it the band's width;
// its extension lines all run from the figure outwards.
TSketchDimension BandNoteDimension(std::string_view Label, TDimSide Side, double From, double To, double Edge);

// Line, line, arrow, arrow, note (lines left out as the group says).
void AddDimension(TCaParamDrawingList& List, const TSketchDimension& Dimension);
// The lines, the arrows and the note of a group, separately, for sketches that
// put all lines first.
void AddDimensionLines(TCaParamDrawingList& List, const TSketchDimension& Dimension);
void AddDimensionArrows(TCaParamDrawingList& List, const TSketchDimension& Dimension);
void AddDimensionNote(TCaParamDrawingList& List, const TSketchDimension& Dimension);

// A dimension group whose every point a sketch states: two extension lines,
// two arrows (tail, head) and the note's box.
struct TFixedDimension {
    std::string_view Label;
    TSketchXY Line1From, Line1To, Line2From, Line2To;
    TSketchXY Arrow1Tail, Arrow1Head, Arrow2Tail, Arrow2Head;
    TSketchXY NoteFrom, NoteTo;
};

// Line, line, arrow, arrow, note.
void AddDimension(TCaParamDrawingList& List, const TFixedDimension& Dimension);
// The extension lines of the groups in order, a line that two groups share
// only once; then the arrows; then the notes.
void AddDimensionLines(TCaParamDrawingList& List, std::span<const TFixedDimension> Dimensions);
void AddDimensionArrows(TCaParamDrawingList& List, std::span<const TFixedDimension> Dimensions);
void AddDimensionNotes(TCaParamDrawingList& List, std::span<const TFixedDimension> Dimensions);

// ---- Oblique and stepped sketches of the footings ----
// The arrow pair of a dimension along any segment From-To: each from 10 units
// off the middle to 2 units short of its end.
void AddArrowPair(TCaParamDrawingList& List, TSketchXY From, TSketchXY To);
// A note with Label in the box kDimensionExtension wide and high centred on At.
void AddCentredNote(TCaParamDrawingList& List, TSketchXY At, std::string_view Label);

} // namespace kvld
