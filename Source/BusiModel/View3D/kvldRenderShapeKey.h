#pragma once
// The third key by which the 3D view finds a component's render: its section
// shape's class name ("斜板" for a sloped slab, "aaa" for the kinds drawn
// through a stand-in), before the render list maps it.
#include <string>

class TCaComponent;

namespace kvld {

// The section shape's class name, empty for a slab's board shape or without a
// section; "斜板" when an added shape of the component is sloped and the key
// is empty or a board's; then "aaa" for strip foundations, and, without a
// section, for rafts and pile caps that have an added shape.
std::string RenderShapeKey(TCaComponent& Component);

} // namespace kvld
