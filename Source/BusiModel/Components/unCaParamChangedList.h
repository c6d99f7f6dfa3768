#pragma once
// The two change logs the component property frame keeps while a component
// is edited: the parameter values typed (by code), and the values typed for
// placed positions with the polygon and ID path they were first recorded for.
// The position log keeps the entries of the top component ahead of the
// entries of its segments.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaParamChangedItem : public TCaBaseItem {
    KVLD_CLASS(TCaParamChangedItem, TCaBaseItem)

public:
    TCaParamChangedItem() = default;
    std::string GetValue() const { return FValue.str(); }
    void SetValue(std::string_view Value) { FValue = Value; }

private:
    kvld::PageString FValue;
};

class TCaParamChangedList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaParamChangedList, TCaDefaultBaseItemList)

public:
    TCaParamChangedList() = default;
    // The item of the code (a new one appended when there is none) with Value.
    TCaParamChangedItem* SetValue(std::string_view Code, std::string_view Value);
    // The first item whose code is exactly Code; nullptr when none.
    TCaParamChangedItem* FindByCode(std::string_view Code) const;
};

class TCaPrjParamChangedItem : public TCaParamChangedItem {
    KVLD_CLASS(TCaPrjParamChangedItem, TCaParamChangedItem)

public:
    TCaPrjParamChangedItem() = default;
    int GetPolygonID() const { return FPolygonID; }
    void SetPolygonID(int Value) { FPolygonID = Value; }
    // The ID path of the placed item recorded (not the entry's own path).
    std::string GetItemIDPath() const { return FIDPath.str(); }
    void SetItemIDPath(std::string_view Value) { FIDPath = Value; }
    bool GetIsTop() const { return FIsTop; }
    void SetIsTop(bool Value) { FIsTop = Value; }

private:
    int FPolygonID = 0;
    kvld::PageString FIDPath;
    bool FIsTop = false;
};

class TCaPrjParamChangedList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaPrjParamChangedList, TCaDefaultBaseItemList)

public:
    TCaPrjParamChangedList() = default;
    // An item already recorded for the code only takes the new value; its ID
    // path, polygon and flag stay as first recorded.
    TCaPrjParamChangedItem* SetValue(std::string_view Code, std::string_view Value, std::string_view IDPath,
                                     int PolygonID, bool IsTop);
    TCaPrjParamChangedItem* FindByCode(std::string_view Code) const;
    // Only position entries (-1 otherwise): a segment entry is appended, a
    // top entry goes before the first segment entry (to the front when there
    // is none).
    int Add(TObject* Item) override;
};
