#pragma once
// Memory placement for undo pages. Objects that take part in undo may live in the
// undo store's write-protected pages; every byte such an object owns must come
// from the same page heap, so that restoring pages restores the object whole.
// Containers therefore choose their memory by their own address: a PageString or
// PageVector lying inside a page allocates from the page heap, anywhere else from
// the ordinary heap.
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The page heap as a memory resource; Contains tells whether an address lies in
// one of its pages.
class TPageHeapResource : public std::pmr::memory_resource {
public:
    virtual bool Contains(const void* Address) const noexcept = 0;
};

// The undo store installs its heap at start and removes it (nullptr) at the end.
void InstallPageHeap(TPageHeapResource* Heap) noexcept;
TPageHeapResource* PageHeap() noexcept;

bool IsPageAddress(const void* Address) noexcept;

// The page heap for an address inside a page, the ordinary heap otherwise.
std::pmr::memory_resource* ResourceFor(const void* Address) noexcept;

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

} // namespace kvld
