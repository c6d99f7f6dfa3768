// Build step: writes the report variable dictionary "Print.dict" from its
// text source.
//
//   MakePrintDict <Print.dict> <source.txt>
//
// The source is UTF-8: "[category]" starts a category; every other line that
// is not empty and does not start with "#" is a variable: its name, its field
// and its data type, separated by tabs. Texts are written in the system's code
// page (GBK), integers in the narrowest width; the file is written under a
// temporary name and renamed over the old one when complete.
#include "Platform/Core/kvldEncoding.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TVariableLine {
    std::string FName;
    std::string FField;
    int FDataType = 0;
};

struct TCategoryLines {
    std::string FName;
    std::vector<TVariableLine> FVariables;
};

void PutInteger(std::string& Out, std::int32_t Value)
{
    const auto little = [&Out, Value](int Width) {
        for (int i = 0; i < Width; ++i)
            Out += static_cast<char>((static_cast<std::uint32_t>(Value) >> (8 * i)) & 0xFF);
    };
    if (Value >= -128 && Value <= 127) {
        Out += '\x02';
        little(1);
    } else if (Value >= -32768 && Value <= 32767) {
        Out += '\x03';
        little(2);
    } else {
        Out += '\x04';
        little(4);
    }
}

void PutString(std::string& Out, std::string_view Text)
{
    const std::string bytes = kvld::Utf8ToGbk(Text);
    if (bytes.size() <= 255) {
        Out += '\x06';
        Out += static_cast<char>(bytes.size());
    } else {
        Out += '\x0C';
        const auto size = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i)
            Out += static_cast<char>((size >> (8 * i)) & 0xFF);
    }
    Out += bytes;
}

std::vector<std::string> Split(const std::string& Line)
{
    std::vector<std::string> parts;
    std::stringstream stream(Line);
    for (std::string part; std::getline(stream, part, '\t');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: MakePrintDict <Print.dict> <source.txt>\n";
        return 2;
    }
    std::ifstream source(argv[2]);
    if (!source) {
        std::cerr << "cannot read " << argv[2] << "\n";
        return 1;
    }
    std::vector<TCategoryLines> categories;
    int lineNo = 0;
    for (std::string line; std::getline(source, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            categories.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        const std::vector<std::string> parts = Split(line);
        if (categories.empty() || parts.size() != 3) {
            std::cerr << argv[2] << ":" << lineNo << ": expected name, field and data type\n";
            return 1;
        }
        categories.back().FVariables.push_back({parts[0], parts[1], std::stoi(parts[2])});
    }
    std::string out = "\x01";
    PutInteger(out, static_cast<std::int32_t>(categories.size()));
    for (const TCategoryLines& category : categories) {
        PutString(out, category.FName);
        PutInteger(out, static_cast<std::int32_t>(category.FVariables.size()));
        for (const TVariableLine& variable : category.FVariables) {
            PutString(out, variable.FName);
            PutString(out, variable.FField);
            PutInteger(out, variable.FDataType);
        }
    }
    out += '\0';
    const std::filesystem::path target(argv[1]);
    std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file) {
            std::cerr << "cannot write " << temporary << "\n";
            return 1;
        }
    }
    std::filesystem::rename(temporary, target);
    return 0;
}
