/*
 * Turns a folder or a file choice into temporary drawings and lets the scales of CAD drawings be
 * set. Listing or choosing files yields plain names and updates the folder history;
 * MakeTempDrawings builds drawings from the names it is given, and SetScaleText works on those by
 * index. An accepted scale is also kept under the drawing's name, so a rebuilt list gets it back.
 * The history lives in memory between LoadFolderHistory and SaveFolderHistory.
 */
#include "Forms/Project/kvldDrawingFiles.h"

#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Forms/Project/kvldProjectFiles.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace kvld {

namespace {

constexpr std::size_t kMaxFolderHistory = 5;
constexpr const char* kFolderHistoryFile = "PicDirHistory.txt";

} // namespace

// The text is split at its first colon, and both halves must be numbers from 1 to 88888888.
// "1:100" gives 100 / 1 = 100, "2:1" gives 0.5. Factor is written only on success; the lower bound
// of 1 also keeps zero out of the division.
std::string ScaleTextError(std::string_view Text, double& Factor)
{
    const std::size_t colon = Text.find(':');
    if (colon == std::string_view::npos)
        return "图纸比例格式输入有误！正确格式如 1:1,1:100...";
    double first = 0;
    double second = 0;
    if (!TryStrToFloat(Text.substr(0, colon), first) || !TryStrToFloat(Text.substr(colon + 1), second))
        return "图纸比例必须为数字，请输入数字!";
    const auto outside = [](double Value) { return Value < 1 || Value > 88888888; };
    if (outside(first) || outside(second))
        return "图纸比例请输入[1,88888888]间的数字!";
    Factor = second / first;
    return {};
}

void MoveToFrontOf(std::vector<std::string>& List, std::string Item, std::size_t Max)
{
    const auto found = std::find(List.begin(), List.end(), Item);
    if (found != List.end()) {
        // Only the entries up to the found one shift: A, B, C with C given becomes C, A, B. The
        // length does not change, so Max plays no part here.
        std::rotate(List.begin(), found, found + 1);
        return;
    }
    // Room is made before the insert: with Max 5 and five entries the list is cut to four, then
    // grows to five again. Max must be at least 1, as Max - 1 is unsigned.
    if (List.size() >= Max)
        List.resize(Max - 1);
    List.insert(List.begin(), std::move(Item));
}

TDrawingFilesChoice::TDrawingFilesChoice(fs::path ProgramFolder, fs::path UserFolder)
    : FProgramFolder(std::move(ProgramFolder)), FUserFolder(std::move(UserFolder))
{
}

// Defaulted here because the header only declares TCaTempBluePrint, and the unique_ptr elements
// need the whole type to delete it.
TDrawingFilesChoice::~TDrawingFilesChoice() = default;

void TDrawingFilesChoice::LoadFolderHistory()
{
    FFolderHistory.clear();
    std::error_code error;
    const fs::path user = FUserFolder / kFolderHistoryFile;
    // When neither file can be opened, the loop ends at once and the history stays empty.
    std::ifstream in(fs::is_regular_file(user, error) ? user : FProgramFolder / kFolderHistoryFile, std::ios::binary);
    std::string line;
    while (FFolderHistory.size() < kMaxFolderHistory && std::getline(in, line))
        if (std::string folder(TrimText(line)); !folder.empty())
            FFolderHistory.push_back(std::move(folder));
}

void TDrawingFilesChoice::SaveFolderHistory() const
{
    std::string text;
    for (const std::string& folder : FFolderHistory)
        text += folder + "\r\n";
    std::error_code error;
    fs::create_directories(FUserFolder, error);
    // Written when a dialog closes, where nobody can be asked: a write that
    // fails keeps the history saved before, never a file cut short.
    try {
        ReplaceFileContent(FUserFolder / kFolderHistoryFile, text, TFileJoin::Alone);
    } catch (const std::exception&) {
    }
}

std::vector<std::string> TDrawingFilesChoice::ListDrawingFolder(std::string_view Folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : SortedEntries(fs::path(std::string(Folder))))
        if (entry.is_regular_file(error) && GetSupportFormatsList().IsSupportedFile(entry.path()))
            names.push_back(entry.path().filename().string());
    FDrawingFolder = std::string(Folder);
    if (!names.empty())
        MoveToFrontOf(FFolderHistory, FolderWithDelimiter(std::string(Folder)), kMaxFolderHistory);
    return names;
}

std::vector<std::string> TDrawingFilesChoice::TakeChosenFiles(const std::vector<fs::path>& Files, std::string& Folder)
{
    std::vector<std::string> names;
    for (const fs::path& file : Files)
        if (GetSupportFormatsList().IsSupportedFile(file))
            names.push_back(file.filename().string());
    // The first file stands for the whole choice: its parent is taken as the folder of all names
    // returned, so the files have to share one folder. An empty choice leaves Folder and the
    // history as they were.
    if (!Files.empty()) {
        Folder = Files.front().parent_path().string();
        FDrawingFolder = Folder;
        MoveToFrontOf(FFolderHistory, FolderWithDelimiter(Folder), kMaxFolderHistory);
    }
    return names;
}

void TDrawingFilesChoice::MakeTempDrawings(std::string_view Folder, const std::vector<std::string>& FileNames,
                                           bool ImportCadScale, const fs::path& TargetFolder)
{
    FDrawingFolder = std::string(Folder);
    FTempDrawings.clear();
    for (const std::string& fileName : FileNames) {
        auto drawing = MakeObject<TCaTempBluePrint>();
        const std::string name = RemoveFileExt(fileName);
        drawing->SetName(name);
        drawing->SrcFileName = (fs::path(FDrawingFolder) / fileName).string();
        drawing->DstFileName = (TargetFolder / fileName).string();
        drawing->NewFileName = fileName;
        drawing->NeedAdd = true;
        drawing->NeedCreateNewImage = false;
        drawing->NeedImportCadScale = ImportCadScale;
        drawing->SetBluePrintType(TCaBluePrintType::GetTypeFromName(name));
        // Searched from the end because SetScaleText appends without removing older entries: after
        // 1:50 and then 1:100 for one name, 1:100 is found. The name has no extension, like the
        // one stored there.
        const auto remembered = std::find_if(FRemembered.rbegin(), FRemembered.rend(),
                                             [&](const TCaRememberedBP& R) { return SameText(R.FName, name); });
        drawing->SetBluePrintScale(remembered == FRemembered.rend() ? "1:1" : remembered->FScaleText);
        drawing->SetBaseScale(remembered == FRemembered.rend() ? 1.0 : remembered->FScaleFactor);
        FTempDrawings.push_back(std::move(drawing));
    }
}

bool TDrawingFilesChoice::IsScaleEditable(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FTempDrawings.size()) &&
           GetSupportFormatsList().IsCadFile(FTempDrawings[Index]->NewFileName.str());
}

bool TDrawingFilesChoice::SetScaleText(int Index, std::string_view Text)
{
    if (!IsScaleEditable(Index))
        return false;
    double factor = 1.0;
    if (const std::string error = ScaleTextError(Text, factor); !error.empty()) {
        ShowInformation(error);
        return false;
    }
    TCaTempBluePrint& drawing = *FTempDrawings[Index];
    // Text and factor are kept as a pair, on the drawing and in the remembered list, so
    // MakeTempDrawings can restore both without parsing again.
    drawing.SetBluePrintScale(Text);
    drawing.SetBaseScale(factor);
    FRemembered.push_back({drawing.GetName(), std::string(Text), factor});
    return true;
}

} // namespace kvld
