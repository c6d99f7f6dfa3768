#pragma once
// The rows of selectable expressions or values a calculation setting offers,
// with the look-up of the row that applies to a whole-number key, by an exact
// code or by a range of codes such as a span of thicknesses. The setting that
// owns the list writes and reads its rows; the list has no element of its own.
#include "BusiModel/Expression/unCaEditCalExprParam.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>

class TCaEditCalExprList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaEditCalExprList, TCaDefaultBaseItemList)

public:
    // From another option list: frees the own rows, then appends ownerless
    // copies of the other's rows in order; the list's own code and name stay and
    // the project is not marked modified. Anything else changes nothing.
    void Assign(TObject* Source) override;
    // Records the owner only (an owner loop is refused): the list takes no ID
    // and registers no ID path.
    void SetOwner(TObject* Owner) override;
    // Appends without marking the project modified; answers Count - 1. A row
    // the list holds already raises EListError.
    int Add(TObject* Item) override;
    // The row, nullptr outside 0..Count-1.
    TCaEditCalExprParam* GetItem(int Index) const override;

    // The Value of the first row from the second on whose code matches Key; the
    // empty text when none does. Raises EConvertError when Key or a tested code
    // is no whole number.
    std::string FindValueByNumber(std::string_view Key) const;
    // Whether Key equals the whole number Code or lies in the range "lo~hi"
    // (both ends included). Raises EConvertError for texts that are no whole
    // numbers, the empty text included.
    static bool CodeMatchesNumber(std::string_view Key, std::string_view Code);
};
