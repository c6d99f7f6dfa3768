// The program's start-up tests share the one QApplication the platform tests set up.
#include "Platform/Ui/QtTestEnvironment.cpp"
