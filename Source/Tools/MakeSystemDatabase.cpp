// Build step: creates a system database (".FDB") from SQL scripts with the
// engine's isql-fb, in the same engine environment as the program.
//
//   MakeSystemDatabase <output.FDB> <script.sql>...
//
// The database is made under a temporary name beside the output and renamed over
// it only when every script ran, so a failed build never leaves a partial file.
// It is then marked read-only: the program only reads the system databases, and
// the engine rewrites the header and transaction pages of a read-write database
// on every attachment, which would change the shipped files on a plain run and
// fail on a read-only install.
#include "Library/Database/kvldFbEnvironment.h"
#include "Platform/Core/kvldSettings.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A text as an SQL string literal.
std::string Quoted(const std::string& Text)
{
    std::string result = "'";
    for (char c : Text) {
        result += c;
        if (c == '\'')
            result += '\'';
    }
    return result + "'";
}

std::string ReadFile(const fs::path& Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + Path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs one of the engine's tools; they read file names in their locale's
// character set, and ours are UTF-8.
int RunTool(std::vector<std::string> Arguments)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).substr(0, 7) != "LC_ALL=")
            env.emplace_back(*e);
    env.emplace_back("LC_ALL=C.UTF-8");
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<char*> argv;
    for (auto& argument : Arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start " + Arguments.front());
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0)
        throw std::runtime_error("waitpid failed");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: MakeSystemDatabase <output.FDB> <script.sql>...\n";
        return 2;
    }
    const fs::path output = fs::absolute(argv[1]);
    const fs::path temp = output.string() + ".tmp";
    const fs::path script = output.string() + ".sql";
    try {
        kvld::PrepareFirebirdEnvironment();
        fs::create_directories(output.parent_path());
        fs::remove(temp);
        std::string text = "CREATE DATABASE " + Quoted(temp.string()) + " USER 'SYSDBA' PASSWORD "
            + Quoted(kvld::SettingValue(kvld::kDatabasePasswordSetting)) + " DEFAULT CHARACTER SET UTF8;\n";
        for (int i = 2; i < argc; ++i)
            text += ReadFile(argv[i]) + "\n";
        text += "COMMIT;\n";
        std::ofstream(script, std::ios::binary) << text;
        const int code = RunTool({"isql-fb", "-q", "-b", "-i", script.string()});
        fs::remove(script);
        if (code != 0) {
            fs::remove(temp);
            std::cerr << "isql-fb failed with code " << code << " for " << output << "\n";
            return 1;
        }
        const int readOnly = RunTool({"gfix", "-mode", "read_only", "-user", "SYSDBA", "-password",
                                      kvld::SettingValue(kvld::kDatabasePasswordSetting), temp.string()});
        if (readOnly != 0) {
            fs::remove(temp);
            std::cerr << "gfix failed with code " << readOnly << " for " << output << "\n";
            return 1;
        }
        fs::rename(temp, output);
        return 0;
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        fs::remove(script, ignored);
        std::cerr << "MakeSystemDatabase: " << e.what() << "\n";
        return 1;
    }
}
