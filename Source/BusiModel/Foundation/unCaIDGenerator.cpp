/*
 * Hands out rising integer IDs and carries the counter to and from text; after loading "41" the
 * next ID is 42.
 */
#include "BusiModel/Foundation/unCaIDGenerator.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaIDGenerator, TCaUndoRedoObject, kvld::NewModelObject<TCaIDGenerator>, {})

std::uint32_t TCaIDGenerator::NextID()
{
    // Testing before the increment keeps the counter from wrapping; a loaded value above kLimit
    // also gives 0.
    if (FCounter >= kLimit)
        return 0;
    return ++FCounter;
}

void TCaIDGenerator::LoadFromString(std::string_view Text)
{
    std::uint32_t value = 0;
    if (!kvld::TryStrToUInt32(Text, value)) {
        FCounter = 0;
        throw kvld::EConvertError("TRdIDGenerator LoadFromString Type Error: Not A Integer.");
    }
    FCounter = value;
}

std::string TCaIDGenerator::SaveToString() const { return std::to_string(FCounter); }

std::string NewGUIDString() { return kvld::NewGuidText(); }
