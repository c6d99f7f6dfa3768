#pragma once
// The rule result lines' arithmetic, done by the expression evaluator: the rules
// lie below it, so start-up hands it to them.

namespace kvld {

void InstallRuleLineEvaluator();

} // namespace kvld
