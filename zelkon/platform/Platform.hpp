// The platform helpers: paths, files, opening addresses, the add-on's folder and strings.
#pragma once

#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Files.hpp"
#include "zelkon/platform/Opener.hpp"
#include "zelkon/platform/Paths.hpp"
