#pragma once
// The dig of cast-in-place slabs: a neighbour whose hole the bill or quota
// rules add back (small holes the slab's volume keeps) is cut in split mode,
// and the add-back lines are written.
#include "BusiModel/Rules/unCaDigDeductionCalc.h"

class TCaBoardDigDeductionCalc : public TCaDigDeductionCalc {
    KVLD_CLASS(TCaBoardDigDeductionCalc, TCaDigDeductionCalc)

protected:
    bool UseSplit(TObject* /*Shape*/, TObject* /*Neighbour*/) override { return FBillAddBack || FQuotaAddBack; }
    // Asks the bill and quota rule filters about the neighbour's section area.
    void ClearResult() override;
    // The add-back lines of the part cut.
    void SetDeducted() override;

private:
    bool FBillAddBack = false;
    bool FQuotaAddBack = false;
};
