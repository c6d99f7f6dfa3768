#pragma once
// The steel data of concrete, end and hidden pillars: before a calculation it
// rebuilds the pillar's bars from the notations of its section (or routes the
// kinds of a drawn section), adds the hoops of the dowels' anchorage zones
// and gives each main bar and its dowel one number.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

class TCaPillarCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaPillarCompSteelData, TCaBaseCompSteelData)

public:
    TCaPillarCompSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    void GenerateSteel(TObject* Component) override;

private:
    // The bars of the kind word through the analysers; FactoryWord is the
    // component word the bar factory is asked with besides the sub-class.
    void Route(TObject* Component, std::string_view FactoryWord, std::string_view Kind, std::string_view Notation);
    void RouteAnchorageZones(TObject* Component);

    bool FBarsCalculated = false;
};

class TCaCompSingleSteelList;

namespace kvld {

// Corner, B and H main bars and their dowels numbered through in list order:
// a main bar takes the running number, its dowel too and then moves it on.
void RenumberPillarPairs(TCaCompSingleSteelList& List);

} // namespace kvld
