#pragma once
// The steel settings step of merging another project into the open one: the
// steel calculation and node settings keep the value that was modified ("保留已
// 修改的值"), the choice for other conflicting data deciding only when both
// were.
class TCaNodeSettingList;
class TCaProject;
class TCaSteelCalcSettingParamList;

namespace kvld {

// Whether a target row takes the source row: the target row at its default and
// the source row modified, or both modified and the source preferred.
bool TakesMergedSettingRow(bool TargetModified, bool SourceModified, bool KeepCurrent);

// Each enabled target row (IsEnable not "F") takes the source row of the same
// code, type and group (modified: Value differs from DefValue in any ASCII case).
void MergeSteelCalcSettings(TCaSteelCalcSettingParamList& Target, const TCaSteelCalcSettingParamList& Source,
                            bool KeepCurrent);
// Each enabled target row takes the source row of the same node (modified:
// DispName differs from DefValue in any ASCII case).
void MergeNodeSettings(TCaNodeSettingList& Target, const TCaNodeSettingList& Source, bool KeepCurrent);

// Both rules on the projects' lists.
void MergeSteelSettings(TCaProject& Target, TCaProject& Source, bool KeepCurrent);

} // namespace kvld
