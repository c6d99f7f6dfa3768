#pragma once
// Hanging bars ("吊筋") and additional hoops ("附加箍筋") of a foundation beam:
// the beam notations and checks, the bars of every span label as
// foundation-beam bars jointed by the foundation column of the connection
// settings, and the symbols drawn for them kept in the foundation beam's
// steel data, the first bar of each group tied to a free one.
#include "BusiModel/SteelCalc/unCaGirderAdditionalHoopSteelAnalysis.h"
#include "BusiModel/SteelCalc/unCaHangingSteelAnalysis.h"

class TCaJCLHangingSteelAnalysis : public TCaHangingSteelAnalysis {
public:
    TCaJCLHangingSteelAnalysis() : TCaHangingSteelAnalysis("基础工程", "基础梁") {}

    // Only for foundation-beam hanging bars.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

protected:
    std::unique_ptr<kvld::TSpanSymbolStore> SymbolStore(TCaComponent& Component, TCaGirderLableList& Lables) override;
    void FinishBar(TCaBaseCompSteel& Bar, bool NewGroup, int Span) override;
};

class TCaJCLAdditionalHoopSteelAnalysis : public TCaGirderAdditionalHoopSteelAnalysis {
public:
    TCaJCLAdditionalHoopSteelAnalysis() : TCaGirderAdditionalHoopSteelAnalysis("基础工程", "基础梁") {}

protected:
    std::string_view HoopClassName() const override { return "TCaJCLAdditionalHoopSteel"; }
    std::unique_ptr<kvld::TSpanSymbolStore> SymbolStore(TCaComponent& Component, TCaGirderLableList& Lables) override;
    // The first symbol that is unlinked or whose bar is gone.
    const kvld::TSpanSymbol* PickSymbol(const std::vector<kvld::TSpanSymbol>& Symbols,
                                        std::int32_t Group) const override;
    std::string_view JoinColumn() const override { return "基础"; }
};
