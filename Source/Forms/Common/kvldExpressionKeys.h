#pragma once
// The edits that take an arithmetic expression drop letters as they are typed.
class QEvent;

namespace kvld {

// True for a key press of a letter: the edit's event filter swallows it.
bool IsExpressionLetterKey(QEvent* Event);

} // namespace kvld
