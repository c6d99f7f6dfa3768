#pragma once
// "系统构件" of the custom component store: the system sets the chooser
// ticked become custom sets, with the summary assignments of their
// components carried over.
#include <functional>
#include <string>
#include <vector>

class TCaComponentStore;
class TCaSysComponentSet;

namespace kvld {

// The answer to "[" name "]存在同名构件，请选择下列操作".
enum class TSameNameChoice { Overwrite, AutoName, Cancel };

// Copies each picked set of System into Custom (source custom). A name the
// custom store already holds asks AskSameName. The number of sets added.
int AddSystemSets(TCaComponentStore& Custom, TCaComponentStore& System,
                  const std::vector<TCaSysComponentSet*>& Picked,
                  const std::function<TSameNameChoice(const std::string& Name)>& AskSameName);

} // namespace kvld
