#pragma once
// The system section shapes the program ships in "参数化图形\系统": one fresh
// shape of every registered shape class that makes a system shape, written by
// the shape list's own writer, so the shipped folder is exactly what the
// program writes and reads.
#include <filesystem>
#include <memory>

class TCaListParameterizeShape;
class TCaSystemParameterizeShapeList;

namespace kvld {

// A fresh, declared shape of each registered class whose shape is a system
// shape (neither the user's drawn shape nor the empty one), in the factory's
// order; a class that only serves stored files of its parent's shape is left
// to the parent. Raises std::runtime_error when two other classes claim one
// file name.
std::unique_ptr<TCaSystemParameterizeShapeList> MakeSystemShapeList();

// A bend is marked as its component's own choice from the moment it is made,
// and a section copied from the store would pass that mark on to every
// definition drawn with it: then no definition's bend could tell a user's
// choice from none, and the project's bend setting would never reach a bar.
// Nothing in the store was chosen by anyone, so its shapes' bends carry no mark.
void ClearBendMarks(TCaListParameterizeShape& Shape);

// Writes the list file and every shape's file into Folder (made when
// missing); answers the list's result (0 when written).
int WriteSystemShapeFolder(const std::filesystem::path& Folder);

} // namespace kvld
