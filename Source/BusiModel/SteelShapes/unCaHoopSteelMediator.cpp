/*
 * Turns a limb text and a layout number into a sequence of hoop numbers, makes one steel item for
 * each, and sorts typed hoop texts by integer ranges, patterns and the project's unit weights. The
 * outer hoop is recognised by its number text alone, so making it and searching for it depend on
 * the same constant. Nothing is kept between calls except the two compiled patterns; the weights
 * are fetched again for each check.
 */
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"

#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaHoopSteelItemIntf.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

constexpr std::string_view kOuterHoop = "外侧箍筋(1#)";
constexpr std::string_view kSpacingWord = "间距";

std::string HoopNoOf(const TCaBaseCompSteel* Item)
{
    // A null item or one that is no hoop gives an empty text, which cannot equal the outer hoop's
    // number.
    const auto* hoop = dynamic_cast<const ICaHoopSteelItem*>(Item);
    return hoop ? hoop->GetHoopSteelNo() : std::string();
}

bool IsIntegerIn(std::string_view Text, std::int32_t Low, std::int32_t High)
{
    std::int32_t value = 0;
    // Both ends belong to the range, so IsSpacing accepts 50 and 5000 but refuses 49.
    return kvld::TryStrToInt(Text, value) && value >= Low && value <= High;
}

// The bar group of Text (count, grade letters, diameter).
TCaCompSteelInfo ParsedGroup(std::string_view Text)
{
    TCaCompSteelInfo info;
    info.ParseGroup(Text);
    return info;
}

bool IsOrdinaryDiameter(double Diameter)
{
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    // The lookup goes by text, so the number is written in its plain form first. Without a weight
    // list no diameter passes.
    return weights && weights->HasOrdinaryDiameter(kvld::FloatToStr(Diameter));
}

// The hoop numbers of the layout of Limbs with layout number ShapeNo, the
// outer hoop written as an empty text.
std::vector<std::string_view> LayoutOf(std::string_view Limbs, std::int32_t ShapeNo)
{
    if (Limbs.empty())
        return {};
    const char first = Limbs.front();
    // Limbs beginning with 1 are compared as a whole: "10" gives the outer hoop and four "2#"
    // hoops, while "12" gives no items.
    if (first == '1') {
        if (Limbs == "1")
            return {"单肢箍(1#)"};
        if (Limbs == "10")
            return {{}, "2#", "2#", "2#", "2#"};
        return {};
    }
    switch (first) {
    case '2':
        return {{}};
    case '3':
        return {{}, "单肢箍(2#)"};
    case '4':
        // Layout 1 is the outer hoop with a "2#"; layout 2 is two hoops that share the number
        // "1#", with no outer hoop. Another layout number gives no items.
        if (ShapeNo == 1)
            return {{}, "2#"};
        if (ShapeNo == 2)
            return {"1#", "1#"};
        return {};
    case '5':
        return {{}, "2#", "单肢箍(3#)"};
    case '6':
        // A repeated number means separate items under one number: layouts 1 and 2 give two "2#"
        // hoops, layout 3 a "2#" and a "3#".
        if (ShapeNo == 1 || ShapeNo == 2)
            return {{}, "2#", "2#"};
        if (ShapeNo == 3)
            return {{}, "2#", "3#"};
        return {};
    case '7':
        return {{}, "2#", "2#", "单肢箍(3#)"};
    case '8':
        return {{}, "2#", "2#", "2#"};
    case '9':
        return {{}, "2#", "2#", "2#", "单肢箍(3#)"};
    default:
        return {};
    }
}

} // namespace

TCaBaseCompSteel* TCaHoopSteelMediator::CreateHoopItem(std::string_view Name, std::string_view Limbs,
                                                       const kvld::TClassInfo* ItemClass,
                                                       std::vector<TCaBaseCompSteel*>* Created, TObject* Owner,
                                                       std::int32_t ShapeNo, std::uint8_t HoopType)
{
    auto* list = dynamic_cast<IList*>(Owner);
    if (!list || !Created || !ItemClass || !ItemClass->FFactory)
        return nullptr;
    // The pointer owns the object until the list takes it, so an object that turns out to be no
    // hoop item is destroyed on the early return.
    std::unique_ptr<TObject> made(ItemClass->FFactory());
    auto* item = dynamic_cast<TCaBaseCompSteel*>(made.get());
    auto* hoop = dynamic_cast<ICaHoopSteelItem*>(made.get());
    if (!item || !hoop)
        return nullptr;
    hoop->SetHoopSteelNo(Name);
    hoop->SetHoopSteelType(HoopType);
    hoop->SetHoopShapeNo(ShapeNo);
    hoop->SetOLS(Limbs);
    item->SetSteelPicNum(Name.find("单肢箍") != std::string_view::npos ? "0201" : "8002");
    item->SetOwner(Owner);
    // Ownership passes to the list here; Created receives a bare pointer, which is usable only as
    // long as the object lives.
    list->Add(made.release());
    Created->push_back(item);
    return item;
}

