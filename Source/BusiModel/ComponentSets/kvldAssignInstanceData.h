#pragma once
// A placed instance copied into another project: the new instance of the
// receiving definition takes the original's data but keeps its own links.
class TCaBluePrintComponent;

namespace kvld {

// Target takes Source's code, flags, parameter values, image, children, span
// shapes and drawn steel; its definition, template and sheets stay its own.
void AssignInstanceData(TCaBluePrintComponent& Target, TCaBluePrintComponent& Source);

} // namespace kvld
