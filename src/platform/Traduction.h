// Qt's own texts (standard buttons, file and print dialogs, edit box menus) in
// French, like the rest of the program.
#pragma once

#include <memory>

class QTranslator;

namespace tavelune {

// Loads Qt's French translation into the running application; it stays in use
// while the returned translator lives. Null when the translations are not
// installed: Qt's texts then stay in English.
std::unique_ptr<QTranslator> ChargerTraductionQt();

} // namespace tavelune
