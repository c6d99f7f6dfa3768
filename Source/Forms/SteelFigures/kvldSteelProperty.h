#pragma once
// What the figure property dialog "钢筋图属性" decides without widgets: the
// hook cases offered for a bend case, and the checks and filling of "确定".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaSteelStore;
class TCaSysStoreSteel;

namespace kvld {

// The dialog's entries.
struct TSteelPropertyEntry {
    std::string Name;
    std::string Bended;
    std::string Kink;
    std::string Formula;
    // 0 直筋, 1 箍筋, -1 neither button chosen.
    int SteelType = -1;
    // "比对钢筋和图号属性".
    bool Compare = false;
};

// The codes of the bend cases, in order.
std::vector<std::string> BendCodes(const TCaSteelStore& Store);
// The hook cases of the bend case found by that text in any letter case;
// false (the list left alone) when there is none.
bool KinkCodesOf(const TCaSteelStore& Store, std::string_view BendText, std::vector<std::string>& Codes);

// "确定": refuses an empty name ("请输入钢筋图名") and, in edit mode with the
// comparison on, a changed case ("弯折弯钩修改未实现"), answering nullptr.
// Otherwise fills Figure (edit mode) or a new figure made into Made (empty
// cases filed as "其它", Code = Name) and answers the figure filled.
TCaSysStoreSteel* ApplySteelProperty(const TSteelPropertyEntry& Entry, bool EditMode, TCaSysStoreSteel* Figure,
                                     std::unique_ptr<TCaSysStoreSteel>& Made);

// "复制钢筋图": a copy of Figure under the store's unique name for it, coded
// as named and added to the store.
TCaSysStoreSteel* CopySteelFigure(TCaSteelStore& Store, TCaSysStoreSteel& Figure);

} // namespace kvld
