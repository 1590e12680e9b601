// Dateiname: the name chosen in the dialog, back in the bytes the file system holds.
#pragma once

#include <QString>
#include <filesystem>

namespace trelbin {

// Qt shows name bytes that are not UTF-8 as U+FFFD, which does not map back to them.
// Where a part of the chosen name holds one, the one entry of that folder shown under
// the same name is taken; with none or several the part stays as chosen.
std::filesystem::path Dateiname(const QString& gewaehlt);

}  // namespace trelbin
