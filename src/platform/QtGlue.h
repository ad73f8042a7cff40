// Conversions between the layer's types and Qt's, shared by the layer's own sources.
#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "platform/Form.h"
#include "platform/Graphics.h"

namespace qtglue {

// Game texts are single-byte (Latin-1), as the records store them.
inline QString TextToQ(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
inline std::string TextFromQ(const QString& s) { return s.toLatin1().toStdString(); }
// File paths and command arguments are the system's own (UTF-8).
inline QString PathToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

inline QColor Q(TColor c) { return QColor::fromRgb(ToQRgb(c)); }

inline TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

inline TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

}  // namespace qtglue
