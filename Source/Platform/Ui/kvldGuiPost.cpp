#include "Platform/Ui/kvldGuiPost.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace kvld {

void PostToGuiThread(std::function<void()> Routine)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || !Routine)
        return;
    QMetaObject::invokeMethod(application, std::move(Routine), Qt::QueuedConnection);
}

} // namespace kvld
