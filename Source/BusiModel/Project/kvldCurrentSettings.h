#pragma once
// The settings manager of the open project, through which the steel and
// calculation settings lists of the current document are reached.
class TCaProjectSettingsMngrs;

namespace kvld {

// nullptr without an application context, a current document or its project.
TCaProjectSettingsMngrs* CurrentProjectSettingsMngrs();

} // namespace kvld
