#pragma once
// The definitions that recognition makes from the system library: filled
// from a system definition, drawn as their kind says, put in the project's
// list, and nothing left behind when making one fails.
#include <functional>

class TCaComponentSet;
class TCaComponentSetList;
class TCaSysComponentSet;

namespace kvld {

// The templates of a library definition are drawn as their kind and their
// "数字化类型" say: without it the board refuses to place them.
void TakeDigitizerTypes(TCaComponentSet& Set);

// A new definition of the list filled from the system definition; Fill
// completes it (its name among the rest) before it is listed, Listed acts on
// it once listed, and it is calculated when needed. Any exception on the way
// answers nullptr with the definition freed and out of the list.
TCaComponentSet* AddLibraryDefinition(TCaComponentSetList& List, TCaSysComponentSet& System,
                                      const std::function<void(TCaComponentSet&)>& Fill,
                                      const std::function<void(TCaComponentSet&)>& Listed = {});

} // namespace kvld
