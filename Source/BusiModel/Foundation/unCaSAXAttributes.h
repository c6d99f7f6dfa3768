#pragma once
// The attributes of the element a SAX reader is at, looked up by local name.
#include "Platform/Core/kvldErrors.h"

#include <string>
#include <string_view>

// Raised when a class reads an attribute its element does not carry.
class ECaMissingAttribute : public kvld::Exception {
public:
    explicit ECaMissingAttribute(std::string_view Name)
        : kvld::Exception("缺少属性\"" + std::string(Name) + "\"") {}
};

class TCaSAXAttributes {
public:
    virtual ~TCaSAXAttributes() = default;
    virtual int GetLength() const = 0;
    virtual std::string GetLocalName(int Index) const = 0;
    virtual std::string GetValue(int Index) const = 0;
    // False when the element has no such attribute.
    virtual bool TryGetValue(std::string_view LocalName, std::string& Value) const = 0;

    // The value; raises ECaMissingAttribute when the element has no such attribute.
    std::string GetValueFromName(std::string_view LocalName) const
    {
        std::string value;
        if (!TryGetValue(LocalName, value))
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
};
