/*
 * Applies one batch choice of the property dialog to the parameter lists of all sets in a store.
 * PrefillBatchParam loads the dialog from an existing parameter, and ApplyBatchParams passes the
 * dialog's content to a helper that adds, modifies or deletes. The helpers share ForEachParamList
 * and return how many parameters they touched. The typed, trimmed name serves as a code when
 * adding and deleting, but as a parameter name when prefilling and modifying.
 */
#include "Forms/ComponentSet/kvldStoreBatchParams.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Forms/Properties/kvldSysPropertyDlg.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"

#include <memory>

namespace kvld {

namespace {

constexpr const char* kNoSuchParam = "属性不存在,请检查输入是否有误!";

// Every parameter list of the store's set components, in order.
template <class F> void ForEachParamList(TCaComponentStore& Store, const F& Visit)
{
    // Null sets, components and lists are skipped. These loops hold no index into a parameter
    // list, so Visit may add to or delete from the list it is given.
    for (int i = 0; i < Store.GetCount(); ++i)
        if (TCaSysComponentSet* set = Store.GetSet(i))
            for (int j = 0; j < set->GetCount(); ++j)
                if (TCaSysComponent* component = set->GetComponent(j))
                    if (TCaCompParamList* list = component->GetParamList())
                        Visit(*list);
}

int AddEverywhere(TCaComponentStore& Store, TSysPropertyDlg& Dialog, const std::string& Code)
{
    int changed = 0;
    ForEachParamList(Store, [&](TCaCompParamList& List) {
        if (List.IndexOfCode(Code) >= 0)
            return;
        auto param = MakeObject<TCaCompParam>();
        param->SetOwner(&List);
        Dialog.ApplyTo(*param);
        // A list that has the name under another code refuses it; the others
        // still take theirs.
        try {
            List.Add(param.get());
            // Ownership passes to the list only once Add has returned. When Add throws, param
            // still owns the object and frees it, and the count is not raised.
            param.release();
            ++changed;
        } catch (const Exception&) {
        }
    });
    return changed;
}

int ModifyEverywhere(TCaComponentStore& Store, TSysPropertyDlg& Dialog, const std::string& Name)
{
    int changed = 0;
    ForEachParamList(Store, [&](TCaCompParamList& List) {
        // Compares names exactly and goes on after a match, so a list with two parameters of that
        // name adds 2 to the count.
        for (int i = 0; i < List.GetCount(); ++i)
            if (TCaCompParam* param = List.Items(i); param && param->GetName() == Name) {
                Dialog.ApplyTo(*param);
                ++changed;
            }
    });
    return changed;
}

int DeleteEverywhere(TCaComponentStore& Store, const std::string& Code)
{
    int changed = 0;
    ForEachParamList(Store, [&](TCaCompParamList& List) {
        if (const int index = List.IndexOfCode(Code); index >= 0) {
            List.Delete(index);
            ++changed;
        }
    });
    return changed;
}

} // namespace

void PrefillBatchParam(TCaComponentStore& Store, TSysPropertyDlg& Dialog)
{
    if (Dialog.BatchChoice != TSysPropertyDlg::bcModify)
        return;
    const std::string name(TrimText(Dialog.Name));
    TCaCompParam* found = nullptr;
    if (!name.empty())
        ForEachParamList(Store, [&](TCaCompParamList& List) {
            // ForEachParamList cannot be left early, so !found makes the remaining visits do
            // nothing and keeps the first match.
            for (int i = 0; !found && i < List.GetCount(); ++i)
                if (TCaCompParam* param = List.Items(i); param && param->GetName() == name)
                    found = param;
        });
    if (found)
        Dialog.ShowParam(*found);
    else
        Dialog.ClearSelections();
}

int ApplyBatchParams(TCaComponentStore& Store, TSysPropertyDlg& Dialog)
{
    const std::string name(TrimText(Dialog.Name));
    if (name.empty())
        return 0;
    int changed = 0;
    switch (Dialog.BatchChoice) {
    case TSysPropertyDlg::bcAdd:
        // Returns past the warning below: adding nothing can mean that the lists already hold the
        // code, which is not a missing parameter.
        return AddEverywhere(Store, Dialog, name);
    case TSysPropertyDlg::bcModify:
        changed = ModifyEverywhere(Store, Dialog, name);
        break;
    case TSysPropertyDlg::bcDelete:
        // A declined confirmation returns at once; otherwise the zero count would bring up the
        // not-found warning.
        if (!Notifier().ShowMessage(TMessageKind::Confirmation, "确定要批量删除属性：" + name + "?", "确认"))
            return 0;
        changed = DeleteEverywhere(Store, name);
        break;
    }
    if (changed == 0)
        Notifier().ShowMessage(TMessageKind::Warning, kNoSuchParam, "警告");
    return changed;
}

} // namespace kvld
