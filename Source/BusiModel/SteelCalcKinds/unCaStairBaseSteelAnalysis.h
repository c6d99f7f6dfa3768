#pragma once
// The notation analyser of stair atlases: it checks a stair row's notation
// (a counted item such as "4B14" or a spaced one such as "B12@200", a second
// spacing after "/"), fills the row's grade, diameter and count or spacing,
// chooses the bar picture of the atlas and the row's bar, takes the joint kind
// of the connection settings and refreshes the slope parameters of the atlas.
#include "BusiModel/Steel/unCaAtlasCalc.h"

#include <string>
#include <string_view>

class TCaBaseAtlas;

class TCaStairBaseSteelAnalysis : public TCaAtlasSteelAnalysis {
public:
    TCaStairBaseSteelAnalysis();

    std::string GetErrorMessage() const override { return "钢筋信息格式有误，正确格式如B12@200或4B14"; }
    // Every part (B12@150/200 gives B12@150 and B12@200) is read as bar
    // groups joined by "+": at most two bars a group, each with a count in
    // 1..30000, an ordinary diameter of the unit-weight table and a spacing in
    // 50..5000 where it has them. False with the last failure's message.
    bool Validate(std::string_view Text, std::string& Message) const override;
    // The row's sub-class becomes "楼梯"; false when its notation is not
    // recognised (the row keeps its other fields then).
    bool AnalyseInputSteel(TCaInputCompSteelInfo& Item) override;

    // The picture of the atlas's bar of that name and grade; empty when the
    // table has none.
    static std::string PictureNumber(std::string_view AtlasName, std::string_view BarName, std::string_view Grade);
    // The atlas's "xc" (slope length) and "k" (slope factor) from its tread
    // width, number of treads and total rise.
    static void UpdateSlope(TCaBaseAtlas& Atlas);

private:
    // Grade, diameter and spacing of "B12@200"; false without a number before "@".
    static bool ReadSpaced(std::string_view Text, TCaInputCompSteelInfo& Item);
    // Grade, diameter and count of every "+" group, the last one staying.
    static bool ReadCounted(std::string_view Text, TCaInputCompSteelInfo& Item);
};
