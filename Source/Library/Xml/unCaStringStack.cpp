/*
 * Keeps the stack in a vector that never shrinks: FCount marks the top, and slots above it are
 * reused.
 */
#include "Library/Xml/unCaStringStack.h"

#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaStringStack, TObject, &kvld::NewOnHeap<TCaStringStack>, {})

const std::string& TCaStringStack::Push(std::string_view Text)
{
    // FCount never exceeds FItems.size(), so equality means no spare slot is left to overwrite.
    if (FCount == FItems.size())
        FItems.emplace_back(Text);
    else if (FItems[FCount] != Text) // a reader mostly meets the same name at a depth again
        FItems[FCount].assign(Text);
    return FItems[FCount++];
}

std::string TCaStringStack::Pop()
{
    if (FCount == 0)
        return {};
    return std::move(FItems[--FCount]);
}

const std::string& TCaStringStack::Peek() const
{
    if (FCount == 0)
        kvld::Abort();
    return FItems[FCount - 1];
}
