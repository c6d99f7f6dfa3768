#pragma once
// The entities picked in the drawing a navigator shows, by their index in model
// space. Attaching another drawing (or none) empties the selection, so that no
// index outlives the drawing it was taken from.
#include <vector>

class TCaCadGraphic;

namespace kvld::cad {

class TCadSelection {
public:
    void Attach(const TCaCadGraphic* Graphic);
    const TCaCadGraphic* GetGraphic() const { return FGraphic; }
    // An entity of the attached drawing joins the selection once; other
    // indexes are ignored.
    void Select(int Entity);
    void Clear() { FSelected.clear(); }
    const std::vector<int>& Selected() const { return FSelected; }

private:
    const TCaCadGraphic* FGraphic = nullptr;
    std::vector<int> FSelected;
};

} // namespace kvld::cad
