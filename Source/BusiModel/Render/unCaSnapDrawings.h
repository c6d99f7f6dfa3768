#pragma once
// The eleven snap markers of the drawing board: each figure tells the kind of
// point that snapping caught; all but the CAD marker name that kind in a label
// anchored at the figure's upper-right corner.
#include "BusiModel/Render/unCaBaseSnapDrawing.h"

#define KVLD_SNAP_MARKER(Name)                                                                         \
    class Name : public TCaBaseSnapDrawing {                                                          \
        KVLD_CLASS(Name, TCaBaseSnapDrawing)                                                          \
                                                                                                      \
    public:                                                                                           \
        void Draw(kvld::TBitmap32& Bitmap, TSnapDrawPoint Point, kvld::TColor32 Color) override;       \
    };

// Component end points: a red square.
KVLD_SNAP_MARKER(TCaSnapDrawingRect)
// Points on an edge: an hourglass.
KVLD_SNAP_MARKER(TCaSnapDrawingfiller)
// Axis-net crossings: an X.
KVLD_SNAP_MARKER(TCaSnapDrawingfork)
// Component centres: an X in a circle.
KVLD_SNAP_MARKER(TCaSnapDrawingRound)
// Component base points: an X in a two-pixel frame.
KVLD_SNAP_MARKER(TCaSnapDrawingRectfork)
// Edge middle points: a triangle.
KVLD_SNAP_MARKER(TCaSnapDrawingtrigon)
// Points of the CAD drawing: the red square, only while labels show.
KVLD_SNAP_MARKER(TCaSnapDrawingCad)
// Crossings of component edges: a large X.
KVLD_SNAP_MARKER(TCaSnapDrawingfork_Comp)
// Crossings of component edges with axes: a large X.
KVLD_SNAP_MARKER(TCaSnapDrawingfork_CompNet)
// Component insertion points: an X in a two-pixel frame.
KVLD_SNAP_MARKER(TCaSnapDrawingRectfork_Insert)
// Scale-bar end points: a two-pixel frame.
KVLD_SNAP_MARKER(TCaSnapDrawingRect_Assistant)

#undef KVLD_SNAP_MARKER

// Registers the eleven classes.
void RegisterSnapDrawings(TCaSnapDrawFactory& Factory);
