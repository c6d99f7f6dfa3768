#pragma once
// What the entry points share: the libFuzzer signature, the input as text, a
// finding that stops the run, and a scratch folder of the process.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
// Makes the application context and silences the notifier (FuzzContext.cpp).
extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv);

namespace kvld::fuzz {

inline std::string_view AsText(const std::uint8_t* Data, std::size_t Size)
{
    return {reinterpret_cast<const char*>(Data), Size};
}

// The text before the first line feed (the selector of an entry point that has
// one); Rest gets what follows the line feed, or the whole text without one.
std::string_view TakeFirstLine(std::string_view& Rest);

// A property of the reader that does not hold: printed and the process aborted,
// so that libFuzzer keeps the input and the replay test fails.
[[noreturn]] void Finding(std::string_view What, std::string_view Detail = {});

// An empty folder of this process, emptied again by every call; removed at exit.
const std::filesystem::path& FreshScratchFolder();

// Installs a notifier that drops every message (the default one keeps them);
// LLVMFuzzerInitialize does it for every entry point.
void SilenceNotifier();

} // namespace kvld::fuzz
