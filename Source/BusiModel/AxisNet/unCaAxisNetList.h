#pragma once
// The project's axis nets, written inline in the project's element.
#include "BusiModel/Foundation/unCaNotification.h"

class TCaAxisNetList : public TCaBaseItemNotify {
    KVLD_CLASS(TCaAxisNetList, TCaBaseItemNotify)

public:
    std::string GetElementName() override { return "AxisNetList"; }
    // <AxisNetList ID=".."></AxisNetList>
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads ID, required, and registers the ID path; other
    // elements are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    // Same ID.
    bool Equals(TObject* Other) override;
};
