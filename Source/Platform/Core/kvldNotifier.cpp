#include "Platform/Core/kvldNotifier.h"

#include "Platform/Core/kvldContextCore.h"

namespace kvld {

INotifier& Notifier() { return ContextCore().Notifier(); }

INotifier* SetNotifier(INotifier* Notifier) { return ContextCore().SetNotifier(Notifier); }

} // namespace kvld
