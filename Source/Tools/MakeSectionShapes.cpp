// Build step: writes the system section shapes, the folder "参数化图形\系统"
// of "系统数据", from the shape classes the program registers.
//
//   MakeSectionShapes <program data folder> <output folder>
//
// The program data folder holds the "系统数据" that start-up reads. The shapes
// are written into a new folder beside the output, which then replaces it
// whole, so a shape class that is gone leaves no file behind and a failed run
// leaves the old folder.
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/SectionShapes/kvldSystemShapes.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <system_error>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::cerr << "usage: MakeSectionShapes <program data folder> <output folder>\n";
        return 2;
    }
    const fs::path output = fs::path(argv[2]);
    const fs::path fresh = output.parent_path() / (output.filename().string() + ".new");
    try {
        fs::remove_all(fresh);
        {
            kvld::TAppContext context(argv[1]);
            if (kvld::WriteSystemShapeFolder(fresh) != 0)
                throw std::runtime_error("cannot write " + fresh.string());
        }
        fs::remove_all(output);
        fs::rename(fresh, output);
    } catch (const std::exception& error) {
        std::cerr << "MakeSectionShapes: " << error.what() << '\n';
        std::error_code ignored;
        fs::remove_all(fresh, ignored);
        return 1;
    }
    return 0;
}
