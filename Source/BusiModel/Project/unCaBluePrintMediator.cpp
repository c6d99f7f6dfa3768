#include "BusiModel/Project/unCaBluePrintMediator.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaBluePrintType.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaGeneralImageProxy.h"
#include "Library/Files/kvldFileFunc.h"
#include "Platform/Core/kvldProgress.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Pixels of a page side from which making the page is refused as too large.
constexpr double kMaxPageSide = 100000;

// A new file of a fresh name in the shared temporary folder that only this
// user may read or write: a page made there can neither meet another
// program's file of the same name nor be replaced by one before it is copied.
fs::path PrivateTempFile()
{
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    if (error || folder.empty())
        folder = fs::current_path(error);
    std::string name = (folder / "kvld-page-XXXXXX.jpg").string();
    const int handle = ::mkstemps(name.data(), 4);
    if (handle < 0)
        throw std::runtime_error("no temporary file");
    ::close(handle);
    return name;
}

// The JPEG bytes of a white page of that size. An import makes a page of
// one size for each of its storeys: the last page encoded is kept, as the
// encoding of a page of many megapixels costs far more than the rest of a
// sheet. Throws when the page cannot be made or encoded.
std::shared_ptr<const std::string> BlankPageJpeg(int Width, int Height)
{
    struct TKept {
        std::mutex FLock;
        int FWidth = 0;
        int FHeight = 0;
        std::shared_ptr<const std::string> FBytes;
    };
    static TKept kept;
    {
        const std::lock_guard lock(kept.FLock);
        if (kept.FBytes && kept.FWidth == Width && kept.FHeight == Height)
            return kept.FBytes;
    }
    kvld::TBitmap32 page(Width, Height);
    if (page.Width() != Width || page.Height() != Height)
        throw std::length_error("page too large");
    page.Clear(0xFFFFFFFF);
    auto bytes = std::make_shared<const std::string>(TCaGdipImage::SaveGraphicToJpegBytes(page));
    if (bytes->empty())
        throw std::runtime_error("not encoded");
    const std::lock_guard lock(kept.FLock);
    kept.FWidth = Width;
    kept.FHeight = Height;
    kept.FBytes = bytes;
    return bytes;
}

} // namespace

TCaBluePrint* TCaBluePrintMediator::CreateBluePrint(TCaProject& Project, const fs::path& File, std::string_view Name,
                                                    std::string_view ScaleText, double ScaleValue)
{
    TCaBluePrintList* sheets = Project.GetBluePrintList();
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    sheet->SetOwner(sheets);
    sheet->SetName(Name);
    sheet->SetBluePrintType(TCaBluePrintType::GetTypeFromName(Name));
    sheet->SetBluePrintScale(ScaleText);
    sheet->SetBaseScale(ScaleValue);
    sheets->Add(sheet.get());
    TCaBluePrint* added = sheet.release();
    std::string stored;
    if (TcaBluePrintFileList* files = Project.GetBluePrintFileList()) {
        added->SetFileIDPath(files->AddFile(File));
        stored = files->GetFileNameByIDPath(added->GetFileIDPath());
    }
    // The project file keeps the plain name of the copy in the drawing folder,
    // which is how it is read back.
    added->SetImageFileName(stored.empty() ? File.filename().string() : stored);
    return added;
}

bool TCaBluePrintMediator::RelinkBluePrint(TCaProject& Project, TCaBluePrint& Sheet, const fs::path& File)
{
    fs::path folder;
    GetBluePrintFolder(Project, folder);
    TcaBluePrintFileList* files = Project.GetBluePrintFileList();
    std::error_code error;
    if (!fs::is_regular_file(File, error))
        return false;
    fs::path target;
    std::string entry;
    try {
        // The stored copy of equal contents is taken, and written again when
        // it is the one that went: the entry names it.
        if (!files || !files->FindStoredFile(File, target)) {
            target = folder / File.filename();
            // Another drawing of the same name keeps its file.
            while (fs::exists(target, error) && !SameFileContents(File, target))
                target = folder / (target.stem().string() + "[1]" + target.extension().string());
        }
        if (!fs::exists(target, error) && !fs::copy_file(File, target, fs::copy_options::none, error))
            return false;
        if (files)
            entry = files->AddFile(target);
    } catch (const std::exception&) {
        // A file that cannot be read leaves the sheet as it was.
        return false;
    }
    std::string stored;
    if (files) {
        Sheet.SetFileIDPath(entry);
        stored = files->GetFileNameByIDPath(entry);
    }
    Sheet.SetImageFileName(stored.empty() ? target.filename().string() : stored);
    Sheet.SetImageKind(GetSupportFormatsList().IsCadFile(target) ? 3 : 1);
    Sheet.LoadFailed = false;
    Sheet.ViewStored = false;
    Project.SetDirty(true);
    return true;
}

