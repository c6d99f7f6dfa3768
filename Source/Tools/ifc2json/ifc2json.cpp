// ifc2json: writes the IFC exchange file of the workbench's IFC import.
// Usage: ifc2json <IFC file> <JSON file>, both paths in UTF-8. Exit code 0 when
// the JSON file was written, 1 when the IFC file could not be converted (no
// JSON file is left then), 2 for a wrong call.
#include "kvldIfcExport.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: ifc2json <IFC file> <JSON file>\n", stderr);
        return 2;
    }
    try {
        const auto utf8 = [](const char* Text) {
            const std::string text(Text);
            return std::filesystem::path(std::u8string(text.begin(), text.end()));
        };
        kvld::ConvertIfcFile(utf8(argv[1]), utf8(argv[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ifc2json: %s\n", e.what());
    } catch (...) {
        std::fputs("ifc2json: conversion failed\n", stderr);
    }
    return 1;
}
