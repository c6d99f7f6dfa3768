#pragma once
// The part items (分部分项) of a bill exchange: divisions (分部) of bill items
// by the first four characters of the code. The divisions refer to the
// project's bill items and never own them.
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>

namespace kvld {
class TStream;
}

class TCaListing;

// One division of part items: Code the four-character division code, Name its
// name in the bill database; the bill items in the order they were met.
class TCaFXGC : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaFXGC, TCaDefaultBaseItemList)

public:
    TCaFXGC() : TCaDefaultBaseItemList(false) {}

    // Appends the bill item without taking it.
    void AddListing(TCaListing* Listing);
    TCaListing* GetListing(int Index) const;

    // <FXGC FXGCMC GCZJ>, one QDXM per bill item, <QFTJ/><QFBZ/></FXGC>
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    // <SpecListing name>, one Listing per bill item, </SpecListing>
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    void WriteSZ(kvld::TStream* Stream, bool Edition08);
};

class TCaFBFX : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaFBFX, TCaDefaultBaseItemList)

public:
    TCaFBFX() = default;

    // A new division with that code and name, owned and appended.
    TCaFXGC* AddFXGC(std::string_view Code, std::string_view Name);
    // The first division of that code, ASCII case ignored; nullptr when none.
    TCaFXGC* FindFXGC(std::string_view Code) const;
    TCaFXGC* GetFXGC(int Index) const;

    // <FBFX>, one FXGC per division or the default division, </FBFX>
    void WriteSZ08(kvld::TStream* Stream);
    void WriteSZ06(kvld::TStream* Stream);
    // <GroupListing>, one SpecListing per division, </GroupListing>
    void WriteQueltoDoc(kvld::TStream* Stream);

private:
    void WriteSZ(kvld::TStream* Stream, bool Edition08);
};

namespace kvld {
// The bill item of the default divisions, with no children.
std::string EmptyQDXM(bool Edition08);
} // namespace kvld
