#pragma once
// Hands out the integer IDs of a project's items. It lives on the ordinary heap,
// so undoing an edit never gives back the IDs the edit used.
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <cstdint>
#include <string>
#include <string_view>

class TCaIDGenerator : public TCaUndoRedoObject {
    KVLD_CLASS(TCaIDGenerator, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(false)

public:
    // The last ID ever handed out; the values above it are never used.
    static constexpr std::uint32_t kLimit = 0xFFFFFED8u;

    // The next ID, or 0 (counter kept) when the limit is reached.
    std::uint32_t NextID();
    // Raises "TRdIDGenerator LoadFromString Type Error: Not A Integer." (counter 0)
    // for a text that is no unsigned 32-bit integer.
    void LoadFromString(std::string_view Text);
    std::string SaveToString() const;
    void Reset() { FCounter = 0; }
    std::uint32_t Counter() const { return FCounter; }

private:
    std::uint32_t FCounter = 0;
};

// A new GUID in registry form ("{", 8-4-4-4-12 upper-case hexadecimal digits,
// "}"); empty when the system cannot create one.
std::string NewGUIDString();
