#pragma once
// The answer the steel parameters get to their questions about the steel
// calculation settings: those of the open project, nothing while none is open.
class ICaSteelCalcSettingQuery;

namespace kvld {

// Stateless; start-up installs it in the steel state.
const ICaSteelCalcSettingQuery& CurrentSteelCalcSettingQuery();

} // namespace kvld
