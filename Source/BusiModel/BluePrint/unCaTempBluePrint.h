#pragma once
// A sheet that lives only while a sheet is being made from a drawing file or
// copied: it carries the choices of the creation dialogs until the real sheet
// is made.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <cstdint>
#include <string>

class TCaTempBluePrint : public TCaBluePrint {
    KVLD_CLASS(TCaTempBluePrint, TCaBluePrint)

public:
    // The chosen drawing file and where it goes.
    kvld::PageString SrcFileName;
    kvld::PageString DstFileName;
    bool NeedImportCadScale = false;
    // A blank raster sheet of that size and resolution is to be made.
    bool NeedCreateNewImage = false;
    float NewImageWidth = 0;
    float NewImageHeight = 0;
    std::int32_t NewImageDPI = 0;
    kvld::PageString NewImageFileName;
    kvld::PageString NewFileName;
    bool IsCopyFromBluePrint = false;
    // The sheet copied from; not owned.
    TCaBluePrint* SrcBluePrint = nullptr;

    // From a sheet: its two scale-set flags and its effective scales; nothing
    // from anything else.
    void CopyScaleFrom(TObject* Source);
};
