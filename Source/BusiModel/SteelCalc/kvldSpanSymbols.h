#pragma once
// The hanging-bar and additional-hoop symbols a span label names by ID path:
// the ones that still exist, their links to the bar section shapes they
// stand for, and their removal from the sheet when the label's texts no
// longer fit them.
#include <string>
#include <string_view>
#include <vector>

class TCaGirderLable;
class TCaGirderLableList;
class TObject;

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

// A symbol path of a label and the object the project finds for it.
struct TSpanSymbol {
    std::string Path;
    TObject* Object = nullptr;
};

// The label's symbol paths that the project resolves, in order.
std::vector<TSpanSymbol> ExistingSymbols(TCaGirderLable& Lable, TSpanSymbolKind Kind);
int CountExistingSymbols(TCaGirderLable& Lable, TSpanSymbolKind Kind);
// Every existing symbol leaves its sheet; the label forgets every path.
void RemoveSpanSymbols(TCaGirderLable& Lable, TSpanSymbolKind Kind);
// Every existing symbol loses its link.
void ClearSymbolLinks(TCaGirderLable& Lable, TSpanSymbolKind Kind);
// Symbols that match the groups of the text stay and are freed for new links;
// otherwise the span's symbols (never the collective label's) are removed.
void SettleSpanSymbols(TCaGirderLableList& Lables, int Span, int Groups, TSpanSymbolKind Kind);

} // namespace kvld
