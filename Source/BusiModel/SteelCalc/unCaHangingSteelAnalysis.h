#pragma once
// Hanging bars ("吊筋") of a beam: each span label holds one group per secondary
// beam resting on the span (2C16/2C18). The analyser checks such a text and
// makes the hanging bars of every label, keeping the symbols drawn for the
// span in step with its groups.
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <memory>
#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaCompSingleSteelList;
class TCaComponent;
class TCaGirderLable;
class TCaGirderLableList;

namespace kvld {
class TSpanSymbolStore;
}

class TCaHangingSteelAnalysis : public TCaBaseSteelAnalysis {
public:
    explicit TCaHangingSteelAnalysis(std::string_view SubClass = "框架梁");
    ~TCaHangingSteelAnalysis() override;

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The notation is not used: the texts come from the span labels.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    // The hanging bars of another beam-like kind.
    TCaHangingSteelAnalysis(std::string_view Category, std::string_view SubClass);
    // Where the symbols of the beam's spans are named: the span labels.
    virtual std::unique_ptr<kvld::TSpanSymbolStore> SymbolStore(TCaComponent& Component, TCaGirderLableList& Lables);
    // What a bar takes beyond the fields every hanging bar takes; NewGroup
    // for the first bar of a group. Nothing here.
    virtual void FinishBar(TCaBaseCompSteel&, bool /*NewGroup*/, int /*Span*/) {}

    // Per call: the symbols of the beam.
    std::unique_ptr<kvld::TSpanSymbolStore> FSymbols;

private:
    // The bars of one label; false when it made none.
    bool CreateLableBars(TCaGirderLableList& Lables, int Index, const std::string& SubClass,
                         const kvld::TClassInfo& BarClass, TCaCompSingleSteelList& Steels);
};
