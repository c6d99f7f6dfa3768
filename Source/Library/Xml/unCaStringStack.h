#pragma once
// Last-in-first-out stack of texts: the element names a reader is inside.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class TCaStringStack : public TObject {
    KVLD_CLASS(TCaStringStack, TObject)

public:
    const std::string& Push(std::string_view Text);
    // The top text, removed; empty when the stack is empty.
    std::string Pop();
    // Removes the top text, if any, keeping its room for the next push: a
    // reader pushes and drops a name per element.
    void Drop()
    {
        if (FCount > 0)
            --FCount;
    }
    // The top text; raises the silent abort on an empty stack.
    const std::string& Peek() const;
    void Clear() { FCount = 0; }
    bool Empty() const { return FCount == 0; }
    std::size_t Count() const { return FCount; }

private:
    // The first FCount texts are the stack; the rest keep their room.
    std::vector<std::string> FItems;
    std::size_t FCount = 0;
};
