#pragma once
// The form "点选识别桩承台" as the pile-cap recognition by point drives it:
// the program installs it as the command's form, a tool window of the given
// parent (the main window), made again when a former parent has gone.
#include <functional>

class QWidget;

namespace kvld {

void InstallZCTSteelInfoForm(std::function<QWidget*()> Parent);

} // namespace kvld
