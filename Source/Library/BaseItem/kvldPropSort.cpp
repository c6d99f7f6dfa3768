/*
 * Orders two entries by a list of property names, the first unequal one deciding. An entry that is
 * no IObjOperate, or an unknown property, counts as equal. Values are fetched afresh by name for
 * each comparison, so getters run many times during a sort.
 */
#include "Library/BaseItem/kvldPropSort.h"

#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

int CompareOne(IObjOperate& A, IObjOperate& B, const std::string& Name, bool UnicodeTexts)
{
    TFieldInfo info;
    A.GetPropInfo(Name, info);
    if (info.Name.empty())
        return 0;
    TVariant va;
    TVariant vb;
    A.GetProp(Name, va);
    B.GetProp(Name, vb);
    switch (info.Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkFloat:
    case tkWChar:
    case tkInt64:
        try {
            return va.Compare(vb);
        } catch (const std::exception&) {
            // Equal here only skips this name and lets the next one decide; an exception raised
            // outside this try reaches CompareByProps and ends the whole comparison as equal.
            return 0;
        }
    case tkUString:
        if (!UnicodeTexts)
            return 0;
        [[fallthrough]];
    case tkString:
    case tkLString:
    case tkWString: return CompareStr(va.AsString(), vb.AsString());
    default: return 0;
    }
}

} // namespace

int CompareByProps(TObject* A, TObject* B, const std::vector<std::string>& Names, const std::vector<bool>& Descending,
                   bool UnicodeTexts)
{
    auto* a = dynamic_cast<IObjOperate*>(A);
    auto* b = dynamic_cast<IObjOperate*>(B);
    if (!a || !b)
        return 0;
    try {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            const bool descending = i < Descending.size() && Descending[i];
            // Swapping, not negating, gives the descending order: for 3 and 7 it compares 7 with
            // 3. The kind is then read from B.
            const int result = descending ? CompareOne(*b, *a, Names[i], UnicodeTexts) : CompareOne(*a, *b, Names[i], UnicodeTexts);
            if (result != 0)
                return result;
        }
    } catch (const std::exception&) {
        return 0;
    }
    return 0;
}

} // namespace kvld
