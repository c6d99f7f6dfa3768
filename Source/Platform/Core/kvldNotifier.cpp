#include "Platform/Core/kvldNotifier.h"

namespace kvld {

namespace {
TRecordingNotifier& DefaultNotifier()
{
    static TRecordingNotifier recorder;
    return recorder;
}
INotifier* gNotifier = nullptr;
} // namespace

INotifier& Notifier() { return gNotifier ? *gNotifier : DefaultNotifier(); }

INotifier* SetNotifier(INotifier* notifier)
{
    INotifier* previous = gNotifier;
    gNotifier = notifier;
    return previous;
}

} // namespace kvld
