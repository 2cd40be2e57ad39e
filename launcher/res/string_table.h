#pragma once
// The launcher's string table: the application title, the document template string and, under
// each control id, the id's own name. Texts are UTF-8, for the window.

namespace tovi::res {

// nullptr for an id the table does not hold.
const char* LoadString(int id);

}  // namespace tovi::res
