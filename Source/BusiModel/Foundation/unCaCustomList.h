#pragma once
// Undo-aware object lists. The undo store restores whole pages, so a list that
// lives in the pages keeps its nodes there too, and a node or object taken out
// during an edit that may still be undone is only unlinked: its memory stays for
// the page images. Memory is returned in non-undoable changes, while the store
// discards its history, and always for lists on the ordinary heap.
//
// The string lists of this unit are in unCaCustomStrings.h.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <cstdint>
#include <functional>
#include <iterator>

class TLinkedList;

// A node; it never owns its object.
class TLinkedListItem : public TCaUndoRedoObject {
    KVLD_CLASS(TLinkedListItem, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    TLinkedListItem() = default;
    TLinkedListItem(const TLinkedListItem&) = delete;
    TLinkedListItem& operator=(const TLinkedListItem&) = delete;

    TObject* Object = nullptr;
    TLinkedListItem* Next = nullptr;
    TLinkedListItem* Prev = nullptr;
};

// A cursor: the first MoveNext reaches the head.
class TLinkedListEnumerator {
public:
    explicit TLinkedListEnumerator(const TLinkedList* List) : FList(List) {}

    bool MoveNext();
    TObject* Current() const { return FCurrent ? FCurrent->Object : nullptr; }

private:
    const TLinkedList* FList;
    const TLinkedListItem* FCurrent = nullptr;
};

// Compares two objects: <0, 0 (equal) or >0.
using TListSortCompare = int (*)(TObject* Item1, TObject* Item2);

// Actions announced through Notify.
enum : int {
    lnAdded = 0,
    lnExtracted = 1,
    lnDeleted = 2,
};

// How Add and Insert treat an object equal to one already held.
enum : std::uint8_t {
    ldRefuse = 0, // the insertion is refused
    ldAccept = 1, // duplicates are held
};

class TLinkedList : public TCaUndoRedoObject {
    KVLD_CLASS(TLinkedList, TCaUndoRedoObject)

public:
    TLinkedList() = default;
    ~TLinkedList() override;
    TLinkedList(const TLinkedList&) = delete;
    TLinkedList& operator=(const TLinkedList&) = delete;

    // The new index, or -1 when the duplicate test refuses the object.
    int Add(TObject* Object);
    // Index in 0..Count, otherwise "List index out of bounds (%d)"; a refused
    // duplicate is silently left out.
    void Insert(int Index, TObject* Object);
    // An index outside 0..Count-1 does nothing.
    void Delete(int Index);
    // Index of the removed node or -1; the object is announced as deleted.
    int Remove(TObject* Object);
    // Index of the unlinked node or -1; no notice, the object is never freed.
    int Extract(TObject* Object);
    int IndexOf(TObject* Object) const;
    // nullptr outside 0..Count-1.
    TObject* Get(int Index) const;
    // Both indices must be valid ("List index out of bounds (%d)").
    void Exchange(int Index1, int Index2);
    // NewIndex outside 0..Count-1: "List index out of bounds (%d)".
    void Move(int CurIndex, int NewIndex);
    void Sort(const std::function<int(TObject*, TObject*)>& Compare);
    void Clear();
    TLinkedListEnumerator GetEnumerator() const { return TLinkedListEnumerator(this); }

    int Count() const { return FCount; }
    TLinkedListItem* Head() const { return FHead; }
    TLinkedListItem* Tail() const { return FTail; }

    // ldAccept (the default), ldRefuse; any other value is an error when a
    // duplicate is met.
    std::uint8_t Duplicates() const { return FDuplicates; }
    void SetDuplicates(std::uint8_t Value) { FDuplicates = Value; }
    // Decides equality (0) for IndexOf, Remove, Extract and the duplicate test;
    // without it only the same object is equal.
    TListSortCompare Compare() const { return FCompare; }
    void SetCompare(TListSortCompare Value) { FCompare = Value; }
    // Remove and Extract act on the first matching node only (the default).
    bool StopAtFirst() const { return FStopAtFirst; }
    void SetStopAtFirst(bool Value) { FStopAtFirst = Value; }

    // Range-for over the objects.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = TObject* const*;
        using reference = TObject* const&;

        const_iterator() = default;
        explicit const_iterator(const TLinkedListItem* Node) : FNode(Node) {}
        reference operator*() const { return FNode->Object; }
        const_iterator& operator++()
        {
            FNode = FNode->Next;
            return *this;
        }
        const_iterator operator++(int)
        {
            auto old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const TLinkedListItem* FNode = nullptr;
    };
    const_iterator begin() const { return const_iterator(FHead); }
    const_iterator end() const { return const_iterator(); }

protected:
    // Announces lnAdded, lnExtracted or lnDeleted for an object.
    virtual void Notify(TObject* Object, int Action);
    // While set, model items linked into the list are marked as listed by
    // Owner and unmarked when they leave it (TCaBaseItem::GetListedBy). Only a
    // list whose entries stay alive while linked may mark them: TObjectList
    // sets it while it owns its objects.
    void SetEntryMark(TObject* Owner) { FEntryMark = Owner; }
    // Marks or unmarks one object under the current mark.
    void MarkEntry(TObject* Object, bool Linked) const;

private:
    bool Same(TObject* A, TObject* B) const;
    // False when the duplicate test refuses the object.
    bool AcceptsDuplicate(TObject* Object) const;
    TLinkedListItem* NodeAt(int Index) const;
    TLinkedListItem* NewNode(TObject* Object);
    void Link(TLinkedListItem* Node, TLinkedListItem* Before);
    void Unlink(TLinkedListItem* Node);
    // A node taken out is freed unless page images may still refer to it.
    void ReleaseNode(TLinkedListItem* Node);
    // Whether objects taken out are announced as deleted.
    bool GivesDeletionNotice() const;
    void InsertObject(int Index, TObject* Object);
    int RemoveMatching(TObject* Object, bool Notice);

    std::int32_t FCount = 0;
    std::uint8_t FDuplicates = ldAccept;
    TLinkedListItem* FHead = nullptr;
    TLinkedListItem* FTail = nullptr;
    TListSortCompare FCompare = nullptr;
    bool FStopAtFirst = true;
    TObject* FEntryMark = nullptr;
};

// The owning object list of the model: an owning list frees an object when it is
// announced as deleted.
class TObjectList : public TLinkedList {
    KVLD_CLASS(TObjectList, TLinkedList)
    KVLD_NEED_UNDO_REDO(true)

public:
    explicit TObjectList(bool OwnsObjects = true) : FOwnsObjects(OwnsObjects) {}
    ~TObjectList() override;

    // The object when it was held, else nullptr.
    TObject* Extract(TObject* Object);
    TObject* GetItem(int Index) const { return Get(Index); }

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value);
    // Marks the model items the list holds while it owns them as listed by
    // Owner, the object whose IList answers from this list; called while the
    // list is empty. An owning list is the one place its items leave through,
    // so the mark is exact; items held while the list does not own them stay
    // unmarked, and lookups then search the list.
    void MarkEntriesFor(TObject* Owner);

protected:
    void Notify(TObject* Object, int Action) override;

private:
    bool FOwnsObjects;
    TObject* FMarkFor = nullptr;
};
