/*
 * Saves a batch of cut pieces into one folder. SetPieces stores the pieces, the drawing path and a
 * borrowed image and loads the remembered folders; Save then checks the folder, works through the
 * pieces in order and answers what the form does next. A piece whose file already exists goes
 * through TargetOf, which prompts until a free name is given or the user cancels.
 */
#include "Forms/SheetSplitter/kvldBatchSave.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldProgress.h"

#include <utility>

namespace kvld {

namespace {

std::string NameTaken(const std::string& Name) { return Name + "与现有文件重名，请重新命名！"; }

bool Exists(const std::filesystem::path& File)
{
    // With the error_code overload a file system error does not throw; it counts as "not there".
    std::error_code ec;
    return std::filesystem::exists(File, ec);
}

} // namespace

TBatchSaveLogic::TBatchSaveLogic(std::filesystem::path SettingsFile) : FSettingsFile(std::move(SettingsFile)) {}

void TBatchSaveLogic::SetPieces(std::vector<TCaSplitPiece> Pieces, const std::filesystem::path& File,
                                const TCaCadImage& Image, int /*LayoutIndex*/)
{
    FPieces = std::move(Pieces);
    FFile = File;
    // Only the address is kept, so the image has to outlive every later Save.
    FImage = &Image;
    FDirs.Load(FSettingsFile);
}

std::vector<std::string> TBatchSaveLogic::PieceNames() const
{
    std::vector<std::string> names;
    for (const TCaSplitPiece& piece : FPieces)
        names.push_back(piece.Name);
    return names;
}

std::optional<std::filesystem::path> TBatchSaveLogic::TargetOf(const std::string& Folder, const std::string& Name,
                                                               const TSplitNameQuery& Query) const
{
    const auto fileOf = [&](const std::string& N) { return SplitPieceFile(Folder, N + ".dxf"); };
    ShowInformation(NameTaken(Name));
    const auto name = AskSplitPieceName(Query, Name, "图纸名中包含非法字符,请重新输入！",
                                        [&](const std::string& N) -> std::optional<std::string> {
                                            // The name arrives trimmed and validated, so the path
                                            // tested here is the one returned below.
                                            if (Exists(fileOf(N)))
                                                return NameTaken(N);
                                            return std::nullopt;
                                        });
    if (!name)
        return std::nullopt;
    return fileOf(*name);
}

TBatchSaveLogic::TSaveResult TBatchSaveLogic::Save(std::string_view Folder, const TSplitNameQuery& Query)
{
    if (const auto error = SplitFolderError(Folder)) {
        ShowInformation(*error);
        return TSaveResult::FocusFolder;
    }
    // The answer ends in a separator, which SplitPieceFile needs because it joins plain text.
    const std::string folder = FDirs.Add(Folder);
    if (!Exists(FFile) || !FImage) {
        ShowError(SplitFileMissing(FFile));
        return TSaveResult::Kept;
    }
    // The display starts at 1 and advances once per piece: 3 pieces give 4 steps, running from 1
    // to 4.
    const int steps = static_cast<int>(FPieces.size()) + 1;
    Progress().ShowProgressMessage(kSplitSaveProgress, 1, steps);
    int index = 0;
    for (const TCaSplitPiece& piece : FPieces) {
        ++index;
        std::optional<std::filesystem::path> file = SplitPieceFile(folder, piece.Name + ".dxf");
        // Tested just before each write, so a second piece of the same name also meets the file
        // written for the first.
        if (Exists(*file)) {
            Progress().HideProgressMessage(true);
            file = TargetOf(folder, piece.Name, Query);
            // Resumes where the display stood: at piece 2 it had started at 1 and stepped once,
            // hence index 2.
            Progress().ShowProgressMessage(kSplitSaveProgress, index, steps);
        }
        // No file means the prompt was cancelled: the piece is skipped but still counted, and the
        // batch ends as Done.
        if (file) {
            try {
                // Cutting changes the drawing: every piece from a fresh load.
                cad::TCadDocument drawing = cad::ReadCadFile(FFile);
                SaveSplitDrawing(drawing, piece.Rect, *FImage, *file);
            } catch (const Exception&) {
                ShowError("保存" + file->string() + "失败!");
            }
        }
        Progress().StepProgress(1);
    }
    Progress().HideProgressMessage(true);
    return TSaveResult::Done;
}

} // namespace kvld
