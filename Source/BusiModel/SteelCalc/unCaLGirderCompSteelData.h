#pragma once
// The steel data of coupling beams ("连梁") and hidden beams ("暗梁"): each
// turns the notations of the beam's steel parameters into bars through the
// bar factory of the beam's kind and the notation analysers of its category
// and sub-class.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

#include <span>
#include <string>
#include <string_view>

class TCaComponent;
class TCaCompSteelParamList;

namespace kvld {

// The steel parameters of the component's section; nullptr without them.
TCaCompSteelParamList* ComponentSteelParams(TCaComponent& Component);
// The notation of the section's steel parameter Code; empty without one.
std::string SectionSteelParamText(TCaComponent& Component, std::string_view Code);

// The bars that the first analyser of the component's category and sub-class
// accepting Notation makes, as the class its bar factory gives Kind, into the
// data's list; false without such a class or when no analyser accepts.
bool CreateBarsFromNotation(TCaBaseCompSteelData& Data, TCaComponent& Component, std::string_view Kind,
                            std::string_view Notation);
// For each steel parameter of the component's section whose code is one of
// Kinds, in list order, the bars that the first analyser of the component's
// category and sub-class accepting its notation makes into the data's list.
void CreateBarsFromSteelParams(TCaBaseCompSteelData& Data, TCaComponent& Component,
                               std::span<const std::string_view> Kinds);

// What the two kinds share; they differ only in the word they are registered under.
class TNotationSteelData : public TCaBaseCompSteelData {
public:
    bool IsCalculated() const override { return FBarsCalculated; }
    // Once calculated the data stays so; a new calculation gets new data.
    void SetCalculated(bool) override { FBarsCalculated = true; }
    // For each steel parameter of a bar kind the beams carry ("全部纵筋",
    // "上部通长筋", "下部通长筋", "箍筋", "侧面纵筋", "拉筋"), in list order, the
    // bars that the first analyser accepting its notation makes.
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

} // namespace kvld

class TCaLGirderCompSteelData : public kvld::TNotationSteelData {
    KVLD_CLASS(TCaLGirderCompSteelData, kvld::TNotationSteelData)

public:
    TCaLGirderCompSteelData() = default;
};

class TCaAGirderCompSteelData : public kvld::TNotationSteelData {
    KVLD_CLASS(TCaAGirderCompSteelData, kvld::TNotationSteelData)

public:
    TCaAGirderCompSteelData() = default;
};

// The two under "连梁" and "暗梁" in the steel data factory; and out again.
void RegisterLGirderCompSteelDataClasses();
void UnregisterLGirderCompSteelDataClasses();
