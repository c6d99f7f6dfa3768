#pragma once
// Text-keyed tables of objects. A key is placed in the slot its hash names, in
// front of the records already there, and is found only when it is the newest
// record of its slot; as nothing ever reaches an older record, a slot keeps its
// newest only. The slots are held sparsely: a slot index may be any 32-bit
// value (an ID read from a file), and only slots that hold records cost memory,
// while the table still behaves as an array of Length slots. The records lie in
// blocks that never move, found through an open-addressed index of their slot
// numbers, and their keys side by side in blocks of text, so that registering
// the items of a large project costs no allocation per item and no copying as
// the table grows (a project registers a few dozen items per component).
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

struct TCaHashItem {
    // Lies in the table's text blocks: valid until the table is cleared.
    std::string_view Key;
    TObject* Item = nullptr;
};

class TCaHashTable : public TObject {
    KVLD_CLASS(TCaHashTable, TObject)

public:
    explicit TCaHashTable(std::uint32_t Length);
    ~TCaHashTable() override;
    TCaHashTable(const TCaHashTable&) = delete;
    TCaHashTable& operator=(const TCaHashTable&) = delete;

    // Nothing when the key hashes to slot 0 or CanAdd refuses; slots up to the
    // index exist afterwards.
    void Add(std::string_view Key, TObject* Item);
    // The newest record of the key's slot when its key is exactly Key.
    virtual TCaHashItem* Find(std::string_view Key);
    TObject* FindItem(std::string_view Key);
    // 1 when Find answers a record (its Item is replaced), else 0.
    int SetItem(std::string_view Key, TObject* Item);
    // Frees every record and key; the length stays.
    void ClearAll();

    // Rotates left by two bits and mixes in each UTF-16 code unit of the key.
    virtual std::uint32_t Hash(std::string_view Key);
    // Asked before a record is added; both classes leave Accept as it is.
    virtual void CanAdd(std::uint32_t Index, bool& Accept);

    // Number of slots: the created length, or the largest index added + 1.
    std::uint64_t Length() const { return FLength; }
    // Slots that hold records.
    std::size_t UsedSlots() const { return FRecords.size(); }

private:
    struct TRecord {
        std::uint32_t FSlot;
        TCaHashItem FItem;
    };
    // The position in FIndex where Slot's record is or would go.
    std::size_t Probe(std::uint32_t Slot) const;
    TCaHashItem* RecordAt(std::uint32_t Slot);
    void Rebuild(std::size_t Capacity);
    // Key kept in the text blocks.
    std::string_view KeepKey(std::string_view Key);
    // Makes FDense, shorter than Slot, reach it when the table is full enough
    // to afford it.
    void GrowDense(std::uint32_t Slot);

    std::uint64_t FLength;
    std::deque<TRecord> FRecords;
    // The keys' texts, one after another; a key longer than a block gets one
    // of its own. A key replaced in its record stays until the table is
    // cleared (an item registered again under another path: rare).
    std::vector<std::unique_ptr<char[]>> FKeyBlocks;
    std::size_t FKeyBlockFree = 0;
    // The slot number beside its record's position in FRecords plus one
    // (0 = free), so that probing reads no record; a power of two long, at
    // most half full.
    struct TIndexEntry {
        std::uint32_t FSlot = 0;
        std::uint32_t FPosition = 0;
    };
    std::vector<TIndexEntry> FIndex;
    std::size_t FSparse = 0; // records in FIndex
    // Slots below its length are found by their number: the record's position
    // plus one (0 = none). The IDs one generator gives out are consecutive, so
    // registering them writes this array in order, where the hashed index
    // would touch a random place for each; it stays a few times longer than
    // the records are many, and slots beyond it (IDs far apart, as a file may
    // carry them) go to FIndex.
    std::vector<std::uint32_t> FDense;
};

// The table of ID paths: an object's own ID, the last number of its path, is its
// slot, so every object has a slot of its own.
class TCaItemIDPathHash : public TCaHashTable {
    KVLD_CLASS(TCaItemIDPathHash, TCaHashTable)

public:
    using TCaHashTable::TCaHashTable;

    // The text behind the last "\", trimmed, as a 64-bit integer (0 when it is no
    // number) taken as an unsigned 32-bit index.
    std::uint32_t Hash(std::string_view Path) override;
    void CanAdd(std::uint32_t Index, bool& Accept) override;
};
