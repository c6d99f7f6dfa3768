#pragma once
// A folder in the temporary folder that is removed with its content when the
// test ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace kvld::test {

class TTempFolder {
public:
    TTempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        FPath = std::filesystem::temp_directory_path()
            / (std::string("kvld-") + info->test_suite_name() + "-" + info->name() + "-"
               + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(FPath);
    }
    ~TTempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

    // Writes a file below the folder (creating folders) and answers its path.
    std::filesystem::path Write(const std::filesystem::path& Relative, std::string_view Content = {}) const
    {
        const auto path = FPath / Relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(Content.data(), static_cast<std::streamsize>(Content.size()));
        return path;
    }
    // The whole content of a file (below the folder or anywhere); empty when unreadable.
    static std::string Read(const std::filesystem::path& Path)
    {
        std::ifstream in(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path FPath;
};

} // namespace kvld::test
