#pragma once
// Access to published properties by name.
#include "Platform/Core/kvldClassInfo.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <string>
#include <string_view>

class TEPropertyList;

struct TFieldInfo {
    std::int16_t Index = 0;
    std::string Name;       // empty when there is no such property
    kvld::TTypeKind Kind = kvld::tkUnknown;
    std::string TypeName;
    bool ReadOnly = false;
};

class IObjOperate {
public:
    virtual void GetPropInfo(std::string_view Name, TFieldInfo& Info) = 0;
    virtual bool HasProp(std::string_view Name) = 0;
    // Lists the published properties with their values as text; answers the count.
    virtual int GetPropList(TEPropertyList& List) = 0;
    // 0 on success, 1 when the property is missing or of a kind that is not read.
    virtual int GetProp(std::string_view Name, kvld::TVariant& Value) = 0;
    virtual int ReadProp(std::string_view Name, kvld::TVariant& Value) = 0;
    virtual int SetProp(std::string_view Name, const kvld::TVariant& Value) = 0;

protected:
    ~IObjOperate() = default;
};