void TCaHoopSteelMediator::CreateHoopItemsForLimbs(TObject* Owner, std::vector<TCaBaseCompSteel*>* Created,
                                                   bool WithOuter, std::int32_t ShapeNo, std::uint8_t HoopType,
                                                   std::string_view Limbs, const kvld::TClassInfo* ItemClass)
{
    if (!Owner || !Created || !ItemClass)
        return;
    // With limbs "5" and no outer hoop yet, three items are made: the outer one, "2#" and
    // "单肢箍(3#)". A second call with the same Created adds only the last two.
    const bool makeOuter = WithOuter && !HasOuterHoopItem(*Created);
    for (std::string_view name : LayoutOf(Limbs, ShapeNo)) {
        if (name.empty() && !makeOuter)
            continue;
        CreateHoopItem(name.empty() ? kOuterHoop : name, Limbs, ItemClass, Created, Owner, ShapeNo, HoopType);
    }
}

void TCaHoopSteelMediator::GetHoopPicNum(std::string_view Kind, double Angle, std::string& Code)
{
    // An angle of 89.7 counts as 90. An unknown Kind sets "0000", but a known Kind with an
    // unlisted angle leaves Code alone, so the caller needs a sensible value in it beforehand.
    const std::int64_t degrees = kvld::Round(Angle);
    if (Kind == "箍筋") {
        if (degrees == 0 || degrees == 90)
            Code = "8001";
        else if (degrees == 135)
            Code = "8002";
        else if (degrees == 180)
            Code = "8004";
    } else if (Kind == "拉筋") {
        if (degrees == 0)
            Code = "8101";
        else if (degrees == 90)
            Code = "8102";
        else if (degrees == 135)
            Code = "8103";
        else if (degrees == 180)
            Code = "8104";
    } else {
        Code = "0000";
    }
}

bool TCaHoopSteelMediator::HasOuterLayout(std::string_view Limbs, std::int32_t ShapeNo)
{
    return !(kvld::SameText(Limbs, "4") && ShapeNo == 2);
}

bool TCaHoopSteelMediator::HasOuterHoopItem(const std::vector<TCaBaseCompSteel*>& List)
{
    return FindOuterHoopItem(List) != nullptr;
}

TCaBaseCompSteel* TCaHoopSteelMediator::FindOuterHoopItem(const std::vector<TCaBaseCompSteel*>& List)
{
    for (TCaBaseCompSteel* item : List)
        if (HoopNoOf(item) == kOuterHoop)
            return item;
    return nullptr;
}

int TCaHoopSteelMediator::ClassifyHoopText(std::string_view Text)
{
    // The first test that holds decides. A bare "20" is a limb count, whereas a bare "100" ends as
    // 4, being above 50 and lacking the spacing word.
    if (IsLimbCount(Text))
        return 0;
    if (IsBarGroup(Text))
        return 1;
    if (Text.find(kSpacingWord) != std::string_view::npos) {
        std::string rest(Text);
        // All occurrences of the word go, so "间距150" leaves "150". Any other letters left over
        // make the integer test fail, and the checks go on.
        for (std::size_t at = rest.find(kSpacingWord); at != std::string::npos; at = rest.find(kSpacingWord))
            rest.erase(at, kSpacingWord.size());
        if (IsSpacing(rest))
            return 2;
    }
    if (IsHoopNotation(Text))
        return 3;
    return 4;
}

std::string TCaHoopSteelMediator::GetGradeDiameterText(std::string_view Text)
{
    // Whatever stands before the first "@" is returned unparsed. Only a text without "@" goes
    // through the group parser, which drops the count.
    if (const std::size_t at = Text.find('@'); at != std::string_view::npos)
        return std::string(Text.substr(0, at));
    const TCaCompSteelInfo info = ParsedGroup(Text);
    return info.Grade + kvld::FloatToStr(info.Diameter);
}

bool TCaHoopSteelMediator::IsLimbCount(std::string_view Text) { return IsIntegerIn(Text, 1, 50); }
bool TCaHoopSteelMediator::IsLimbCountOrZero(std::string_view Text) { return IsIntegerIn(Text, 0, 50); }
bool TCaHoopSteelMediator::IsSpacing(std::string_view Text) { return IsIntegerIn(Text, 50, 5000); }

bool TCaHoopSteelMediator::IsBarGroup(std::string_view Text)
{
    // The pattern admits the grades A to E and BF, CF and EF, with decimals in the diameter only.
    // Ranges are tested afterwards: "60C20" fits the pattern but fails on its count.
    static const kvld::TRegexMatch pattern(R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?$)");
    if (!pattern.Matches(Text))
        return false;
    const TCaCompSteelInfo info = ParsedGroup(Text);
    return IsLimbCount(kvld::IntToStr(info.Count)) && IsOrdinaryDiameter(info.Diameter);
}

bool TCaHoopSteelMediator::IsHoopNotation(std::string_view Text)
{
    static const kvld::TRegexMatch pattern(R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+$)");
    if (!pattern.Matches(Text))
        return false;
    // The pattern has already made sure that there is an "@", so both cuts below are within the
    // text.
    const std::size_t at = Text.find('@');
    // The parser reads a group that begins with a count, so "A10@100" is parsed as "1A10" to
    // obtain the diameter 10.
    const TCaCompSteelInfo info = ParsedGroup("1" + std::string(Text.substr(0, at)));
    return IsSpacing(Text.substr(at + 1)) && IsOrdinaryDiameter(info.Diameter);
}
