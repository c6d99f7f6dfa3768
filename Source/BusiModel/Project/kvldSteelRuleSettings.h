#pragma once
// The answer the steel rule mediator gets to its settings questions: the
// settings lists of the open project, the pillar materials of the project it
// is bound to.
class ICaSteelRuleSettings;

namespace kvld {

// Stateless; start-up installs it in the steel rules' state.
const ICaSteelRuleSettings& CurrentSteelRuleSettings();

} // namespace kvld
