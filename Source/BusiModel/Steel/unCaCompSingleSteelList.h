#pragma once
// The steel item list that a component's steel data holds: it reads every bar
// with the class of its component family and bar kind, keeps the bars typed in
// by the user through a recalculation, and knows its component through the
// data above it.
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"

class TCaBaseComponent;

class TCaCompSingleSteelList : public TCaBaseSingleSteelList {
    KVLD_CLASS(TCaCompSingleSteelList, TCaBaseSingleSteelList)

public:
    TCaCompSingleSteelList() = default;

    // Deletes every bar that the user did not type in.
    void ClearGenerated() override;
    // The component above the steel data; nullptr without one.
    TCaBaseComponent* GetComponent() const;
    // The bars of beam-like steel data (girder, foundation-beam and ring-beam
    // data, by class name) by owner (user bars first), start span, kind and
    // SteelIndex. The bars of other data: user bars after the others, slab
    // bars of one class in their order across their run (distribution bars
    // reversed, and after the other slab bars); the order of the rest stays.
    void SortSteels() override;
    void SortBySpan() override;
    void SortBoardSteels() override;

    // ID, then CA.
    std::string GetXmlAttributes() override;
    // CA is required, ID is not.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A user bar ("SO" 3) reads as a plain bar; any other as the class that the
    // family factory of its sub-class, else category, gives for its bar kind.
    // A bar no class is found for is skipped with its content.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};

// Prefixes the code of every girder and foundation-beam bar of the list with
// its span text (user bars keep theirs).
void PrepareGirderSteelCodes(TCaBaseSingleSteelList& List);
