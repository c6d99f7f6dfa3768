#pragma once
// A sheet's drawing file rewritten inside an undo step (levelled, turned):
// the bytes from before are kept in the run's cache folder, and undo and redo
// swap them with the file, so that the picture follows the shapes it carries.
#include <cstdint>
#include <filesystem>

class TCaBluePrint;

namespace kvld {

// Before File, the drawing Sheet shows, is rewritten: while a step records, a
// copy of the file is kept with the step (once a step per sheet). Nothing
// otherwise, nor for a file that does not exist yet. A copy that cannot be
// made raises, so that the file is not rewritten without its way back.
void KeepDrawingFileForUndo(const TCaBluePrint& Sheet, const std::filesystem::path& File);

// File, the drawing of Sheet, was just written for a sheet the open step
// made: undo puts it aside into the run's cache folder, redo puts it back.
// Nothing outside a recording step.
void KeepMadeDrawingFileForUndo(const TCaBluePrint& Sheet, const std::filesystem::path& File);

// Counts the drawing files undo and redo gave back: a form that shows a
// picture compares it to know when to read its file again.
std::uint64_t DrawingFilesRestored();

} // namespace kvld
