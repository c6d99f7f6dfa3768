#pragma once
// The rows of selectable expressions or values that a calculation setting
// offers, with the look-up of the row that applies to a whole-number key: by an
// exact code or by a code range "lo~hi".
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <string>
#include <string_view>

class TCaEditCalExprParam;

class TCaEditCalExprList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaEditCalExprList, TCaDefaultBaseItemList)

public:
    TCaEditCalExprList() = default;

    // Appends without marking the project modified: rows are added while files
    // are read and while settings are copied.
    int Add(TObject* Item) override;
    // From another expression list: frees the own rows and appends copies of the
    // other's rows (the copies get no owner). Other sources change nothing.
    void Assign(TObject* Source) override;
    // Only records the owner.
    void SetOwner(TObject* Owner) override { FOwner = Owner; }
    void MarkModified() override;

    TCaEditCalExprParam* GetRow(int Index) const;

    // The Value of the first row from the second on whose code matches Key; the
    // first row is never tested. Empty when none matches.
    std::string FindValueByNumber(std::string_view Key) const;
    // Key and Code (a number, or "lo~hi" with both ends included) are read as
    // whole numbers; a text that is none raises the conversion error.
    static bool CodeMatchesNumber(std::string_view Key, std::string_view Code);

private:
    bool FSilent = false;
};
