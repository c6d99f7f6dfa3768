#pragma once
// Splitters whose panes keep a least size: dragging stops there instead of
// collapsing a pane out of sight.
class QSplitter;

namespace kvld {

// Every pane of the splitter keeps at least MinSize pixels along its direction.
void RefuseSmallPanes(QSplitter& Splitter, int MinSize);

} // namespace kvld
