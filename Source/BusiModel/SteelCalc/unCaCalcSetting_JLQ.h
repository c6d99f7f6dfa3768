#pragma once
// Readers of the project's steel calculation settings for shear walls
// (TCaCalcSetting_JLQ), coupling beams (TCaCalcSetting_LL) and hidden and
// frame beams in walls (TCaCalcSetting_AL), and the counting of bars by a
// counting method. A setting that is missing reads as an empty text.
#include <cstdint>
#include <string>
#include <string_view>

class TCaBaseComponent;

// "向上取整", "向下取整", "四舍五入" and the same with "+1"; any other mode,
// the empty one included, rounds up and adds 1.
std::int64_t RoundCountByMode(std::string_view Mode, double X);

class TCaCalcSetting_JLQ {
public:
    TCaCalcSetting_JLQ() = delete;

    // The anchorage expression of an anchorage setting value.
    static void GetAnchorText(std::string_view Value, std::string& Text);
    // 0 a count 1..50, 1 a bar group, 2 "间距" and a spacing, 3 a hoop
    // notation, 4 anything else (Value left as it is).
    static int ParseZoneSetting(std::string_view Text, std::string& Value);
    static std::int64_t RoundCount(std::string_view Mode, double X) { return RoundCountByMode(Mode, X); }
    // A distance setting: "S/n" divides the spacing X by n, a number is
    // itself, anything else is the component's cover.
    static double GetDistanceSetting(TCaBaseComponent* Component, std::string_view Code, double X);
};

class TCaCalcSetting_LL {
public:
    TCaCalcSetting_LL() = delete;

    static double GetSideBarDistance(TCaBaseComponent* Component, double X);
    static std::int64_t RoundSideBarCount(double X);
    // 150 when the setting is no number.
    static double GetTopAnchorHoopSpacing();
    static bool HoopsInHiddenPillars();
    static bool HoopsBetweenTwoHoles();
};

class TCaCalcSetting_AL {
public:
    TCaCalcSetting_AL() = delete;

    static std::int64_t RoundCount(double X);
    static bool HoopsInMiddleHiddenPillar();
    static double GetSideBarDistance(TCaBaseComponent* Component, double X);
};
