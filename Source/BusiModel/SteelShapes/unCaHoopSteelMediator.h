#pragma once
// The rules about hoops that the steel calculations, the hoop shapes and the
// hoop settings share: which hoop items a limb layout consists of, the bar
// figure code of a hoop or tie by its hook angle, and the checks of the texts
// users type for hoops (limb counts, bar groups, spacings, hoop notations).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TObject;

namespace kvld {
struct TClassInfo;
}

class TCaHoopSteelMediator {
public:
    TCaHoopSteelMediator() = delete;

    // A new item of ItemClass with its hoop number, type, layout number and
    // limbs, code "0201" for a "单肢箍" and "8002" otherwise, added to Owner's
    // list and to Created; nullptr when a party is missing or the class makes
    // no hoop item.
    static TCaBaseCompSteel* CreateHoopItem(std::string_view Name, std::string_view Limbs,
                                            const kvld::TClassInfo* ItemClass, std::vector<TCaBaseCompSteel*>* Created,
                                            TObject* Owner, std::int32_t ShapeNo, std::uint8_t HoopType);
    // The items of the layout of Limbs; the outer hoop only WithOuter and
    // when Created has none yet.
    static void CreateHoopItemsForLimbs(TObject* Owner, std::vector<TCaBaseCompSteel*>* Created, bool WithOuter,
                                        std::int32_t ShapeNo, std::uint8_t HoopType, std::string_view Limbs,
                                        const kvld::TClassInfo* ItemClass);
    // Code for Kind ("箍筋" or "拉筋") at Angle (degrees, rounded half to
    // even); left as it is for an angle without a figure.
    static void GetHoopPicNum(std::string_view Kind, double Angle, std::string& Code);
    // False only for limbs "4" with layout 2.
    static bool HasOuterLayout(std::string_view Limbs, std::int32_t ShapeNo);
    static bool HasOuterHoopItem(const std::vector<TCaBaseCompSteel*>& List);
    static TCaBaseCompSteel* FindOuterHoopItem(const std::vector<TCaBaseCompSteel*>& List);

    // 0 limb count, 1 bar group, 2 "间距" spacing, 3 hoop notation, 4 other.
    static int ClassifyHoopText(std::string_view Text);
    // "C8@100" gives "C8", "3C12" gives "C12".
    static std::string GetGradeDiameterText(std::string_view Text);
    static bool IsLimbCount(std::string_view Text);
    static bool IsLimbCountOrZero(std::string_view Text);
    static bool IsSpacing(std::string_view Text);
    // "4C20", "2BF12.5": its count a limb count, its diameter an ordinary one
    // of the project's unit weights.
    static bool IsBarGroup(std::string_view Text);
    // "A10@100": a spacing and an ordinary diameter.
    static bool IsHoopNotation(std::string_view Text);

    // The names the settings page and the hoop count dialog know these tests by.
    static bool IsCount1To50(std::string_view Text) { return IsLimbCount(Text); }
    static bool IsCount0To50(std::string_view Text) { return IsLimbCountOrZero(Text); }
    static bool IsCountGradeDiameter(std::string_view Text) { return IsBarGroup(Text); }
    static bool IsGradeDiameterAtSpacing(std::string_view Text) { return IsHoopNotation(Text); }
};
