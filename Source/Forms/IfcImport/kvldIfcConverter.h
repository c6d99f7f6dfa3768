#pragma once
// The conversion step of the IFC import: the program ifc2json, which lies
// beside the workbench, turns the IFC file into the exchange file that the
// project maker reads. It runs as a child process under a time limit while the
// progress form shows the step. Its output gets a name that no file holds yet,
// so an older JSON file is never taken for this run's result.
#include <filesystem>
#include <optional>

namespace kvld {

class TIfcConverter {
public:
    // A large model takes minutes; a converter that hangs is stopped.
    static constexpr int kDefaultTimeoutMs = 20 * 60 * 1000;

    // DefaultProgram under the default time limit.
    TIfcConverter();
    TIfcConverter(std::filesystem::path Program, int TimeoutMs);

    // ifc2json in the workbench's program folder.
    static std::filesystem::path DefaultProgram();

    // Beside the IFC file, its name with the extension "json"; when such a
    // file exists, the name followed by "(1)", "(2)", ... that none holds.
    // Empty when no such name can be made (the name grows too long).
    static std::filesystem::path FreshJsonPath(const std::filesystem::path& Ifc);

    // The JSON file written by this run; nullopt, after the warning
    // "读取并构建IFC数据模型失败，请确认所选文件是否正确！", when the program
    // cannot start, fails, or outruns the time limit (it is then stopped and
    // its unfinished file removed); nullopt with its own warning when no file
    // name beside the IFC file is free.
    std::optional<std::filesystem::path> Convert(const std::filesystem::path& Ifc) const;

private:
    std::filesystem::path FProgram;
    int FTimeoutMs;
};

} // namespace kvld
