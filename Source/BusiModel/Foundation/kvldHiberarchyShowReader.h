#pragma once
// The hierarchy list read through the model's SAX frame: each Hiberarchy
// element appends its HL text to the list, the end of CompShow closes it. The
// list itself lies below the model and cannot take the frame's interface.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"

class THiberarchyShow;

namespace kvld {

class THiberarchyShowReader : public TObject, public ICaPersistent {
    KVLD_CLASS(THiberarchyShowReader, TObject)

public:
    explicit THiberarchyShowReader(THiberarchyShow& Show) : FShow(Show) {}

    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view, std::string_view) override { return saxContinue; }
    // The other operations of the interface are not offered: -1.
    int SaveToStream(TStream*) override { return -1; }
    int StorageHook() override { return -1; }
    int LoadFromXmlNode(TXmlNode*) override { return -1; }
    int SaveToXmlNode(TXmlNode*) override { return -1; }
    int ReadFromXmlNode(TXmlNode*) override { return -1; }
    int WriteToXmlNode(TXmlNode*) override { return -1; }

private:
    THiberarchyShow& FShow;
};

} // namespace kvld
