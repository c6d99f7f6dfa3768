/*
 * Keeps the drawn steel symbols of a span in step with the bars they stand for. A store supplies
 * the symbols' ID paths, either from the span's label or from a list of span number and path, and
 * the project resolves them to objects. SettleSpanSymbols decides whether existing symbols are
 * kept or removed; LinkBarToSymbol then ties a bar to one, and LinkedBar finds the bar again from
 * a path.
 */
#include "BusiModel/SteelCalc/kvldSpanSymbols.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelSectionShape.h"
#include "BusiModel/Steel/unCaCompSteelSectionShapeList.h"
#include "BusiModel/SteelCalc/kvldGroupedBar.h"

namespace kvld {

TCaGirderLable* FindSpanLable(TCaGirderLableList& Lables, int Span)
{
    // Span numbers are compared as text, so a label "01" does not match span 1.
    const std::string number = std::to_string(Span);
    for (int i = 0; i < Lables.GetCount(); ++i)
        if (TCaGirderLable* lable = Lables.GetLable(i); lable && lable->GetSpanNo() == number)
            return lable;
    return nullptr;
}

std::vector<std::string> TLableSymbolStore::Paths(int Span) const
{
    const TCaGirderLable* lable = FindSpanLable(FLables, Span);
    if (!lable)
        return {};
    return FKind == TSpanSymbolKind::Hanging ? lable->GetHangingSteelShapePaths()
                                             : lable->GetAdditionalSteelShapePaths();
}

void TLableSymbolStore::Forget(int Span)
{
    TCaGirderLable* lable = FindSpanLable(FLables, Span);
    if (!lable)
        return;
    if (FKind == TSpanSymbolKind::Hanging)
        lable->SetHangingSteelShapePaths({});
    else
        lable->SetAdditionalSteelShapePaths({});
}

ICaProject* TLableSymbolStore::Project() const { return dynamic_cast<ICaProject*>(FLables.GetRoot()); }

std::vector<std::string> TListSymbolStore::Paths(int Span) const
{
    // A span may have several entries under the same name, so the search goes through the whole
    // list.
    std::vector<std::string> paths;
    const std::string name = std::to_string(Span);
    for (int i = 0; i < FList.GetCount(); ++i)
        if (FList.GetName(i) == name)
            paths.push_back(FList.GetValueFromIndex(i));
    return paths;
}

void TListSymbolStore::Forget(int Span)
{
    const std::string name = std::to_string(Span);
    // Running backwards keeps the indexes still to be visited valid after a deletion.
    for (int i = FList.GetCount() - 1; i >= 0; --i)
        if (FList.GetName(i) == name)
            FList.Delete(i);
}

ICaProject* TListSymbolStore::Project() const
{
    auto* item = dynamic_cast<TCaBaseItem*>(FOwner);
    return item ? dynamic_cast<ICaProject*>(item->GetRoot()) : nullptr;
}

std::vector<TSpanSymbol> ExistingSymbols(const TSpanSymbolStore& Store, int Span)
{
    std::vector<TSpanSymbol> symbols;
    ICaProject* project = Store.Project();
    if (!project)
        return symbols;
    // Paths that no longer lead to an object are left out, so the size of the result counts
    // symbols that still exist, not stored paths.
    for (const std::string& path : Store.Paths(Span))
        if (TObject* symbol = project->FindByIDPath(path))
            symbols.push_back({path, symbol});
    return symbols;
}

void RemoveSpanSymbols(TSpanSymbolStore& Store, int Span)
{
    // The shapes are taken off the sheet before Forget, since the stored paths are the only way to
    // find them here.
    for (const TSpanSymbol& symbol : ExistingSymbols(Store, Span))
        if (auto* shape = dynamic_cast<ICaLabelSteelShape*>(symbol.Object))
            shape->RemoveFromSheet();
    Store.Forget(Span);
}

void ClearSymbolLinks(const TSpanSymbolStore& Store, int Span)
{
    for (const TSpanSymbol& symbol : ExistingSymbols(Store, Span))
        if (auto* link = dynamic_cast<ICaSteelSymbolLink*>(symbol.Object))
            link->SetLinkPath({});
}

void SettleSpanSymbols(TSpanSymbolStore& Store, int Span, int Groups)
{
    // With 2 existing symbols and 2 groups, the symbols stay and only their links are emptied,
    // ready for new bars. With 3 groups, both are removed and their paths forgotten. On a
    // mismatch, a span of 0 or less is left alone.
    if (static_cast<int>(ExistingSymbols(Store, Span).size()) == Groups)
        ClearSymbolLinks(Store, Span);
    else if (Span > 0)
        RemoveSpanSymbols(Store, Span);
}

ICaGroupedBar* LinkedBar(const TSpanSymbolStore& Store, std::string_view Path)
{
    ICaProject* project = Store.Project();
    TObject* shape = project ? project->FindByIDPath(Path) : nullptr;
    // Starts at the object itself and climbs through its owners, so the nearest grouped bar wins;
    // a path to a section shape leads to the bar above it.
    for (auto* item = dynamic_cast<TCaBaseItem*>(shape); item; item = dynamic_cast<TCaBaseItem*>(item->GetOwner()))
        if (auto* bar = dynamic_cast<ICaGroupedBar*>(item))
            return bar;
    return nullptr;
}

void LinkBarToSymbol(TCaBaseCompSteel& Bar, const TSpanSymbol& Symbol, TSpanSymbolStore& Store)
{
    auto* link = dynamic_cast<ICaSteelSymbolLink*>(Symbol.Object);
    if (!link)
        return;
    auto shape = MakeObject<TCaCompSteelSectionShape>();
    // This reference is needed because release() below empties the pointer while the shape is
    // still to be filled in.
    TCaCompSteelSectionShape& added = *shape;
    shape->SetOwner(&Bar.GetSectionShapeList());
    Bar.GetSectionShapeList().Add(shape.release());
    added.SetDrawShapeIdPath(Symbol.Path);
    // The link runs both ways: the shape holds the symbol's path and the symbol holds the shape's.
    // The shape's path is read only after it has its owner and its place in the list.
    link->SetLinkPath(added.GetIDPath());
    Store.NoteLinked(Symbol.Path);
}

} // namespace kvld
