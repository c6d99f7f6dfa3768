#pragma once
// The drawing properties of bar-figure elements and sheet steel shapes: named
// texts (colours, widths, sizes, end types, font, texts) grouped by element
// kind, so that one list holds the settings of every kind and an element takes
// the group that concerns it.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaSteelPropertyParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaSteelPropertyParam, TCaPersistentBaseItem)

public:
    TCaSteelPropertyParam() = default;

    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetGroup() const { return FGroup.str(); }
    void SetGroup(std::string_view Value) { FGroup = Value; }

    // Code, name, selection, value and group of another property.
    void Assign(TObject* Source) override;
    // <SteelPropertyParam Code Value Group></SteelPropertyParam>
    std::string GetElementName() override { return "SteelPropertyParam"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element gives Code, Value and Group; any other is declined (-1).
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FValue;
    kvld::PageString FGroup{"全部"};
};

class TCaSteelPropertyParamList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSteelPropertyParamList, TCaDefaultBaseItemList)

public:
    TCaSteelPropertyParamList() = default;

    TCaSteelPropertyParam* Items(int Index) const { return dynamic_cast<TCaSteelPropertyParam*>(GetItem(Index)); }
    TCaSteelPropertyParam* AddParam(std::string_view Code, std::string_view Value, std::string_view Group);
    // The first property of exactly that code; nullptr or "" when none.
    TCaSteelPropertyParam* FindParam(std::string_view Code) const;
    std::string GetValue(std::string_view Code) const;
    // The eighteen default properties, the point size and line widths from the
    // drawing settings.
    void InitDefaults();
    // The default text of a property code of that list; "" for another code.
    static std::string DefaultValue(std::string_view Code);
    // A copy of every property of another list.
    void Assign(TObject* Source) override;
    // "全部" copies all; another group only the source's properties of that
    // group. A source that is no property list changes nothing.
    void AssignGroup(TObject* Source, std::string_view Group);

    std::string GetElementName() override { return "SteelPropertyParamList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    void CopyFrom(const TCaSteelPropertyParamList& Source, std::string_view Group);
};

inline constexpr std::string_view kAllPropertyGroups = "全部";
