#include "Library/Xml/unCaStringStack.h"

#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaStringStack, TObject, &kvld::NewOnHeap<TCaStringStack>, {})

const std::string& TCaStringStack::Push(std::string_view Text) { return FItems.emplace_back(Text); }

std::string TCaStringStack::Pop()
{
    if (FItems.empty())
        return {};
    std::string top = std::move(FItems.back());
    FItems.pop_back();
    return top;
}

const std::string& TCaStringStack::Peek() const
{
    if (FItems.empty())
        kvld::Abort();
    return FItems.back();
}
