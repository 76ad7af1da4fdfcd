#pragma once

namespace Quorvane::Kestravon::Library::Dialogs {

// Registers the dialogs, the toast, the dialog container and the count choosers and the digit keyboard with the
// component registry so that layouts can name them.
void RegisterDialogComponents();

} // namespace Quorvane::Kestravon::Library::Dialogs
