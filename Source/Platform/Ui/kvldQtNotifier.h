#pragma once
// The notifier of the workbench: model messages in the owner-bound message dialog,
// owned by the active window.
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

class TQtNotifier : public INotifier {
public:
    // Information, warnings and errors with OK; confirmations with Yes and No,
    // answering whether Yes was chosen. A caption replaces the type's caption.
    bool ShowMessage(TMessageKind Kind, std::string_view Text, std::string_view Caption) override;
};

} // namespace kvld
