#pragma once

// Whether the machine's install language, which Setup and Uninstall follow, is
// German: the store's "InstallLanguage" is the string "0407".
bool installLanguageIsGerman();
