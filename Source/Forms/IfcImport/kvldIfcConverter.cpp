/*
 * Runs the external converter as a child process and reports its JSON file, or nothing after a
 * warning. Convert first picks an unused output name, then lets RunToEnd wait in a local event
 * loop, and accepts the result only if the program succeeded and the file exists. On failure it
 * removes what the run left behind. Since the name was free beforehand, this cleanup cannot hit an
 * older file of that name.
 */
#include "Forms/IfcImport/kvldIfcConverter.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldSafeFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <string>
#include <system_error>

namespace kvld {
namespace {

constexpr const char* kFailed = "读取并构建IFC数据模型失败，请确认所选文件是否正确！";
constexpr const char* kNoJsonName = "IFC文件名过长，无法在其旁边保存转换文件，请缩短文件名！";

// Goes through UTF-8 so that Chinese file names reach QProcess unchanged whatever the local
// encoding is.
QString ToQString(const std::filesystem::path& Path)
{
    const std::u8string text = Path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

// What a stopped converter left of its output: its temporary files.
void RemoveUnfinished(const std::filesystem::path& Json)
{
    // For model.json the prefix is ".model.json". A file has to match both this and the
    // temporary-name pattern, so the temporary files of other outputs in the folder are kept.
    const std::string prefix = "." + Json.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Json.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && IsTemporaryFileName(name))
            std::filesystem::remove(entry.path(), error);
    }
}

// Runs the program to its end within the limit; the progress form keeps
// painting meanwhile, the user's input waits.
bool RunToEnd(QProcess& Process, int TimeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QObject::connect(&Process, &QProcess::finished, &loop, &QEventLoop::quit);
    // A program that cannot start never emits finished, so this signal has to end the loop. Other
    // errors are left to finished or the timer.
    QObject::connect(&Process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError Error) {
        if (Error == QProcess::FailedToStart)
            loop.quit();
    });
    Process.start();
    timer.start(TimeoutMs);
    // If the start has already failed, quit() came before the loop ran and would have no effect;
    // entering it would wait for the full time limit.
    if (Process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (timedOut || Process.state() != QProcess::NotRunning) {
        Process.kill();
        // Waits for the killed process to end, so that it no longer writes while Convert removes
        // its files.
        Process.waitForFinished();
        return false;
    }
    // The start error is checked separately because a process that never ran has no exit result of
    // its own to show the failure.
    return Process.error() != QProcess::FailedToStart && Process.exitStatus() == QProcess::NormalExit
        && Process.exitCode() == 0;
}

} // namespace

TIfcConverter::TIfcConverter() : TIfcConverter(DefaultProgram(), kDefaultTimeoutMs) {}

std::filesystem::path TIfcConverter::DefaultProgram()
{
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()) / "ifc2json";
}

TIfcConverter::TIfcConverter(std::filesystem::path Program, int TimeoutMs)
    : FProgram(std::move(Program)), FTimeoutMs(TimeoutMs)
{
}

std::filesystem::path TIfcConverter::FreshJsonPath(const std::filesystem::path& Ifc)
{
    // A name that cannot even be looked at (one beyond the file system's
    // length limit) ends the search: every numbered name is longer still.
    constexpr int kMaxNumber = 10000;
    std::filesystem::path json = Ifc;
    json.replace_extension("json");
    std::error_code error;
    // For model.ifc the names tried are model.json, model(1).json, model(2).json and so on. A file
    // that does not exist ends the loop without setting error; a failed lookup ends it with error
    // set, which gives the empty path below.
    for (int n = 1; std::filesystem::exists(json, error); ++n) {
        if (n > kMaxNumber)
            return {};
        const std::string number = std::to_string(n);
        json = Ifc.parent_path() / (Ifc.stem().u8string() + u8"(" + std::u8string(number.begin(), number.end()) + u8").json");
    }
    return error ? std::filesystem::path() : json;
}

std::optional<std::filesystem::path> TIfcConverter::Convert(const std::filesystem::path& Ifc) const
{
    Progress().ShowProgressMessage("正在读取并构建IFC数据模型......", 50, 100);
    const std::filesystem::path json = FreshJsonPath(Ifc);
    if (json.empty()) {
        Notifier().ShowMessage(TMessageKind::Warning, kNoJsonName, "提示");
        return std::nullopt;
    }
    QProcess process;
    process.setProgram(ToQString(FProgram));
    process.setArguments({ToQString(Ifc), ToQString(json)});
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The converter's standard output is discarded, while its error output goes to this program's
    // own.
    process.setStandardOutputFile(QProcess::nullDevice());
    const bool finished = RunToEnd(process, FTimeoutMs);
    std::error_code error;
    // An exit code of 0 is not enough: without the file the run counts as failed.
    if (finished && std::filesystem::is_regular_file(json, error))
        return json;
    // The name was free before the run: whatever lies there now is this run's.
    std::filesystem::remove(json, error);
    RemoveUnfinished(json);
    Notifier().ShowMessage(TMessageKind::Warning, kFailed, "提示");
    return std::nullopt;
}

} // namespace kvld
