// Build step: writes the built-in window layouts below the layout root,
// "系统数据\布局文件": one per usual screen resolution and "双屏" in
// "系统界面分辨率", and "建模模式\简洁布局.cfg".
//
//   MakeShippedLayouts <layout root>
#include "Forms/MainWindow/kvldMainPanes.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: MakeShippedLayouts <layout root>\n";
        return 2;
    }
    if (!kvld::WriteShippedLayouts(argv[1])) {
        std::cerr << "MakeShippedLayouts: cannot write below " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
