// The named texts of menus, notices, scenes and message boxes, from
// "dat\texts.dat" of the current language (the text table's rows keep their
// numbers; these go by name, so adding one is adding a line). The file is
// Shift-JIS, one "name<TAB>text" line per text; a line starting with a tab
// continues the text before it on a new line.
#pragma once

#include <string_view>

// False when the file cannot be read; the texts are then empty.
bool LoadGameTexts();
// The text of that name (Shift-JIS), "" when the table has none.
const char* GameText(std::string_view name);
