#pragma once
// The "确定" (default) and "取消" buttons of the board's small dialogs, right
// aligned in one row of the dialog's grid.
#include <utility>

class QDialog;
class QGridLayout;
class QPushButton;

namespace kvld {

// The two buttons, "确定" first.
std::pair<QPushButton*, QPushButton*> AddDialogButtons(QDialog& Dialog, QGridLayout& Grid, int Row);

} // namespace kvld
