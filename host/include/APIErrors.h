// The host's error codes. The values the add-on tests by value are the host's; the others are
// this host's own, in the same family.
#pragma once

#include "GSTypes.hpp"

constexpr GSErrCode APIERR_GENERAL = static_cast<GSErrCode>(0x81060001);
constexpr GSErrCode APIERR_MEMFULL = static_cast<GSErrCode>(0x81060002);
constexpr GSErrCode APIERR_BADPARS = static_cast<GSErrCode>(0x81060003);
constexpr GSErrCode APIERR_NOTSUPPORTED = static_cast<GSErrCode>(0x81060004);
constexpr GSErrCode APIERR_BADID = static_cast<GSErrCode>(0x810600C8);
constexpr GSErrCode APIERR_BADINDEX = static_cast<GSErrCode>(0x810600C9);
constexpr GSErrCode APIERR_BADNAME = static_cast<GSErrCode>(0x810600CA);
constexpr GSErrCode APIERR_BADPROPERTY = static_cast<GSErrCode>(0x810600CB);
constexpr GSErrCode APIERR_BADCLASS = static_cast<GSErrCode>(0x810600CC);
constexpr GSErrCode APIERR_BADELEMENTTYPE = static_cast<GSErrCode>(0x810600CD);
constexpr GSErrCode APIERR_NAMEALREADYUSED = static_cast<GSErrCode>(0x810600E4);
constexpr GSErrCode APIERR_BADDATABASE = static_cast<GSErrCode>(0x810600E5);
constexpr GSErrCode APIERR_DELETED = static_cast<GSErrCode>(0x81060130);
constexpr GSErrCode APIERR_ATTREXIST = static_cast<GSErrCode>(0x8106012D);
constexpr GSErrCode APIERR_NOLIB = static_cast<GSErrCode>(0x81060190);
constexpr GSErrCode APIERR_LIBEXIST = static_cast<GSErrCode>(0x81060191);
constexpr GSErrCode APIERR_NOTMINE = static_cast<GSErrCode>(0x81060320);
constexpr GSErrCode APIERR_REFUSEDCMD = static_cast<GSErrCode>(0x81060388);
constexpr GSErrCode APIERR_REFUSEDPAR = static_cast<GSErrCode>(0x81060389);
constexpr GSErrCode APIERR_NEEDSUNDOSCOPE = static_cast<GSErrCode>(0x8106038A);

// File-system errors of InputOutput.
constexpr GSErrCode IO_ERR_NOTFOUND = static_cast<GSErrCode>(0x80010001);
constexpr GSErrCode IO_ERR_BADNAME = static_cast<GSErrCode>(0x80010002);
constexpr GSErrCode IO_ERR_BADLOCATION = static_cast<GSErrCode>(0x80010003);
constexpr GSErrCode IO_ERR_GENERAL = static_cast<GSErrCode>(0x80010004);
