#pragma once
// The support bars of a beam ("负筋"): the top bars over a support beyond the
// through bars. Checks their notations, fills the support-bar item of a beam
// definition, and builds the left, right and crossing support bars of a drawn
// beam from its span labels; crossing bars whose reach covers a short span
// merge with the bar beyond it.
#include "BusiModel/SteelCalc/kvldGirderSpanAnalysis.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelInfoList;
class TCaGirderCompBearingSteel;
class TCaGirderLable;

class TCaGirderBearingSteelAnalysis : public kvld::TGirderSpanAnalysis {
public:
    explicit TCaGirderBearingSteelAnalysis(std::string_view SubClass = "框架梁");

    // The support bars of the component's labels into its own bar list, for
    // the support-bar class alone.
    bool CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo& BarClass, TObject* List,
                          std::string_view Text) override;

private:
    void CreateLeftSupportBars(TCaGirderLable& Lable, TCaGirderLable* Previous);
    void CreateRightSupportBars(TCaGirderLable& Lable, TCaGirderLable* Next);
    // Bars of R over the support between the two spans: crossing bars when
    // bars pass it, else a right bar of the first span and a left bar of the
    // second, with the end types of the step.
    void CreateOverSupport(TCaCompSteelInfoList& Bars, TCaGirderLable& Lable, TCaGirderLable& Next);
    // One bar of a side per remaining item of the list.
    void CreateBars(const TCaCompSteelInfoList& Bars, int Side, int StartSpan, int EndSpan);
    void CreateSupportBar(int Side, int Row, int StartSpan, int EndSpan, std::string_view Diameter,
                          std::string_view Grade);
    bool MergePass();
    bool LeftBarReachesOver(const TCaGirderCompBearingSteel& Left, const TCaGirderCompBearingSteel& Crossing) const;
    bool CrossingBarReachesOver(const TCaGirderCompBearingSteel& Bar, const TCaGirderCompBearingSteel& Other) const;
    std::uint8_t& EndTypesOf(int Span);

    // Per call.
    std::vector<std::uint8_t> FEndTypes;
    std::uint8_t FNoEndTypes = 0;
    TCaGirderCompBearingSteel* FLastBar = nullptr;
    int FRowIndex = 0;
    std::set<const TCaGirderCompBearingSteel*> FMergedAway;
};
