#pragma once
// The attributes of the element a SAX reader is at, looked up by local name.
#include "Platform/Core/kvldErrors.h"

#include <cstddef>
#include <forward_list>
#include <string>
#include <string_view>

// Raised when a class reads an attribute its element does not carry.
class ECaMissingAttribute : public kvld::Exception {
public:
    explicit ECaMissingAttribute(std::string_view Name)
        : kvld::Exception("缺少属性\"" + std::string(Name) + "\"") {}
};

// An attribute name fixed when the program is built, as the readers ask for
// them. It can only be made from a constant text, so the text lives as long
// as the program and its address never names another text: a parse may
// remember by that address how its own parser spells the name.
class TCaSAXName {
public:
    template <std::size_t N>
    consteval TCaSAXName(const char (&Text)[N]) : FText(Text, std::char_traits<char>::length(Text))
    {
    }
    constexpr std::string_view View() const { return FText; }
    constexpr operator std::string_view() const { return FText; }

private:
    std::string_view FText;
};

class TCaSAXAttributes {
public:
    virtual ~TCaSAXAttributes() = default;
    virtual int GetLength() const = 0;
    virtual std::string GetLocalName(int Index) const = 0;
    virtual std::string GetValue(int Index) const = 0;
    // False when the element has no such attribute.
    virtual bool TryGetValue(std::string_view LocalName, std::string& Value) const = 0;
    // The value without a copy of its own, for readers that hand it straight
    // to a setter or a number conversion; false when the element has no such
    // attribute. The view stays valid while the element is being read. This
    // one keeps a copy of each value it answers; the parser's own attributes
    // answer views of its buffer.
    virtual bool TryGetView(std::string_view LocalName, std::string_view& Value) const
    {
        std::string value;
        if (!TryGetValue(LocalName, value))
            return false;
        Value = FKept.emplace_front(std::move(value));
        return true;
    }

    // As TryGetView, for a fixed name; the parser's own attributes answer it
    // by comparing the parser's spelling of the name instead of its letters.
    virtual bool TryGetNamed(const TCaSAXName& Name, std::string_view& Value) const
    {
        return TryGetView(Name.View(), Value);
    }

    // The value; raises ECaMissingAttribute when the element has no such attribute.
    std::string GetValueFromName(std::string_view LocalName) const
    {
        std::string value;
        if (!TryGetValue(LocalName, value))
            throw ECaMissingAttribute(LocalName);
        return value;
    }
    // As GetValueFromName, as a view valid while the element is being read.
    std::string_view GetViewFromName(std::string_view LocalName) const
    {
        std::string_view value;
        if (!TryGetView(LocalName, value))
            throw ECaMissingAttribute(LocalName);
        return value;
    }
    // The value, or the fallback when the element has no such attribute.
    std::string GetValueOr(std::string_view LocalName, std::string_view Fallback) const
    {
        std::string value;
        return TryGetValue(LocalName, value) ? value : std::string(Fallback);
    }
    bool Has(std::string_view LocalName) const
    {
        std::string value;
        return TryGetValue(LocalName, value);
    }

private:
    mutable std::forward_list<std::string> FKept; // the values TryGetView answered
};
