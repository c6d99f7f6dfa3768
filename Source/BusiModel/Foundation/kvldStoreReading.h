#pragma once
// What the stores that read one file of their own share: handing an element
// to the child that reads it, and reading the whole file or nothing.
#include <filesystem>
#include <functional>

class TCaPersistentBaseItem;
class TCaSAXAttributes;
class TCaStorageOper;
class TObject;

namespace kvld {

// Hands Attributes to Child as its own element and makes it read what follows.
void HandOverElement(TCaPersistentBaseItem& Child, const TCaSAXAttributes& Attributes, TObject*& Reader);

// Empties the store (Clear), then reads File through Oper: 0 when it was read;
// -1 for a missing, unreadable or broken file, after which the store is
// emptied again, since a half-read store would answer from part of a file.
int LoadWholeFile(TCaStorageOper& Oper, const std::filesystem::path& File, const std::function<void()>& Clear);

} // namespace kvld
