#pragma once
// The image proxy of the axis-net editor's view: it shows one sheet's drawing
// and shares loaded CAD drawings with the plan view through the project's
// picture cache, so that a drawing open in both views is read once and freed
// by neither view.
#include "BusiModel/Render/unCaGeneralImageProxy.h"

class TCaAxisImageProxy : public TCaGeneralImageProxy {
    KVLD_CLASS(TCaAxisImageProxy, TCaGeneralImageProxy)

public:
    // CAD drawings come from the picture cache when it has them, and enter it.
    bool LoadFromFile(const std::filesystem::path& FileName) override;
    // The cached drawing of the sheet's file, else the inherited opening; the
    // sheet's work area follows in both cases. True when the cache served.
    bool OpenBluePrint(TCaBluePrint* Sheet) override;
    // The sheet's CAD drawing taken from the picture cache and shown at zoom
    // origin; false without a sheet or a cached drawing, or when that fails
    // (the sheet then is marked as failed to load).
    bool UseCachedPicture(TCaBluePrint* Sheet);
};
