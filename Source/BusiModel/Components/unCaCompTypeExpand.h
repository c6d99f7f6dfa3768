#pragma once
// Whether the grouping levels of the component trees (floor, discipline,
// category, sub-class, component) are expanded, remembered per component so
// that a tree opens as the user left it.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaCompTypeExpand : public TCaBaseItemNotify {
    KVLD_CLASS(TCaCompTypeExpand, TCaBaseItemNotify)
    // Lives where its list lives.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaCompTypeExpand() = default;

    // The ID text of the component the entry belongs to.
    std::string GetCPID() const { return FCPID.str(); }
    void SetCPID(std::string_view Value) { FCPID = Value; }

    // The flag of the level "楼层", "专业", "构件大类", "构件小类" or "构件"
    // (any case); False for any other name.
    bool GetLevelExpanded(std::string_view LevelName) const;
    // Any other name changes nothing.
    void SetLevelExpanded(std::string_view LevelName, bool Value);

    // <CPExpand CPID FLE CSpecE CCateE CSubCE></CPExpand>; the component flag
    // is not stored.
    std::string GetElementName() override { return "CPExpand"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute is required: a failure raises "read AcompTypeExpand
    // Attribute error".
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    bool* LevelFlag(std::string_view LevelName);

    kvld::PageString FCPID;
    bool FFloorExpanded = true;
    bool FSpecExpanded = true;
    bool FCategoryExpanded = true;
    bool FSubClassExpanded = true;
    bool FComponentExpanded = true;
};

class TCaCompTypeExpandList : public TCaBaseItemList {
    KVLD_CLASS(TCaCompTypeExpandList, TCaBaseItemList)

public:
    TCaCompTypeExpandList() = default;

    TCaCompTypeExpand* GetEntry(int Index) const;
    // The first entry whose CPID is exactly CompID; when none, a new entry of
    // that CPID (every level expanded) is appended and answered.
    TCaCompTypeExpand* FindOrAddByCompID(std::string_view CompID);

    // "<CPTEList >", the entries, "</CPTEList>". Whoever owns the list empties
    // it before it reads the element again.
    std::string GetElementName() override { return "CPTEList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Each "CPExpand" appends an entry that reads the element; others are
    // ignored.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};
