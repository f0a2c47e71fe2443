// Placeholder until this part is built.
#include "assets/settings.h"

bool parseSettings(const std::string&, ShowSettings&, std::string& p) { p = "todo"; return false; }
bool readSettings(const std::string&, ShowSettings&, std::string& e) { e = "todo"; return false; }
