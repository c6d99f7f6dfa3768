#include "App/kvldApplication.h"

#include "Forms/MainWindow/fmMain.h"

#include <exception>
#include <string>

namespace kvld {

namespace {

// Called inside a handler: without a main window the exception being handled goes on.
void Report(const std::string& Text)
{
    TfrmMain* main = GetMainForm();
    if (!main)
        throw;
    main->HandleApplicationException(Text);
}

} // namespace

bool ReportExceptions(const std::function<bool()>& Deliver)
{
    try {
        return Deliver();
    } catch (const std::exception& E) {
        Report(E.what());
    } catch (...) {
        Report("unknown exception");
    }
    return false;
}

bool TKvldApplication::notify(QObject* Receiver, QEvent* Event)
{
    return ReportExceptions([&] { return QApplication::notify(Receiver, Event); });
}

} // namespace kvld
