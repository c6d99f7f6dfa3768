#pragma once
// The base of the project lists kept in files of their own, each named by the
// list's GUID in its sub-folder of the project folder; the main file holds only
// a reference to such a list. The list's element carries its ID, for the lists
// that are calculated their calculated flag, and its storage data. The entries
// are written by the lists that know their classes.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/kvldGuidFileStorage.h"

#include <string>
#include <string_view>

namespace kvld {

class TGuidFileList : public TCaBaseItemNotify, public TGuidFileStorage {
    KVLD_CLASS(TGuidFileList, TCaBaseItemNotify)

public:
    // ElementName must outlive the list (a literal); WritesCalculated: the
    // element carries the calculated flag CA.
    TGuidFileList(const char* ElementName, bool WritesCalculated);

    std::string GetElementName() override { return FElementName; }
    // <Element ID=".." [CA=".."]><SData ../> the entries </Element>
    int SaveToStream(TStream* Stream) override;
    // Its own element (the empty name, or its element name as the root of its
    // file) reads ID, required, and registers the ID path, and CA ("F" when
    // missing); "SData" hands over to the storage data. Others are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

    // Same class, ID, GUID and calculated flag.
    bool Equals(TObject* Other) override;

    // Empties the list before it reads its file again.
    virtual void Clear() { FCalculated = false; }
    // The GUID of a reference read from a file: only the braced form is taken
    // (EConvertError otherwise, the GUID unchanged), since it names a file.
    void SetGUID(std::string_view GUID);

    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    bool WritesCalculated() const { return FWritesCalculated; }

protected:
    // What the list writes after its storage data; nothing in the base.
    virtual void WriteEntries(TStream* /*Stream*/) {}

private:
    const char* FElementName;
    bool FWritesCalculated;
    bool FCalculated = false;
};

} // namespace kvld
