#pragma once
// The list rules that the parameterized and the section shape parameter lists
// apply alike, beside their look-ups by code and name: the duplicate checks of
// a new parameter (owner, code, name), clearing last first, appending a prepared parameter and the
// calculation order. What differs between the lists (which class an item must
// be of, how a removal is checked, which fields an expression names, whether
// setting an expression checks the text first) stays with each list.
#include "BusiModel/Params/kvldDependencyOrder.h"
#include "BusiModel/Params/kvldShapeParamLookup.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldErrors.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TObject;

namespace kvld {

// Raises "该参数父项不是自身,链接有问题，无法新增!" unless List owns Param already.
template <class TParam> void CheckShapeParamOwner(const TObject* List, const TParam& Param)
{
    if (Param.GetOwner() != List)
        throw Exception("该参数父项不是自身,链接有问题，无法新增!");
}

// Raises "参数代号重复,无法新增!" when a parameter of the list has Code (any case).
template <class TList> void CheckShapeParamCodeFree(const TList& List, std::string_view Code)
{
    if (List.IndexOfCode(Code) >= 0)
        throw Exception("参数代号重复,无法新增!");
}

// Raises "参数名称重复,无法新增!" when a parameter of the list has Name (any case).
template <class TList> void CheckShapeParamNameFree(const TList& List, std::string_view Name)
{
    if (List.IndexOfName(Name) >= 0)
        throw Exception("参数名称重复,无法新增!");
}

// Every item through the list's own Delete, last first; an item that takes
// others with it leaves no index behind.
template <class TList> void ClearShapeParams(TList& List)
{
    for (int i = List.GetCount() - 1; i >= 0; --i)
        if (i < List.GetCount())
            List.Delete(i);
}

// Adds a prepared parameter through the list's Add and answers it; it is freed
// when Add raises.
template <class TList, class TParam> TParam* AppendShapeParam(TList& List, TParam* Param)
{
    std::unique_ptr<TParam> owned(Param);
    List.Add(owned.get());
    return owned.release();
}

// Indices of all parameters, each after the parameters of the list whose codes
// the bracketed fields of their expressions (ExprOf(Param)) name; fields of no
// parameter order nothing. An order worked out before on this thread for a list
// of the same codes and expressions is answered as it was.
template <class TList, class TExprOf>
std::vector<int> ShapeParamDependencyOrder(const TList& List, TExprOf ExprOf)
{
    thread_local TDependencyOrderMemo memo;
    const int count = List.GetCount();
    std::vector<std::string> exprs(static_cast<std::size_t>(count));
    std::string key;
    for (int i = 0; i < count; ++i)
        if (auto* param = List.Items(i)) {
            exprs[static_cast<std::size_t>(i)] = ExprOf(*param);
            TDependencyOrderMemo::AppendParam(key, param->GetCode(), exprs[static_cast<std::size_t>(i)]);
        } else {
            TDependencyOrderMemo::AppendAbsent(key);
        }
    if (const std::vector<int>* kept = memo.Find(key))
        return *kept;
    std::vector<std::string> fields;
    return memo.Keep(std::move(key), DependencyOrder(count, [&](int Index) {
                         std::vector<int> refs;
                         if (List.Items(Index)) {
                             ExtractBracketFields(exprs[static_cast<std::size_t>(Index)], fields);
                             for (const std::string& field : fields)
                                 if (const int ref = List.IndexOfCode(field); ref >= 0)
                                     refs.push_back(ref);
                         }
                         return refs;
                     }));
}

} // namespace kvld
