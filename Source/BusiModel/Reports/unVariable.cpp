#include "BusiModel/Reports/unVariable.h"

#include <fstream>
#include <system_error>

bool TDictionary::LoadFromFile(const std::filesystem::path& FileName)
{
    FFileName = FileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FileName, ec))
        return false;
    std::ifstream file(FileName, std::ios::binary);
    return file.is_open() && file.peek() != std::ifstream::traits_type::eof();
}
