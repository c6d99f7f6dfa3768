#pragma once
// The pillar table of the type list: one item per pillar name, each with the
// floors it is listed for. The floor texts take part in cutting the component
// floors.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TStrings;

// A pillar; its name is the item's Name.
class TCaPillarItem : public TCaBaseItemList {
    KVLD_CLASS(TCaPillarItem, TCaBaseItemList)

public:
    TCaPillarItem() = default;

    // The floor numbers as comma text.
    std::string GetFloor() const { return FFloor.str(); }
    void SetFloor(std::string_view Value) { FFloor = Value; }

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("PI"); }
    std::string GetXmlAttributes() override;
    // FN is required; FLR may be missing (empty).
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;
    int EndElement(std::string_view Name, int& Action) override;

private:
    kvld::PageString FFloor;
};

class TCaPillarItemList : public TCaBaseItemNotify, public kvld::TEntryList<TCaPillarItem> {
    KVLD_CLASS(TCaPillarItemList, TCaBaseItemNotify)

public:
    TCaPillarItemList() = default;
    ~TCaPillarItemList() override { ClearEntries(); }

    // Appends the non-empty floor texts in item order.
    void CollectFloorNames(TStrings& Floors) const;

    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "PIList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads the required ID; a "PI" child becomes the reader.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
};
