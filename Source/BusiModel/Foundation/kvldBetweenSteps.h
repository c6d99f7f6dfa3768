#pragma once
// Whether a write at an address now would change an undo page that no step
// records: the address lies in the pages, no step is open, and the store is
// neither in non-undoable mode nor clearing nor writing pages back. Code that
// may run between the steps (reading, painting) keeps what it would write
// outside the pages then.

namespace kvld {

bool WritesBetweenSteps(const void* Address) noexcept;

} // namespace kvld
