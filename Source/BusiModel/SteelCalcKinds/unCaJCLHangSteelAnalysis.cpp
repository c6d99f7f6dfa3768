#include "BusiModel/SteelCalcKinds/unCaJCLHangSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteelData.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldGroupedBar.h"
#include "BusiModel/SteelCalc/kvldSpanSymbols.h"

namespace {

// The list of the foundation beam's steel data the symbols are named in;
// the span labels when the beam has no such data.
std::unique_ptr<kvld::TSpanSymbolStore> DataSymbols(TCaComponent& Component, TCaGirderLableList& Lables,
                                                    kvld::TSpanSymbolKind Kind)
{
    auto* data = dynamic_cast<TCaJCLCompSteelData*>(kvld::CompSteelDataOf(&Component));
    if (!data)
        return std::make_unique<kvld::TLableSymbolStore>(Lables, Kind);
    return std::make_unique<kvld::TListSymbolStore>(
        Kind == kvld::TSpanSymbolKind::Hanging ? data->GetSteelShapeList() : data->GetAdditionalSteelShapeList(), data);
}

} // namespace

bool TCaJCLHangingSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* List,
                                                  std::string_view Text)
{
    return std::string_view(BarClass.FName) == "TCaJCLCompHangSteel"
           && TCaHangingSteelAnalysis::CreateCompSteels(Component, Kind, BarClass, List, Text);
}

std::unique_ptr<kvld::TSpanSymbolStore> TCaJCLHangingSteelAnalysis::SymbolStore(TCaComponent& Component,
                                                                                 TCaGirderLableList& Lables)
{
    return DataSymbols(Component, Lables, kvld::TSpanSymbolKind::Hanging);
}

void TCaJCLHangingSteelAnalysis::FinishBar(TCaBaseCompSteel& Bar, bool NewGroup, int Span)
{
    Bar.SetSteelJoinType(kvld::ConnectSetting(Bar.GetSteelLevel(), Bar.GetSteelDiameter(), "基础"));
    auto* grouped = dynamic_cast<ICaGroupedBar*>(&Bar);
    if (!NewGroup || !grouped)
        return;
    // A symbol is free when unlinked or its bar is gone; one tied to an
    // earlier group of this run stays with that group.
    const std::vector<kvld::TSpanSymbol> symbols = kvld::ExistingSymbols(*FSymbols, Span);
    if (const kvld::TSpanSymbol* symbol = kvld::FirstFreeSymbol(
            symbols, *FSymbols, [](const ICaGroupedBar* Linked) { return Linked != nullptr; }))
        kvld::LinkBarToSymbol(Bar, *symbol, *FSymbols);
}

std::unique_ptr<kvld::TSpanSymbolStore> TCaJCLAdditionalHoopSteelAnalysis::SymbolStore(TCaComponent& Component,
                                                                                        TCaGirderLableList& Lables)
{
    return DataSymbols(Component, Lables, kvld::TSpanSymbolKind::AdditionalHoop);
}

const kvld::TSpanSymbol* TCaJCLAdditionalHoopSteelAnalysis::PickSymbol(const std::vector<kvld::TSpanSymbol>& Symbols,
                                                                        std::int32_t) const
{
    return kvld::FirstFreeSymbol(Symbols, *FSymbols, [](const ICaGroupedBar* Linked) { return Linked != nullptr; });
}
