#pragma once
// A page heap stand-in for list tests: one unprotected arena that counts its live
// blocks, installed for the test's lifetime with the store unsuspended, so that
// BeginNonUndoable places model objects in it. Objects still in the arena when the
// test ends are abandoned with it.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldPageMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace kvld::test {

class TArenaPageHeap : public TPageHeapResource {
public:
    explicit TArenaPageHeap(std::size_t size = std::size_t(1) << 20)
        : FBase(static_cast<std::byte*>(std::aligned_alloc(4096, size))), FSize(size)
    {
    }
    ~TArenaPageHeap() override { std::free(FBase); }
    TArenaPageHeap(const TArenaPageHeap&) = delete;
    TArenaPageHeap& operator=(const TArenaPageHeap&) = delete;

    bool Contains(const void* address) const noexcept override
    {
        const auto a = reinterpret_cast<std::uintptr_t>(address);
        const auto base = reinterpret_cast<std::uintptr_t>(FBase);
        return a >= base && a < base + FSize;
    }
    int LiveBlocks() const { return FLive; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        const std::size_t start = (FUsed + alignment - 1) / alignment * alignment;
        if (start + bytes > FSize)
            throw std::bad_alloc();
        FUsed = start + (bytes ? bytes : 1);
        ++FLive;
        return FBase + start;
    }
    void do_deallocate(void*, std::size_t, std::size_t) override { --FLive; }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::byte* FBase;
    std::size_t FSize;
    std::size_t FUsed = 0;
    int FLive = 0;
};

class PagesTest : public ::testing::Test {
protected:
    PagesTest() : FSavedSuspended(Store().Suspended())
    {
        InstallPageHeap(&Heap);
        Store().SetSuspended(false);
    }
    ~PagesTest() override
    {
        if (Store().NonUndoable())
            Store().EndNonUndoable();
        Store().SetSuspended(FSavedSuspended);
        InstallPageHeap(nullptr);
    }
    static TCaUndoRedoManager& Store() { return TCaUndoRedoManager::GetInstance(); }

    TArenaPageHeap Heap;

private:
    bool FSavedSuspended;
};

} // namespace kvld::test