void TCaBluePrintMediator::GetBluePrintFolder(const TCaProject& Project, fs::path& Folder)
{
    Folder = Project.GetProjectDir() / kBluePrintFolder;
    std::error_code error;
    fs::create_directories(Folder, error);
}

bool TCaBluePrintMediator::CreateBlankImage(TCaProject* Project, int DPI, std::string_view Name, float Width,
                                            float Height, fs::path& File, bool InCentimetres)
{
    if (DPI <= 0) {
        kvld::ShowInformation("无效的DPI参数，DPI必须大于零！");
        return true;
    }
    // A side beyond what a bitmap holds answers kTooLarge.
    constexpr int kTooLarge = -1;
    const auto pixels = [&](float Value) {
        const double size = InCentimetres ? DPI * static_cast<double>(Value) / 2.54 : Value;
        if (size >= kMaxPageSide)
            return kTooLarge;
        return size >= 1 ? static_cast<int>(std::trunc(size)) : 0;
    };
    const int width = pixels(Width);
    const int height = pixels(Height);
    if (width == 0 || height == 0) {
        kvld::ShowInformation("图纸的高度、宽度或DPI值太小，无法创建图纸， 请重新调整数值！");
        return true;
    }
    std::error_code error;
    fs::path temp;
    try {
        // A page too large for memory or the encoder is refused like one
        // that cannot be saved.
        if (width == kTooLarge || height == kTooLarge)
            throw std::length_error("page too large");
        const std::shared_ptr<const std::string> bytes = BlankPageJpeg(width, height);
        temp = PrivateTempFile();
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << *bytes;
        out.close();
        if (!out)
            throw std::runtime_error("write failed");
    } catch (const std::exception&) {
        if (!temp.empty())
            fs::remove(temp, error);
        kvld::ShowInformation("图纸的高度、宽度或DPI值太大，保存图纸失败， 请重新调整数值！");
        return true;
    }
    struct TRemoved {
        fs::path FFile;
        ~TRemoved()
        {
            std::error_code ignored;
            fs::remove(FFile, ignored);
        }
    } const removed{temp};
    if (!Project)
        return true;
    fs::path folder;
    GetBluePrintFolder(*Project, folder);
    fs::path stored;
    if (TcaBluePrintFileList* files = Project->GetBluePrintFileList(); files && files->FindStoredFile(temp, stored)) {
        File = stored;
        return false;
    }
    // A drawing renamed after it was added keeps the file of its old name, so
    // a page of that name takes a file name of its own rather than overwrite
    // the other drawing's picture.
    std::string stem(Name);
    while (fs::exists(folder / (stem + ".jpg"), error))
        stem += "[1]";
    File = folder / (stem + ".jpg");
    const fs::space_info space = fs::space(folder, error);
    if (!error && space.available < fs::file_size(temp, error)) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "磁盘空间不足！", "提示");
        return true;
    }
    if (!fs::copy_file(temp, File, fs::copy_options::none, error)) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, "保存失败！", "提示");
        return true;
    }
    return false;
}

void TCaBluePrintMediator::BeginProgress()
{
    kvld::IProgress& progress = kvld::Progress();
    progress.ShowProgress("正在添加图纸，请稍候....", false, true);
    progress.SetProgressMax(10);
    progress.StepProgress(1);
}

void TCaBluePrintMediator::EndProgress() { kvld::Progress().HideProgressMessage(true); }

bool TCaBluePrintMediator::ImportCADScale(TCaBluePrint* Drawing)
{
    if (!Drawing)
        return false;
    BeginProgress();
    bool loaded = false;
    try {
        auto proxy = std::make_unique<TCaGeneralImageProxy>();
        loaded = proxy->LoadFromFile(proxy->GetSheetFile(*Drawing));
        double factor = 0;
        if (loaded && !Drawing->IsScaleSet() && proxy->IsCadImage() && proxy->GetImage() &&
            proxy->GetImage()->GetDefaultScale(factor))
            Drawing->SetHorzScale(factor);
    } catch (const std::exception&) {
        // A drawing that does not load keeps the scale it has.
        loaded = false;
    }
    EndProgress();
    return loaded;
}

