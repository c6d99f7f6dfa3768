/*
 * Turns a component's category and sub-class into a fixed sort number, in three separate orders.
 * The first two settle foundations, columns, slabs and beams themselves and leave the rest to one
 * shared table, while the order for manual input has its own table throughout. A category that an
 * order does not know gets 10000, above its other numbers.
 */
#include "BusiModel/Components/unCaComponentSortOrder.h"

#include "Platform/Core/kvldAsciiCase.h"

namespace {

// The rows both fixed orders share: walls by sub-class, openings and stairs.
int SharedOrder(std::string_view Category, std::string_view SubClass)
{
    if (kvld::SameText(Category, "墙")) {
        if (SubClass == "砼墙")
            return 400;
        // Sub-classes can leave their category's range: 302 lies beside the beams' 300 and 301 in
        // GetPriority, far from the other walls at 400 and 401.
        if (SubClass == "暗梁")
            return 302;
        return SubClass == "暗柱" ? 102 : 401;
    }
    if (kvld::SameText(Category, "门窗洞口"))
        return 390;
    return kvld::SameText(Category, "楼梯") ? 395 : 10000;
}

} // namespace

int TCaComponentSortOrder::GetPriority(std::string_view Category, std::string_view SubClass)
{
    if (kvld::SameText(Category, "基础工程"))
        return kvld::SameText(SubClass, "基础梁") ? 101 : 0;
    if (kvld::SameText(Category, "柱"))
        return 100;
    if (kvld::SameText(Category, "板"))
        return SubClass == "现浇板" ? 200 : 500;
    // Both frame beam kinds share 300, so this number alone cannot separate them.
    if (kvld::SameText(Category, "梁"))
        return SubClass == "框架梁" || SubClass == "屋面框架梁" ? 300 : 301;
    return SharedOrder(Category, SubClass);
}

int TCaComponentSortOrder::GetSecondPriority(std::string_view Category, std::string_view SubClass)
{
    if (kvld::SameText(Category, "基础工程"))
        return 0;
    if (kvld::SameText(Category, "柱"))
        return 100;
    if (kvld::SameText(Category, "梁"))
        return 200;
    // Slabs split around columns and beams: 300 for "现浇板", 10 for others.
    if (kvld::SameText(Category, "板"))
        return kvld::SameText(SubClass, "现浇板") ? 300 : 10;
    return SharedOrder(Category, SubClass);
}

int TCaComponentSortOrder::GetManualInputSortPriority(std::string_view Category, std::string_view SubClass)
{
    if (kvld::SameText(Category, "土(石)方工程")) {
        if (SubClass == "平整场地")
            return 0;
        if (SubClass == "挖土方")
            return 30;
        return SubClass == "土方回填" ? 50 : 10000;
    }
    if (kvld::SameText(Category, "柱"))
        return 200;
    if (kvld::SameText(Category, "板"))
        return SubClass == "现浇板" ? 400 : 401;
    if (kvld::SameText(Category, "梁")) {
        if (SubClass == "框架梁")
            return 300;
        if (SubClass == "过梁")
            return 301;
        // "暗梁" counts here only under "梁"; under "墙" it falls through to 503.
        return SubClass == "暗梁" ? 302 : 303;
    }
    if (kvld::SameText(Category, "墙")) {
        if (SubClass == "砼墙")
            return 500;
        if (SubClass == "砖墙")
            return 501;
        return SubClass == "填充墙" ? 502 : 503;
    }
    return 10000;
}
