#pragma once
// What 确定 of "构件属性" may write, kept beside the open undo step: the
// project's components live outside the undo pages, so the step keeps the
// state of the edited component's top component and of its sheet component's
// instances on every floor, with their sub-components.
class TCaComponent;

namespace kvld {

void KeepPropertiesEditForUndo(TCaComponent& Component);

} // namespace kvld
