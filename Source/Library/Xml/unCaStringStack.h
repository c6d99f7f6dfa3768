#pragma once
// Last-in-first-out stack of texts: the element names a reader is inside.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class TCaStringStack : public TObject {
    KVLD_CLASS(TCaStringStack, TObject)

    const std::string& Push(std::string_view Text);
    // The top text, removed; empty when the stack is empty.
    std::string Pop();
    // The top text; raises the silent abort on an empty stack.
    const std::string& Peek() const;
    void Clear() { FItems.clear(); }
    bool Empty() const { return FItems.empty(); }
    std::size_t Count() const { return FItems.size(); }

private:
    std::vector<std::string> FItems;
};
