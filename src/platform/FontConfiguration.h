// The system's font configuration, read once at start-up before the first text is measured.
#pragma once

typedef struct _FcConfig FcConfig;

// The system's font configuration with its fonts, read the way the font library reads it on the
// first text, less the descriptions of the rule files the system offers but does not use: the same
// rules, folders and fonts, about a millisecond sooner. Null when the configuration cannot be read;
// the caller owns what it gets (FcConfigDestroy).
FcConfig* ReadSystemFontConfiguration();

// Makes the configuration above the one in use, so that the library does not read its own on the
// first text; when it cannot be read, leaves the library to load its own (and its fallback) then.
// For the program's start, before any text.
void LoadFontConfiguration();
