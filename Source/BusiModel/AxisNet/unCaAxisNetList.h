#pragma once
// The project's axis nets, written inline in the project's element. The list
// owns its nets; they are kept in memory only so far: the element carries the
// list's ID alone.
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/kvldEntryList.h"

class TCaAxisNetList : public TCaBaseItemNotify, public kvld::TEntryList<TCaBaseAxisNet> {
    KVLD_CLASS(TCaAxisNetList, TCaBaseItemNotify)

public:
    TCaAxisNetList() = default;
    ~TCaAxisNetList() override { ClearEntries(); }

    std::string GetElementName() override { return "AxisNetList"; }
    // <AxisNetList ID=".."></AxisNetList>
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads ID, required, and registers the ID path; other
    // elements are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Same ID.
    bool Equals(TObject* Other) override;

protected:
    void EntriesChanged() override { MarkModified(); }
};
