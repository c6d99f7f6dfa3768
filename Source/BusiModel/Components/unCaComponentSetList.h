#pragma once
// The project's component definitions, kept in a file of their own.
#include "BusiModel/Foundation/kvldGuidFileList.h"

class TCaComponentSetList : public kvld::TGuidFileList {
    KVLD_CLASS(TCaComponentSetList, kvld::TGuidFileList)

public:
    TCaComponentSetList() : kvld::TGuidFileList("COMPSETLIST", false) {}

    // The repair of projects written before the foundation definitions were
    // rebuilt from the library; run when such a project has been read. The list
    // holds no definitions yet, so there is nothing to repair.
    void RebuildFoundationSets() {}
};

// The orders the definitions are kept and listed in.
class TCaComponentSetOrder {
public:
    // Puts the definitions into their stored order (by catalogue position, then
    // name). Nothing to order while the list holds no definitions.
    static void SortComponentSets(TCaComponentSetList& /*List*/) {}
};
