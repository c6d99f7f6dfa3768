#pragma once
// What the image proxies ask of the project of the current document: its sheets
// and drawing files, its picture cache and CAD render buffers, saving the
// document and recalculating.
class TCaBluePrintList;
class TcaBluePrintFileList;
class TCaCadPictureList;
class TCaCadBufferList;

class ICaImageProxyProject {
public:
    virtual TCaBluePrintList* GetBluePrintList() const = 0;
    virtual TcaBluePrintFileList* GetBluePrintFileList() const = 0;
    virtual TCaCadPictureList& GetCadPictureList() = 0;
    virtual TCaCadBufferList& GetCadBufferList() = 0;
    // Saves the document of the project; false when the save failed.
    virtual bool SaveDocument() = 0;
    virtual int Calculate() = 0;

protected:
    ~ICaImageProxyProject() = default;
};

namespace kvld {

// The current document's project, nullptr without one.
ICaImageProxyProject* ImageProxyProject();

} // namespace kvld
