#pragma once
// The pictures of the L-shaped pillar sections: legs 180 long and 60 wide.
#include <string_view>

class TCaParamDrawingList;

namespace kvld {

// The corner block at the bottom right, a and b above, c and d on the left.
void AddLbFormSketch(TCaParamDrawingList& List, std::string_view Name);
// The corner block at the top left, a and b below, c and d on the right.
void AddLdFormSketch(TCaParamDrawingList& List, std::string_view Name);

} // namespace kvld
