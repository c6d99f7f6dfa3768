#pragma once
// The owning list of floor records: finds floors by number and type, sorts them
// foundation first, counts the storeys and basements they stand for, and derives
// every floor's bottom elevation from the first storey and the storey heights.
// Floor lists live on the ordinary heap, never in the undo pages.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseFloor;
class TStrings;

namespace kvld {
class TStream;
}

class TCaBaseFloorList : public TCaBaseItemList {
    KVLD_CLASS(TCaBaseFloorList, TCaBaseItemList)
    KVLD_NEED_UNDO_REDO(false)

public:
    TCaBaseFloorList() = default;

    // The floor at Index; nullptr outside the list or for other objects.
    TCaBaseFloor* FloorAt(int Index) const;
    // The floors in list order.
    std::vector<TCaBaseFloor*> Floors() const;

    TCaBaseFloor* FindBySortFloorNo(std::string_view SortFloorNo) const;
    // The first floor of type "首层".
    TCaBaseFloor* GetFirstStorey() const;
    // Foundation floor first, then by the first floor of each record. Rearranges
    // the list directly: no notice, nothing marked.
    void SortByFloorNo();
    // Sorts, then gives every floor except the first storey the bottom elevation
    // that follows from the first storey's and the heights of the storeys between.
    void CalcBotElevations();
    // The first floor whose floors include floor 1.
    TCaBaseFloor* FindFloorOne() const;
    // Whether a floor other than Ignored shares a floor with Range.
    bool IsFloorRangeUsed(std::string_view Range, const TCaBaseFloor* Ignored) const;
    // Every signed number of every floor, in list order, each carrying its floor.
    bool CollectFloorNumbers(TStrings& Numbers) const;
    // The gaps between the smallest and the largest collected number, ascending.
    bool GetMissingFloorNumbers(TStrings& Numbers) const;
    // The largest (smallest) entry read as an integer; -1 (0) for an empty list.
    static std::int32_t GetMaxNumber(const TStrings& Numbers);
    static std::int32_t GetMinNumber(const TStrings& Numbers);
    int GetBasementFloorCount() const;
    int GetFloorCount() const;

    // The floors inside the list's element; nothing here.
    virtual void WriteChildren(kvld::TStream* Stream);
    // Whether an ending element is the list's own; none here.
    virtual bool IsOwnTag(std::string_view Name);

    std::string GetElementName() override { return ElementNameOr("BaseFloorList"); }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Empties the list and appends, for every record of Source, a new Floor owned
    // by this list and assigned from it.
    template <class Floor> void CopyFloorsFrom(const TCaBaseFloorList& Source);
    // Two lists of the same records in the same order.
    bool SameFloors(const TCaBaseFloorList& Other) const;
    // A new Floor owned by the list that reads its own element and is appended;
    // it reads the elements inside until its end tag.
    template <class Floor> TObject* ReadNewFloor(const TCaSAXAttributes& Attributes);
    // Every floor as an element of the given name.
    void WriteFloors(kvld::TStream* Stream, std::string_view ElementName);
};

template <class Floor> void TCaBaseFloorList::CopyFloorsFrom(const TCaBaseFloorList& Source)
{
    Clear();
    for (TCaBaseFloor* floor : Source.Floors()) {
        auto copy = kvld::MakeObject<Floor>();
        copy->SetOwner(this);
        copy->Assign(floor);
        Add(copy.get());
        copy.release();
    }
}

template <class Floor> TObject* TCaBaseFloorList::ReadNewFloor(const TCaSAXAttributes& Attributes)
{
    auto floor = kvld::MakeObject<Floor>();
    floor->SetOwner(this);
    TObject* none = nullptr;
    floor->StartElement({}, Attributes, none);
    Add(floor.get());
    return floor.release();
}
