#pragma once
// Additional hoops ("附加箍筋") of a beam: each span label holds one group per
// secondary beam resting on the span, a count alone (8: hoops like the beam's
// own), a count with grade and diameter (8A10) or the same with legs
// (8A10(4)). The analyser checks such a text and makes the hoops of every
// span, laid out by the legs as the beam's hoops are, the first hoop of each
// group tied to a symbol drawn for the span.
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaGirderLableList;
class TCaComponent;

namespace kvld {
class TSpanSymbolStore;
struct TSpanSymbol;
} // namespace kvld

class TCaGirderAdditionalHoopSteelAnalysis : public TCaGirderHoopSteelAnalysis {
public:
    explicit TCaGirderAdditionalHoopSteelAnalysis(std::string_view SubClass = "框架梁");
    ~TCaGirderAdditionalHoopSteelAnalysis() override;

    std::string GetErrorMessage() const override;
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The notation is not used: the texts come from the span labels.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    // The additional hoops of another beam-like kind.
    TCaGirderAdditionalHoopSteelAnalysis(std::string_view Category, std::string_view SubClass);
    std::string_view HoopClassName() const override { return "TCaGirderAdditionalHoopSteel"; }
    // Where the symbols of the beam's spans are named: the span labels.
    virtual std::unique_ptr<kvld::TSpanSymbolStore> SymbolStore(TCaComponent& Component, TCaGirderLableList& Lables);
    // The symbol the first hoop of a group is tied to: a free one, or the
    // last one when that already stands for a hoop of the same group.
    virtual const kvld::TSpanSymbol* PickSymbol(const std::vector<kvld::TSpanSymbol>& Symbols,
                                                std::int32_t Group) const;
    // The column of the connection settings the hoops' joints come from;
    // empty: the hoops keep their own.
    std::string_view JoinColumn() const override { return {}; }

    // Per call: the symbols of the beam.
    std::unique_ptr<kvld::TSpanSymbolStore> FSymbols;

private:
    bool CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span, const kvld::TClassInfo& BarClass,
                         TCaCompSingleSteelList& Steels);
    void CreateGroupHoops(std::string_view Group, TCaGirderLable& Collective, TCaGirderLable& Span,
                          const kvld::TClassInfo& BarClass, TCaCompSingleSteelList& Steels);
    void LinkSymbol(TCaBaseCompSteel& Hoop, std::int32_t Group, int Span);

    std::int32_t FGroup = 0;
    std::int32_t FLastGroup = -1;
    // The hoops made for the current span; the steel list owns them.
    std::vector<TCaBaseCompSteel*> FSpanHoops;
};
