#pragma once
// A view showing the properties of the steel drawn on the board. The main
// window may lend the board up to three; the board only asks them to follow
// what is edited, and forgets one that goes.
namespace kvld {

class ISteelPropertyView {
public:
    virtual ~ISteelPropertyView() = default;
    virtual void RefreshView() = 0;
};

} // namespace kvld
