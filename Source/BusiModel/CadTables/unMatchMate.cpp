#include "BusiModel/CadTables/unMatchMate.h"

#include "Platform/Core/kvldErrors.h"

#include <algorithm>

TMatchMate::TMatchMate(const TMateData* Data) : FData(Data) { kvld::Assert(Data != nullptr, "链接的材料为空"); }

void TMatchMate::AppendMatRec(TMatRec Rec)
{
    if (Rec.StartPos == 0)
        throw kvld::Exception("TMatchMate.AppendMatRec无法插入，匹配位置不能为0!");
    const auto at = std::lower_bound(FMatRecs.begin(), FMatRecs.end(), Rec.StartPos,
                                     [](const TMatRec& R, int Pos) { return R.StartPos < Pos; });
    if (at != FMatRecs.end() && at->StartPos == Rec.StartPos) {
        ++at->DupeCout;
        return;
    }
    FMatRecs.insert(at, std::move(Rec));
}
