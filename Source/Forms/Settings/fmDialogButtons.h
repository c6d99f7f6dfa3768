#pragma once
// The "确定"/"取消" row at the bottom right of the settings dialogs.
#include <utility>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace kvld {

// The two buttons, named OkName and CancelName, added to Layout in a row of their own.
std::pair<QPushButton*, QPushButton*> AddOkCancelRow(QWidget* Owner, QBoxLayout& Layout, const char* OkName,
                                                      const char* CancelName);

} // namespace kvld
