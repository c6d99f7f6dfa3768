#include "BusiModel/Render/unCaGeneralImageProxy.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaImageProxyProjectIntf.h"

#include <exception>

KVLD_DEFINE_CLASS(TCaGeneralImageProxy, TCaBaseImageProxy, nullptr, {})

namespace kvld {

ICaImageProxyProject* ImageProxyProject()
{
    return dynamic_cast<ICaImageProxyProject*>(CurrentProject());
}

} // namespace kvld

ICaImageProxyProject* TCaGeneralImageProxy::GetProject() const
{
    return kvld::ImageProxyProject();
}

std::filesystem::path TCaGeneralImageProxy::GetSheetFile(const TCaBluePrint& Sheet) const
{
    const std::filesystem::path stored = Sheet.GetImageFileName();
    if (stored.empty() || stored.is_absolute())
        return stored;
    const ICaImageProxyProject* project = GetProject();
    TcaBluePrintFileList* files = project ? project->GetBluePrintFileList() : nullptr;
    const std::filesystem::path folder = files ? GetBluePrintFileFolder(*files) : std::filesystem::path();
    // A stored name means the project's drawing folder: without one the sheet
    // has no file, rather than one beside wherever the program was started.
    if (folder.empty())
        return {};
    return folder / stored.filename();
}

void TCaGeneralImageProxy::ApplyImageScale(TCaBluePrint* Sheet)
{
    if (!IsLoaded() || !Sheet || Sheet->IsScaleSet() || !GetImage())
        return;
    double scale = 0;
    if (!GetImage()->GetDefaultScale(scale))
        return;
    Sheet->SetHorzScale(scale * Sheet->GetBaseScale());
    Sheet->SetDefaultScale(scale);
    ScaleApplied = true;
}

void TCaGeneralImageProxy::AssignWorkspace(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return;
    FWorkArea.Assign(&Sheet->GetWorkspaceData());
    auto* cad = dynamic_cast<TCaCadImage*>(GetImage());
    if (!cad)
        return;
    const kvld::cad::TCadPoint begin = cad->ImageToCad(FWorkArea.BeginPoint().X, FWorkArea.BeginPoint().Y);
    const kvld::cad::TCadPoint end = cad->ImageToCad(FWorkArea.EndPoint().X, FWorkArea.EndPoint().Y);
    FWorkArea.BeginPoint().X = begin.X;
    FWorkArea.BeginPoint().Y = begin.Y;
    FWorkArea.EndPoint().X = end.X;
    FWorkArea.EndPoint().Y = end.Y;
    kvld::cad::TCadBox box;
    box.Include(begin);
    box.Include(end);
    cad->SetWorkAreaEnabled(FWorkArea.HasWorkspace);
    cad->SetWorkArea(box);
}

bool TCaGeneralImageProxy::RestoreFromBuffer(TCaBluePrint* Sheet)
{
    ICaImageProxyProject* project = GetProject();
    if (!project || !Sheet)
        return false;
    const TCaCadBuffer* buffer = project->GetCadBufferList().FindByFileName(Sheet->GetImageFileName());
    if (!buffer || !buffer->GetMemento().IsValid())
        return false;
    FreeImage();
    FreeCache();
    SetImage(std::make_unique<TCaCadImage>());
    auto loader = std::make_unique<TCaCadLoad>();
    loader->SetImage(GetImage());
    SetLoader(std::move(loader));
    buffer->GetMemento().RestoreState(*this);
    // As a loaded backdrop, a restored one is painted, also after a Close.
    SetShown(true);
    if (OnBufferRestored)
        OnBufferRestored(*Sheet);
    return true;
}

bool TCaGeneralImageProxy::LoadBluePrintImage(TCaBluePrint* Sheet, bool Flag)
{
    if (!Sheet)
        return false;
    if (OnBeforeOpenSheet)
        OnBeforeOpenSheet(*Sheet, Flag);
    bool result = false;
    FLoadRefusal.clear();
    try {
        const bool loaded = LoadFromFile(GetSheetFile(*Sheet));
        if (loaded && GetImage() && GetLoader()) {
            GetImage()->SetRotation(Sheet->GetRotation());
            GetLoader()->Prepare();
            SetLoadState(*Sheet, true);
        } else {
            SetLoadState(*Sheet, false);
        }
        Sheet->LoadFailed = false;
        ApplyImageScale(Sheet);
        if (OnLoadState)
            OnLoadState(!Sheet->ViewStored, ScaleApplied);
        ScaleApplied = false;
        result = loaded;
    } catch (const kvld::cad::ECadNothingRead& refusal) {
        FLoadRefusal = refusal.what();
        Sheet->LoadFailed = true;
        result = false;
    } catch (const std::exception&) {
        Sheet->LoadFailed = true;
        result = false;
    }
    if (OnAfterOpenSheet)
        OnAfterOpenSheet(*Sheet, result);
    return result;
}

void TCaGeneralImageProxy::SetLoadStateByFileType(TCaBluePrint& Sheet, bool Loaded)
{
    const std::filesystem::path file = GetSheetFile(Sheet);
    if (!GetSupportFormatsList().IsSupportedExtension(file.extension().string()))
        kvld::RaiseUnsupportedExtension(file);
    SetLoadState(Sheet, Loaded);
}

void TCaGeneralImageProxy::SetLoadState(TCaBluePrint& Sheet, bool Loaded)
{
    if (Loaded) {
        TakeLoadedSize();
        SetLoaded(true);
        // A loaded backdrop is painted; only a reset of the view hides it.
        SetShown(true);
    } else {
        ClearLoadedSize();
    }
    Sheet.Loaded = Loaded;
}

bool TCaGeneralImageProxy::OpenBluePrint(TCaBluePrint* Sheet)
{
    return RestoreFromBuffer(Sheet) || LoadBluePrintImage(Sheet, false);
}

bool TCaGeneralImageProxy::RemoveBuffer(TCaBluePrint* Sheet)
{
    ICaImageProxyProject* project = GetProject();
    return project && Sheet && project->GetCadBufferList().Remove(Sheet->GetImageFileName());
}

void TCaGeneralImageProxy::ReloadImageLater(TCaBluePrint* Sheet)
{
    try {
        ReloadImage(Sheet);
    } catch (const std::exception&) {
        if (Sheet)
            Sheet->LoadFailed = true;
    }
}

void TCaGeneralImageProxy::ReloadImage(TCaBluePrint* Sheet)
{
    if (!Sheet || !GetImage())
        return;
    ReadImage(*GetImage(), GetSheetFile(*Sheet));
    // The drawing comes unturned from its file; the sheet's turn is the one
    // its shapes lie on.
    GetImage()->SetRotation(Sheet->GetRotation());
}
