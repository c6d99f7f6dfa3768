#pragma once
// The hanging-bar and additional-hoop symbols drawn for the spans of a beam,
// named by ID path span by span (by the span labels of a beam, by a list of
// the foundation beam's steel data): the ones that still exist, their links
// to the bar section shapes they stand for, and their removal from the sheet
// when the label's texts no longer fit them.
#include "Platform/Core/TObject.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ICaGroupedBar;
class ICaProject;
class TCaBaseCompSteel;
class TCaGirderLable;
class TCaGirderLableList;
class TStringList;

// A drawn symbol tied to the bar section shape of its bar by the shape's ID
// path (empty when it is free).
class ICaSteelSymbolLink {
public:
    virtual std::string GetLinkPath() const = 0;
    virtual void SetLinkPath(std::string_view Path) = 0;

protected:
    ~ICaSteelSymbolLink() = default;
};

namespace kvld {

enum class TSpanSymbolKind { Hanging, AdditionalHoop };

// The span label whose SpanNo is the index as text; nullptr when none.
TCaGirderLable* FindSpanLable(TCaGirderLableList& Lables, int Span);

// A symbol path of a span and the object the project finds for it.
struct TSpanSymbol {
    std::string Path;
    TObject* Object = nullptr;
};

// Where the symbol paths of the spans of one beam are kept.
class TSpanSymbolStore {
public:
    virtual ~TSpanSymbolStore() = default;
    // The paths named for the span, in order.
    virtual std::vector<std::string> Paths(int Span) const = 0;
    // The span names none any more.
    virtual void Forget(int Span) = 0;
    // The project that finds the paths; nullptr without one.
    virtual ICaProject* Project() const = 0;

    // The symbols tied to a bar while this store serves one run.
    void NoteLinked(std::string_view Path) { FLinkedNow.emplace(Path); }
    bool WasLinked(std::string_view Path) const { return FLinkedNow.find(Path) != FLinkedNow.end(); }

private:
    std::set<std::string, std::less<>> FLinkedNow;
};

// The span labels of a beam, each naming the symbols of its kind.
class TLableSymbolStore : public TSpanSymbolStore {
public:
    TLableSymbolStore(TCaGirderLableList& Lables, TSpanSymbolKind Kind) : FLables(Lables), FKind(Kind) {}
    std::vector<std::string> Paths(int Span) const override;
    void Forget(int Span) override;
    ICaProject* Project() const override;

private:
    TCaGirderLableList& FLables;
    TSpanSymbolKind FKind;
};

// A name=path list whose names are span numbers; Owner leads to the project.
class TListSymbolStore : public TSpanSymbolStore {
public:
    TListSymbolStore(TStringList& List, TObject* Owner) : FList(List), FOwner(Owner) {}
    std::vector<std::string> Paths(int Span) const override;
    void Forget(int Span) override;
    ICaProject* Project() const override;

private:
    TStringList& FList;
    TObject* FOwner;
};

// The span's paths that the project resolves, in order.
std::vector<TSpanSymbol> ExistingSymbols(const TSpanSymbolStore& Store, int Span);
// Every existing symbol of the span leaves its sheet; the span names none.
void RemoveSpanSymbols(TSpanSymbolStore& Store, int Span);
// Every existing symbol of the span loses its link.
void ClearSymbolLinks(const TSpanSymbolStore& Store, int Span);
// Symbols that match the groups of the text stay and are freed for new links;
// otherwise the span's symbols (never the collective label's, span 0) are removed.
void SettleSpanSymbols(TSpanSymbolStore& Store, int Span, int Groups);

// The grouped bar whose bar section shape the path names (the shape's owner
// up its owners); nullptr when the path leads to none.
ICaGroupedBar* LinkedBar(const TSpanSymbolStore& Store, std::string_view Path);
// A new bar section shape under the bar stands for the drawn symbol, and the
// symbol is linked to it (noted in the store).
void LinkBarToSymbol(TCaBaseCompSteel& Bar, const TSpanSymbol& Symbol, TSpanSymbolStore& Store);
// The first existing symbol of the span that is free: not tied in this run,
// and unlinked or linked to a bar for which Taken answers false. Nullptr when
// none.
template <class TTaken>
const TSpanSymbol* FirstFreeSymbol(const std::vector<TSpanSymbol>& Symbols, const TSpanSymbolStore& Store,
                                   TTaken Taken);

} // namespace kvld

template <class TTaken>
const kvld::TSpanSymbol* kvld::FirstFreeSymbol(const std::vector<TSpanSymbol>& Symbols, const TSpanSymbolStore& Store,
                                               TTaken Taken)
{
    for (const TSpanSymbol& symbol : Symbols) {
        auto* link = dynamic_cast<ICaSteelSymbolLink*>(symbol.Object);
        if (link && !Store.WasLinked(symbol.Path)
            && (link->GetLinkPath().empty() || !Taken(LinkedBar(Store, link->GetLinkPath()))))
            return &symbol;
    }
    return nullptr;
}
