#pragma once
// The eleven snap markers of the drawing board.
#include "BusiModel/Render/unCaBaseSnapDrawing.h"

#define KVLD_SNAP_MARKER(Name)                                                                             \
    class Name : public TCaBaseSnapDrawing {                                                              \
        KVLD_CLASS(Name, TCaBaseSnapDrawing)                                                              \
                                                                                                          \
    public:                                                                                               \
        void DrawMarker(kvld::TBitmap32& Bitmap, double ScreenX, double ScreenY, kvld::TColor32 Color) override; \
    };

// End points: an open square.
KVLD_SNAP_MARKER(TCaSnapDrawingRect)
// Middle points: a filled square.
KVLD_SNAP_MARKER(TCaSnapDrawingfiller)
// Crossings of edges: a diagonal cross.
KVLD_SNAP_MARKER(TCaSnapDrawingfork)
// Centres: a circle.
KVLD_SNAP_MARKER(TCaSnapDrawingRound)
// Axis nodes: a square with its diagonals.
KVLD_SNAP_MARKER(TCaSnapDrawingRectfork)
// Points on an edge: a triangle.
KVLD_SNAP_MARKER(TCaSnapDrawingtrigon)
// Points of the CAD drawing: a square with an upright cross.
KVLD_SNAP_MARKER(TCaSnapDrawingCad)
// Crossings of component edges.
KVLD_SNAP_MARKER(TCaSnapDrawingfork_Comp)
// Crossings of component edges with axes.
KVLD_SNAP_MARKER(TCaSnapDrawingfork_CompNet)
// Insert points of components.
KVLD_SNAP_MARKER(TCaSnapDrawingRectfork_Insert)
// Nodes of assistant axes.
KVLD_SNAP_MARKER(TCaSnapDrawingRect_Assistant)

#undef KVLD_SNAP_MARKER

// Registers the eleven classes.
void RegisterSnapDrawings(TCaSnapDrawFactory& Factory);
