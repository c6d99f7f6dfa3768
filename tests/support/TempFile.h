/*
 * Ties a file on disk to an object's lifetime: the constructor writes the given bytes, Path tells
 * the code under test where they are, and Content reads back whatever the file holds at that
 * moment.
 */
#pragma once
// A file in the temporary folder that is removed when the test ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace kvld::test {

class TTempFile {
public:
    explicit TTempFile(std::string_view content = {})
    {
        // Null outside a running test, so the object can't be a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and object address separate parallel runs and objects alive together.
        FPath = std::filesystem::temp_directory_path()
            / (std::string("kvld-") + info->test_suite_name() + "-" + info->name() + "-"
               + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::ofstream(FPath, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    ~TTempFile() { std::filesystem::remove(FPath); }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::string Content() const
    {
        std::ifstream in(FPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path FPath;
};

} // namespace kvld::test
