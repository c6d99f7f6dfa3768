#pragma once
// Tiny Firebird databases for the tests, made by the engine's own isql-fb in a
// temporary folder that is removed with everything in it.
#include "Library/Database/kvldFbEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace kvld::test {

class TFbTestFolder {
public:
    TFbTestFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvld-fb-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        FPath = pattern;
    }
    ~TFbTestFolder() { std::filesystem::remove_all(FPath); }
    TFbTestFolder(const TFbTestFolder&) = delete;
    TFbTestFolder& operator=(const TFbTestFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

struct TIsqlResult {
    int FExitCode = -1;
    std::string FOutput; // standard output and error
};

// Runs the script with isql-fb in the same engine environment as the program.
inline TIsqlResult RunIsql(const std::filesystem::path& Folder, const std::string& Script)
{
    PrepareFirebirdEnvironment();
    const auto file = Folder / "script.sql";
    std::ofstream(file, std::ios::binary) << Script;
    TIsqlResult result;
    // isql-fb reads file names in its locale's character set; ours are UTF-8.
    const std::string command = "LC_ALL=C.UTF-8 isql-fb -q -b -i '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.FOutput.append(buffer, n);
    const int status = ::pclose(pipe);
    result.FExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove(file);
    return result;
}

// Creates a UTF-8 database at path and runs the statements in it.
inline void CreateDatabase(const std::filesystem::path& Path, const std::string& Statements)
{
    const TIsqlResult r = RunIsql(Path.parent_path(),
                                  "CREATE DATABASE '" + Path.string()
                                      + "' USER 'SYSDBA' PASSWORD 'plodvinec' DEFAULT CHARACTER SET UTF8;\n"
                                      + Statements + "\nCOMMIT;\n");
    ASSERT_EQ(r.FExitCode, 0) << r.FOutput;
}

} // namespace kvld::test
