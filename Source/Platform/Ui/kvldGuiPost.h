#pragma once
// Hands a routine from any thread to the GUI thread's event loop, which runs it
// after the events already waiting.
#include <functional>

namespace kvld {

// Nothing runs when there is no application object.
void PostToGuiThread(std::function<void()> Routine);

} // namespace kvld
