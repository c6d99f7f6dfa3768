#pragma once
// The root of the project information exchange file (工程信息交换文件): writes
// the inner document (element Project) that the file carries compressed,
// enciphered and in Base64 as its payload.
#include "BusiModel/Statistics/unCaDXGC.h"

namespace kvld {
class TStream;
}

class TCaPrjSurvey;
class TCaProject;

class TCaQXProject : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaQXProject, TCaDefaultBaseItemList)

public:
    // The single project "单项工程" with Sno 1.
    TCaQXProject();

    TCaProject* GetProject() const { return FProject; }
    TCaPrjSurvey* GetPrjSurvey() const { return FPrjSurvey; }
    TCaDXGC& GetDXGC() { return FDXGC; }

    // Keeps the project and its survey and builds the tree; a null project
    // leaves it empty.
    void SetProject(TCaProject* Project);

    // <Project name type="清单计价">, the single project, </Project>; no declaration.
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    TCaProject* FProject = nullptr;
    TCaPrjSurvey* FPrjSurvey = nullptr;
    TCaDXGC FDXGC;
};
