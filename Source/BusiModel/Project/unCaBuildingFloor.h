#pragma once
// Building storeys: the storeys the user defines in the floor settings, each
// possibly standing for a range of standard storeys, with height (mm) and
// elevations (m). The component floors and the inter floors are derived from
// them. Storeys and their list keep the IDs read from the file: setting their
// owner takes no new ID and registers no ID path.
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Project/unCaBaseFloorList.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBuildingFloor : public TCaBaseFloor {
    KVLD_CLASS(TCaBuildingFloor, TCaBaseFloor)

public:
    TCaBuildingFloor() = default;

    bool GetIsFloorNameChanged() const { return FIsFloorNameChanged; }
    void SetIsFloorNameChanged(bool Value) { FIsFloorNameChanged = Value; }
    // The storey's global ID in an imported IFC model; not saved.
    std::string GetIfcFloorGlobalID() const { return FIfcFloorGlobalID.str(); }
    void SetIfcFloorGlobalID(std::string_view Value) { FIfcFloorGlobalID = Value; }

    // Stores a changed text; then, changed or not, recounts the storeys and
    // derives the type (an empty text only sets Num to 0).
    void SetFloorNo(std::string_view Value) override;
    void SetOwner(TObject* Owner) override;
    // The height in metres, the unit of the storeys' elevations.
    double GetHeightM() const override { return GetHeight() / 1000; }

    void Assign(TObject* Source) override;
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    bool IsOwnTag(std::string_view Name) override;

private:
    bool FIsFloorNameChanged = false;
    kvld::PageString FIfcFloorGlobalID;
};

class TCaBuildingFloorList : public TCaBaseFloorList {
    KVLD_CLASS(TCaBuildingFloorList, TCaBaseFloorList)

public:
    TCaBuildingFloorList() = default;

    TCaBuildingFloor* GetFirstFloor() const;
    TCaBuildingFloor* GetLastFloor() const;
    TCaBuildingFloor* GetSecondFloor() const;
    // Sorts the list; then the FloorNo of its second storey, the lowest above the
    // foundation floor; empty when there is none.
    std::string GetSecondFloorNo();
    TCaBuildingFloor* FindByFloorType(std::string_view FloorType) const;
    // The first storey whose floors include every floor of the range.
    TCaBuildingFloor* FindByFloorRange(std::string_view Range) const;
    bool HasFloorRange(std::string_view Range) const;
    // The non-empty FloorNo texts in list order.
    void CollectFloorNos(TStrings& FloorNos) const;
    // The first storey that FloorNoMatches the floor or span of consecutive floors.
    TCaBuildingFloor* FindByFloorNumber(std::string_view FloorText) const;

    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    void WriteChildren(kvld::TStream* Stream) override;
    bool IsOwnTag(std::string_view Name) override;
};

// Whether the storey numbered StoreyFloorNo (a floor, a span or a comma list) is
// the storey of FloorText (a floor or a span of consecutive floors): its floors
// include every floor of FloorText.
bool FloorNoMatches(std::string_view FloorText, std::string_view StoreyFloorNo);

namespace kvld {

// The single storeys of a storey's FloorNo, in the order written. Items are
// separated by commas or blanks; spans run as ExpandFloorSpan lists them.
// Basement floors are written as signed numbers (-2) or, with BasementAsB, as
// floor number texts (B2); single items are taken as written, except that the
// signed form turns Bn into -n. Missing span ends count as 0; raises
// EConvertError for a B item that is no number, for floors beyond the bounds and
// for a text of more floors than a building has.
std::vector<std::string> SingleStoreyTexts(std::string_view FloorNo, bool BasementAsB);
// The single storey texts of every storey of the list, in order. Raises as
// SingleStoreyTexts, and as CheckFloorCount when the storeys together stand for
// more floors than a building has.
std::vector<std::vector<std::string>> SplitStoreys(const TCaBuildingFloorList& Storeys, bool BasementAsB);

} // namespace kvld
