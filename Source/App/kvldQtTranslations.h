#pragma once
// Qt's own dialogs (message boxes, file and input dialogs, button boxes) speak
// Chinese like the workbench's forms: Qt's translation of its base module is
// installed on the application, when the system has it.
class QCoreApplication;

namespace kvld {

// True when Qt's Chinese texts were found and installed.
bool InstallQtTranslations(QCoreApplication& Application);

} // namespace kvld
