#pragma once
// The image proxy bound to a drawing sheet: it opens the sheet's drawing from the
// project's render buffer or from its file, records on the sheet whether that
// worked, re-applies the sheet's stored turn, gives a sheet without a scale the
// drawing's default scale, and keeps a copy of the sheet's work area converted
// for the CAD drawing.
#include "BusiModel/BluePrint/unCaWorkspaceData.h"
#include "BusiModel/Render/unCaBaseImageProxy.h"

class ICaImageProxyProject;

class TCaGeneralImageProxy : public TCaBaseImageProxy {
    KVLD_CLASS(TCaGeneralImageProxy, TCaBaseImageProxy)

public:
    ICaImageProxyProject* GetProject() const;
    const TCaWorkspaceData& GetWorkspace() const { return FWorkArea; }
    // The file the sheet's backdrop is read from. A name without folder, as the
    // project file stores it, lies in the project's drawing folder: only its
    // last component counts, so a stored name cannot point elsewhere; empty
    // while the project has no folder.
    std::filesystem::path GetSheetFile(const TCaBluePrint& Sheet) const;

    // Only while loaded: a sheet without a scale takes the CAD drawing's default
    // scale times its base scale value, and DS the default scale.
    virtual void ApplyImageScale(TCaBluePrint* Sheet);
    // The sheet's work area, its corners converted to drawing units for a CAD
    // drawing, which also takes the area and its switch.
    virtual void AssignWorkspace(TCaBluePrint* Sheet);
    // From the render buffer of the sheet's file; false without a project, a
    // buffer or a valid one.
    virtual bool RestoreFromBuffer(TCaBluePrint* Sheet);
    // Loads the sheet's drawing file; a failure flags the sheet and answers
    // false instead of raising.
    virtual bool LoadBluePrintImage(TCaBluePrint* Sheet, bool Flag);
    // Why the last load refused its drawing as the user's file, not as a
    // fault (a CAD drawing of left-out kinds only); empty after any other end.
    const std::string& GetLoadRefusal() const { return FLoadRefusal; }
    // Raises EInvalidGraphic "不支持的文件扩展名！(ext)" for a file of no known format.
    virtual void SetLoadStateByFileType(TCaBluePrint& Sheet, bool Loaded);
    virtual void SetLoadState(TCaBluePrint& Sheet, bool Loaded);
    virtual bool OpenBluePrint(TCaBluePrint* Sheet);
    virtual bool RemoveBuffer(TCaBluePrint* Sheet);
    // The sheet's file read again into the present image.
    virtual void ReloadImage(TCaBluePrint* Sheet);
    // ReloadImage for a view that reads the drawing later, with no caller to
    // raise to: a file that no longer reads flags the sheet, as a failed
    // opening does.
    void ReloadImageLater(TCaBluePrint* Sheet);

protected:
    // ---- The project's picture cache, shared by the views that show CAD
    // drawings (unCaGeneralImageProxyCache.cpp). ----
    // The image is freed with the render cache; a CAD drawing the cache holds
    // is shown from there, any other CAD drawing is read and enters the cache;
    // other pictures are read and kept by the proxy.
    bool LoadSharingCadPictures(const std::filesystem::path& FileName);
    // The proxy's own CAD image enters the picture cache, which keeps it.
    void TouchIntoCache(const std::filesystem::path& FileName);
    // The cached CAD drawing of the sheet's file becomes the shown image, with
    // a new render cache on it; false when the cache has none.
    bool ShowCachedPicture(TCaBluePrint& Sheet);

private:
    TCaWorkspaceData FWorkArea;
    std::string FLoadRefusal;
};

class TCaCadImage;
class TCaCadPictureList;

namespace kvld {
// The drawing settings' white-background and black-and-white switches, applied
// to a CAD drawing taken from the picture cache.
void ApplyCadColourSwitches(TCaCadImage& Image);
// The project's picture cache; nullptr without a project.
TCaCadPictureList* PictureCacheOf(ICaImageProxyProject* Project);
} // namespace kvld
