#pragma once
// The measure items (措施项目) of a bill exchange: bill items whose code starts
// with "cs" or is four characters long, in divisions by the first four
// characters. The divisions refer to the project's bill items and never own them.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string_view>

namespace kvld {
class TStream;
}

class TCaListing;

class TCaCSFXGC : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCSFXGC, TCaDefaultBaseItemList)

public:
    TCaCSFXGC();

    // The bill items of the division, not owned.
    TCaDefaultBaseItemList& GetItemList() { return FItemList; }
    const TCaDefaultBaseItemList& GetItemList() const { return FItemList; }
    void AddListing(TCaListing* Listing);
    TCaListing* GetListing(int Index) const;

    // <CSFXGC FXGCMC GCZJ><DECS>one QDXM per bill item</DECS><FLCS><FLCSJL/></FLCS>
    // <QFTJ/><QFBZ/></CSFXGC>
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    // <Speclisting name>, one Listing per bill item, </Speclisting>
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    class TItems : public TCaDefaultBaseItemList {
    public:
        TItems() : TCaDefaultBaseItemList(false) {}
        void Append(TObject* Item) { AppendEntry(Item); }
    };

    void WriteSZ(kvld::TStream* Stream, bool Edition08);

    TItems FItemList;
};

class TCaCSXM : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCSXM, TCaDefaultBaseItemList)

public:
    TCaCSXM() = default;

    // A new division with that code and name, owned and appended.
    TCaCSFXGC* AddCSFXGC(std::string_view Code, std::string_view Name);
    // The first division of that code, ASCII case ignored; nullptr when none.
    TCaCSFXGC* FindCSFXGC(std::string_view Code) const;
    TCaCSFXGC* GetCSFXGC(int Index) const;

    // <CSXM>, one CSFXGC per division or the default division, </CSXM>
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    // <StepCost>, one Speclisting per division, </StepCost>
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    void WriteSZ(kvld::TStream* Stream, bool Edition08);
};
