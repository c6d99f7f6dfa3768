#pragma once
// Memory placement for undo pages. Objects that take part in undo may live in the
// undo store's write-protected pages; every byte such an object owns must come
// from the same page heap, so that restoring pages restores the object whole.
// Containers therefore choose their memory by their own address: a PageString or
// PageVector lying inside a page allocates from the page heap, anywhere else from
// the ordinary heap.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvld {

// The page heap as a memory resource; Contains tells whether an address lies in
// one of its pages. It takes the address as a number: it is asked about objects not
// yet built, and reads none.
class TPageHeapResource : public std::pmr::memory_resource {
public:
    virtual bool Contains(std::uintptr_t Address) const noexcept = 0;
    // False for addresses outside the range the heap takes its pages from,
    // where Contains is false as well: told without a call, since every model
    // object and text asks where it lies, and most lie on the ordinary heap.
    bool InRange(const void* Address) const noexcept
    {
        return reinterpret_cast<std::uintptr_t>(Address) - FRangeStart < FRangeSize;
    }

protected:
    // Pages anywhere.
    TPageHeapResource() noexcept = default;
    // Every page of the heap lies in the Size bytes from Start.
    TPageHeapResource(const void* Start, std::size_t Size) noexcept
        : FRangeStart(reinterpret_cast<std::uintptr_t>(Start)), FRangeSize(Size)
    {
    }

private:
    std::uintptr_t FRangeStart = 0;
    std::uintptr_t FRangeSize = UINTPTR_MAX;
};

namespace detail {
inline std::atomic<TPageHeapResource*> gPageHeap{nullptr};
} // namespace detail

// The undo store installs its heap at start and removes it (nullptr) at the end.
void InstallPageHeap(TPageHeapResource* Heap) noexcept;
inline TPageHeapResource* PageHeap() noexcept { return detail::gPageHeap.load(std::memory_order_acquire); }

bool IsPageAddress(const void* Address) noexcept;

// The page heap for an address inside a page, the ordinary heap otherwise.
// Inline: every text and list member of a model object asks it when made.
inline std::pmr::memory_resource* ResourceFor(const void* Address) noexcept
{
    auto* heap = PageHeap();
    if (heap && heap->InRange(Address) && heap->Contains(reinterpret_cast<std::uintptr_t>(Address)))
        return heap;
    return std::pmr::new_delete_resource();
}

// A text member whose buffer follows the object it lies in.
class PageString : public std::pmr::string {
    using Base = std::pmr::string;

public:
    // Hides the base's allocator type, so that containers construct elements
    // without passing theirs: each element chooses by its own address.
    struct NoAllocator {};
    using allocator_type = NoAllocator;

    PageString() : Base(ResourceFor(this)) {}
    PageString(std::string_view Text) : Base(Text, ResourceFor(this)) {}
    PageString(const char* Text) : Base(Text, ResourceFor(this)) {}
    PageString(const std::string& Text) : Base(Text.data(), Text.size(), ResourceFor(this)) {}
    PageString(const PageString& Other) : Base(Other, ResourceFor(this)) {}
    PageString(PageString&& Other) : Base(std::move(Other), ResourceFor(this)) {}

    PageString& operator=(const PageString& Other) = default;
    PageString& operator=(PageString&& Other) = default;
    PageString& operator=(std::string_view Text)
    {
        assign(Text.data(), Text.size());
        return *this;
    }
    PageString& operator=(const char* Text) { return *this = std::string_view(Text); }
    PageString& operator=(const std::string& Text) { return *this = std::string_view(Text); }

    std::string str() const { return std::string(data(), size()); }
    std::string_view view() const noexcept { return std::string_view(data(), size()); }

    friend bool operator==(const PageString& A, const PageString& B) noexcept { return A.view() == B.view(); }
    friend bool operator==(const PageString& A, std::string_view B) noexcept { return A.view() == B; }
    friend bool operator==(const PageString& A, const std::string& B) noexcept { return A.view() == B; }
    friend bool operator==(const PageString& A, const char* B) noexcept { return A.view() == B; }
};

// A text member of 16 bytes, for the texts of every model item (its code and
// name: empty in most, short in most others). A text of up to 15 bytes lies in
// the member itself; a longer one in a block from the heap the member lies in,
// which the block names, so that it goes back there whichever heap is
// installed when it is freed. A move copies: the text follows its member.
class PageText {
public:
    PageText() noexcept { FBytes[kLast] = static_cast<char>(kInlineRoom); }
    PageText(std::string_view Text) : PageText() { Assign(Text); }
    PageText(const char* Text) : PageText(std::string_view(Text)) {}
    PageText(const std::string& Text) : PageText(std::string_view(Text)) {}
    PageText(const PageText& Other) : PageText(Other.view()) {}
    ~PageText() { Release(); }

