#pragma once
// What a pillar section asks of its section's long-bar layout when it names
// the bar pairs of its line hoops: the side bars running between two long bars,
// and the number of a drawn bar. The steel layout implements these.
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
