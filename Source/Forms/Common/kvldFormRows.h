#pragma once
// The rows the property dialogs build their forms from: a named drop-down
// filled with its items, and a field whose row carries the "*" of a value
// that must be given.
#include <string>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QWidget;

namespace kvld {

QComboBox* NamedComboBox(QWidget* Parent, const char* Name, const std::vector<std::string>& Items, bool Editable);

// Adds Field under Caption with a "*" beside it; answers the star, which the
// dialog shows while the value is missing.
QLabel* AddStarredRow(QFormLayout& Form, QWidget* Parent, const char* Caption, QWidget* Field);

} // namespace kvld
