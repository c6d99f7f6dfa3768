#pragma once
// For code that rewrites a linked list's nodes reached through Head and Tail
// (their links or the objects they hold) instead of through the list's own
// calls: the list's tables of the places of its nodes and the first index of
// each object describe the old nodes and must go.
class TLinkedList;

namespace kvld {

void NoteNodesRewritten(const TLinkedList& List) noexcept;

} // namespace kvld