    PageText& operator=(const PageText& Other)
    {
        Assign(Other.view());
        return *this;
    }
    PageText& operator=(std::string_view Text)
    {
        Assign(Text);
        return *this;
    }
    PageText& operator=(const char* Text) { return *this = std::string_view(Text); }
    PageText& operator=(const std::string& Text) { return *this = std::string_view(Text); }

    std::string_view view() const noexcept
    {
        if (OnHeap())
            return std::string_view(Chars(Block()), Block()->FSize);
        return std::string_view(FBytes, kInlineRoom - static_cast<unsigned char>(FBytes[kLast]));
    }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }
    // Always ends in a NUL.
    const char* c_str() const noexcept { return OnHeap() ? Chars(Block()) : FBytes; }
    const char* data() const noexcept { return c_str(); }
    std::size_t size() const noexcept { return view().size(); }
    bool empty() const noexcept { return size() == 0; }
    void clear() noexcept { Assign({}); }

    friend bool operator==(const PageText& A, const PageText& B) noexcept { return A.view() == B.view(); }
    friend bool operator==(const PageText& A, std::string_view B) noexcept { return A.view() == B; }
    friend bool operator==(const PageText& A, const std::string& B) noexcept { return A.view() == B; }
    friend bool operator==(const PageText& A, const char* B) noexcept { return A.view() == B; }

private:
    // A text in the member keeps 15 less its length in the last byte, which is
    // then also the NUL of a text of 15 bytes; a text in a block marks it so.
    static constexpr std::size_t kInlineRoom = 15;
    static constexpr std::size_t kLast = 15;
    static constexpr unsigned char kOnHeap = 0x80;
    // The characters and their NUL follow the header.
    struct TBlock {
        std::pmr::memory_resource* FHeap;
        std::uint32_t FSize;
        std::uint32_t FRoom;
    };
    static char* Chars(TBlock* Block) noexcept { return reinterpret_cast<char*>(Block + 1); }
    bool OnHeap() const noexcept { return static_cast<unsigned char>(FBytes[kLast]) == kOnHeap; }
    TBlock* Block() const noexcept
    {
        TBlock* block;
        std::memcpy(&block, FBytes, sizeof block);
        return block;
    }
    // Text may lie in this member.
    void Assign(std::string_view Text);
    void Release() noexcept;

    alignas(8) char FBytes[16] = {};
};

// A vector member whose buffer follows the object it lies in.
template <class T> class PageVector : public std::pmr::vector<T> {
    using Base = std::pmr::vector<T>;

public:
    struct NoAllocator {};
    using allocator_type = NoAllocator;

    PageVector() : Base(ResourceFor(this)) {}
    PageVector(std::initializer_list<T> Items) : Base(Items, ResourceFor(this)) {}
    PageVector(const PageVector& Other) : Base(Other, ResourceFor(this)) {}
    PageVector(PageVector&& Other) : Base(std::move(Other), ResourceFor(this)) {}
    PageVector& operator=(const PageVector& Other) = default;
    PageVector& operator=(PageVector&& Other) = default;
};


// Working objects that are no model objects but belong to one (the outlines of
// a plan shape's floors) lie beside their owner: made by NewBeside they take
// their memory from the heap the owner lies in, and deleting them routes it
// back by its address. Made by plain new they live on the ordinary heap.
class TPlacedBeside {
public:
    static void* operator new(std::size_t Size) { return ::operator new(Size); }
    static void* operator new(std::size_t Size, const void* Owner)
    {
        if (std::pmr::memory_resource* heap = IsPageAddress(Owner) ? PageHeap() : nullptr)
            return heap->allocate(Size, alignof(std::max_align_t));
        return ::operator new(Size);
    }
    static void operator delete(void* Memory, std::size_t Size) noexcept
    {
        if (IsPageAddress(Memory))
            PageHeap()->deallocate(Memory, Size, alignof(std::max_align_t));
        else
            ::operator delete(Memory);
    }
    // Used only when a constructor throws.
    static void operator delete(void* Memory, const void*) noexcept
    {
        if (IsPageAddress(Memory))
            PageHeap()->deallocate(Memory, 0, alignof(std::max_align_t));
        else
            ::operator delete(Memory);
    }
};

template <class T, class... TArgs> std::unique_ptr<T> NewBeside(const void* Owner, TArgs&&... Args)
{
    static_assert(std::is_base_of_v<TPlacedBeside, T>);
    return std::unique_ptr<T>(new (Owner) T(std::forward<TArgs>(Args)...));
}

// Raw storage for Count objects of T beside Owner (uninitialised), and its
// return; for blocks of small objects that an owner keeps together.
template <class T> T* AllocateBeside(const void* Owner, std::size_t Count)
{
    return static_cast<T*>(ResourceFor(Owner)->allocate(Count * sizeof(T), alignof(T)));
}
template <class T> void DeallocateBeside(T* Block, std::size_t Count) noexcept
{
    ResourceFor(Block)->deallocate(Block, Count * sizeof(T), alignof(T));
}

} // namespace kvld
