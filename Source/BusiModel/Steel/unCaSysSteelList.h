#pragma once
// The steel items of a system (library) component and their list, stored as
// "SLIST" inside the component. Items are written by the steel item itself
// ("BaseSteel") and read back from "SysSteel" and "BaseSteel" children alike, so
// that library files of either spelling stay readable.
#include "BusiModel/Steel/unCaCompSteelList.h"

#include <string>
#include <string_view>

class TCaSysSteel : public TCaBaseSteel {
    KVLD_CLASS(TCaSysSteel, TCaBaseSteel)

public:
    TCaSysSteel() = default;
    // A parameterized-shape item copied and then owned by soParamShape; nothing
    // for another class.
    void CopyFromParamShapeSteel(TObject* Source);
    // An item made by soOther copied and kept so; nothing for another owner.
    void CopyFromOtherSteel(TObject* Source);
};

class TCaSysSteelList : public TCaBaseSteelList {
    KVLD_CLASS(TCaSysSteelList, TCaBaseSteelList)

public:
    TCaSysSteelList() = default;

    TCaSysSteel* Items(int Index) const { return dynamic_cast<TCaSysSteel*>(EntryAt(Index)); }
    // Only system steel items join.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;

    // The index of the item of that code; a new item of code and name Code gets
    // the figure number of its code.
    int AddSteel(std::string_view Code, std::string_view OrgCode, TSteelOwner Owner) override;
    // The base fields of List; the own soParamShape items give way to copies of
    // all of List's items.
    void LoadParamShapeSteels(TObject* List) override;
    // The same without removing.
    void AddParamShapeSteels(TObject* List) override;
    // The own soOther items give way to copies of List's soOther items.
    void LoadOtherSteels(TObject* List) override;
    // The base fields and a copy of every item of another steel list, in order.
    void Assign(TObject* Source) override;

    std::string GetElementName() override { return ElementNameOr("SLIST"); }
    // <SLIST ID CA> and every item.
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    TCaSysSteel* AppendNew();
};
