#pragma once
// What a pillar section asks of its section's long-bar layout when it names
// the bar pairs of its line hoops: the side bars running between two long bars,
// and the number of a drawn bar. The steel layout implements these.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class TObject;

class ICaSideBarSource {
public:
    // Appends, in list order, every side bar running between long bars P and Q
    // (in either order).
    virtual void CollectSideBarsOnEdge(int P, int Q, std::vector<TObject*>& Bars) = 0;

protected:
    ~ICaSideBarSource() = default;
};

class ICaNumberedBar {
public:
    // The bar's number in its section (stored as SIX).
    virtual int GetBarNumber() const = 0;

protected:
    ~ICaNumberedBar() = default;
};

namespace kvld {

// Which of the side bars collected on an edge a section takes: the first, the
// last, or the middle one (position ceil(n/2) counted from 1).
enum class TBarPick { First, Last, Middle };

struct TBarEdge {
    int P;
    int Q;
    TBarPick Pick;
};

// The numbers of the picked bar of every edge that carries a drawn side bar,
// in edge order. Steel is the section's long-bar list (TCaLongSteelList: its
// side bars on the edge, numbered by SIX) or another side-bar source. False,
// with Numbers untouched, when it is neither.
bool CollectEdgeBarNumbers(TObject* Steel, std::span<const TBarEdge> Edges, std::vector<std::string>& Numbers);

// The tie lines of a section across its long-bar layout: the picked bar of
// every edge, and when every edge has one, one line per group of positions
// into those numbers, joined with ",". Texts is cleared when Steel is a
// layout; otherwise nothing happens.
void DeriveTieLines(TObject* Steel, std::span<const TBarEdge> Edges,
                    std::initializer_list<std::initializer_list<int>> Lines, std::vector<std::string>& Texts);

} // namespace kvld
