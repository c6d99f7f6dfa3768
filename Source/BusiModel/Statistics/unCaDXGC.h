#pragma once
// The single project (单项工程) of a bill exchange: it holds the one unit project.
#include "BusiModel/Statistics/unCaDWGC.h"

class TCaDXGC : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaDXGC, TCaDefaultBaseItemList)

public:
    // The unit project "单位工程" with Sno 1.
    TCaDXGC();

    int GetSno() const { return FSno; }
    void SetSno(int Value) { FSno = Value; }
    TCaDWGC& GetDWGC() { return FDWGC; }

    // Builds the unit project's divisions.
    void SetProject(ICaProject* Project, TCaQDDEItemList* Items) { FDWGC.SetProject(Project, Items); }

    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    // <SubProject name="单项工程S01">, the unit project, </SubProject>
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    int FSno = 0;
    TCaDWGC FDWGC;
};
