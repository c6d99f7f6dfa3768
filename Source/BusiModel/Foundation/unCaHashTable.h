#pragma once
// Text-keyed tables of objects. A key is placed in the slot its hash names, in
// front of the records already there, and is found only when it is the newest
// record of its slot; as nothing ever reaches an older record, a slot keeps its
// newest only. The slots are held sparsely: a slot index may be any 32-bit
// value (an ID read from a file), and only slots that hold records cost memory,
// while the table still behaves as an array of Length slots. The records lie in
// one array, found through an open-addressed index of their slot numbers, and
// their keys one after another in one text, each after its length, so that registering the items of a
// large project costs no allocation per item and little memory to touch.
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record as Find answers it; the key stays valid until the table changes.
struct TCaHashItem {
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
    std::optional<TCaHashItem> Find(std::string_view Key);
    TObject* FindItem(std::string_view Key);
    // The newest record of the key's slot, whatever its key.
    std::optional<TCaHashItem> FindInSlot(std::string_view Key);
    // 1 when Find answers a record (its Item is replaced), else 0.
    int SetItem(std::string_view Key, TObject* Item);
    // Frees every record; the length stays.
    void ClearAll();
    // Room for Records records in all, made before a file that will register
    // about as many is read: the records are then never moved over again,
    // and memory the file does not fill is never touched. The slots found by
    // their number get room as well, as far as the records' IDs would reach
    // if they were given out one after another.
    void Reserve(std::size_t Records);

    // Rotates left by two bits and mixes in each UTF-16 code unit of the key.
    virtual std::uint32_t Hash(std::string_view Key);
    // Asked before a record is added; both classes leave Accept as it is.
    virtual void CanAdd(std::uint32_t Index, bool& Accept);

    // Number of slots: the created length, or the largest index added + 1.
    std::uint64_t Length() const { return FLength; }
    // Slots that hold records.
    std::size_t UsedSlots() const { return FRecords.size(); }

private:
    // Room made in the keys' text per reserved record: an ID path of three or
    // four levels.
    static constexpr std::size_t kKeyBytesPerRecord = 16;
    // 16 bytes: the key's length is kept in front of its text.
    struct TRecord {
        std::uint32_t FSlot;
        std::uint32_t FKeyAt; // where the key's length begins in FKeys
        TObject* FItem;
    };
    // The position in FIndex where Slot's record is or would go.
    std::size_t Probe(std::uint32_t Slot) const;
    TRecord* RecordAt(std::uint32_t Slot);
    // The newest record of Key's slot, nullptr when there is none.
    TRecord* NewestRecord(std::string_view Key);
    // The record with exactly Key in Key's slot, nullptr when there is none.
    TRecord* FindRecord(std::string_view Key);
    std::string_view KeyOf(const TRecord& Record) const;
    // Gives the record Key: in the room of its old key when it fits, else
    // after the last key.
    void SetKey(TRecord& Record, std::string_view Key);
    // Appends Key with its length to FKeys and answers where they begin.
    std::uint32_t AppendKey(std::string_view Key);
    // Whether Key lies in FKeys (a key Find answered, handed back).
    bool InKeys(std::string_view Key) const;
    // Drops from FKeys the texts of keys that were replaced.
    void PackKeys();
    void Rebuild(std::size_t Capacity);
    // Makes FDense, shorter than Slot, reach it when the table is full enough
    // to afford it.
    void GrowDense(std::uint32_t Slot);

    std::uint64_t FLength;
    std::vector<TRecord> FRecords;
    std::string FKeys;
    std::size_t FReplacedKeyBytes = 0; // bytes of FKeys no record uses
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
