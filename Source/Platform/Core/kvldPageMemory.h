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
    virtual bool Contains(const void* address) const noexcept = 0;
};

// The undo store installs its heap at start and removes it (nullptr) at the end.
void InstallPageHeap(TPageHeapResource* heap) noexcept;
TPageHeapResource* PageHeap() noexcept;

bool IsPageAddress(const void* address) noexcept;

// The page heap for an address inside a page, the ordinary heap otherwise.
std::pmr::memory_resource* ResourceFor(const void* address) noexcept;

// A text member whose buffer follows the object it lies in.
class PageString : public std::pmr::string {
    using Base = std::pmr::string;

public:
    // Hides the base's allocator type, so that containers construct elements
    // without passing theirs: each element chooses by its own address.
    struct NoAllocator {};
    using allocator_type = NoAllocator;

    PageString() : Base(ResourceFor(this)) {}
    PageString(std::string_view text) : Base(text, ResourceFor(this)) {}
    PageString(const char* text) : Base(text, ResourceFor(this)) {}
    PageString(const std::string& text) : Base(text.data(), text.size(), ResourceFor(this)) {}
    PageString(const PageString& other) : Base(other, ResourceFor(this)) {}
    PageString(PageString&& other) : Base(std::move(other), ResourceFor(this)) {}

    PageString& operator=(const PageString& other) = default;
    PageString& operator=(PageString&& other) = default;
    PageString& operator=(std::string_view text)
    {
        assign(text.data(), text.size());
        return *this;
    }
    PageString& operator=(const char* text) { return *this = std::string_view(text); }
    PageString& operator=(const std::string& text) { return *this = std::string_view(text); }

    std::string str() const { return std::string(data(), size()); }
    std::string_view view() const noexcept { return std::string_view(data(), size()); }

    friend bool operator==(const PageString& a, const PageString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const PageString& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const PageString& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const PageString& a, const char* b) noexcept { return a.view() == b; }
};

// A vector member whose buffer follows the object it lies in.
template <class T> class PageVector : public std::pmr::vector<T> {
    using Base = std::pmr::vector<T>;

public:
    struct NoAllocator {};
    using allocator_type = NoAllocator;

    PageVector() : Base(ResourceFor(this)) {}
    PageVector(std::initializer_list<T> items) : Base(items, ResourceFor(this)) {}
    PageVector(const PageVector& other) : Base(other, ResourceFor(this)) {}
    PageVector(PageVector&& other) : Base(std::move(other), ResourceFor(this)) {}
    PageVector& operator=(const PageVector& other) = default;
    PageVector& operator=(PageVector&& other) = default;
};

} // namespace kvld
