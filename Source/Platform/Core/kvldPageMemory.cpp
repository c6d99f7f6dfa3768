#include "Platform/Core/kvldPageMemory.h"

#include <cstring>
#include <stdexcept>

namespace kvld {

void InstallPageHeap(TPageHeapResource* Heap) noexcept { detail::gPageHeap.store(Heap, std::memory_order_release); }

bool IsPageAddress(const void* Address) noexcept
{
    const auto* heap = PageHeap();
    return heap && heap->InRange(Address) && heap->Contains(reinterpret_cast<std::uintptr_t>(Address));
}

void PageText::Assign(std::string_view Text)
{
    if (Text.size() <= kInlineRoom) {
        // Copied out first: Text may lie in the block that goes.
        char text[kInlineRoom];
        if (!Text.empty())
            std::memcpy(text, Text.data(), Text.size());
        Release();
        if (!Text.empty())
            std::memcpy(FBytes, text, Text.size());
        if (Text.size() < kInlineRoom)
            FBytes[Text.size()] = '\0';
        FBytes[kLast] = static_cast<char>(kInlineRoom - Text.size());
        return;
    }
    if (OnHeap() && Text.size() < Block()->FRoom) {
        char* chars = Chars(Block());
        std::memmove(chars, Text.data(), Text.size());
        chars[Text.size()] = '\0';
        Block()->FSize = static_cast<std::uint32_t>(Text.size());
        return;
    }
    if (Text.size() >= UINT32_MAX - sizeof(TBlock) - 16)
        throw std::length_error("PageText: text too long");
    // Room for the text and its NUL in whole 16-byte grains.
    const std::size_t bytes = (sizeof(TBlock) + Text.size() + 1 + 15) & ~std::size_t{15};
    std::pmr::memory_resource* heap = ResourceFor(this);
    auto* block = static_cast<TBlock*>(heap->allocate(bytes, alignof(TBlock)));
    block->FHeap = heap;
    block->FSize = static_cast<std::uint32_t>(Text.size());
    block->FRoom = static_cast<std::uint32_t>(bytes - sizeof(TBlock));
    std::memcpy(Chars(block), Text.data(), Text.size());
    Chars(block)[Text.size()] = '\0';
    Release();
    std::memcpy(FBytes, &block, sizeof block);
    FBytes[kLast] = static_cast<char>(kOnHeap);
}

void PageText::Release() noexcept
{
    if (!OnHeap())
        return;
    TBlock* block = Block();
    block->FHeap->deallocate(block, sizeof(TBlock) + block->FRoom, alignof(TBlock));
    FBytes[0] = '\0';
    FBytes[kLast] = static_cast<char>(kInlineRoom);
}

} // namespace kvld
