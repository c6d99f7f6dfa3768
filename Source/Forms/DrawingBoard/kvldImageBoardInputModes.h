#pragma once
// The draw modes, drawing states and small tests the board's input handlers
// share (the mediator keeps the modes; these are their numbers).
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kvld::input {

// The undo space of the board's drawing steps.
inline constexpr std::uint32_t kDrawingSpace = 1;
// A command's finished state.
inline constexpr std::uint8_t kFinished = 3;
inline constexpr std::uint8_t kCollecting = 2;

inline constexpr std::uint8_t kNoMode = 0;
inline constexpr std::uint8_t kDigitizing = 1;
inline constexpr std::uint8_t kPanning = 2;
inline constexpr std::uint8_t kNoteFrameResize = 3;
inline constexpr std::uint8_t kDraggingSelection = 4;
inline constexpr std::uint8_t kZoomWindow = 5;
inline constexpr std::uint8_t kLevelLine = 6;
inline constexpr std::uint8_t kCropSheet = 7;
inline constexpr std::uint8_t kFurtherOutline = 8;
inline constexpr std::uint8_t kSlabHole = 9;
inline constexpr std::uint8_t kNewNote = 11;
inline constexpr std::uint8_t kSelectionRectangle = 12;
inline constexpr std::uint8_t kReadyToDraw = 13;
inline constexpr std::uint8_t kBatchCopy = 18;
inline constexpr std::uint8_t kNewRegion = 19;
inline constexpr std::uint8_t kRegionPoints = 20;
inline constexpr std::uint8_t kPaste = 21;
inline constexpr std::uint8_t kNoteFrame = 22;
inline constexpr std::uint8_t kRotateByPoint = 23;
inline constexpr std::uint8_t kSteelGripDrag = 25;
// Interaction modes: picking a polygon on the CAD backdrop, and picked.
inline constexpr std::uint8_t kPickPolygon = 14;
inline constexpr std::uint8_t kPolygonPicked = 15;

inline bool IsOneOf(std::uint8_t Mode, std::initializer_list<std::uint8_t> Modes)
{
    return std::find(Modes.begin(), Modes.end(), Mode) != Modes.end();
}

// The command is of one of the classes or derives from one.
template <class TNames> bool InheritsOneOf(const TCaBaseCommand& Command, const TNames& Names)
{
    return std::any_of(std::begin(Names), std::end(Names),
                       [&](std::string_view Name) { return Command.ClassInfo().InheritsFrom(Name); });
}
inline bool InheritsOneOf(const TCaBaseCommand& Command, std::initializer_list<std::string_view> Names)
{
    return InheritsOneOf<std::initializer_list<std::string_view>>(Command, Names);
}

inline TCaImagePoint CommandPoint(const TImagePoint& Point) { return {Point.X, Point.Y}; }

} // namespace kvld::input
