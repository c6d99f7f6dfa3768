#pragma once
// The form "识别柱" as the pillar recognition commands drive it: the program
// installs it as their form, a tool window of the given parent (the main
// window), made again when a former parent has gone.
#include <functional>

class QWidget;

namespace kvld {

void InstallPillarAttributeForm(std::function<QWidget*()> Parent);
void UninstallPillarAttributeForm();

} // namespace kvld
