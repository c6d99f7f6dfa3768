#pragma once
// The project of the current document, for the layers below the project that
// read its settings without knowing the document.
class ICaProject;

namespace kvld {

// nullptr without a context, a document or a project.
ICaProject* CurrentProject();

} // namespace kvld
