#pragma once
// What the levels of a component's steel share: the container, its data, the
// bar list and the bars find their component up the owner chain, pass upward
// change notices on to their owner, and the container and its data write the
// same kind attributes.
#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaComponent;
class TCaSteel;
class TCaBaseItem;
class TObject;
struct TMessage;

namespace kvld {

// The first owner above Item that is a component; nullptr when none.
TCaBaseComponent* OwningComponent(const TCaBaseItem& Item);
// The steel container of a component; nullptr without the component or one.
TCaSteel* SteelOf(TCaComponent* Component);
// An upward change notice travels on from Item to its owner; others stop.
void PassChangeUp(TCaBaseItem& Item, const TMessage& Message);
// ' CA="…" ID="…" NM="…" CD="…" Category="…" SubClass="…"', escaped.
std::string SteelKindAttributes(const TCaBaseItem& Item, bool Calculated, std::string_view Category,
                                std::string_view SubClass);

} // namespace kvld
