#pragma once
// What the slab and raft calculator tests share: a slab steel component whose
// supports and steel parameters the test sets, and bars added to its list.
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace kvld::test {

class TTestBoardSteelOwner : public TCaBoardSteelComponent {
public:
    // Supports numbered "1", "2", ... in the order added, anchored by "0".
    void SetSupports(std::initializer_list<double> Widths)
    {
        std::vector<TBoardRelaCompRecord> records;
        for (double width : Widths) {
            TBoardRelaCompRecord record;
            record.FWidth = width;
            record.FAnchor = "0";
            records.push_back(record);
        }
        SetRelaCompInfo(std::move(records));
    }
    void SetParam(std::string_view Code, std::string_view Expr)
    {
        kvld::TUndoSuspendScope suspended;
        GetParamList()->AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, Expr);
    }
};

// A bar of the class, diameter 10 unless told, on a line of Length from
// support Left to support Right ("0": none), added to the list.
template <class T>
T& AddBoardBar(TCaCompSingleSteelList& List, const char* Level, const char* Left, const char* Right,
               double Length = 3000, const char* Diameter = "10")
{
    auto bar = kvld::MakeObject<T>();
    bar->SetSteelLevel(Level);
    bar->SetSteelDiameter(Diameter);
    bar->SetSteelRadical("1");
    bar->SetSteelLine(0, 0, Length, 0);
    bar->SetLeftSupportNo(Left);
    bar->SetRightSupportNo(Right);
    bar->SetOwner(&List);
    List.Add(bar.get());
    return *bar.release();
}

} // namespace kvld::test
