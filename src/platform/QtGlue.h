// Conversions between the layer's texts and paths and Qt's, shared by the layer's own sources.
#pragma once

#include <QString>
#include <string>

namespace qtglue {

// Game texts are single-byte (Latin-1), as the records store them.
inline QString TextToQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
inline std::string TextFromQ(const QString& s) { return s.toLatin1().toStdString(); }
// File paths and command arguments are the system's own (UTF-8).
inline QString PathToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

}  // namespace qtglue
