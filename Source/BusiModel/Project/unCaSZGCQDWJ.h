#pragma once
// The root of the provincial bill exchange file (省站工程量清单文件, root element
// GCZJWJ): the project description, the fixed fee blocks and the single
// project with the bill items of the open project.
#include "BusiModel/Statistics/unCaDXGC.h"

namespace kvld {
class TStream;
}

class TCaPrjSurvey;
class TCaProject;

class TCaSZPrjocet : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaSZPrjocet, TCaDefaultBaseItemList)

public:
    // The single project "单项工程" with Sno 1.
    TCaSZPrjocet();

    TCaProject* GetProject() const { return FProject; }
    TCaPrjSurvey* GetPrjSurvey() const { return FPrjSurvey; }
    TCaDXGC& GetDXGC() { return FDXGC; }

    // Keeps the project and its survey and builds the tree; a null project
    // leaves it empty.
    void SetProject(TCaProject* Project);

    // Everything inside GCZJWJ, edition 08 (the 2008 guideline) or 06 (2005).
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);

private:
    TCaProject* FProject = nullptr;
    TCaPrjSurvey* FPrjSurvey = nullptr;
    TCaDXGC FDXGC;
};

namespace kvld {
// The single project of a tree root, set up as its parent creates it.
void SetUpSingleProject(TCaDXGC& Single, TObject* Root);
// A tree root's SetProject: keeps the project and its survey and builds the
// single project's tree.
void SetExchangeProject(TCaProject* Project, TCaProject*& Kept, TCaPrjSurvey*& Survey, TCaDXGC& Single);
} // namespace kvld
