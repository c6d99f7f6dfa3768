#pragma once
// Inter floors: one record per single storey of the building storeys, numbered
// by the storey's signed number, with elevations in mm measured from the bottom
// of the first storey. Components ask them for the bottom, middle and top storey
// and for their neighbours. Like the storeys they keep the IDs read from the file.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaBaseFloorList.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaBuildingFloorList;

class TCaInterFloor : public TCaBaseFloor {
    KVLD_CLASS(TCaInterFloor, TCaBaseFloor)

public:
    TCaInterFloor() = default;

    std::int32_t GetFloorSeqNo() const { return FFloorSeqNo; }
    void SetFloorSeqNo(std::int32_t Value) { FFloorSeqNo = Value; }

    // FloorSeqNo as text: the lists sort and compute on sequence numbers.
    std::string GetSortFloorNo() const override { return std::to_string(FFloorSeqNo); }
    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;
    // Same FloorSeqNo, Height, FloorType and elevations.
    bool Equals(TObject* Other) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    bool IsOwnTag(std::string_view Name) override;

private:
    std::int32_t FFloorSeqNo = 0;
};

class TCaInterFloorList : public TCaBaseFloorList {
    KVLD_CLASS(TCaInterFloorList, TCaBaseFloorList)

public:
    TCaInterFloorList() = default;

    // One inter floor per single storey of the building storeys, with the
    // storey's height and type; then the bottom elevations. Storeys that stand
    // for more floors than a building has raise EConvertError (CheckFloorCount)
    // and leave the list unchanged.
    void RebuildInterFloors(const TCaBuildingFloorList& Storeys);
    TCaInterFloor* GetFirstFloor() const;
    TCaInterFloor* GetSecondFloor() const;
    TCaInterFloor* FindBySeqNoText(std::string_view Text) const;
    // The sequence number after (before) the one given in list order; the given
    // number when it is missing or last (first).
    std::string NextSeqNoText(std::int32_t SeqNo) const;
    std::string PrevSeqNoText(std::int32_t SeqNo) const;
    bool IsFirstSeqNo(std::int32_t SeqNo) const;
    bool IsLastSeqNo(std::int32_t SeqNo) const;
    // "底层" for "1", "顶层" for the last inter floor, else "中间层".
    std::string FloorPositionName(std::string_view SeqNoText) const;
    // The smallest and largest floor of the texts ("基础层" counts as 0); False
    // and the outputs unchanged when none is a floor number.
    static bool GetSeqNoRange(const TStrings& FloorTexts, std::int32_t& Smallest, std::int32_t& Largest);
    // True when every floor of the range has an inter floor; otherwise Missing
    // lists the others, separated by "，".
    bool CheckFloorRangeCovered(std::string_view Range, std::string& Missing) const;

    std::string GetElementName() override { return "INTERLIST"; }
    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    void WriteChildren(kvld::TStream* Stream) override;
    bool IsOwnTag(std::string_view Name) override;

private:
    int IndexOfSeqNo(std::int32_t SeqNo) const;
    TCaInterFloor* InterFloorAt(int Index) const;
};
