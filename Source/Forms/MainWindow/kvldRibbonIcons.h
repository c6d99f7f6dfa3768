#pragma once
// The icons of the ribbon's actions, drawn for the program in one style: the
// component kinds as the plan and its sections show them (pillar, beam, wall,
// slab, door, window, footing, axis net), the recognitions with a magnifier
// over their kind, and the generic actions (files, undo, views, reports) with
// the usual pictures. An action no picture fits shows the first character of
// its caption in a frame, so that every button has an icon of the same kind.
#include <QIcon>

#include <string_view>

namespace kvld {

// The picture an action's icon shows.
enum class TRibbonGlyph {
    Pillar, Beam, Wall, Slab, Door, Window, Footing, AxisNet, Steel,
    New, Open, Save, SaveAs, Close, Archive, Merge, Undo, Redo, Calculate, Report, Search, Model3D, Table,
    Settings, Help, Info, Sheet, Rotate, Mirror, Level, Layers, Crop, Measure, Note, ZoomIn, ZoomOut, Fit,
    Pan, Move, Copy, Delete, Import, Export, Property, Line, Text
};

struct TRibbonIconChoice {
    TRibbonGlyph Glyph = TRibbonGlyph::Text;
    // A magnifier over the glyph: the action recognises its kind in a drawing.
    bool Recognise = false;
};

// The picture for the action of that name and caption.
TRibbonIconChoice ChooseRibbonIcon(std::string_view Name, std::string_view Caption);
// The icon at 16, 24 and 32 pixels; a Text glyph shows the caption's first character.
QIcon RibbonIcon(std::string_view Name, std::string_view Caption);
// The icon of a chosen picture, for the places that are no ribbon action (the
// navigator's groups and items); a Text glyph shows the caption's first character.
QIcon GlyphIcon(TRibbonIconChoice Choice, std::string_view Caption);

} // namespace kvld
