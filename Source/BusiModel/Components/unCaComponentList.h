#pragma once
// The project's components, kept in a file of their own; the list carries its
// calculated flag.
#include "BusiModel/Components/unCaBaseComponentList.h"
#include "BusiModel/Components/unCaCompTypeExpand.h"

class TCaComponentList : public TCaBaseComponentList {
    KVLD_CLASS(TCaComponentList, TCaBaseComponentList)

public:
    TCaComponentList() : TCaComponentList("COMPLIST") {}

    // The expansion states of the component tree, written after the storage
    // data as "CPTEList" and emptied before that element is read again.
    TCaCompTypeExpandList& GetTypeExpandList() { return FTypeExpandList; }
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    void Clear() override;

protected:
    // For the lists of components of other kinds, stored under their own element.
    explicit TCaComponentList(const char* ElementName);
    void WriteEntries(kvld::TStream* Stream) override;

private:
    TCaCompTypeExpandList FTypeExpandList;
};
