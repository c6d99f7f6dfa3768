#include "BusiModel/SteelCalc/kvldSpanSymbols.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"

namespace kvld {

namespace {

std::vector<std::string> SymbolPaths(const TCaGirderLable& Lable, TSpanSymbolKind Kind)
{
    return Kind == TSpanSymbolKind::Hanging ? Lable.GetHangingSteelShapePaths() : Lable.GetAdditionalSteelShapePaths();
}

} // namespace

TCaGirderLable* FindSpanLable(TCaGirderLableList& Lables, int Span)
{
    const std::string number = std::to_string(Span);
    for (int i = 0; i < Lables.GetCount(); ++i)
        if (TCaGirderLable* lable = Lables.GetLable(i); lable && lable->GetSpanNo() == number)
            return lable;
    return nullptr;
}

std::vector<TSpanSymbol> ExistingSymbols(TCaGirderLable& Lable, TSpanSymbolKind Kind)
{
    std::vector<TSpanSymbol> symbols;
    auto* project = dynamic_cast<ICaProject*>(Lable.GetRoot());
    if (!project)
        return symbols;
    for (const std::string& path : SymbolPaths(Lable, Kind))
        if (TObject* symbol = project->FindByIDPath(path))
            symbols.push_back({path, symbol});
    return symbols;
}

int CountExistingSymbols(TCaGirderLable& Lable, TSpanSymbolKind Kind)
{
    return static_cast<int>(ExistingSymbols(Lable, Kind).size());
}

void RemoveSpanSymbols(TCaGirderLable& Lable, TSpanSymbolKind Kind)
{
    for (const TSpanSymbol& symbol : ExistingSymbols(Lable, Kind))
        if (auto* shape = dynamic_cast<ICaLabelSteelShape*>(symbol.Object))
            shape->RemoveFromSheet();
    if (Kind == TSpanSymbolKind::Hanging)
        Lable.SetHangingSteelShapePaths({});
    else
        Lable.SetAdditionalSteelShapePaths({});
}

void ClearSymbolLinks(TCaGirderLable& Lable, TSpanSymbolKind Kind)
{
    for (const TSpanSymbol& symbol : ExistingSymbols(Lable, Kind))
        if (auto* link = dynamic_cast<ICaSteelSymbolLink*>(symbol.Object))
            link->SetLinkPath({});
}

void SettleSpanSymbols(TCaGirderLableList& Lables, int Span, int Groups, TSpanSymbolKind Kind)
{
    TCaGirderLable* lable = FindSpanLable(Lables, Span);
    if (!lable)
        return;
    if (CountExistingSymbols(*lable, Kind) == Groups)
        ClearSymbolLinks(*lable, Kind);
    else if (Span > 0)
        RemoveSpanSymbols(*lable, Kind);
}

} // namespace kvld
