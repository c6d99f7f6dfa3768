#pragma once
// "批量设置" of the component store manager: one parameter added to, refilled
// in or removed from every component of every set of the bound store, as
// the property dialog in batch mode collected it.
#include <string>

class TCaComponentStore;

namespace kvld {

class TSysPropertyDlg;

// The name changed while "批量修改" is chosen: an empty name clears the
// dialog's choices; else the first parameter of that name in Store (sets,
// components and parameters in order) fills them, and none clears them.
void PrefillBatchParam(TCaComponentStore& Store, TSysPropertyDlg& Dialog);

// The dialog's choice on Store. "批量增加": every component without a
// parameter of the typed code (any ASCII case) gets one filled from the
// dialog. "批量修改": every parameter of the typed name is refilled.
// "批量删除": after "确定要批量删除属性：" name "?", the parameter of that code
// leaves every component. Modify and delete that find nothing say
// "属性不存在,请检查输入是否有误!". The number of parameters changed.
int ApplyBatchParams(TCaComponentStore& Store, TSysPropertyDlg& Dialog);

} // namespace kvld
