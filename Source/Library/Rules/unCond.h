#pragma once
// A condition: a named fact with a default value. Condition sets hold them; the
// decision rules compare "name=value" texts against them. Their properties are
// published, so that generic property grids can show and edit them.
#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class TCond : public TObject, public IObjOperate {
    KVLD_CLASS(TCond, TObject)

public:
    TCond() = default;

    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    const std::string& GetValue() const { return FValue; }
    virtual void SetValue(std::string_view Value) { FValue = Value; }
    const std::string& GetDefValue() const { return FDefValue; }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }

    // Copies Name, Value and DefValue from another condition; any other source
    // is ignored.
    virtual void Assign(const TObject* Source);
    // Appends the captions of the global option named like the condition;
    // answers the count GetCaptions gives, 0 when there is no such option.
    virtual int GetOptions(std::vector<std::string>& Strings) const;

    // IObjOperate
    void GetPropInfo(std::string_view Name, TFieldInfo& Info) override;
    bool HasProp(std::string_view Name) override;
    int GetPropList(TEPropertyList& List) override;
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    int ReadProp(std::string_view Name, kvld::TVariant& Value) override;
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    // Published-property accessors.
    std::string PropName() const { return FName; }
    void PropSetName(const std::string& Value) { SetName(Value); }
    std::string PropValue() const { return FValue; }
    void PropSetValue(const std::string& Value) { SetValue(Value); }
    std::string PropDefValue() const { return FDefValue; }
    void PropSetDefValue(const std::string& Value) { SetDefValue(Value); }

private:
    std::string FName;
    std::string FValue;
    std::string FDefValue;
};
