#pragma once
// The unit project (单位工程) of a bill exchange: it sorts the project's bill
// items into the divisions of its part items and measure items, by the bill
// database of the project's bill library, and writes its part of both files.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Statistics/unCaCSXM.h"
#include "BusiModel/Statistics/unCaFBFX.h"
#include "BusiModel/Statistics/unCaQTXM.h"

namespace kvld {
class TStream;
}

class ICaProject;
class TCaQDDEItemList;

class TCaDWGC : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaDWGC, TCaDefaultBaseItemList)

public:
    TCaDWGC();

    int GetSno() const { return FSno; }
    void SetSno(int Value) { FSno = Value; }
    TCaFBFX& GetFBFX() { return FFBFX; }
    TCaCSXM& GetCSXM() { return FCSXM; }
    TCaQTXM& GetQTXM() { return FQTXM; }

    // Builds the divisions from the project's bill items; nothing without a
    // project or an item list.
    void SetProject(ICaProject* Project, TCaQDDEItemList* Items);
    // Without "Default.INI" in the bill library folder: "不是有效的清单库" and no
    // division. A bill database that cannot be opened gives no division; a bill
    // item whose division code has no row in "ListType" is left out.
    void BuildFromProject(ICaProject* Project, TCaQDDEItemList* Items);

    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    // <UnitProject name type="土建">, part items, measure items, </UnitProject>
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    void WriteSZ(kvld::TStream* Stream, bool Edition08);

    int FSno = 0;
    TCaFBFX FFBFX;
    TCaCSXM FCSXM;
    TCaQTXM FQTXM;
};
