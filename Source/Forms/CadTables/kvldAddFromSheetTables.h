#pragma once
// "新建柱表…" and "新建门窗表…" of the quick-add window: the rows are chosen in
// "从柱表添加构件类" (or its door/window form) and the quick-add logic makes
// the definitions of the store set picked there.
#include <vector>

class QWidget;
class TCaComponentSet;

namespace kvld {

class TFastAddCompSet;
struct TNewSetEntry;

// The definitions made; none when the dialog cannot be filled or is cancelled.
std::vector<TCaComponentSet*> AddFromSheetTable(TFastAddCompSet& Logic, const TNewSetEntry& Entry, QWidget* Parent);

} // namespace kvld
