// Build step: computes the section recogniser's shipped data from the sampled
// outlines of the program's own section shapes, with the recogniser's own
// signature routine.
//
//   MakeMatchLibraries <work folder> <program data folder>
//
// The program data folder holds the "系统数据" that start-up reads, so that the
// shapes are the ones the program makes. Writes "ShapeTexts.txt" (GBK, one
// shape name a line) into it, and into the work folder one
// "MatchLibrary_<n>.tsv" per vertex count: a row per sample, the 100 signature
// values and the label, tab-separated.
// WriteMatchLibraries.py turns those into the ".xls" workbooks.
#include "BusiModel/Commands/PillarConversion/kvldMatchSamples.h"
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "Platform/Core/kvldEncoding.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 3) {
        std::cerr << "usage: MakeMatchLibraries <work folder> <program data folder>\n";
        return 2;
    }
    try {
        const fs::path work = argv[1];
        fs::remove_all(work);
        fs::create_directories(work);
        std::vector<kvld::TMatchSampleOutline> samples;
        {
            kvld::TAppContext context(argv[2]);
            samples = kvld::MatchSampleOutlines();
        }
        std::map<std::size_t, std::ostringstream> tables;
        for (const kvld::TMatchSampleOutline& sample : samples) {
            std::vector<double> signature;
            std::size_t count = 0;
            if (!TCaPatternRecognition::OutlineSignature(sample.Points, signature, count))
                throw std::runtime_error("a sample outline has no signature");
            std::ostringstream& out = tables[count];
            for (double v : signature) {
                char buffer[32];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
                out.write(buffer, end - buffer);
                out << '\t';
            }
            out << sample.Label << '\n';
        }
        for (const auto& [count, table] : tables) {
            std::ofstream file(work / ("MatchLibrary_" + std::to_string(count) + ".tsv"), std::ios::binary);
            file << table.str();
            if (!file)
                throw std::runtime_error("cannot write the library of " + std::to_string(count));
        }
        std::string names;
        for (const std::string& name : kvld::MatchShapeNames())
            names += kvld::Utf8ToGbk(name) + "\r\n";
        std::ofstream file(fs::path(argv[2]) / "ShapeTexts.txt", std::ios::binary);
        file << names;
        if (!file)
            throw std::runtime_error("cannot write ShapeTexts.txt");
    } catch (const std::exception& error) {
        std::cerr << "MakeMatchLibraries: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
