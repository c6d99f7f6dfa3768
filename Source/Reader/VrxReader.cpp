// The report reader program: opens the report file its command line names
// (all arguments joined, so a path with spaces needs no quotes) and shows it.
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldFontSubstitutes.h"
#include "Platform/Ui/kvldQtNotifier.h"
#include "Reader/fmVrxReader.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    kvld::TContextCore context;
    kvld::InstallFontSubstitutes();
    QApplication application(argc, argv);
    // The window's caption carries the title; a display name would be
    // appended to it a second time.
    QApplication::setApplicationName("VrxReader");
    kvld::TQtNotifier notifier;
    kvld::SetNotifier(&notifier);
    TfrmVrxReader window(std::vector<std::string>(argv, argv + argc));
    window.showMaximized();
    const int result = application.exec();
    kvld::SetNotifier(nullptr);
    return result;
}
