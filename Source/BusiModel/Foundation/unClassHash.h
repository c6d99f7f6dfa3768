#pragma once
// Two chained hash tables keyed by text: names to class records (TClassHash) and
// names to objects (TObjectHash, which owns none of them). A name added twice
// hides the older entry until the newer one is removed.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldErrors.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Rotate left by 2 bits, then mix in the next UTF-16 code unit of the name.
std::uint32_t NameHashOf(std::string_view Name);

// The chains and operations both tables share. Names compare exactly.
template <class TValue> class TNameHashBase : public TObject {
public:
    struct TEntry {
        std::unique_ptr<TEntry> FNext;
        std::string FName;
        TValue FValue{};
    };
    using TLink = std::unique_ptr<TEntry>;

    explicit TNameHashBase(std::size_t BucketCount) : FBuckets(BucketCount) {}
    ~TNameHashBase() override { TNameHashBase::Clear(); }
    TNameHashBase(const TNameHashBase&) = delete;
    TNameHashBase& operator=(const TNameHashBase&) = delete;

    virtual std::uint32_t HashOf(std::string_view Name) const { return NameHashOf(Name); }
    // Releases one entry already unlinked from its chain.
    virtual void DisposeItem(TLink Entry) { Entry.reset(); }
    // A new entry at the front of its chain.
    virtual void Add(std::string_view Name, TValue Value)
    {
        TLink* link = Bucket(Name);
        if (!link)
            throw Exception("Division by zero"); // a table without buckets holds nothing
        auto entry = std::make_unique<TEntry>();
        entry->FName = Name;
        entry->FValue = Value;
        entry->FNext = std::move(*link);
        *link = std::move(entry);
    }
    virtual void Clear()
    {
        for (TLink& chain : FBuckets)
            while (chain)
                DisposeItem(Unlink(chain));
    }
    // Unlinks and disposes the latest entry of that name; nothing when none.
    virtual void Remove(std::string_view Name)
    {
        if (TLink* link = FindEntry(Name); link && *link)
            DisposeItem(Unlink(*link));
    }

    // The link that points at the entry of that name, or at the end of its chain
    // when there is none; nullptr when the table has no buckets.
    TLink* FindEntry(std::string_view Name)
    {
        TLink* link = Bucket(Name);
        while (link && *link && (*link)->FName != Name)
            link = &(*link)->FNext;
        return link;
    }
    // The value of that name; the empty value when there is none.
    TValue ValueOf(std::string_view Name)
    {
        const TLink* link = FindEntry(Name);
        return link && *link ? (*link)->FValue : TValue{};
    }
    std::size_t BucketCount() const { return FBuckets.size(); }

protected:
    // Called before a table is used; gives an empty table its buckets where the
    // table grows them on demand.
    virtual void PrepareBuckets() {}

    std::vector<TLink> FBuckets;

private:
    TLink* Bucket(std::string_view Name)
    {
        PrepareBuckets();
        if (FBuckets.empty())
            return nullptr;
        return &FBuckets[HashOf(Name) % FBuckets.size()];
    }
    static TLink Unlink(TLink& Link)
    {
        TLink entry = std::move(Link);
        Link = std::move(entry->FNext);
        return entry;
    }
};

} // namespace kvld

// Names to class records; the bucket count is fixed at creation.
class TClassHash : public kvld::TNameHashBase<const kvld::TClassInfo*> {
    KVLD_CLASS(TClassHash, kvld::TNameHashBase<const kvld::TClassInfo*>)

public:
    explicit TClassHash(std::size_t BucketCount) : inherited(BucketCount) {}
};

// Names to objects it does not own; created without buckets it takes 64 on
// first use.
class TObjectHash : public kvld::TNameHashBase<TObject*> {
    KVLD_CLASS(TObjectHash, kvld::TNameHashBase<TObject*>)

public:
    static constexpr std::size_t kDefaultBucketCount = 64;

    explicit TObjectHash(std::size_t BucketCount = 0) : inherited(BucketCount) {}

    // The objects themselves are left alone.
    void Clear() override;

protected:
    void PrepareBuckets() override;
};
