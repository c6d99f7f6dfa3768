#pragma once
// How a new project component set gets the section shape the user picks:
// the set picker's double-click and the quick-add window's "新建异形" both ask
// the parameter-picture list of the system set's kind through this one seam,
// so the window that adds sets does not depend on the picture list's widgets
// (and its tests can answer for the user).
#include <functional>

class QWidget;
class TCaProject;
class TCaSysComponentSet;
class TCaListParameterizeShape;

namespace kvld {

struct TSectionChoice {
    // False when the user cancelled: no set is made.
    bool Accepted = false;
    // The stored shape chosen (not owned); nil with Accepted means no shape.
    TCaListParameterizeShape* Shape = nullptr;
};

// Takes the list's current picture at once when its shape has no parameter
// drawings, else shows the list modally.
using TSectionChooser =
    std::function<TSectionChoice(QWidget* Parent, TCaProject* Project, TCaSysComponentSet* Set)>;

} // namespace kvld
