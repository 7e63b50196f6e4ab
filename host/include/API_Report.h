// The session report.
#pragma once

#include "GSRoot.hpp"

// Writes a text into the session report; with withDial the host also shows it as an alert.
// The text is a format: "%s" takes a UTF-8 const char*, "%%" is a per-cent sign; any other '%'
// sequence is a misuse. Hosts 19 and 20 take narrow (UTF-8) text, the later ones GS::UniString.
#if HOST_VERSION <= 20
GSErrCode ACAPI_WriteReport(const char* format, bool withDial, ...);
#else
GSErrCode ACAPI_WriteReport(const GS::UniString& format, bool withDial, ...);
#endif
