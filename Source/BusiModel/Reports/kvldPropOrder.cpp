/*
 * Ranks two rows through the property reader the caller passes in; ReadPublishedProp has the
 * signature of such a reader.
 */
#include "BusiModel/Reports/kvldPropOrder.h"

#include "Library/BaseItem/unObjOperateIntf.h"
#include "Platform/Core/TObject.h"

#include <exception>

namespace kvld {

namespace {

int CompareValues(const TVariant& A, const TVariant& B)
{
    if (A.IsText() && B.IsText())
        return A.StringRef() < B.StringRef() ? -1 : (B.StringRef() < A.StringRef() ? 1 : 0);
    // A value that is neither text nor number ties here, which leaves the decision to the next
    // property.
    if (!(A.IsNumeric() || A.IsText()) || !(B.IsNumeric() || B.IsText()))
        return 0;
    try {
        return A.Compare(B);
    } catch (const std::exception&) {
        // A pair that Compare rejects by throwing counts as a tie, so the exception does not break
        // off a running sort.
        return 0;
    }
}

} // namespace

bool ReadPublishedProp(TObject& Row, std::string_view Name, TVariant& Value)
{
    // A row without IObjOperate gives a null pointer here and reads as having no property; a
    // GetProp result of 0 means success.
    auto* operate = dynamic_cast<IObjOperate*>(&Row);
    return operate && operate->GetProp(Name, Value) == 0;
}

int TPropOrder::Compare(TObject& A, TObject& B, const TPropReader& Read) const
{
    for (std::size_t i = 0; i < Names.size(); ++i) {
        TVariant a;
        TVariant b;
        // A property that either row lacks is passed over, not ranked first or last.
        if (!Read(A, Names[i], a) || !Read(B, Names[i], b))
            continue;
        const int result = CompareValues(a, b);
        if (result != 0)
            return i < Descending.size() && Descending[i] ? -result : result;
    }
    return 0;
}

} // namespace kvld
